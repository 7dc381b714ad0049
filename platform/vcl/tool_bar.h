#pragma once
// A toolbar and its buttons. The toolbar places its buttons itself, left
// to right: a button is ButtonWidth wide, a separator as wide as its own
// Width.

#include "platform/vcl/control.h"
#include "platform/vcl/store_if_changed.h"
#include "platform/vcl/widgetset/tool_bar_views.h"
#include "platform/vcl/widgetset/std_ctrls_views.h"

namespace platform {

class TImageList;
class TToolBar;

class TToolButton : public TControl, private ws::ClickEvents {
public:
    explicit TToolButton(TComponent* AOwner);

    TToolButtonStyle Style() const { return style_; }
    void SetStyle(TToolButtonStyle style);
    int ImageIndex() const { return imageIndex_; }
    void SetImageIndex(int index);
    void SetBounds(int left, int top, int width, int height) override;

    TNotifyEvent OnClick;
    // Runs OnClick through the application's dispatch point.
    void Click() noexcept;

protected:
    std::unique_ptr<ws::ControlView> CreateView(ws::ControlView* parentView) override;
    void PushState() override;
    void CaptionChanged() override;
    void PushHint() override;

private:
    friend class TToolBar;
    void ClickedByView() noexcept override { Click(); }
    TToolBar* toolBar() const;

    TToolButtonStyle style_ = TToolButtonStyle::tbsButton;
    int imageIndex_ = -1;
    int separatorWidth_ = 8;
};

class TToolBar : public TWinControl {
public:
    explicit TToolBar(TComponent* AOwner);

    int ButtonWidth() const { return buttonWidth_; }
    void SetButtonWidth(int width);
    int ButtonHeight() const { return buttonHeight_; }
    void SetButtonHeight(int height);
    TImageList* Images() const { return images_; }
    void SetImages(TImageList* images) {
        if (StoreIfChanged(images_, images)) pushLook();
    }
    // Off: the buttons show their images only.
    bool ShowCaptions() const { return look_.showCaptions; }
    void SetShowCaptions(bool on) {
        if (StoreIfChanged(look_.showCaptions, on)) pushLook();
    }
    // Off: raised buttons.
    bool Flat() const { return look_.flat; }
    void SetFlat(bool on) {
        if (StoreIfChanged(look_.flat, on)) pushLook();
    }
    // An etched line along the top edge; the buttons go below it.
    bool EdgeTop() const { return look_.edgeTop; }
    void SetEdgeTop(bool on) {
        if (StoreIfChanged(look_.edgeTop, on)) edgeTopChanged();
    }
    bool ShowHint() const { return look_.showHint; }
    void SetShowHint(bool on) {
        if (StoreIfChanged(look_.showHint, on)) pushLook();
    }

    // Places the buttons, in the order they were put on the toolbar.
    void ArrangeButtons();

protected:
    friend class TToolButton;
    std::unique_ptr<ws::ControlView> CreateView(ws::ControlView* parentView) override;
    void ChildAdded(TControl* child) override;
    void PushState() override;
    void ViewCreated() override;

private:
    void edgeTopChanged();
    void pushLook();

    int buttonWidth_ = 23;
    int buttonHeight_ = 22;
    TImageList* images_ = nullptr;
    // What the view shows, but its images: those are images_'s native list,
    // asked for only when pushed (asking makes it).
    ws::ToolBarLook look_;
    bool arranging_ = false;
};

}  // namespace platform
