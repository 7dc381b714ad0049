#pragma once
#include <QTextBlockFormat>

#include "platform/rtf/formats.h"

namespace platform {

// Paragraph format in Qt's terms: lengths in pixels at 96 dpi.
QTextBlockFormat ToBlockFormat(const rtf::ParagraphFormat& format);

}  // namespace platform
