#pragma once
#include <QTextBlockFormat>

#include "platform/rtf/formats.h"

namespace platform {

// Paragraph format in Qt's terms: lengths in pixels at 96 dpi. A paragraph
// that starts with a list label has its text after the label start at the
// left indent, as word processors place it.
QTextBlockFormat ToBlockFormat(const rtf::ParagraphFormat& format, bool startsWithLabel = false,
                               rtf::Alignment labelAlignment = rtf::Alignment::Left);

// The viewer has no page margin for a line to stand in, as a word
// processor's page has: a paragraph or first line that would start left of
// the text area (\li0\fi-360) starts at its edge, and its label is seen.
bool StartsLeftOfTheTextArea(const rtf::ParagraphFormat& format);
rtf::ParagraphFormat WithinTheTextArea(rtf::ParagraphFormat format);

// A centred or right-aligned label is placed by a tab of its kind, which
// the builder puts before it; a label at the margin or left of it is not.
bool LabelStandsOnATab(const rtf::ParagraphFormat& format, rtf::Alignment labelAlignment);

}  // namespace platform
