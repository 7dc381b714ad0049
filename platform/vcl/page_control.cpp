#include "platform/vcl/page_control.h"

#include "platform/vcl/widgetset/widgetset.h"

namespace platform {

TTabSheet::TTabSheet(TComponent* AOwner) : TWinControl(AOwner) {}

void TTabSheet::SetPageControl(TPageControl* pageControl) {
    pageControl_ = pageControl;
    SetParent(pageControl);
}

std::unique_ptr<ws::ControlView> TTabSheet::CreateView(ws::ControlView* parentView) {
    return ws::TheWidgetset().CreateTabSheetView(*static_cast<ws::PageControlView*>(parentView), *this);
}

// ---------------------------------------------------------------------------

TPageControl::TPageControl(TComponent* AOwner) : TWinControl(AOwner) { SetTabStop(true); }

int TPageControl::PageCount() const {
    int count = 0;
    for (int i = 0; i < ControlCount(); ++i)
        if (dynamic_cast<TTabSheet*>(Controls(i))) ++count;
    return count;
}

TTabSheet* TPageControl::Pages(int index) const {
    for (int i = 0; i < ControlCount(); ++i)
        if (auto* sheet = dynamic_cast<TTabSheet*>(Controls(i)); sheet && index-- == 0) return sheet;
    return nullptr;
}

void TPageControl::SetActivePage(TTabSheet* page) {
    activePage_ = page;
    pushActivePage();
}

void TPageControl::pushActivePage() {
    auto* view = ViewAs<ws::PageControlView>();
    if (view && activePage_ && activePage_->View())
        view->SetActivePage(static_cast<ws::TabSheetView*>(activePage_->View()));
}

std::unique_ptr<ws::ControlView> TPageControl::CreateView(ws::ControlView* parentView) {
    return ws::TheWidgetset().CreatePageControlView(parentView);
}

void TPageControl::ViewCreated() {
    pushActivePage();  // the pages' views exist now
}

}  // namespace platform
