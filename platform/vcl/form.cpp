#include "platform/vcl/form.h"

#include "platform/vcl/application.h"
#include "platform/vcl/menus.h"
#include "platform/vcl/std_ctrls.h"
#include "platform/vcl/widgetset/widgetset.h"

#include <algorithm>

namespace platform {
namespace {

// The window controls in the order the Tab key visits them: by tab order
// within each parent, each followed by its own children.
void collectTabChain(const TWinControl* parent, std::vector<TWinControl*>& chain) {
    std::vector<TWinControl*> children;
    for (int i = 0; i < parent->ControlCount(); ++i)
        if (auto* w = dynamic_cast<TWinControl*>(parent->Controls(i))) children.push_back(w);
    std::stable_sort(children.begin(), children.end(),
                     [](const TWinControl* a, const TWinControl* b) { return a->TabOrder() < b->TabOrder(); });
    for (TWinControl* child : children) {
        if (!child->Visible()) continue;
        if (child->TabStop()) chain.push_back(child);
        collectTabChain(child, chain);
    }
}

template <class Visit>
void forEachControl(const TWinControl* parent, Visit&& visit) {
    for (int i = 0; i < parent->ControlCount(); ++i) {
        TControl* c = parent->Controls(i);
        visit(c);
        if (auto* w = dynamic_cast<TWinControl*>(c)) forEachControl(w, visit);
    }
}

}  // namespace

// A modal showing in progress. It lives on ShowModal's stack, so it
// outlives a form destroyed while it is shown.
struct TForm::ModalState {
    bool formDestroyed = false;
};

TForm::TForm(TComponent* AOwner) : TWinControl(AOwner) { TControl::SetVisible(false); }

TForm::~TForm() {
    if (modal_) {
        modal_->formDestroyed = true;
        ws::TheWidgetset().WakeModalLoops();
    }
    Application->formDestroyed(this);
}

void TForm::SetClientWidth(int width) {
    clientWidth_ = std::max(0, width);
    if (formView()) formView()->SetClientSize(clientWidth_, clientHeight_);
    AlignControls();
}

void TForm::SetClientHeight(int height) {
    clientHeight_ = std::max(0, height);
    if (formView()) formView()->SetClientSize(clientWidth_, clientHeight_);
    AlignControls();
}

void TForm::SetBorderStyle(TFormBorderStyle style) {
    borderStyle_ = style;
    if (!formView()) return;
    formView()->SetBorderStyle(borderStyle_);
    formView()->SetClientSize(clientWidth_, clientHeight_);
}

void TForm::SetFont(const TFont& font) {
    font_ = font;
    pushFontToAll();
}

void TForm::pushFontToAll() {
    PushFont();
    forEachControl(this, [](TControl* c) {
        if (c->View()) c->View()->SetFont(FontOf(c));
    });
}

void TForm::SetMenu(TMainMenu* menu) {
    menu_ = menu;
    if (!formView()) return;
    formView()->SetMenu(menu_);
    formView()->SetClientSize(clientWidth_, clientHeight_);
}

void TForm::SetIconResource(const std::string& resourcePath) {
    iconResource_ = resourcePath;
    if (formView()) formView()->SetIcon(iconResource_);
}

std::unique_ptr<ws::ControlView> TForm::CreateView(ws::ControlView* /*parentView*/) {
    return ws::TheWidgetset().CreateFormView(*this);
}

void TForm::PushState() {
    ws::FormView* view = formView();
    PushFont();
    view->SetMenu(menu_);
    view->SetIcon(iconResource_);
    TWinControl::PushState();  // caption, colour and the rest
}

// The window's frame and size, once what stands in it is made; the tab
// chain lists the children's views.
void TForm::ViewCreated() {
    ws::FormView* view = formView();
    view->SetBorderStyle(borderStyle_);
    view->SetClientSize(clientWidth_, clientHeight_);
    chainTabOrder();
}

void TForm::chainTabOrder() {
    std::vector<TWinControl*> chain;
    collectTabChain(this, chain);
    std::vector<ws::ControlView*> views;
    for (TWinControl* c : chain)
        if (c->View()) views.push_back(c->View());
    formView()->SetTabChain(views);
}

void TForm::focusFirstControl() {
    TWinControl* target = activeControl_ && activeControl_->CanFocus() ? activeControl_ : nullptr;
    if (!target) {
        std::vector<TWinControl*> chain;
        collectTabChain(this, chain);
        if (!chain.empty()) target = chain.front();
    }
    if (target && target->View()) target->View()->SetFocus();
}

void TForm::Show() {
    CreateHandleChain();
    if (position_ != TPosition::poDesigned) formView()->CentreOnScreen();
    TControl::SetVisible(true);
    formView()->Show();
    focusFirstControl();
}

void TForm::Hide() {
    TControl::SetVisible(false);
    if (formView()) formView()->Hide();
}

void TForm::SetVisible(bool visible) {
    if (visible)
        Show();
    else
        Hide();
}

void TForm::Close() {
    if (Modal()) {
        SetModalResult(mrCancel);
        return;
    }
    Hide();
    if (Application->MainForm() == this) Application->Terminate();
}

void TForm::CloseRequestedByView() noexcept { Close(); }

bool TForm::EnterPressedByView() noexcept { return PressDefaultButton(); }

void TForm::ClientResizedByView(int clientWidth, int clientHeight) noexcept {
    if (clientWidth == clientWidth_ && clientHeight == clientHeight_) return;
    clientWidth_ = clientWidth;
    clientHeight_ = clientHeight;
    AlignControls();
}

TModalResult TForm::ShowModal() {
    if (Modal() || Visible()) throw Exception("Cannot make a visible window modal");
    CreateHandleChain();
    ModalState state;
    modal_ = &state;
    modalResult_ = mrNone;
    formView()->BeginModal();
    Show();
    ws::TheWidgetset().RunModalLoop(
        [&] { return state.formDestroyed || modalResult_ != mrNone || Application->Terminated(); });
    // A form destroyed meanwhile took its window with it.
    if (state.formDestroyed) return mrCancel;
    modal_ = nullptr;
    Hide();
    formView()->EndModal();
    return modalResult_ == mrNone ? mrCancel : modalResult_;
}

void TForm::SetModalResult(TModalResult result) {
    modalResult_ = result;
    if (Modal() && result != mrNone) ws::TheWidgetset().WakeModalLoops();
}

bool TForm::PressDefaultButton() {
    // The focused button acts as the default while it has the focus.
    TButton* focused = nullptr;
    TButton* byDefault = nullptr;
    forEachControl(this, [&](TControl* c) {
        if (auto* b = dynamic_cast<TButton*>(c)) {
            if (b->Focused()) focused = b;
            if (b->Default() && b->Visible()) byDefault = b;
        }
    });
    TButton* target = focused ? focused : byDefault;
    if (!target) return false;
    target->Click();
    return true;
}

TForm* GetParentForm(const TControl* control) {
    const TControl* c = control;
    while (c && c->Parent()) c = c->Parent();
    return const_cast<TForm*>(dynamic_cast<const TForm*>(c));
}

}  // namespace platform
