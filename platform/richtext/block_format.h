#pragma once
#include <QTextBlockFormat>
#include <cstdint>

#include "platform/rtf/document.h"
#include "platform/rtf/formats.h"

namespace platform {

// Where a paragraph's first tab stands. Qt takes one set of tab stops for
// a whole paragraph and measures them from the start of each line, so they
// are placed for the line of the first tab: in a paragraph whose first line
// starts elsewhere than the others, a tab on another line than that one is
// off by the first-line indent.
enum class FirstTab : std::uint8_t { None, OnTheFirstLine, AfterALineBreak };
FirstTab FirstTabOf(const rtf::Paragraph& paragraph);

// Paragraph format in Qt's terms: lengths in pixels at 96 dpi, tab stops
// from the margin as word processors measure them (none when the paragraph
// has no tab). A paragraph that starts with a list label has its text after
// the label start at the left indent, as word processors place it. A
// paragraph or first line that would start left of the viewer's text area
// starts at its edge. Default stops stand every `defaultTabTwips` (the
// document's \deftab).
QTextBlockFormat ToBlockFormat(const rtf::ParagraphFormat& format, FirstTab firstTab, int defaultTabTwips,
                               bool startsWithLabel = false, rtf::Alignment labelAlignment = rtf::Alignment::Left);

// A centred or right-aligned label is placed by a tab of its kind, which
// the builder puts before it; a label at the margin or left of it is not.
bool LabelStandsOnATab(const rtf::ParagraphFormat& format, rtf::Alignment labelAlignment);

}  // namespace platform
