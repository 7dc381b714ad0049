#pragma once
// A window. A form is built by its class's constructor from its stored
// description (the layout file beside it), owns its components, and is
// shown modeless (the main form) or modal (ShowModal).

#include "platform/vcl/control.h"
#include "platform/vcl/widgetset/form_view.h"

namespace platform {

class TMainMenu;
class TButton;

class TForm : public TWinControl, private ws::FormEvents {
public:
    explicit TForm(TComponent* AOwner);
    ~TForm() override;

    // The client area, without the menu bar and the window's frame.
    TRect ClientRect() const override { return {0, 0, clientWidth_, clientHeight_}; }
    void SetClientWidth(int width);
    void SetClientHeight(int height);

    TFormBorderStyle BorderStyle() const { return borderStyle_; }
    void SetBorderStyle(TFormBorderStyle style);
    TPosition Position() const { return position_; }
    void SetPosition(TPosition position) { position_ = position; }

    const TFont& Font() const { return font_; }
    void SetFont(const TFont& font);

    TMainMenu* Menu() const { return menu_; }
    void SetMenu(TMainMenu* menu);

    // The window icon, from a resource of the program (a picture file).
    void SetIconResource(const std::string& resourcePath);

    // The control that takes the focus when the form is shown; when none is
    // set, the first one in the tab order that can take it.
    TWinControl* ActiveControl() const { return activeControl_; }
    void SetActiveControl(TWinControl* control) { activeControl_ = control; }

    void Show();
    void Hide();
    void SetVisible(bool visible) override;
    // A modal form: ends the modal loop with mrCancel. Otherwise hides the
    // form; closing the main form ends the application's loop.
    void Close();

    // Shows the form modally and returns its modal result once that is set
    // (by a button, by Close, or by the close box), or mrCancel when the
    // application is terminated or the form destroyed meanwhile.
    TModalResult ShowModal();
    bool Modal() const { return modal_ != nullptr; }
    TModalResult ModalResult() const { return modalResult_; }
    void SetModalResult(TModalResult result);

    // Presses the focused button, or else the default one: what Enter does.
    // False when there is none.
    bool PressDefaultButton();

protected:
    std::unique_ptr<ws::ControlView> CreateView(ws::ControlView* parentView) override;
    void PushState() override;
    void ViewCreated() override;
    bool PlacedByView() const override { return true; }

private:
    struct ModalState;

    void CloseRequestedByView() noexcept override;
    bool EnterPressedByView() noexcept override;
    void ClientResizedByView(int clientWidth, int clientHeight) noexcept override;

    ws::FormView* formView() const { return ViewAs<ws::FormView>(); }
    void pushFontToAll();
    void focusFirstControl();
    void chainTabOrder();

    int clientWidth_ = 0;
    int clientHeight_ = 0;
    TFormBorderStyle borderStyle_ = TFormBorderStyle::bsSizeable;
    TPosition position_ = TPosition::poDesigned;
    TFont font_;
    TMainMenu* menu_ = nullptr;
    std::string iconResource_;
    TWinControl* activeControl_ = nullptr;
    TModalResult modalResult_ = mrNone;
    ModalState* modal_ = nullptr;
};

// The form a control stands on, or null.
TForm* GetParentForm(const TControl* control);

}  // namespace platform
