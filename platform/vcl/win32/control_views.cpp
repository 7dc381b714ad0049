#include "platform/vcl/win32/control_views.h"

#include "platform/vcl/win32/pictures_win32.h"
#include "platform/vcl/win32/wide_text.h"

namespace platform::win32 {
namespace {

Bevel bevelOf(TBevelCut cut) {
    switch (cut) {
    case TBevelCut::bvLowered: return Bevel::Lowered;
    case TBevelCut::bvRaised: return Bevel::Raised;
    case TBevelCut::bvNone: break;
    }
    return Bevel::None;
}

} // namespace

Win32PanelView::Win32PanelView(HWND parent) : window_(parent, RECT{0, 0, 0, 0}) {}

void Win32PanelView::SetCaption(const std::string& caption) { window_.SetCaption(WideFromUtf8(caption)); }

void Win32PanelView::SetColor(TColor color) { window_.SetBackground(SysColorOf(color)); }

void Win32PanelView::SetBevels(TBevelCut outer, TBevelCut inner, int width) {
    outer_ = outer;
    inner_ = inner;
    width_ = width;
    window_.SetBevels(bevelOf(outer), bevelOf(inner), Scaled(width, Dpi()));
}

void Win32PanelView::Rescale() {
    NativeView::Rescale();
    window_.SetBevels(bevelOf(outer_), bevelOf(inner_), Scaled(width_, Dpi()));
}

// ---------------------------------------------------------------------------

Win32ImageView::Win32ImageView(HWND parent) : window_(parent, RECT{0, 0, 0, 0}) {}

void Win32ImageView::SetPicture(const ws::Bitmap* picture) {
    const auto* bitmap = dynamic_cast<const Win32Bitmap*>(picture);
    shows_ = bitmap && !bitmap->pixels().empty();
    window_.SetPicture(bitmap ? bitmap->pixels() : Pixels{});
}

void Win32ImageView::SetStretch(bool stretch) { window_.SetStretch(stretch); }

// ---------------------------------------------------------------------------

Win32LabelView::Win32LabelView(HWND parent) : window_(parent, RECT{0, 0, 0, 0}, false) {}

void Win32LabelView::SetCaption(const std::string& caption) { window_.SetText(WideFromUtf8(caption)); }

void Win32LabelView::SetWordWrap(bool wordWrap) { window_.SetWordWrap(wordWrap); }

int Win32LabelView::TextWidth(const std::string& text) const {
    return Unscaled(MeasureLabel(Font(), WideFromUtf8(text), false, 0).cx, Dpi());
}

int Win32LabelView::LineHeight() const { return Unscaled(MeasureLabel(Font(), L"", false, 0).cy, Dpi()); }

int Win32LabelView::WrappedTextHeight(const std::string& text, int width) const {
    const int dpi = Dpi();
    return Unscaled(MeasureLabel(Font(), WideFromUtf8(text), true, Scaled(width, dpi)).cy, dpi);
}

// ---------------------------------------------------------------------------

Win32ButtonView::Win32ButtonView(HWND parent, ws::ClickEvents& events)
    : window_(parent, RECT{0, 0, 0, 0}, [&events] { events.ClickedByView(); }) {}

void Win32ButtonView::SetCaption(const std::string& caption) { window_.SetText(WideFromUtf8(caption)); }

void Win32ButtonView::SetDefault(bool isDefault) { window_.SetDefault(isDefault); }

} // namespace platform::win32
