#include "platform/vcl/form.h"

#include "platform/sys/resources.h"

#include "platform/vcl/application.h"
#include "platform/vcl/menus.h"
#include "platform/vcl/qt/fonts.h"
#include "platform/vcl/qt/form_widget.h"
#include "platform/vcl/qt/resize_watcher.h"
#include "platform/vcl/std_ctrls.h"

#include <QApplication>
#include <QEventLoop>
#include <QIcon>
#include <QPixmap>
#include <QPointer>
#include <QScreen>

#include <algorithm>
#include <cstdlib>

namespace platform {
namespace {

qt::FormWidget* formWidget(const TForm* form) { return static_cast<qt::FormWidget*>(form->Widget()); }

// The window controls in the order the Tab key visits them: by tab order
// within each parent, each followed by its own children.
void collectTabChain(const TWinControl* parent, std::vector<TWinControl*>& chain) {
    std::vector<TWinControl*> children;
    for (int i = 0; i < parent->ControlCount(); ++i)
        if (auto* w = dynamic_cast<TWinControl*>(parent->Controls(i))) children.push_back(w);
    std::stable_sort(children.begin(), children.end(),
                     [](const TWinControl* a, const TWinControl* b) { return a->TabOrder() < b->TabOrder(); });
    for (TWinControl* child : children) {
        if (!child->Visible()) continue;
        if (child->TabStop()) chain.push_back(child);
        collectTabChain(child, chain);
    }
}

template <class Visit>
void forEachControl(const TWinControl* parent, Visit&& visit) {
    for (int i = 0; i < parent->ControlCount(); ++i) {
        TControl* c = parent->Controls(i);
        visit(c);
        if (auto* w = dynamic_cast<TWinControl*>(c)) forEachControl(w, visit);
    }
}

} // namespace

TForm::TForm(TComponent* AOwner) : TWinControl(AOwner) { TControl::SetVisible(false); }

TForm::~TForm() {
    if (modalLoop_) modalLoop_->quit();
    Application->formDestroyed(this);
}

void TForm::SetClientWidth(int width) {
    clientWidth_ = std::max(0, width);
    applyWindowSize();
    AlignControls();
}

void TForm::SetClientHeight(int height) {
    clientHeight_ = std::max(0, height);
    applyWindowSize();
    AlignControls();
}

void TForm::SetBorderStyle(TFormBorderStyle style) {
    borderStyle_ = style;
    applyWindowFlags();
    applyWindowSize();
}

void TForm::SetFont(const TFont& font) {
    font_ = font;
    if (QWidget* w = Widget()) w->setFont(qt::ToQFont(font_));
}

void TForm::SetMenu(TMainMenu* menu) {
    menu_ = menu;
    if (auto* w = formWidget(this); w && menu_ && !w->menuBar()) w->setMenuBar(menu_->CreateMenuBar(w));
    applyWindowSize();
}

void TForm::SetIconResource(const std::string& resourcePath) {
    iconResource_ = resourcePath;
    if (QWidget* w = Widget(); w && !iconResource_.empty()) {
        const std::string_view bytes = ResourceData(iconResource_);
        QPixmap icon;
        icon.loadFromData(reinterpret_cast<const uchar*>(bytes.data()), static_cast<uint>(bytes.size()));
        w->setWindowIcon(QIcon(icon));
    }
}

QWidget* TForm::CreateWidget(QWidget* /*parentWidget*/) {
    auto* w = new qt::FormWidget([this] { CloseRequestedByWindow(); }, [this] { return PressDefaultButton(); });
    clientWidget_ = w->client();
    new qt::ResizeWatcher(clientWidget_, [this] {
        // Before the window is shown its layout has not placed the client yet.
        if (!clientWidget_->isVisible()) return;
        if (clientWidget_->width() == clientWidth_ && clientWidget_->height() == clientHeight_) return;
        clientWidth_ = clientWidget_->width();
        clientHeight_ = clientWidget_->height();
        AlignControls();
    });
    return w;
}

QWidget* TForm::ClientWidget() const { return Widget() ? clientWidget_ : nullptr; }

void TForm::ApplyState() {
    QWidget* w = Widget();
    w->setAutoFillBackground(true);
    clientWidget_->setAutoFillBackground(true);
    SetFont(font_);
    SetMenu(menu_);
    SetIconResource(iconResource_);
    TWinControl::ApplyState(); // caption, colour, then the children's widgets
    clientWidget_->setBackgroundRole(w->backgroundRole());
    applyWindowFlags();
    applyWindowSize();
    chainTabOrder();
}

void TForm::CaptionChanged() {
    if (QWidget* w = Widget()) w->setWindowTitle(QString::fromStdString(AnsiToUtf8(Caption())));
}

void TForm::applyWindowFlags() {
    QWidget* w = Widget();
    if (!w) return;
    const bool wasVisible = w->isVisible(); // changing the flags hides a window
    if (borderStyle_ == TFormBorderStyle::bsDialog)
        w->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    else
        w->setWindowFlags(Qt::Window);
    if (wasVisible) w->show();
}

void TForm::applyWindowSize() {
    auto* w = formWidget(this);
    if (!w) return;
    const QSize size(clientWidth_, clientHeight_ + w->menuBarHeight());
    if (borderStyle_ == TFormBorderStyle::bsDialog) {
        w->setFixedSize(size);
    } else {
        w->setMinimumSize(0, 0);
        w->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        w->resize(size);
    }
}

void TForm::placeOnScreen() {
    if (position_ == TPosition::poDesigned) return;
    QWidget* w = Widget();
    const QScreen* screen = w->screen() ? w->screen() : QGuiApplication::primaryScreen();
    if (!screen) return;
    QRect frame(QPoint(0, 0), w->frameGeometry().size().expandedTo(w->size()));
    frame.moveCenter(screen->availableGeometry().center());
    w->move(frame.topLeft());
}

void TForm::chainTabOrder() {
    std::vector<TWinControl*> chain;
    collectTabChain(this, chain);
    for (std::size_t i = 1; i < chain.size(); ++i)
        if (chain[i - 1]->FocusWidget() && chain[i]->FocusWidget())
            QWidget::setTabOrder(chain[i - 1]->FocusWidget(), chain[i]->FocusWidget());
}

void TForm::focusFirstControl() {
    TWinControl* target = activeControl_ && activeControl_->CanFocus() ? activeControl_ : nullptr;
    if (!target) {
        std::vector<TWinControl*> chain;
        collectTabChain(this, chain);
        if (!chain.empty()) target = chain.front();
    }
    if (target && target->FocusWidget()) target->FocusWidget()->setFocus(Qt::ActiveWindowFocusReason);
}

void TForm::Show() {
    CreateHandleChain();
    QWidget* w = Widget();
    placeOnScreen();
    TControl::SetVisible(true);
    w->show();
    w->raise();
    w->activateWindow();
    focusFirstControl();
}

void TForm::Hide() {
    TControl::SetVisible(false);
    if (QWidget* w = Widget()) w->hide();
}

void TForm::SetVisible(bool visible) {
    if (visible) Show();
    else Hide();
}

void TForm::Close() {
    if (Modal()) {
        SetModalResult(mrCancel);
        return;
    }
    Hide();
    if (Application->MainForm() == this) Application->Terminate();
}

void TForm::CloseRequestedByWindow() { Close(); }

TModalResult TForm::ShowModal() {
    if (Modal() || Visible()) throw Exception("Cannot make a visible window modal");
    CreateHandleChain();
    QWidget* w = Widget();
    // The window that had the input before gets it back afterwards, also
    // where no window manager would hand it back.
    QPointer<QWidget> previous = QApplication::activeWindow();
    w->setWindowModality(Qt::ApplicationModal);
    QEventLoop loop;
    modalLoop_ = &loop;
    modalResult_ = mrNone;
    Show();
    if (modalResult_ == mrNone) loop.exec(QEventLoop::DialogExec);
    modalLoop_ = nullptr;
    Hide();
    w->setWindowModality(Qt::NonModal);
    if (previous && previous->isVisible()) previous->activateWindow();
    return modalResult_;
}

void TForm::SetModalResult(TModalResult result) {
    modalResult_ = result;
    if (modalLoop_ && result != mrNone) modalLoop_->quit();
}

bool TForm::PressDefaultButton() {
    // The focused button acts as the default while it has the focus.
    TButton* focused = nullptr;
    TButton* byDefault = nullptr;
    forEachControl(this, [&](TControl* c) {
        if (auto* b = dynamic_cast<TButton*>(c)) {
            if (b->Focused()) focused = b;
            if (b->Default() && b->Visible()) byDefault = b;
        }
    });
    TButton* target = focused ? focused : byDefault;
    if (!target) return false;
    target->Click();
    return true;
}

TForm* GetParentForm(const TControl* control) {
    const TControl* c = control;
    while (c && c->Parent()) c = c->Parent();
    return const_cast<TForm*>(dynamic_cast<const TForm*>(c));
}

} // namespace platform
