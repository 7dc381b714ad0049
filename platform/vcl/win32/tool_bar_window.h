#pragma once
// The system's toolbar (TOOLBARCLASSNAME) with image-only buttons from an
// image list, raised (not flat), without tool tips, and an etched line
// along its top edge that it draws in its frame, so the buttons sit below it.

#include "platform/vcl/win32/window.h"

#include <commctrl.h>

#include <functional>
#include <string>
#include <vector>

namespace platform::win32 {

class ToolBarWindow : public Window {
public:
    struct Button {
        bool separator = false;
        int image = -1;
        // Separators: the width; buttons take the toolbar's button size.
        int width = 0;
        // Not shown; it names the button for a screen reader.
        std::wstring name;
    };
    struct Look {
        SIZE buttonSize{23, 22};
        SIZE imageSize{16, 16};
        bool flat = false;
        bool edgeTop = false;
        int edgeHeight = 2;
        bool showCaptions = false;
    };

    ToolBarWindow(HWND parent, const RECT& bounds, std::function<void(int index)> clicked);

    // Replaces all buttons.
    void SetButtons(const std::vector<Button>& buttons, const Look& look, HIMAGELIST images);

    // Button i's rectangle in client coordinates.
    RECT ButtonRect(int index) const;
    bool ButtonShowsImage(int index) const;
    std::wstring ButtonText(int index) const;

protected:
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
    bool HandleReflected(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;

private:
    std::function<void(int)> clicked_;
    std::vector<int> commandIds_;
    Look look_;
};

} // namespace platform::win32
