#include "platform/vcl/ext_ctrls.h"

#include "platform/vcl/widgetset/widgetset.h"

#include <algorithm>

namespace platform {

TPanel::TPanel(TComponent* AOwner) : TWinControl(AOwner) {}

void TPanel::SetBevelOuter(TBevelCut cut) {
    bevelOuter_ = cut;
    bevelsChanged();
}
void TPanel::SetBevelInner(TBevelCut cut) {
    bevelInner_ = cut;
    bevelsChanged();
}
void TPanel::SetBevelWidth(int width) {
    bevelWidth_ = std::max(1, width);
    bevelsChanged();
}

void TPanel::bevelsChanged() {
    AlignControls();
    pushBevels();
}

void TPanel::pushBevels() {
    if (auto* view = ViewAs<ws::PanelView>()) view->SetBevels(bevelOuter_, bevelInner_, bevelWidth_);
}

TRect TPanel::AlignRect() const {
    int inset = 0;
    if (bevelOuter_ != TBevelCut::bvNone) inset += bevelWidth_;
    if (bevelInner_ != TBevelCut::bvNone) inset += bevelWidth_;
    TRect r = ClientRect();
    return {r.Left + inset, r.Top + inset, std::max(r.Left + inset, r.Right - inset),
            std::max(r.Top + inset, r.Bottom - inset)};
}

std::unique_ptr<ws::ControlView> TPanel::CreateView(ws::ControlView* parentView) {
    return ws::TheWidgetset().CreatePanelView(parentView);
}

void TPanel::PushState() {
    pushBevels();
    TWinControl::PushState();
}

// ---------------------------------------------------------------------------

TImage::TImage(TComponent* AOwner) : TControl(AOwner) {
    picture_.OnChange = [this] { pictureChanged(); };
}

void TImage::SetStretch(bool on) {
    stretch_ = on;
    if (auto* view = ViewAs<ws::ImageView>()) view->SetStretch(stretch_);
}

std::unique_ptr<ws::ControlView> TImage::CreateView(ws::ControlView* parentView) {
    return ws::TheWidgetset().CreateImageView(parentView);
}

void TImage::PushState() {
    TControl::PushState();
    SetStretch(stretch_);
    pictureChanged();
}

void TImage::pictureChanged() {
    auto* view = ViewAs<ws::ImageView>();
    if (!view) return;
    const TGraphic* graphic = picture_.Graphic();
    view->SetPicture(graphic ? graphic->Bitmap() : nullptr);
}

}  // namespace platform
