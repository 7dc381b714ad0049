#include "platform/richtext/text_document_builder.h"

#include <QTextCursor>
#include <QTextDocument>
#include <QTextLength>

#include "platform/richtext/block_format.h"
#include "platform/richtext/char_format_cache.h"

namespace platform {
namespace {

// Appends `paragraphs` at the cursor, the first of them in the block it stands in if `first`.
void AppendParagraphs(QTextCursor& cursor, CharFormatCache& charFormats, const std::vector<rtf::Paragraph>& paragraphs,
                      int defaultTabTwips, bool first) {
    for (const rtf::Paragraph& paragraph : paragraphs) {
        const bool labelled = paragraph.labelRuns > 0;
        const QTextBlockFormat blockFormat =
            ToBlockFormat(paragraph.format, FirstTabOf(paragraph), defaultTabTwips, labelled, paragraph.labelAlignment);
        // The block's own char format sizes an empty paragraph: its mark's font.
        const QTextCharFormat& markFormat = charFormats.formatFor(paragraph.markFormat);
        if (first) {
            cursor.setBlockFormat(blockFormat);
            cursor.setBlockCharFormat(markFormat);
            first = false;
        } else {
            cursor.insertBlock(blockFormat, markFormat);
        }
        if (labelled && LabelStandsOnATab(paragraph.format, paragraph.labelAlignment))
            cursor.insertText(QStringLiteral("\t"), charFormats.formatFor(paragraph.runs.front().format));
        for (const rtf::Run& run : paragraph.runs) {
            if (run.format.hidden || run.text.empty()) continue;
            cursor.insertText(QString::fromUtf8(run.text.data(), static_cast<qsizetype>(run.text.size())),
                              charFormats.formatFor(run.format));
        }
    }
}

}  // namespace

void BuildTextDocument(QTextDocument& doc, const rtf::Document& model) {
    CharFormatCache charFormats(model);
    QTextCursor cursor(&doc);
    cursor.beginEditBlock();
    AppendParagraphs(cursor, charFormats, model.paragraphs, model.defaultTabTwips, true);
    if (!model.notes.empty()) {
        // The notes stand after the body, below a rule, as a web page's view of
        // a word processor's document shows them.
        QTextBlockFormat rule;
        rule.setProperty(QTextFormat::BlockTrailingHorizontalRulerWidth,
                         QTextLength(QTextLength::PercentageLength, 100));
        if (model.paragraphs.empty())
            cursor.setBlockFormat(rule);
        else
            cursor.insertBlock(rule);
        AppendParagraphs(cursor, charFormats, model.notes, model.defaultTabTwips, false);
    }
    cursor.endEditBlock();
}

}  // namespace platform
