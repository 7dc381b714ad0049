// The class library's side of the widgetset contract, over a widgetset that
// only records (recording_widgetset.h): the state reaches a view whether it
// was set before or after the view was made, a look only when it changes;
// views go children first; handlers run through the dispatch point;
// ShowModal's loop ends for each of its reasons; the tree ignores what its
// view says while being told; the viewer's lines make the window they need;
// a kind that writes only its view and its state gets the rest of the
// view's life from the base.

#include "message_recorder.h"
#include "recording_widgetset.h"
#include "temp_drive.h"
#include "tree_fixture.h"

#include "platform/core/exception.h"
#include "platform/vcl/application.h"
#include "platform/vcl/ext_ctrls.h"
#include "platform/vcl/form.h"
#include "platform/vcl/rich_edit.h"
#include "platform/vcl/std_ctrls.h"
#include "platform/vcl/tree_view.h"

#include <gtest/gtest.h>

#include <algorithm>

// GCC takes a component's destroying operator delete for a mismatch with
// the operator new that made it, where it sees both in one function.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#endif

using namespace platform;
namespace rec = recording;

namespace {

class SmallForm : public TForm {
public:
    explicit SmallForm(TComponent* owner) : TForm(owner) {
        SetCaption("Small");
        SetClientWidth(200);
        SetClientHeight(100);
        SetFont(TFont{"Face", -13, TColor::clWindowText});
        Panel = new TPanel(this);
        Panel->SetParent(this);
        Panel->SetAlign(TAlign::alTop);
        Panel->SetHeight(40);
        Label = new TLabel(this);
        Label->SetParent(Panel);
        Label->SetBounds(5, 5, 100, 13);
        Label->SetCaption("Name");
        Button = new TButton(this);
        Button->SetParent(this);
        Button->SetBounds(10, 50, 75, 25);
        Button->SetCaption("OK");
        Button->SetDefault(true);
        Button->SetTabOrder(1);
        Tree = new TTreeView(this);
        Tree->SetParent(this);
        Tree->SetBounds(100, 40, 100, 60);
        Tree->SetTabOrder(0);
        Tree->Items()->ReadData(SmallCatalogue());
        Tree->OnChange = [this](TObject*, TTreeNode* node) { changes.push_back(node ? node->AbsoluteIndex() : -1); };
        Viewer = new TRichEdit(this);
        Viewer->SetParent(this);
        Viewer->SetBounds(0, 80, 100, 20);
        Viewer->SetTabOrder(2);
    }
    TPanel* Panel;
    TLabel* Label;
    TButton* Button;
    TTreeView* Tree;
    TRichEdit* Viewer;
    std::vector<int> changes;
};

template <class View>
View& viewOf(const TControl* control) {
    return *static_cast<View*>(control->View());
}

class ViewContract : public ::testing::Test {
protected:
    void SetUp() override {
        Application->Initialize();
        rec::Log().clear();
        rec::Queue().clear();
        form_ = new SmallForm(Application);
    }
    void TearDown() override {
        Application->DestroyComponents();
        rec::Queue().clear();
    }
    static long logged(const std::string& entry) { return std::count(rec::Log().begin(), rec::Log().end(), entry); }
    static std::size_t positionOf(const std::string& entry) {
        return static_cast<std::size_t>(std::find(rec::Log().begin(), rec::Log().end(), entry) - rec::Log().begin());
    }

    SmallForm* form_ = nullptr;
    MessageRecorder messages_;
};

TEST_F(ViewContract, StateSetBeforeTheViewReachesItWhenMadeAndLaterStateAtOnce) {
    EXPECT_FALSE(form_->HandleAllocated());
    form_->Show();
    auto& window = viewOf<rec::FormView>(form_);
    auto& label = viewOf<rec::LabelView>(form_->Label);
    auto& button = viewOf<rec::ButtonView>(form_->Button);
    EXPECT_EQ(window.caption, "Small");
    EXPECT_EQ(window.clientWidth, 200);
    EXPECT_EQ(window.clientHeight, 100);
    EXPECT_TRUE(window.shown);
    EXPECT_EQ(label.caption, "Name");
    EXPECT_EQ(label.font.Name, "Face");  // every control takes its form's font
    EXPECT_FALSE(label.tabStop);
    EXPECT_EQ(form_->Label->Width(), 24);  // sized to its text as the view measures it
    EXPECT_EQ(button.bounds, (TRect{10, 50, 85, 75}));
    EXPECT_TRUE(button.isDefault);
    EXPECT_TRUE(button.tabStop);
    EXPECT_EQ(viewOf<rec::View<ws::PanelView>>(form_->Panel).bounds, (TRect{0, 0, 200, 40}));  // aligned by the class

    form_->Label->SetCaption("Longer name");
    form_->Button->SetVisible(false);
    form_->SetFont(TFont{"Other", -11, TColor::clWindowText});
    EXPECT_EQ(label.caption, "Longer name");
    EXPECT_EQ(form_->Label->Width(), 66);
    EXPECT_FALSE(button.visible);
    EXPECT_EQ(button.font.Name, "Other");
}

TEST_F(ViewContract, ALookReachesTheViewOnlyWhenASetterChangesIt) {
    form_->Show();
    auto& tree = viewOf<rec::TreeView>(form_->Tree);
    auto& viewer = viewOf<rec::RichEditView>(form_->Viewer);
    const int treePushes = tree.looksPushed, viewerPushes = viewer.optionsPushed;

    form_->Tree->SetImages(form_->Tree->Images());
    form_->Tree->SetIndent(form_->Tree->Indent());
    form_->Tree->SetShowLines(form_->Tree->ShowLines());
    form_->Viewer->SetWordWrap(form_->Viewer->WordWrap());
    form_->Viewer->SetScrollBars(form_->Viewer->ScrollBars());
    EXPECT_EQ(tree.looksPushed, treePushes);
    EXPECT_EQ(viewer.optionsPushed, viewerPushes);

    form_->Tree->SetIndent(7);
    form_->Tree->SetShowRoot(false);
    form_->Viewer->SetReadOnly(true);
    EXPECT_EQ(tree.looksPushed, treePushes + 2);
    EXPECT_EQ(tree.look.indent, 7);
    EXPECT_FALSE(tree.look.showRoot);
    EXPECT_TRUE(tree.look.showLines);  // the rest of the look as it was
    EXPECT_EQ(viewer.optionsPushed, viewerPushes + 1);
    EXPECT_TRUE(viewer.options.readOnly);
    EXPECT_TRUE(viewer.options.wordWrap);
}

TEST_F(ViewContract, TheTabChainFollowsTheTabOrderAndTheFirstControlGetsTheFocus) {
    form_->Show();
    const auto& chain = viewOf<rec::FormView>(form_).chain;
    EXPECT_EQ(chain,
              (std::vector<ws::ControlView*>{form_->Tree->View(), form_->Button->View(), form_->Viewer->View()}));
    EXPECT_TRUE(form_->Tree->Focused());
}

// A control kind written as a new one is: its view, and the state of its
// own it pushes (a shade); no destructor, no guard. Its view echoes each
// caption and shade it is told, as a toolkit's widget may signal a change
// the class made.
class TSwatch;

struct SwatchView : rec::View<ws::ControlView> {
    SwatchView(const std::string& name, TSwatch& control) : View("Swatch " + name), control(control) {}
    void SetCaption(const std::string& c) override;
    void SetShade(int shade);
    TSwatch& control;
};

class TSwatch : public TWinControl {
public:
    TSwatch(TComponent* owner, const std::string& name) : TWinControl(owner), name_{name} {}
    int shade = 0;
    int touches = 0;  // callbacks the control took as the user's
    void TouchedByView() noexcept {
        if (!Telling()) ++touches;
    }

protected:
    std::unique_ptr<ws::ControlView> CreateView(ws::ControlView*) override {
        return std::make_unique<SwatchView>(name_.name, *this);
    }
    void PushState() override {
        TWinControl::PushState();
        ViewAs<SwatchView>()->SetShade(shade);
    }

private:
    // State that says when it goes.
    struct Named {
        std::string name;
        ~Named() { rec::Log().push_back("state of " + name + " gone"); }
    } name_;
};

void SwatchView::SetCaption(const std::string& c) {
    View::SetCaption(c);
    control.TouchedByView();
}

void SwatchView::SetShade(int shade) {
    rec::Log().push_back(kind + " shade " + std::to_string(shade));
    control.TouchedByView();
}

// The swatch entries of the log, and the form's view going.
std::vector<std::string> swatchLog() {
    std::vector<std::string> entries;
    for (const std::string& e : rec::Log())
        if (e.find("Swatch") != std::string::npos || e.find("state of") == 0 || e == "destroy Form")
            entries.push_back(e);
    return entries;
}

TEST_F(ViewContract, AKindWithOnlyItsViewAndItsStateIsMadeInOrderAndItsEchoesDropped) {
    auto* outer = new TSwatch(form_, "outer");
    outer->SetParent(form_);
    outer->SetBounds(1, 2, 30, 40);
    outer->SetCaption("Tile");
    outer->shade = 3;
    auto* inner = new TSwatch(outer, "inner");
    inner->SetParent(outer);
    inner->shade = 5;
    form_->Show();
    // Its own state reaches its view before its children's views are made.
    EXPECT_EQ(swatchLog(), (std::vector<std::string>{"make Swatch outer", "Swatch outer shade 3", "make Swatch inner",
                                                     "Swatch inner shade 5"}));
    auto& view = viewOf<SwatchView>(outer);
    EXPECT_EQ(view.bounds, (TRect{1, 2, 31, 42}));
    EXPECT_EQ(view.caption, "Tile");
    EXPECT_EQ(view.font.Name, "Face");
    EXPECT_TRUE(view.visible);

    outer->SetCaption("Other");
    EXPECT_EQ(view.caption, "Other");
    EXPECT_EQ(outer->touches, 0);  // told the shade and caption at making, a caption since: echoes
    view.control.TouchedByView();
    EXPECT_EQ(outer->touches, 1);  // from the view on its own: the user's
}

TEST_F(ViewContract, DeletingAControlTakesDownTheViewsOfAllItHoldsBeforeAnyStateGoes) {
    struct Row {
        const char* deleted;
        bool form;
        std::vector<std::string> log;
    } rows[] = {
        {"the outer swatch",
         false,
         {"destroy Swatch inner", "destroy Swatch outer", "destroy Swatch loose", "state of outer gone",
          "state of loose gone", "state of inner gone"}},
        {"the form that owns it",
         true,
         {"destroy Swatch loose", "destroy Swatch inner", "destroy Swatch outer", "destroy Form", "state of outer gone",
          "state of loose gone", "state of inner gone"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.deleted);
        if (!form_) form_ = new SmallForm(Application);
        auto* outer = new TSwatch(form_, "outer");
        outer->SetParent(form_);
        auto* inner = new TSwatch(outer, "inner");  // owned by its parent
        inner->SetParent(outer);
        auto* loose = new TSwatch(outer, "loose");  // owned by it, standing elsewhere
        loose->SetParent(form_->Panel);
        form_->Show();
        rec::Log().clear();
        if (row.form) {
            delete form_;
            form_ = nullptr;
        } else {
            delete outer;
        }
        EXPECT_EQ(swatchLog(), row.log);
    }
}

TEST_F(ViewContract, ViewsGoChildrenFirstAndBeforeTheirControls) {
    form_->Show();
    rec::Log().clear();
    delete form_;
    const auto panel = positionOf("destroy Panel");
    EXPECT_LT(positionOf("destroy Label"), panel);
    EXPECT_LT(panel, positionOf("destroy Form"));
    EXPECT_EQ(positionOf("destroy Form"), rec::Log().size() - 1);
}

TEST_F(ViewContract, AClickFromTheViewRunsTheHandlerThroughTheDispatchPoint) {
    form_->Show();
    form_->Button->OnClick = [](TObject*) { throw Exception("Cannot create file x"); };
    viewOf<rec::ButtonView>(form_->Button).events.ClickedByView();
    ASSERT_EQ(messages_.size(), 1u);
    EXPECT_EQ(messages_.text(0), "Cannot create file x.");
}

TEST_F(ViewContract, EnterAndTheCloseBoxReachTheForm) {
    form_->Show();
    int clicks = 0;
    form_->Button->OnClick = [&](TObject*) { ++clicks; };
    auto& window = viewOf<rec::FormView>(form_);
    EXPECT_TRUE(window.events.EnterPressedByView());  // the default button
    EXPECT_EQ(clicks, 1);
    form_->Button->SetDefault(false);
    EXPECT_FALSE(window.events.EnterPressedByView());
    window.events.CloseRequestedByView();
    EXPECT_FALSE(window.shown);
}

TEST_F(ViewContract, AModalLoopEndsForEachOfItsReasons) {
    struct Row {
        const char* reason;
        std::function<void()> action;
        TModalResult result;
    } rows[] = {
        {"button with a modal result",
         [this] {
             form_->Button->SetModalResult(mrOk);
             viewOf<rec::ButtonView>(form_->Button).events.ClickedByView();
         },
         mrOk},
        {"close box", [this] { viewOf<rec::FormView>(form_).events.CloseRequestedByView(); }, mrCancel},
        {"Close from a handler", [this] { form_->Close(); }, mrCancel},
        {"application terminated", [] { Application->Terminate(); }, mrCancel},
    };
    for (const Row& row : rows) {
        Application->Initialize();
        rec::Log().clear();
        rec::Queue().push_back(row.action);
        EXPECT_EQ(form_->ShowModal(), row.result) << row.reason;
        EXPECT_EQ(logged("modal loop ended"), 1) << row.reason;
        EXPECT_LT(positionOf("begin modal"), positionOf("show")) << row.reason;
        EXPECT_LT(positionOf("hide"), positionOf("end modal")) << row.reason;
        EXPECT_FALSE(form_->Modal()) << row.reason;
        EXPECT_FALSE(form_->Visible()) << row.reason;
    }
}

TEST_F(ViewContract, AFormDestroyedInItsModalLoopEndsIt) {
    rec::Queue().push_back([this] { delete form_; });
    EXPECT_EQ(form_->ShowModal(), mrCancel);
    EXPECT_EQ(logged("modal loop ended"), 1);
    EXPECT_EQ(logged("end modal"), 0);  // the window went with the form
    form_ = nullptr;
}

TEST_F(ViewContract, TheTreeOpensTheParentsOfTheNodeItSelectsAndIgnoresWhatItsViewSaysMeanwhile) {
    form_->Show();
    auto& tree = viewOf<rec::TreeView>(form_->Tree);
    TTreeNodes& nodes = *form_->Tree->Items();
    tree.duringSetSelected = [&] { tree.events.SelectionChangedByView(nodes.Item(0)); };
    rec::Log().clear();
    form_->Tree->SetSelected(nodes.Item(7));  // c2, in the closed C
    EXPECT_EQ(rec::Log(), (std::vector<std::string>{"expand C", "select c2"}));
    EXPECT_EQ(form_->Tree->Selected(), nodes.Item(7));
    EXPECT_EQ(form_->changes, std::vector<int>{7});

    tree.duringSetSelected = nullptr;
    rec::Log().clear();
    tree.events.SelectionChangedByView(nullptr);  // the user cannot clear the selection
    EXPECT_EQ(rec::Log(), std::vector<std::string>{"select c2"});
    tree.events.SelectionChangedByView(nodes.Item(1));
    tree.events.ExpansionChangedByView(nodes.Item(0), false);  // a1's parent closed by the user
    EXPECT_EQ(form_->Tree->Selected(), nodes.Item(0));
    EXPECT_EQ(form_->changes, (std::vector<int>{7, 1, 0}));
}

TEST_F(ViewContract, NewNodesReplaceTheItemsAroundAnItemsChange) {
    form_->Show();
    form_->Tree->SetSelected(form_->Tree->Items()->Item(1));
    rec::Log().clear();
    form_->Tree->Items()->ReadData(SmallCatalogue());
    // The new nodes come closed, and the class says so for each that has
    // children, then that nothing is selected.
    EXPECT_EQ(rec::Log(), (std::vector<std::string>{"begin items", "end items", "collapse A", "collapse B",
                                                    "collapse C", "select none"}));
    EXPECT_EQ(form_->Tree->Selected(), nullptr);
}

class ViewerLines : public ViewContract {
protected:
    void write(const std::string& bytes) { drive_.write("KORDALN/r.rtf", bytes); }
    TempDrive drive_;
};

TEST_F(ViewerLines, LinesMakeTheWindowTheyNeedAndARefusedLoadChangesNothing) {
    form_->Viewer->Lines->Add("first");
    EXPECT_TRUE(form_->HandleAllocated());  // the viewer's window, and its form's
    EXPECT_EQ(form_->Viewer->Lines->Count(), 1);

    write("{\\rtf1 refused}");
    try {
        form_->Viewer->Lines->LoadFromFile("c:\\KORDALN\\r.rtf");
        ADD_FAILURE() << "loaded";
    } catch (const EReadError& e) {
        EXPECT_EQ(e.Message, "Failed to Load Stream");
    }
    EXPECT_EQ(form_->Viewer->Lines->Text(), "first\r\n");

    write("{\\rtf1 taken}");
    form_->Viewer->SetPlainText(true);
    form_->Viewer->Lines->LoadFromFile("c:\\KORDALN\\r.rtf");
    EXPECT_EQ(form_->Viewer->Lines->Text(), "{\\rtf1 taken}\r\n");
    EXPECT_EQ(viewOf<rec::RichEditView>(form_->Viewer).loadedKind, TextKind::PlainText);
}

// The class alone decides what a file is; the view gets the kind and, for
// RTF, the bytes from "{\rtf" on.
TEST_F(ViewerLines, TheViewGetsTheKindTheClassDecided) {
    struct Case {
        const char* name;
        std::string file;
        bool plainText;
        TextKind kind;
        std::string shown;
    };
    const Case cases[] = {
        {"rtf", "{\\rtf1 a}", false, TextKind::Rtf, "{\\rtf1 a}"},
        {"rtf after space, tab, CR, LF", " \t\r\n{\\rtf1 a}", false, TextKind::Rtf, "{\\rtf1 a}"},
        {"rtf after FF, VT", "\f\v{\\rtf1 a}", false, TextKind::Rtf, "{\\rtf1 a}"},
        {"rtf asked as plain text", " {\\rtf1 a}", true, TextKind::PlainText, " {\\rtf1 a}"},
        {"1251 text", "\xcf\xf0\xe8 {\\b x}", false, TextKind::PlainText, "\xcf\xf0\xe8 {\\b x}"},
        {"text before the group", "x{\\rtf1 a}", false, TextKind::PlainText, "x{\\rtf1 a}"},
        {"upper case", "{\\RTF1 a}", false, TextKind::PlainText, "{\\RTF1 a}"},
        {"cut short", " {\\rt", false, TextKind::PlainText, " {\\rt"},
        {"white space only", " \r\n", false, TextKind::PlainText, " \r\n"},
        {"empty", "", false, TextKind::PlainText, ""},
    };
    form_->Viewer->Lines->Clear();  // makes the window, and with it the view
    auto& view = viewOf<rec::RichEditView>(form_->Viewer);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        write(c.file);
        form_->Viewer->SetPlainText(c.plainText);
        view.loadedKind = c.kind == TextKind::Rtf ? TextKind::PlainText : TextKind::Rtf;
        form_->Viewer->Lines->LoadFromFile("c:\\KORDALN\\r.rtf");
        EXPECT_EQ(view.loadedKind, c.kind);
        EXPECT_EQ(view.lines, std::vector<std::string>{c.shown});
    }
}

}  // namespace
