#include "platform/richtext/rich_text_loader.h"

#include <QFont>
#include <QTextDocument>
#include <string>

#include "platform/richtext/text_document_builder.h"
#include "platform/rtf/reader.h"
#include "platform/rtf/text_decoder.h"

namespace platform {
namespace {

bool LooksLikeRtf(std::string_view bytes) {
  const auto start = bytes.find_first_not_of(" \t\r\n");
  return start != std::string_view::npos && bytes.substr(start).starts_with("{\\rtf");
}

// What the viewer shows for a file that is not RTF: its bytes as Windows-1251 text.
constexpr int kPlainTextCodePage = 1251;

}  // namespace

void LoadRichText(QTextDocument& doc, std::string_view bytes, const QFont& defaultFont) {
  const bool undoWasEnabled = doc.isUndoRedoEnabled();
  doc.setUndoRedoEnabled(false);  // a load is not an edit; recording it only costs time
  doc.clear();
  doc.setDefaultFont(defaultFont);
  if (LooksLikeRtf(bytes)) {
    BuildTextDocument(doc, rtf::ReadRtf(bytes));
  } else {
    std::string utf8;
    rtf::TextDecoder().decode(bytes, kPlainTextCodePage, utf8);
    doc.setPlainText(QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())));
  }
  doc.setUndoRedoEnabled(undoWasEnabled);
}

}  // namespace platform
