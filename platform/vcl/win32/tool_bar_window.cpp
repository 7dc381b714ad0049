#include "platform/vcl/win32/tool_bar_window.h"

namespace platform::win32 {

ToolBarWindow::ToolBarWindow(HWND parent, const RECT& bounds, std::function<void(int)> clicked)
    : clicked_(std::move(clicked)) {
    // The toolbar is placed like any control; it neither sizes itself nor
    // sticks to its parent's top, and draws no divider of its own.
    CreateSystem(TOOLBARCLASSNAMEW, WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | CCS_NORESIZE | CCS_NOPARENTALIGN | CCS_NODIVIDER,
                 0, parent, bounds);
    ::SendMessageW(Hwnd(), TB_BUTTONSTRUCTSIZE, sizeof(TBBUTTON), 0);
}

void ToolBarWindow::SetButtons(const std::vector<Button>& buttons, const Look& look, HIMAGELIST images) {
    HWND hwnd = Hwnd();
    while (::SendMessageW(hwnd, TB_BUTTONCOUNT, 0, 0) > 0) ::SendMessageW(hwnd, TB_DELETEBUTTON, 0, 0);
    look_ = look;
    LONG_PTR style = ::GetWindowLongPtrW(hwnd, GWL_STYLE);
    style = look.flat ? (style | TBSTYLE_FLAT) : (style & ~static_cast<LONG_PTR>(TBSTYLE_FLAT));
    ::SetWindowLongPtrW(hwnd, GWL_STYLE, style & ~static_cast<LONG_PTR>(TBSTYLE_TOOLTIPS));
    // The frame changed (the etched edge takes its lines from the client).
    ::SetWindowPos(hwnd, nullptr, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);

    ::SendMessageW(hwnd, TB_SETIMAGELIST, 0, reinterpret_cast<LPARAM>(images));
    ::SendMessageW(hwnd, TB_SETBITMAPSIZE, 0, MAKELPARAM(look.imageSize.cx, look.imageSize.cy));
    // Captions are kept as the buttons' names but never shown.
    ::SendMessageW(hwnd, TB_SETMAXTEXTROWS, look.showCaptions ? 1 : 0, 0);

    std::vector<TBBUTTON> native;
    commandIds_.clear();
    for (const Button& b : buttons) {
        TBBUTTON t{};
        const int id = NextControlId();
        commandIds_.push_back(id);
        t.idCommand = id;
        t.fsState = TBSTATE_ENABLED;
        if (b.separator) {
            t.fsStyle = BTNS_SEP;
            t.iBitmap = b.width;
        } else {
            t.fsStyle = BTNS_BUTTON;
            t.iBitmap = b.image >= 0 ? b.image : I_IMAGENONE;
            t.iString = reinterpret_cast<INT_PTR>(b.name.c_str());
        }
        native.push_back(t);
    }
    ::SendMessageW(hwnd, TB_ADDBUTTONSW, native.size(), reinterpret_cast<LPARAM>(native.data()));
    ::SendMessageW(hwnd, TB_SETBUTTONSIZE, 0, MAKELPARAM(look.buttonSize.cx, look.buttonSize.cy));
    ::SendMessageW(hwnd, TB_AUTOSIZE, 0, 0);
    ::InvalidateRect(hwnd, nullptr, TRUE);
}

RECT ToolBarWindow::ButtonRect(int index) const {
    RECT r{};
    ::SendMessageW(Hwnd(), TB_GETITEMRECT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&r));
    return r;
}

bool ToolBarWindow::ButtonShowsImage(int index) const {
    TBBUTTON b{};
    if (!::SendMessageW(Hwnd(), TB_GETBUTTON, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&b))) return false;
    auto images = reinterpret_cast<HIMAGELIST>(::SendMessageW(Hwnd(), TB_GETIMAGELIST, 0, 0));
    return !(b.fsStyle & BTNS_SEP) && b.iBitmap >= 0 && images && b.iBitmap < ::ImageList_GetImageCount(images);
}

std::wstring ToolBarWindow::ButtonText(int index) const {
    if (index < 0 || index >= static_cast<int>(commandIds_.size())) return {};
    const int id = commandIds_[static_cast<std::size_t>(index)];
    const auto n = ::SendMessageW(Hwnd(), TB_GETBUTTONTEXTW, static_cast<WPARAM>(id), 0);
    if (n <= 0) return {};
    std::wstring text(static_cast<std::size_t>(n) + 1, L'\0');
    ::SendMessageW(Hwnd(), TB_GETBUTTONTEXTW, static_cast<WPARAM>(id), reinterpret_cast<LPARAM>(text.data()));
    text.resize(static_cast<std::size_t>(n));
    return text;
}

LRESULT ToolBarWindow::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_NCCALCSIZE:
        if (look_.edgeTop && wParam) {
            auto* params = reinterpret_cast<NCCALCSIZE_PARAMS*>(lParam);
            params->rgrc[0].top += look_.edgeHeight;
            return 0;
        }
        break;
    case WM_NCPAINT:
        if (look_.edgeTop) {
            HDC dc = ::GetWindowDC(Hwnd());
            RECT r;
            ::GetWindowRect(Hwnd(), &r);
            ::OffsetRect(&r, -r.left, -r.top);
            r.bottom = r.top + look_.edgeHeight;
            ::DrawEdge(dc, &r, EDGE_ETCHED, BF_TOP);
            ::ReleaseDC(Hwnd(), dc);
            return 0;
        }
        break;
    default: break;
    }
    return Window::HandleMessage(message, wParam, lParam);
}

bool ToolBarWindow::HandleReflected(UINT message, WPARAM wParam, LPARAM, LRESULT& result) {
    if (message != WM_COMMAND) return false;
    const int id = LOWORD(wParam);
    for (std::size_t i = 0; i < commandIds_.size(); ++i)
        if (commandIds_[i] == id) {
            if (clicked_) clicked_(static_cast<int>(i));
            result = 0;
            return true;
        }
    return false;
}

} // namespace platform::win32
