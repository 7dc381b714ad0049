#include "platform/vcl/control.h"

#include "platform/vcl/form.h"

#include <algorithm>

namespace platform {

TControl::TControl(TComponent* AOwner) : TComponent(AOwner) {}

TControl::~TControl() {
    // Gone already (BeforeDestruction ran), unless a kind's constructor
    // threw after the view was made.
    DestroyHandle();
    if (parent_) parent_->removeControl(this);
}

void TControl::BeforeDestruction() {
    DestroyHandle();
    TComponent::BeforeDestruction();
}

void TControl::SetParent(TWinControl* parent) {
    if (parent == parent_) return;
    DestroyHandle();  // it stood in the old parent's view
    if (parent_) parent_->removeControl(this);
    parent_ = parent;
    if (parent_) {
        parent_->insertControl(this);
        if (parent_->HandleAllocated()) makeView();
        if (align_ != TAlign::alNone) parent_->AlignControls();
    }
}

void TControl::SetBounds(int left, int top, int width, int height) {
    const TRect bounds{left, top, left + std::max(0, width), top + std::max(0, height)};
    if (bounds == bounds_) return;
    bounds_ = bounds;
    PushGeometry();
    if (parent_ && align_ != TAlign::alNone) parent_->AlignControls();
}

void TControl::SetAlign(TAlign align) {
    align_ = align;
    if (parent_) parent_->AlignControls();
}

void TControl::SetVisible(bool visible) {
    visible_ = visible;
    PushVisibility();
    if (parent_ && align_ != TAlign::alNone) parent_->AlignControls();
}

void TControl::SetCaption(const AnsiString& caption) {
    caption_ = caption;
    if (view_) CaptionChanged();
}

void TControl::CaptionChanged() {
    if (!view_) return;
    ViewTelling telling{*this};
    view_->SetCaption(AnsiToUtf8(caption_));
}

void TControl::SetHint(const AnsiString& hint) {
    hint_ = hint;
    PushHint();
}

void TControl::PushHint() {
    if (!view_ || hint_.empty()) return;
    ViewTelling telling{*this};
    view_->SetAccessibleName(AnsiToUtf8(hint_));
}

void TControl::SetColor(TColor color) {
    color_ = color;
    PushColor();
}

void TControl::PushState() {
    PushGeometry();
    PushColor();
    PushFont();
    CaptionChanged();
    PushHint();
    PushVisibility();
    PushTabStop();
}

void TControl::PushTabStop() {
    if (!view_) return;
    ViewTelling telling{*this};
    view_->SetTabStop(false);
}

void TControl::CreateHandleChain() {
    if (view_) return;
    if (parent_) parent_->CreateHandleChain();  // makes the children's too
    if (!view_) makeView();
}

void TControl::makeView() {
    // Whatever the view reports while it is made and given its state is
    // that state coming back.
    ViewTelling telling{*this};
    view_ = CreateView(parent_ ? parent_->View() : nullptr);
    PushState();
    if (auto* self = dynamic_cast<TWinControl*>(this)) self->createChildViews();
    ViewCreated();
}

void TControl::DestroyHandle() { view_.reset(); }

void TControl::PushGeometry() {
    if (!view_ || PlacedByView()) return;
    ViewTelling telling{*this};
    view_->SetBounds(bounds_);
}

void TControl::PushVisibility() {
    if (!view_ || PlacedByView()) return;
    ViewTelling telling{*this};
    view_->SetVisible(visible_);
}

void TControl::PushColor() {
    if (!view_) return;
    ViewTelling telling{*this};
    view_->SetColor(color_);
}

void TControl::PushFont() {
    if (!view_) return;
    ViewTelling telling{*this};
    view_->SetFont(FontOf(this));
}

void TControl::BoundsChangedByView(const TRect& bounds) {
    if (bounds == bounds_) return;
    bounds_ = bounds;
    if (auto* self = dynamic_cast<TWinControl*>(this)) self->AlignControls();
}

const TFont& FontOf(const TControl* control) {
    static const TFont offAnyForm;
    if (const TForm* form = GetParentForm(control)) return form->Font();
    return offAnyForm;
}

// ---------------------------------------------------------------------------

TWinControl::TWinControl(TComponent* AOwner) : TControl(AOwner) {}

TWinControl::~TWinControl() {
    DestroyHandle();  // as in ~TControl, the children's with it
    // Children still parented here outlive this control only as state.
    for (TControl* c : controls_) c->parent_ = nullptr;
}

void TWinControl::insertControl(TControl* control) {
    controls_.push_back(control);
    ChildAdded(control);
}

void TWinControl::removeControl(TControl* control) {
    controls_.erase(std::remove(controls_.begin(), controls_.end(), control), controls_.end());
}

void TWinControl::SetTabOrder(int order) { tabOrder_ = order; }

void TWinControl::SetTabStop(bool stop) {
    tabStop_ = stop;
    PushTabStop();
}

void TWinControl::PushTabStop() {
    if (!View()) return;
    ViewTelling telling{*this};
    View()->SetTabStop(tabStop_);
}

void TWinControl::SetBounds(int left, int top, int width, int height) {
    TControl::SetBounds(left, top, width, height);
    AlignControls();
}

HWND TWinControl::Handle() {
    CreateHandleChain();
    return View()->Handle();
}

bool TWinControl::Focused() const { return View() && View()->HasFocus(); }

void TWinControl::SetFocus() {
    CreateHandleChain();
    View()->SetFocus();
}

bool TWinControl::CanFocus() const {
    if (!tabStop_) return false;
    for (const TControl* c = this; c; c = c->Parent())
        if (!c->Visible() && c->Parent()) return false;
    return true;
}

void TWinControl::AlignControls() {
    if (aligning_) return;
    aligning_ = true;
    std::vector<AlignRequest> requests;
    requests.reserve(controls_.size());
    for (TControl* c : controls_) requests.push_back({c->Visible() ? c->Align() : TAlign::alNone, c->BoundsRect()});
    const auto placed = AlignWithin(AlignRect(), requests);
    for (std::size_t i = 0; i < controls_.size(); ++i) {
        TControl* c = controls_[i];
        if (c->Align() == TAlign::alNone || placed[i] == c->BoundsRect()) continue;
        c->bounds_ = placed[i];
        c->PushGeometry();
        if (auto* w = dynamic_cast<TWinControl*>(c)) w->AlignControls();
    }
    aligning_ = false;
}

void TWinControl::DestroyHandle() {
    for (TControl* c : controls_) c->DestroyHandle();
    TControl::DestroyHandle();
}

void TWinControl::createChildViews() {
    for (TControl* c : controls_)
        if (!c->View()) c->makeView();
}

}  // namespace platform
