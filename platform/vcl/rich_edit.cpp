#include "platform/vcl/rich_edit.h"

#include "platform/core/exception.h"
#include "platform/core/text_kind.h"
#include "platform/sys/files.h"
#include "platform/vcl/widgetset/widgetset.h"

namespace platform {

void TRichEditStrings::Clear() { owner_.content().Clear(); }

void TRichEditStrings::Add(const AnsiString& line) { owner_.content().AddLine(AnsiToUtf8(line)); }

int TRichEditStrings::Count() const { return owner_.content().LineCount(); }

AnsiString TRichEditStrings::Text() const { return Utf8ToAnsi(owner_.content().Text()); }

void TRichEditStrings::LoadFromFile(const AnsiString& fileName) {
    const std::string bytes = ReadWholeFile(fileName);
    const std::size_t rtf = owner_.PlainText() ? std::string_view::npos : RtfStart(bytes);
    const bool isRtf = rtf != std::string_view::npos;
    const std::string_view content = isRtf ? std::string_view(bytes).substr(rtf) : std::string_view(bytes);
    // The control takes the new content only once it is complete, so a
    // failure leaves the viewer as it was.
    if (!owner_.content().Load(content, isRtf ? TextKind::Rtf : TextKind::PlainText))
        throw EReadError("Failed to Load Stream");
}

// ---------------------------------------------------------------------------

TRichEdit::TRichEdit(TComponent* AOwner) : TWinControl(AOwner), lines_(*this), Lines(&lines_) { SetTabStop(true); }

ws::RichEditView& TRichEdit::content() {
    HandleNeeded();
    return *ViewAs<ws::RichEditView>();
}

std::unique_ptr<ws::ControlView> TRichEdit::CreateView(ws::ControlView* parentView) {
    return ws::TheWidgetset().CreateRichEditView(parentView);
}

void TRichEdit::PushState() {
    TWinControl::PushState();
    pushSettings();
}

void TRichEdit::pushSettings() {
    auto* view = ViewAs<ws::RichEditView>();
    if (view) view->SetOptions(options_);
}

}  // namespace platform
