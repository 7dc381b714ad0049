#include "platform/vcl/tool_bar.h"

#include "platform/vcl/application.h"
#include "platform/vcl/image_list.h"
#include "platform/vcl/widgetset/widgetset.h"

namespace platform {
namespace {

// The etched edge takes two lines at the top.
constexpr int kEdgeHeight = 2;

}  // namespace

TToolButton::TToolButton(TComponent* AOwner) : TControl(AOwner) {}

TToolBar* TToolButton::toolBar() const { return dynamic_cast<TToolBar*>(Parent()); }

void TToolButton::SetStyle(TToolButtonStyle style) {
    if (style == style_) return;
    style_ = style;
    TToolBar* bar = toolBar();
    // The style is the view's kind, fixed when it is made. The toolbar's
    // view is made again with all its buttons, so they keep their order.
    if (bar && bar->View()) {
        bar->DestroyHandle();
        bar->CreateHandleChain();
    }
    if (bar) bar->ArrangeButtons();
}

void TToolButton::SetImageIndex(int index) {
    imageIndex_ = index;
    if (auto* view = ViewAs<ws::ToolButtonView>()) view->SetImageIndex(imageIndex_);
}

void TToolButton::SetBounds(int left, int top, int width, int height) {
    // A separator keeps the width it is given; a button takes the
    // toolbar's button width, which the toolbar applies when it arranges.
    TToolBar* bar = toolBar();
    if (style_ == TToolButtonStyle::tbsSeparator && !(bar && bar->arranging_)) separatorWidth_ = width;
    TControl::SetBounds(left, top, width, height);
    if (bar && !bar->arranging_) bar->ArrangeButtons();
}

void TToolButton::Click() noexcept {
    if (!OnClick) return;
    Application->Dispatch([this] { OnClick(this); });
}

std::unique_ptr<ws::ControlView> TToolButton::CreateView(ws::ControlView* parentView) {
    return ws::TheWidgetset().CreateToolButtonView(*static_cast<ws::ToolBarView*>(parentView), style_, *this);
}

void TToolButton::PushState() {
    TControl::PushState();
    ViewAs<ws::ToolButtonView>()->SetImageIndex(imageIndex_);
}

void TToolButton::CaptionChanged() {
    TControl::CaptionChanged();
    // A caption that is not shown still names the button for a screen reader.
    if (!Caption().empty()) View()->SetAccessibleName(AnsiToUtf8(Caption()));
}

void TToolButton::PushHint() {
    // The tool tip it would be: what the button does.
    if (auto* view = ViewAs<ws::ToolButtonView>(); view && !Hint().empty()) view->SetDescription(AnsiToUtf8(Hint()));
}

// ---------------------------------------------------------------------------

TToolBar::TToolBar(TComponent* AOwner) : TWinControl(AOwner) {}

void TToolBar::SetButtonWidth(int width) {
    buttonWidth_ = width;
    if (auto* view = ViewAs<ws::ToolBarView>()) view->SetButtonSize(buttonWidth_, buttonHeight_);
    ArrangeButtons();
}
void TToolBar::SetButtonHeight(int height) {
    buttonHeight_ = height;
    if (auto* view = ViewAs<ws::ToolBarView>()) view->SetButtonSize(buttonWidth_, buttonHeight_);
    ArrangeButtons();
}

void TToolBar::edgeTopChanged() {
    ArrangeButtons();
    pushLook();
}

void TToolBar::ChildAdded(TControl* /*child*/) { ArrangeButtons(); }

void TToolBar::ArrangeButtons() {
    if (arranging_) return;
    arranging_ = true;
    int left = 0;
    const int top = look_.edgeTop ? kEdgeHeight : 0;
    for (int i = 0; i < ControlCount(); ++i) {
        auto* button = dynamic_cast<TToolButton*>(Controls(i));
        if (!button) continue;
        const int width = button->Style() == TToolButtonStyle::tbsSeparator ? button->separatorWidth_ : buttonWidth_;
        button->SetBounds(left, top, width, buttonHeight_);
        left += width;
    }
    arranging_ = false;
}

void TToolBar::pushLook() {
    auto* view = ViewAs<ws::ToolBarView>();
    if (!view) return;
    ws::ToolBarLook look = look_;
    look.images = images_ ? images_->Native() : nullptr;
    view->SetLook(look);
}

std::unique_ptr<ws::ControlView> TToolBar::CreateView(ws::ControlView* parentView) {
    return ws::TheWidgetset().CreateToolBarView(parentView);
}

void TToolBar::PushState() {
    auto* view = ViewAs<ws::ToolBarView>();
    view->SetButtonSize(buttonWidth_, buttonHeight_);
    pushLook();
    TWinControl::PushState();
}

void TToolBar::ViewCreated() {
    ArrangeButtons();  // the buttons' views were made in the toolbar's order
}

}  // namespace platform
