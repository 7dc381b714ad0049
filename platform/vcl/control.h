#pragma once
// Visual controls. Each control keeps its own state (bounds, alignment,
// caption, visibility, tab order); its Qt widget, made only when first
// needed, is a view of that state. A setter stores the value and pushes it
// to the widget if the widget exists; making the widget applies the whole
// state. So a form and its layout can be built and checked without a
// window on screen.

#include "platform/vcl/align_controls.h"
#include "platform/vcl/component.h"
#include "platform/vcl/types.h"

#include <memory>
#include <vector>

class QWidget;

namespace platform {

class TWinControl;

class TControl : public TComponent {
public:
    explicit TControl(TComponent* AOwner);
    ~TControl() override;

    TWinControl* Parent() const { return parent_; }
    void SetParent(TWinControl* parent);

    int Left() const { return bounds_.Left; }
    int Top() const { return bounds_.Top; }
    int Width() const { return bounds_.Width(); }
    int Height() const { return bounds_.Height(); }
    TRect BoundsRect() const { return bounds_; }
    void SetLeft(int v) { SetBounds(v, Top(), Width(), Height()); }
    void SetTop(int v) { SetBounds(Left(), v, Width(), Height()); }
    void SetWidth(int v) { SetBounds(Left(), Top(), v, Height()); }
    void SetHeight(int v) { SetBounds(Left(), Top(), Width(), v); }
    virtual void SetBounds(int left, int top, int width, int height);

    TAlign Align() const { return align_; }
    void SetAlign(TAlign align);

    bool Visible() const { return visible_; }
    virtual void SetVisible(bool visible);

    const AnsiString& Caption() const { return caption_; }
    void SetCaption(const AnsiString& caption);

    TColor Color() const { return color_; }
    void SetColor(TColor color);

    // The control's hint. No control shows hints as tool tips here, so it
    // serves as the name a screen reader gives the control.
    const AnsiString& Hint() const { return hint_; }
    void SetHint(const AnsiString& hint);

    // Platform side: the widget showing this control, null until made.
    QWidget* Widget() const;

protected:
    // Makes the widget as a child of parentWidget (null for a window).
    virtual QWidget* CreateWidget(QWidget* parentWidget) = 0;
    // Pushes the whole state to the widget just made.
    virtual void ApplyState();
    virtual void CaptionChanged() {}
    void PushHint();
    // True where the parent widget places this one (the pages of a page
    // control); the control then takes its bounds from the widget.
    virtual bool PlacedByParentWidget() const { return false; }

    // Makes the widget, and the parent's first, if it does not exist yet.
    void CreateHandleChain();
    void PushGeometry();
    void PushVisibility();
    void PushColor();
    // Called from the widget's side when it was moved or resized there.
    void BoundsChangedByWidget(const TRect& bounds);

private:
    friend class TWinControl;
    void makeWidget();

    TWinControl* parent_ = nullptr;
    TRect bounds_{0, 0, 0, 0};
    TAlign align_ = TAlign::alNone;
    bool visible_ = true;
    AnsiString caption_;
    AnsiString hint_;
    TColor color_ = TColor::clBtnFace;
    struct WidgetRef;
    std::unique_ptr<WidgetRef> widget_;
};

// A control that can hold other controls and take the keyboard focus.
class TWinControl : public TControl {
public:
    explicit TWinControl(TComponent* AOwner);
    ~TWinControl() override;

    int ControlCount() const { return static_cast<int>(controls_.size()); }
    TControl* Controls(int index) const { return controls_.at(static_cast<std::size_t>(index)); }

    int TabOrder() const { return tabOrder_; }
    void SetTabOrder(int order);
    bool TabStop() const { return tabStop_; }
    void SetTabStop(bool stop);

    // The client area, in which aligned children are placed.
    virtual TRect ClientRect() const { return {0, 0, Width(), Height()}; }
    int ClientWidth() const { return ClientRect().Width(); }
    int ClientHeight() const { return ClientRect().Height(); }

    void SetBounds(int left, int top, int width, int height) override;

    // The window handle; makes the widget (and its parents') if needed.
    HWND Handle();
    bool HandleAllocated() const { return Widget() != nullptr; }
    bool Focused() const;
    void SetFocus();
    // Whether the control would take the focus from the keyboard.
    bool CanFocus() const;

    // Places the aligned children inside the client area.
    void AlignControls();

    // Platform side: the widget the children's widgets go in.
    virtual QWidget* ClientWidget() const;
    // Platform side: the widget that takes the focus for this control.
    virtual QWidget* FocusWidget() const;

protected:
    // The part of the client area aligned children fill (a panel keeps its
    // bevels free).
    virtual TRect AlignRect() const { return ClientRect(); }
    void ApplyState() override;
    // Makes the widgets of the children after this one's own.
    void CreateChildWidgets();
    virtual void ChildAdded(TControl*) {}

private:
    friend class TControl;
    void insertControl(TControl* control);
    void removeControl(TControl* control);

    std::vector<TControl*> controls_;
    int tabOrder_ = -1;
    bool tabStop_ = false;
    bool aligning_ = false;
};

} // namespace platform
