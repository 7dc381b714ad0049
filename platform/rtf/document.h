#pragma once
// What the reader makes of an RTF file: the text as paragraphs of runs, each
// with the formatting RTF gave it, plus the tables needed to resolve it.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/rtf/font_table.h"
#include "platform/rtf/formats.h"

namespace platform::rtf {

// In run text a manual line break (\line) is U+2028 and a tab is '\t'.
inline constexpr char kLineBreakUtf8[] = "\xE2\x80\xA8";

struct Color {
    std::uint8_t red = 0, green = 0, blue = 0;
    bool automatic = false;  // an empty entry (usually index 0): the viewer's text colour
    bool operator==(const Color&) const = default;
};

struct Run {
    std::string text;  // UTF-8
    CharacterFormat format;
    // A footnote's or endnote's mark (\chftn): a run of its own, whose text
    // is the note's number.
    bool noteMark = false;
    bool operator==(const Run&) const = default;
};

struct Paragraph {
    ParagraphFormat format;
    CharacterFormat markFormat;  // the paragraph mark's own font and size: an empty paragraph's height
    std::vector<Run> runs;
    // A list paragraph's first runs are its number or bullet and the tab or
    // space after it, computed from the list table (or as \listtext gave them).
    std::uint8_t labelRuns = 0;
    Alignment labelAlignment = Alignment::Left;  // Left, Center or Right (the list level's \leveljc)
    bool operator==(const Paragraph&) const = default;
};

struct Document {
    FontTable fonts;
    std::vector<Color> colors;
    std::int32_t defaultFontNumber = -1;  // \deff
    std::int32_t defaultTabTwips = 720;   // \deftab: the default tab stops' interval
    std::vector<Paragraph> paragraphs;
    // The footnotes' text, then the endnotes', each note starting with its
    // mark: a viewer without pages shows them after the document's last paragraph.
    std::vector<Paragraph> notes;

    bool operator==(const Document&) const = default;

    const FontEntry* fontOf(const CharacterFormat& format) const {
        return fonts.find(format.fontNumber >= 0 ? format.fontNumber : defaultFontNumber);
    }
    // Null for automatic colour (\cf0, an empty entry, or an index past the table).
    const Color* colorOf(const CharacterFormat& format) const {
        if (format.colorIndex <= 0 || format.colorIndex >= static_cast<int>(colors.size())) return nullptr;
        const Color& color = colors[format.colorIndex];
        return color.automatic ? nullptr : &color;
    }
};

}  // namespace platform::rtf
