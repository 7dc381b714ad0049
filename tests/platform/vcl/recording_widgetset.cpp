#include "recording_widgetset.h"

#include "platform/vcl/tree_nodes.h"

#include <memory>

namespace recording {

std::vector<std::string>& Log() {
    static std::vector<std::string> log;
    return log;
}

std::deque<std::function<void()>>& Queue() {
    static std::deque<std::function<void()>> queue;
    return queue;
}

void TreeView::SetExpanded(const TTreeNode* node, bool expanded) {
    Log().push_back((expanded ? "expand " : "collapse ") + node->Text);
}

void TreeView::SetSelected(const TTreeNode* node) {
    Log().push_back("select " + (node ? node->Text : std::string("none")));
    if (duringSetSelected) duringSetSelected();
}

bool RichEditView::Load(std::string_view bytes, TextKind kind) {
    if (bytes.find("refused") != std::string_view::npos) return false;
    lines = {std::string(bytes)};
    loadedKind = kind;
    return true;
}

std::string RichEditView::Text() const {
    std::string text;
    for (const auto& line : lines) text += line + "\r\n";
    return text;
}

namespace {

struct PanelView : View<ws::PanelView> {
    PanelView() : View("Panel") {}
    void SetBevels(TBevelCut, TBevelCut, int) override {}
};
struct ImageView : View<ws::ImageView> {
    ImageView() : View("Image") {}
    void SetPicture(const ws::Bitmap*) override {}
    void SetStretch(bool) override {}
};
struct ToolBarView : View<ws::ToolBarView> {
    ToolBarView() : View("ToolBar") {}
    void SetLook(const ws::ToolBarLook&) override {}
    void SetButtonSize(int, int) override {}
};
struct ToolButtonView : View<ws::ToolButtonView> {
    explicit ToolButtonView(TToolButtonStyle style)
        : View(style == TToolButtonStyle::tbsSeparator ? "ToolSeparator" : "ToolButton") {}
    void SetImageIndex(int) override {}
    void SetDescription(const std::string& d) override { description = d; }
    std::string description;
};
struct PageControlView : View<ws::PageControlView> {
    PageControlView() : View("PageControl") {}
    void SetActivePage(ws::TabSheetView*) override {}
};
struct TabSheetView : View<ws::TabSheetView> {
    TabSheetView() : View("TabSheet") {}
};
struct ImageList : ws::ImageList {
    ImageList(int w, int h) : width(w), height(h) {}
    int Width() const override { return width; }
    int Height() const override { return height; }
    int Count() const override { return count; }
    void Add(const std::string&) override { ++count; }
    int width, height, count = 0;
};

class RecordingWidgetset final : public ws::Widgetset {
public:
    void Start() override {}
    void Stop() override {}
    void RunMainLoop() override {}
    void QuitMainLoop() override { Log().push_back("quit main loop"); }
    void RunModalLoop(const std::function<bool()>& finished) override {
        Log().push_back("modal loop");
        // A loop with nothing left to run would wait for ever; the test
        // that let that happen fails at once instead.
        while (!finished()) {
            if (Queue().empty()) {
                Log().push_back("modal loop left waiting");
                return;
            }
            auto action = std::move(Queue().front());
            Queue().pop_front();
            action();
        }
        Log().push_back("modal loop ended");
    }
    void WakeModalLoops() override {}
    void ProcessMessages() override {}
    int ShowMessageBox(const std::string&, const std::string&, int) override { return IDOK; }
    std::string ExecutableName() const override { return "recording"; }

    std::unique_ptr<ws::Bitmap> DecodeJpeg(const std::string&) override { return nullptr; }
    std::unique_ptr<ws::ImageList> CreateImageList(int w, int h) override { return std::make_unique<ImageList>(w, h); }

    std::unique_ptr<ws::FormView> CreateFormView(ws::FormEvents& e) override { return std::make_unique<FormView>(e); }
    std::unique_ptr<ws::PanelView> CreatePanelView(ws::ControlView*) override { return std::make_unique<PanelView>(); }
    std::unique_ptr<ws::ImageView> CreateImageView(ws::ControlView*) override { return std::make_unique<ImageView>(); }
    std::unique_ptr<ws::LabelView> CreateLabelView(ws::ControlView*) override { return std::make_unique<LabelView>(); }
    std::unique_ptr<ws::ButtonView> CreateButtonView(ws::ControlView*, ws::ClickEvents& e) override {
        return std::make_unique<ButtonView>(e);
    }
    std::unique_ptr<ws::ToolBarView> CreateToolBarView(ws::ControlView*) override {
        return std::make_unique<ToolBarView>();
    }
    std::unique_ptr<ws::ToolButtonView> CreateToolButtonView(ws::ToolBarView&, TToolButtonStyle style,
                                                             ws::ClickEvents&) override {
        return std::make_unique<ToolButtonView>(style);
    }
    std::unique_ptr<ws::TreeViewView> CreateTreeViewView(ws::ControlView*, const TTreeNodes& nodes,
                                                         ws::TreeViewEvents& e) override {
        return std::make_unique<TreeView>(nodes, e);
    }
    std::unique_ptr<ws::PageControlView> CreatePageControlView(ws::ControlView*) override {
        return std::make_unique<PageControlView>();
    }
    std::unique_ptr<ws::TabSheetView> CreateTabSheetView(ws::PageControlView&, ws::TabSheetEvents&) override {
        return std::make_unique<TabSheetView>();
    }
    std::unique_ptr<ws::RichEditView> CreateRichEditView(ws::ControlView*) override {
        return std::make_unique<RichEditView>();
    }
};

}  // namespace
}  // namespace recording

namespace platform::ws {

// This test program's widgetset, in place of the one the build picks.
Widgetset& TheWidgetset() {
    static recording::RecordingWidgetset widgetset;
    return widgetset;
}

}  // namespace platform::ws
