#pragma once
// Labels and push buttons.

#include "platform/vcl/control.h"
#include "platform/vcl/widgetset/std_ctrls_views.h"

namespace platform {

// A line of text that sizes itself to its text when AutoSize is on.
class TLabel : public TControl {
public:
    explicit TLabel(TComponent* AOwner);

    bool AutoSize() const { return autoSize_; }
    void SetAutoSize(bool on);
    bool WordWrap() const { return wordWrap_; }
    void SetWordWrap(bool on);

protected:
    std::unique_ptr<ws::ControlView> CreateView(ws::ControlView* parentView) override;
    void PushState() override;
    void CaptionChanged() override;

private:
    void fitToText();

    bool autoSize_ = true;
    bool wordWrap_ = false;
};

class TButton : public TWinControl, private ws::ClickEvents {
public:
    explicit TButton(TComponent* AOwner);

    // Enter presses the default button of a form.
    bool Default() const { return default_; }
    void SetDefault(bool on);
    // Set on the form when the button is pressed; a modal form then ends.
    TModalResult ModalResult() const { return modalResult_; }
    void SetModalResult(TModalResult result) { modalResult_ = result; }

    TNotifyEvent OnClick;
    // Sets the form's modal result from the button's, then runs OnClick,
    // both through the application's dispatch point.
    void Click() noexcept;

protected:
    std::unique_ptr<ws::ControlView> CreateView(ws::ControlView* parentView) override;
    void PushState() override;

private:
    void ClickedByView() noexcept override { Click(); }

    bool default_ = false;
    TModalResult modalResult_ = mrNone;
};

}  // namespace platform
