#pragma once
#include <QTextBlockFormat>

#include "rtf/formats.h"

namespace platform {

// Paragraph format in Qt's terms: lengths in pixels at 96 dpi. A paragraph
// that starts with a list label has its text after the label start at the
// left indent, as word processors place it.
QTextBlockFormat ToBlockFormat(const rtf::ParagraphFormat& format, bool startsWithLabel = false);

}  // namespace platform
