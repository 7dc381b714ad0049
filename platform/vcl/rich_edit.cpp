#include "platform/vcl/rich_edit.h"

#include "platform/core/exception.h"
#include "platform/core/native_path.h"
#include "platform/vcl/widgetset/widgetset.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {
namespace {

// The whole file, or nothing: EReadError when a read fails part way.
std::string readWholeFile(int fd) {
    std::string bytes;
    char buffer[64 * 1024];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n == 0) return bytes;
        if (n < 0) {
            if (errno == EINTR) continue;
            throw EReadError("Failed to Load Stream");
        }
        bytes.append(buffer, static_cast<std::size_t>(n));
    }
}

class FileCloser {
public:
    explicit FileCloser(int fd) : fd_(fd) {}
    ~FileCloser() { ::close(fd_); }
    FileCloser(const FileCloser&) = delete;
    FileCloser& operator=(const FileCloser&) = delete;

private:
    int fd_;
};

} // namespace

void TRichEditStrings::Clear() { owner_.content().Clear(); }

void TRichEditStrings::Add(const AnsiString& line) { owner_.content().AddLine(AnsiToUtf8(line)); }

int TRichEditStrings::Count() const { return owner_.content().LineCount(); }

AnsiString TRichEditStrings::Text() const { return Utf8ToAnsi(owner_.content().Text()); }

void TRichEditStrings::LoadFromFile(const AnsiString& fileName) {
    const std::string path = NativePath(fileName);
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) throw EFOpenError("Cannot open file " + path);
    std::string bytes;
    {
        FileCloser closer(fd);
        // A folder opens here but is no file to read, as on Windows.
        struct stat info {};
        if (::fstat(fd, &info) == 0 && S_ISDIR(info.st_mode)) throw EFOpenError("Cannot open file " + path);
        bytes = readWholeFile(fd);
    }
    // The control takes the new content only once it is complete, so a
    // failure leaves the viewer as it was.
    if (!owner_.content().Load(bytes, owner_.PlainText())) throw EReadError("Failed to Load Stream");
}

// ---------------------------------------------------------------------------

TRichEdit::TRichEdit(TComponent* AOwner) : TWinControl(AOwner), lines_(*this), Lines(&lines_) { SetTabStop(true); }

TRichEdit::~TRichEdit() { DestroyHandle(); }

ws::RichEditView& TRichEdit::content() {
    HandleNeeded();
    return *ViewAs<ws::RichEditView>();
}

void TRichEdit::SetReadOnly(bool on) {
    readOnly_ = on;
    pushSettings();
}
void TRichEdit::SetWordWrap(bool on) {
    wordWrap_ = on;
    pushSettings();
}
void TRichEdit::SetScrollBars(TScrollStyle bars) {
    scrollBars_ = bars;
    pushSettings();
}
void TRichEdit::SetHideScrollBars(bool on) {
    hideScrollBars_ = on;
    pushSettings();
}

std::unique_ptr<ws::ControlView> TRichEdit::CreateView(ws::ControlView* parentView) {
    return ws::TheWidgetset().CreateRichEditView(parentView);
}

void TRichEdit::ApplyState() {
    TWinControl::ApplyState();
    pushSettings();
}

void TRichEdit::pushSettings() {
    auto* view = ViewAs<ws::RichEditView>();
    if (!view) return;
    ws::RichEditOptions options;
    options.readOnly = readOnly_;
    options.wordWrap = wordWrap_;
    options.scrollBars = scrollBars_;
    options.hideScrollBars = hideScrollBars_;
    view->SetOptions(options);
}

} // namespace platform
