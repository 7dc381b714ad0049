#pragma once
// The Win32 views of a page control (the system's tab control) and its
// pages (container windows placed in the tab control's display area).

#include "platform/vcl/widgetset/page_control_views.h"

#include "platform/vcl/win32/panel_window.h"
#include "platform/vcl/win32/tab_window.h"
#include "platform/vcl/win32/view_base.h"

#include <vector>

namespace platform::win32 {

class Win32TabSheetView;

class Win32PageControlView : public NativeView<ws::PageControlView> {
public:
    explicit Win32PageControlView(HWND parent);
    HWND NativeWindow() const override { return window_.Hwnd(); }
    void SetActivePage(ws::TabSheetView* page) override;

private:
    friend class Win32TabSheetView;
    void addPage(Win32TabSheetView* page);
    void removePage(Win32TabSheetView* page);
    int indexOf(const Win32TabSheetView* page) const;
    void placePages();
    void showActive();

    TabWindow window_;
    std::vector<Win32TabSheetView*> pages_;
    Win32TabSheetView* active_ = nullptr;
};

class Win32TabSheetView : public NativeView<ws::TabSheetView> {
public:
    Win32TabSheetView(Win32PageControlView& pageControl, ws::TabSheetEvents& events);
    ~Win32TabSheetView() override;
    HWND NativeWindow() const override { return window_.Hwnd(); }
    // Placed and shown by the page control.
    void SetBounds(const TRect&) override {}
    void SetVisible(bool) override {}
    void SetCaption(const std::string& caption) override;

private:
    friend class Win32PageControlView;
    void place(const RECT& shown);

    Win32PageControlView& pageControl_;
    ws::TabSheetEvents& events_;
    SheetWindow window_;
    TRect bounds_;
    bool placed_ = false;
};

} // namespace platform::win32
