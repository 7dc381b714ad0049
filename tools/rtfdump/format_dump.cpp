#include "format_dump.h"

#include <sstream>

namespace platform::rtf {
namespace {

const char* AlignmentName(Alignment a) {
    switch (a) {
        case Alignment::Left:
            return "left";
        case Alignment::Center:
            return "center";
        case Alignment::Right:
            return "right";
        case Alignment::Justify:
            return "justify";
    }
    return "?";
}

const char* TabKindName(TabKind k) {
    switch (k) {
        case TabKind::Left:
            return "l";
        case TabKind::Center:
            return "c";
        case TabKind::Right:
            return "r";
        case TabKind::Decimal:
            return "d";
    }
    return "?";
}

std::string Escaped(const std::string& text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text.compare(i, 3, kLineBreakUtf8) == 0) {
            out += "\\n";
            i += 2;
        } else if (text[i] == '\t') {
            out += "\\t";
        } else {
            out += text[i];
        }
    }
    return out;
}

void DumpCharacter(std::ostringstream& out, const Document& doc, const CharacterFormat& f) {
    const FontEntry* font = doc.fontOf(f);
    out << "font=\"" << (font ? font->name : std::string()) << "\"";
    if (font && !font->alternateName.empty()) out << " falt=\"" << font->alternateName << "\"";
    out << " size=" << f.sizeHalfPoints / 2.0 << "pt";
    if (const Color* c = doc.colorOf(f)) out << " color=" << int(c->red) << "," << int(c->green) << "," << int(c->blue);
    if (f.bold) out << " bold";
    if (f.italic) out << " italic";
    if (f.underline) out << " underline";
    if (f.strike) out << " strike";
    if (f.caps) out << " caps";
    if (f.smallCaps) out << " smallcaps";
    if (f.hidden) out << " hidden";
    if (f.vertical == VerticalPosition::Superscript) out << " super";
    if (f.vertical == VerticalPosition::Subscript) out << " sub";
    if (f.raiseHalfPoints) out << " raise=" << f.raiseHalfPoints / 2.0 << "pt";
    if (f.letterSpacingTwips) out << " spacing=" << f.letterSpacingTwips << "tw";
    if (f.horizontalScalePercent != 100) out << " scale=" << f.horizontalScalePercent << "%";
}

void DumpParagraphs(std::ostringstream& out, const Document& doc, const std::vector<Paragraph>& paragraphs) {
    for (const Paragraph& p : paragraphs) {
        const ParagraphFormat& f = p.format;
        out << "P " << AlignmentName(f.alignment) << " li=" << f.leftIndentTwips << " ri=" << f.rightIndentTwips
            << " fi=" << f.firstLineIndentTwips << " sb=" << f.spaceBeforeTwips << " sa=" << f.spaceAfterTwips;
        switch (f.lineSpacingRule()) {
            case LineSpacingRule::Single:
                break;
            case LineSpacingRule::Proportional:
                out << " line=" << f.lineHeightPercent() << "%";
                break;
            case LineSpacingRule::AtLeast:
                out << " line>=" << f.lineHeightTwips() << "tw";
                break;
            case LineSpacingRule::Exact:
                out << " line=" << f.lineHeightTwips() << "tw";
                break;
        }
        if (!f.tabStops.empty()) {
            out << " tabs=";
            for (int i = 0; i < f.tabStops.size(); ++i)
                out << (i ? "," : "") << f.tabStops[i].positionTwips << TabKindName(f.tabStops[i].kind);
        }
        if (p.labelRuns) out << " label=" << int(p.labelRuns);
        if (p.labelAlignment == rtf::Alignment::Center) out << " label-centred";
        if (p.labelAlignment == rtf::Alignment::Right) out << " label-right";
        out << " | mark: ";
        DumpCharacter(out, doc, p.markFormat);
        out << "\n";
        for (const Run& r : p.runs) {
            out << "  R ";
            DumpCharacter(out, doc, r.format);
            if (r.noteMark) out << " note-mark";
            out << " \"" << Escaped(r.text) << "\"\n";
        }
    }
}

}  // namespace

std::string FormatDump(const Document& doc) {
    std::ostringstream out;
    DumpParagraphs(out, doc, doc.paragraphs);
    if (!doc.notes.empty()) out << "notes:\n";
    DumpParagraphs(out, doc, doc.notes);
    return out.str();
}

}  // namespace platform::rtf
