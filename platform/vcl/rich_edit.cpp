#include "platform/vcl/rich_edit.h"

#include "platform/richtext/rich_text_loader.h"
#include "platform/sys/files.h"
#include "platform/vcl/qt/fonts.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>

namespace platform {

void TRichEditStrings::Clear() { owner_.Document().clear(); }

void TRichEditStrings::Add(const AnsiString& line) {
    QTextDocument& doc = owner_.Document();
    const QString text = QString::fromStdString(AnsiToUtf8(line));
    if (doc.isEmpty()) {
        doc.setPlainText(text);
        return;
    }
    QTextCursor cursor(&doc);
    cursor.movePosition(QTextCursor::End);
    cursor.insertBlock();
    cursor.insertText(text);
}

int TRichEditStrings::Count() const {
    QTextDocument& doc = owner_.Document();
    return doc.isEmpty() ? 0 : doc.blockCount();
}

AnsiString TRichEditStrings::Text() const {
    QTextDocument& doc = owner_.Document();
    if (doc.isEmpty()) return {};
    QString text;
    // A manual line break inside a paragraph is a line of its own here.
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next())
        text += b.text().replace(QChar::LineSeparator, QStringLiteral("\r\n")) + QStringLiteral("\r\n");
    return Utf8ToAnsi(text.toStdString());
}

void TRichEditStrings::LoadFromFile(const AnsiString& fileName) {
    const std::string bytes = ReadWholeFile(fileName);
    // Read into a new document and show it only once it is complete, so a
    // failure leaves the viewer as it was.
    auto document = std::make_unique<QTextDocument>();
    const QFont font = qt::FontOf(&owner_);
    if (owner_.PlainText()) {
        document->setDefaultFont(font);
        document->setPlainText(QString::fromStdString(AnsiToUtf8(bytes)));
    } else {
        LoadRichText(*document, bytes, font);
    }
    owner_.replaceDocument(std::move(document));
}

// ---------------------------------------------------------------------------

TRichEdit::TRichEdit(TComponent* AOwner) : TWinControl(AOwner), lines_(*this), Lines(&lines_) { SetTabStop(true); }

TRichEdit::~TRichEdit() {
    // The text edit goes first: it must not outlive the document it shows.
    delete Widget();
}

QTextDocument& TRichEdit::Document() {
    if (!document_) {
        document_ = std::make_unique<QTextDocument>();
        document_->setDefaultFont(qt::FontOf(this));
    }
    return *document_;
}

void TRichEdit::replaceDocument(std::unique_ptr<QTextDocument> document) {
    auto old = std::move(document_);
    document_ = std::move(document);
    if (auto* edit = qobject_cast<QTextEdit*>(Widget())) {
        edit->setDocument(document_.get());
        pushSettings();
    }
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

QWidget* TRichEdit::CreateWidget(QWidget* parentWidget) {
    auto* edit = new QTextEdit(parentWidget);
    edit->setAcceptRichText(false); // nothing is pasted into it
    edit->setUndoRedoEnabled(false);
    edit->setDocument(&Document());
    return edit;
}

void TRichEdit::ApplyState() {
    TWinControl::ApplyState();
    pushSettings();
}

void TRichEdit::pushSettings() {
    auto* edit = qobject_cast<QTextEdit*>(Widget());
    if (!edit) return;
    edit->setReadOnly(readOnly_);
    // Read-only, the text can still be selected and copied, with the mouse
    // or the keyboard.
    if (readOnly_) edit->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    edit->setLineWrapMode(wordWrap_ ? QTextEdit::WidgetWidth : QTextEdit::NoWrap);
    const bool vertical = scrollBars_ == TScrollStyle::ssVertical || scrollBars_ == TScrollStyle::ssBoth;
    const bool horizontal = scrollBars_ == TScrollStyle::ssHorizontal || scrollBars_ == TScrollStyle::ssBoth;
    auto policy = [this](bool shown) {
        if (!shown) return Qt::ScrollBarAlwaysOff;
        return hideScrollBars_ ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOn;
    };
    edit->setVerticalScrollBarPolicy(policy(vertical));
    edit->setHorizontalScrollBarPolicy(policy(horizontal && !wordWrap_));
    edit->setFocusPolicy(TabStop() ? Qt::StrongFocus : Qt::NoFocus);
}

} // namespace platform
