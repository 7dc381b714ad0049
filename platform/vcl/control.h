#pragma once
// Visual controls. Each control keeps its own state (bounds, alignment,
// caption, visibility, tab order); its view (the widgetset's native
// widget, see widgetset/), made only when first needed, shows that state.
// A setter stores the value and pushes it to the view if the view exists;
// making the view applies the whole state. So a form and its layout can be
// built and checked without a window on screen, and the same classes run
// on every widgetset.
//
// TControl runs the view's whole life, the same for every kind: making it
// (CreateView, then PushState, then the children's views, then
// ViewCreated), telling it things (ViewTelling), and destroying it before
// the control is (BeforeDestruction). A kind writes CreateView and extends
// PushState or ViewCreated; see README.md.

#include "platform/vcl/align_controls.h"
#include "platform/vcl/component.h"
#include "platform/vcl/types.h"
#include "platform/vcl/widgetset/control_view.h"

#include <memory>
#include <vector>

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
    // serves as the name a screen reader gives the control (a toolbar
    // button's, named by its caption, as its description).
    const AnsiString& Hint() const { return hint_; }
    void SetHint(const AnsiString& hint);

    // Platform side: the view showing this control, null until made.
    ws::ControlView* View() const { return view_.get(); }
    bool HandleAllocated() const { return view_ != nullptr; }

protected:
    // Makes the view in the parent's view (null where there is no parent).
    virtual std::unique_ptr<ws::ControlView> CreateView(ws::ControlView* parentView) = 0;
    // Pushes the control's own state to the view just made, before any
    // child's view exists. The base pushes geometry, colour, font, caption,
    // hint, visibility and tab stop; a kind adds its own, before or after
    // the base's as its view needs.
    virtual void PushState();
    // The view and its children's views exist and have their state: what
    // refers to the children (the active page, the tab chain) or comes
    // last (the selection) is pushed here.
    virtual void ViewCreated() {}
    // Pushes the caption; kinds that depend on it (a label's size) add to it.
    virtual void CaptionChanged();
    // Whether the control takes the keyboard focus.
    virtual void PushTabStop();
    // True where the native side places the control (a form's window, the
    // pages of a page control); its bounds and visibility are then not
    // pushed, and the control learns its bounds from the view.
    virtual bool PlacedByView() const { return false; }

    template <class View>
    View* ViewAs() const {
        return static_cast<View*>(view_.get());
    }

    // Held while the control tells its view something: a callback that
    // arrives meanwhile (a selection changed as the class sets one) is the
    // class's own doing coming back, not the user's, and checks Telling()
    // once to drop it. The base holds it while the view is made and for
    // each of its own pushes; a kind holds it around those of its own that
    // the view might answer.
    class ViewTelling {
    public:
        explicit ViewTelling(TControl& control) : control_(control) { ++control_.telling_; }
        ~ViewTelling() { --control_.telling_; }
        ViewTelling(const ViewTelling&) = delete;
        ViewTelling& operator=(const ViewTelling&) = delete;

    private:
        TControl& control_;
    };
    bool Telling() const { return telling_ > 0; }

    // Makes the view, and the parent's first, if it does not exist yet.
    void CreateHandleChain();
    // Destroys the view (a window control's children's first), for a
    // control that lives on without it: one moved to another parent, one
    // whose view must be made anew. Deleting a control needs no call:
    // BeforeDestruction does it.
    virtual void DestroyHandle();
    // The views of the control and of all it holds go before any
    // destructor runs, so no view outlives the state it shows or the
    // control it calls back.
    void BeforeDestruction() override;
    void PushGeometry();
    void PushVisibility();
    void PushColor();
    void PushFont();
    // The hint as the control's accessible name; a kind whose caption
    // names it gives the hint another use.
    virtual void PushHint();
    // The native side moved or resized the control.
    void BoundsChangedByView(const TRect& bounds);

private:
    friend class TWinControl;
    // The one way a view is made: CreateView, PushState, the children's
    // views, ViewCreated.
    void makeView();

    TWinControl* parent_ = nullptr;
    TRect bounds_{0, 0, 0, 0};
    TAlign align_ = TAlign::alNone;
    bool visible_ = true;
    AnsiString caption_;
    AnsiString hint_;
    TColor color_ = TColor::clBtnFace;
    std::unique_ptr<ws::ControlView> view_;
    int telling_ = 0;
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

    // The window handle; makes the view (and its parents') if needed.
    HWND Handle();
    // Makes the view (and its parents') if it does not exist yet.
    void HandleNeeded() { CreateHandleChain(); }
    bool Focused() const;
    void SetFocus();
    // Whether the control would take the focus from the keyboard.
    bool CanFocus() const;

    // Places the aligned children inside the client area.
    void AlignControls();

protected:
    // The part of the client area aligned children fill (a panel keeps its
    // bevels free).
    virtual TRect AlignRect() const { return ClientRect(); }
    void PushTabStop() override;
    void DestroyHandle() override;
    virtual void ChildAdded(TControl*) {}

private:
    friend class TControl;
    // Makes the views of the children after this one's own.
    void createChildViews();
    void insertControl(TControl* control);
    void removeControl(TControl* control);

    std::vector<TControl*> controls_;
    int tabOrder_ = -1;
    bool tabStop_ = false;
    bool aligning_ = false;
};

// The font a control shows its text in: its form's (every control takes
// the form's font), or the default font off any form.
const TFont& FontOf(const TControl* control);

}  // namespace platform
