#pragma once
// A widgetset with no toolkit behind it: each view mirrors what its class
// pushed, and a log keeps the order views were made and destroyed in. The
// modal loop runs the actions a test queued, as a message loop would run
// the user's clicks. It lets the class library's side of the widgetset
// contract be tested the same for every real widgetset.

#include "platform/vcl/widgetset/widgetset.h"

#include <deque>
#include <functional>
#include <string>
#include <vector>

namespace recording {

using namespace platform;

// What the widgetset was asked, in order: "make Form", "destroy Label" ...
std::vector<std::string>& Log();
// Run one by one by the modal loop, each as the next message.
std::deque<std::function<void()>>& Queue();

template <class Interface>
class View : public Interface {
public:
    explicit View(std::string kind) : kind(std::move(kind)) { Log().push_back("make " + this->kind); }
    ~View() override { Log().push_back("destroy " + kind); }

    void SetBounds(const TRect& b) override { bounds = b; }
    void SetVisible(bool v) override { visible = v; }
    void SetCaption(const std::string& c) override { caption = c; }
    void SetColor(TColor c) override { color = c; }
    void SetFont(const TFont& f) override { font = f; }
    void SetAccessibleName(const std::string& n) override { accessibleName = n; }
    void SetTabStop(bool t) override { tabStop = t; }
    bool HasFocus() const override { return focused; }
    void SetFocus() override { focused = true; }
    HWND Handle() const override { return const_cast<View*>(this); }

    std::string kind;
    TRect bounds{-1, -1, -1, -1};
    bool visible = false;
    std::string caption = "(none)";
    TColor color = TColor::clWindow;
    TFont font{"(none)", 0, TColor::clBtnFace};
    std::string accessibleName;
    bool tabStop = false;
    bool focused = false;
};

struct FormView : View<ws::FormView> {
    explicit FormView(ws::FormEvents& e) : View("Form"), events(e) {}
    void SetBorderStyle(TFormBorderStyle s) override { borderStyle = s; }
    void SetClientSize(int w, int h) override { clientWidth = w, clientHeight = h; }
    void SetMenu(const TMainMenu* m) override { menu = m; }
    void SetIcon(const std::string& name) override { icon = name; }
    void CentreOnScreen() override { Log().push_back("centre"); }
    void Show() override { Log().push_back("show"), shown = true; }
    void Hide() override { Log().push_back("hide"), shown = false; }
    void BeginModal() override { Log().push_back("begin modal"); }
    void EndModal() override { Log().push_back("end modal"); }
    void SetTabChain(const std::vector<ws::ControlView*>& c) override { chain = c; }

    ws::FormEvents& events;
    TFormBorderStyle borderStyle = TFormBorderStyle::bsSizeable;
    int clientWidth = -1, clientHeight = -1;
    const TMainMenu* menu = nullptr;
    std::string icon;
    bool shown = false;
    std::vector<ws::ControlView*> chain;
};

struct ButtonView : View<ws::ButtonView> {
    explicit ButtonView(ws::ClickEvents& e) : View("Button"), events(e) {}
    void SetDefault(bool d) override { isDefault = d; }
    ws::ClickEvents& events;
    bool isDefault = false;
};

struct LabelView : View<ws::LabelView> {
    LabelView() : View("Label") {}
    void SetWordWrap(bool w) override { wordWrap = w; }
    // Every character 6 pixels wide, lines 13 high, wrapped at nothing.
    int TextWidth(const std::string& text) const override { return 6 * static_cast<int>(text.size()); }
    int LineHeight() const override { return 13; }
    int WrappedTextHeight(const std::string&, int) const override { return 13; }
    bool wordWrap = false;
};

struct TreeView : View<ws::TreeViewView> {
    TreeView(const TTreeNodes& n, ws::TreeViewEvents& e) : View("TreeView"), nodes(n), events(e) {}
    void BeginItemsChange() override { Log().push_back("begin items"); }
    void EndItemsChange() override { Log().push_back("end items"); }
    void SetExpanded(const TTreeNode* node, bool expanded) override;
    void SetSelected(const TTreeNode* node) override;
    void SetLook(const ws::TreeLook& l) override { look = l, ++looksPushed; }
    const TTreeNodes& nodes;
    ws::TreeViewEvents& events;
    ws::TreeLook look;
    int looksPushed = 0;
    // Run while SetSelected is carried out: a toolkit's stray notification.
    std::function<void()> duringSetSelected;
};

struct RichEditView : View<ws::RichEditView> {
    RichEditView() : View("RichEdit") {}
    void SetOptions(const ws::RichEditOptions& o) override { options = o, ++optionsPushed; }
    // Bytes holding "refused" are what the toolkit cannot take.
    bool Load(std::string_view bytes, TextKind kind) override;
    void Clear() override { lines.clear(); }
    void AddLine(const std::string& text) override { lines.push_back(text); }
    int LineCount() const override { return static_cast<int>(lines.size()); }
    std::string Text() const override;
    ws::RichEditOptions options;
    int optionsPushed = 0;
    std::vector<std::string> lines;
    // The kind of the last load the view took.
    TextKind loadedKind = TextKind::PlainText;
};

}  // namespace recording
