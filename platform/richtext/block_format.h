#pragma once
#include <QTextBlockFormat>

#include "platform/rtf/formats.h"

namespace platform {

// Paragraph format in Qt's terms: lengths in pixels at 96 dpi. A paragraph
// that starts with a list label has its text after the label start at the
// left indent, as word processors place it. A paragraph or first line that
// would start left of the viewer's text area starts at its edge.
QTextBlockFormat ToBlockFormat(const rtf::ParagraphFormat& format, bool startsWithLabel = false,
                               rtf::Alignment labelAlignment = rtf::Alignment::Left);

// A centred or right-aligned label is placed by a tab of its kind, which
// the builder puts before it; a label at the margin or left of it is not.
bool LabelStandsOnATab(const rtf::ParagraphFormat& format, rtf::Alignment labelAlignment);

}  // namespace platform
