#pragma once
// The Win32 views of a panel, an image, a label and a push button.

#include "platform/vcl/widgetset/ext_ctrls_views.h"
#include "platform/vcl/widgetset/std_ctrls_views.h"

#include "platform/vcl/win32/panel_window.h"
#include "platform/vcl/win32/static_controls.h"
#include "platform/vcl/win32/view_base.h"

namespace platform::win32 {

class Win32PanelView : public NativeView<ws::PanelView> {
public:
    explicit Win32PanelView(HWND parent);
    HWND NativeWindow() const override { return window_.Hwnd(); }
    void Rescale() override;
    void SetCaption(const std::string& caption) override;
    void SetColor(TColor color) override;
    void SetBevels(TBevelCut outer, TBevelCut inner, int width) override;

private:
    PanelWindow window_;
    TBevelCut outer_ = TBevelCut::bvNone;
    TBevelCut inner_ = TBevelCut::bvNone;
    int width_ = 1;
};

class Win32ImageView : public NativeView<ws::ImageView> {
public:
    explicit Win32ImageView(HWND parent);
    HWND NativeWindow() const override { return window_.Hwnd(); }
    void SetPicture(const ws::Bitmap* picture) override;
    void SetStretch(bool stretch) override;

    // For the tests' driver: whether a picture is shown.
    bool ShowsPicture() const { return shows_; }

private:
    ImageWindow window_;
    bool shows_ = false;
};

class Win32LabelView : public NativeView<ws::LabelView> {
public:
    explicit Win32LabelView(HWND parent);
    HWND NativeWindow() const override { return window_.Hwnd(); }
    void SetCaption(const std::string& caption) override;
    void SetWordWrap(bool wordWrap) override;
    int TextWidth(const std::string& text) const override;
    int LineHeight() const override;
    int WrappedTextHeight(const std::string& text, int width) const override;

private:
    LabelWindow window_;
};

class Win32ButtonView : public NativeView<ws::ButtonView> {
public:
    Win32ButtonView(HWND parent, ws::ClickEvents& events);
    HWND NativeWindow() const override { return window_.Hwnd(); }
    void SetCaption(const std::string& caption) override;
    void SetDefault(bool isDefault) override;

private:
    ButtonWindow window_;
};

} // namespace platform::win32
