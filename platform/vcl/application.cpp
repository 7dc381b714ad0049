#include "platform/vcl/application.h"

#include "platform/vcl/form.h"
#include "platform/vcl/full_stop.h"
#include "platform/vcl/qt/message_box.h"
#include "product.h"

#include <QApplication>
#include <QFont>

#include <unistd.h>

#include <array>
#include <climits>
#include <string>

namespace platform {
namespace {

std::string executableName() {
    std::array<char, PATH_MAX> buffer{};
    const ssize_t n = ::readlink("/proc/self/exe", buffer.data(), buffer.size() - 1);
    if (n <= 0) return "kordalen";
    const std::string path(buffer.data(), static_cast<std::size_t>(n));
    return path.substr(path.find_last_of('/') + 1);
}

// Qt wants the command line; the program takes none, so the toolkit gets
// only the program's name. Both must outlive the QApplication.
int toolkitArgc = 1;
std::string toolkitArgv0;
std::array<char*, 2> toolkitArgv{};

} // namespace

TApplication* Application = new TApplication;

TApplication::TApplication() : TComponent(nullptr), sink_(qt::ShowMessageBox) {}

TApplication::~TApplication() { DestroyComponents(); }

void TApplication::Initialize() {
    terminated_ = false;
    // The forms are designed in "MS Sans Serif"; fontconfig would pick a
    // wider face for it. Liberation Sans keeps the designed text widths and
    // has Cyrillic.
    QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"),
                               {QStringLiteral("Liberation Sans"), QStringLiteral("Arial"), QStringLiteral("DejaVu Sans")});
    if (QApplication::instance()) return;
    toolkitArgv0 = executableName();
    toolkitArgv = {toolkitArgv0.data(), nullptr};
    new QApplication(toolkitArgc, toolkitArgv.data());
    ownsToolkit_ = true;
    // The application decides when it ends: when the main form closes.
    QApplication::setQuitOnLastWindowClosed(false);
    // Lets the desktop match the windows to the program's desktop entry.
    QGuiApplication::setDesktopFileName(QStringLiteral(KORDALEN_APP_ID));
}

void TApplication::formCreated(TForm* form) {
    if (!mainForm_) {
        mainForm_ = form;
        form->Handle();
    }
}

void TApplication::formDestroyed(TForm* form) {
    if (mainForm_ == form) mainForm_ = nullptr;
}

void TApplication::Run() {
    if (!mainForm_) return;
    terminated_ = false;
    mainForm_->Show();
    if (!terminated_) QApplication::exec();
    DestroyComponents();
    mainForm_ = nullptr;
    if (ownsToolkit_) {
        delete QApplication::instance();
        ownsToolkit_ = false;
    }
}

void TApplication::Terminate() {
    terminated_ = true;
    QCoreApplication::quit();
}

void TApplication::ProcessMessages() { QCoreApplication::processEvents(); }

std::string TApplication::Title() const { return title_.empty() ? executableName() : title_; }

void TApplication::ShowException(const Exception& e) {
    MessageBox(WithFullStop(e.Message), Title(), MB_OK | MB_ICONSTOP);
}

void TApplication::HandleException(TObject* /*Sender*/) {
    // An error raised while an error is on screen (a handler running inside
    // the box's own loop, say) is dropped, so one fault cannot stack boxes
    // without end.
    if (showingError_) return;
    showingError_ = true;
    try {
        try {
            throw;
        } catch (const EAbort&) {
        } catch (const Exception& e) {
            ShowException(e);
        } catch (...) {
            ShowException(Exception());
        }
    } catch (...) {
        // The display itself failed; the program goes on regardless.
    }
    showingError_ = false;
}

void TApplication::Dispatch(const std::function<void()>& handlerCall) noexcept {
    try {
        handlerCall();
    } catch (...) {
        HandleException(this);
    }
}

int TApplication::MessageBox(const std::string& text, const std::string& caption, int flags) {
    return sink_ ? sink_(text, caption, flags) : IDOK;
}

TApplication::MessageSink TApplication::SetMessageSink(MessageSink sink) {
    auto previous = std::move(sink_);
    sink_ = sink ? std::move(sink) : MessageSink(qt::ShowMessageBox);
    return previous;
}

} // namespace platform
