#pragma once
// A form's top-level window: sizeable with minimise and maximise boxes, or
// a fixed dialog frame with only the close box. The window asks before it
// closes (the form decides), keeps the focus of its controls while another
// window is active, answers the dialog manager's question for the default
// button, and follows the monitor's resolution when it moves.

#include "platform/vcl/win32/window.h"

#include <functional>
#include <string>

namespace platform::win32 {

class FormWindow : public Window {
public:
    struct Events {
        std::function<void()> closeRequested;
        // The client area's new size, in pixels as shown.
        std::function<void(int width, int height)> clientResized;
        std::function<void(int commandId)> menuCommand;
        // The control identifier of the default button, or 0.
        std::function<int()> defaultButtonId;
        // The window went to a monitor of another resolution.
        std::function<void(int dpi)> dpiChanged;
    };

    FormWindow(bool dialog, HWND owner, Events events);
    ~FormWindow() override;

    bool Dialog() const { return dialog_; }
    void SetCaption(const std::wstring& caption);
    // The outer size follows from the client size, frame and menu bar.
    void SetClientSize(int width, int height);
    SIZE ClientSize() const;
    // The window takes the menu bar and destroys it with itself.
    void SetMenuBar(HMENU menu);
    HMENU MenuBar() const { return ::GetMenu(Hwnd()); }
    void SetIcons(HICON big, HICON small);
    // Centres the window on the work area of its monitor.
    void CentreOnWorkArea();
    void SetBackground(int sysColor) { background_ = sysColor; }

    // Shows and activates the window, with the focus on the given control.
    void Show(HWND focus);
    void Hide();

protected:
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    DWORD style() const;
    DWORD exStyle() const;

    bool dialog_;
    Events events_;
    HWND lastFocus_ = nullptr;
    HICON big_ = nullptr;
    HICON small_ = nullptr;
    int background_ = COLOR_BTNFACE;
};

// Whether the window is a form's (the message loop lets the dialog manager
// navigate its controls).
bool IsFormWindow(HWND hwnd);

} // namespace platform::win32
