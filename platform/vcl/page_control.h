#pragma once
// A page control: tabs on top, one page shown at a time.

#include "platform/vcl/control.h"
#include "platform/vcl/widgetset/page_control_views.h"

#include <vector>

namespace platform {

class TPageControl;

class TTabSheet : public TWinControl, private ws::TabSheetEvents {
public:
    explicit TTabSheet(TComponent* AOwner);

    TPageControl* PageControl() const { return pageControl_; }
    // Puts the sheet on the page control, as its last page.
    void SetPageControl(TPageControl* pageControl);

protected:
    std::unique_ptr<ws::ControlView> CreateView(ws::ControlView* parentView) override;
    bool PlacedByView() const override { return true; }

private:
    void BoundsChangedByView(const TRect& bounds) noexcept override { TControl::BoundsChangedByView(bounds); }

    TPageControl* pageControl_ = nullptr;
};

class TPageControl : public TWinControl {
public:
    explicit TPageControl(TComponent* AOwner);

    int PageCount() const;
    TTabSheet* Pages(int index) const;
    TTabSheet* ActivePage() const { return activePage_; }
    void SetActivePage(TTabSheet* page);

protected:
    std::unique_ptr<ws::ControlView> CreateView(ws::ControlView* parentView) override;
    void ViewCreated() override;

private:
    void pushActivePage();

    TTabSheet* activePage_ = nullptr;
};

}  // namespace platform
