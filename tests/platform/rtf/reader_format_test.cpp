// The formatting the reader gives each run and paragraph.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "platform/rtf/reader.h"

namespace platform::rtf {
namespace {

const Run& OnlyRun(const Document& doc, std::size_t paragraph = 0) {
    static const Run kNone{};
    if (paragraph >= doc.paragraphs.size() || doc.paragraphs[paragraph].runs.empty()) {
        ADD_FAILURE() << "no run in paragraph " << paragraph;
        return kNone;
    }
    return doc.paragraphs[paragraph].runs.front();
}

// Character flags: rows of input and the one flag each must set.
struct FlagCase {
    const char* rtf;
    bool CharacterFormat::*flag;
};

TEST(ReaderFormat, ToggleWordsSetAndClearTheirFlag) {
    const FlagCase cases[] = {
        {R"({\rtf1 \b x\b0 y})", &CharacterFormat::bold},
        {R"({\rtf1 \i x\i0 y})", &CharacterFormat::italic},
        {R"({\rtf1 \caps x\caps0 y})", &CharacterFormat::caps},
        {R"({\rtf1 \ul x\ulnone y})", &CharacterFormat::underline},
        {R"({\rtf1 \strike x\strike0 y})", &CharacterFormat::strike},
        {R"({\rtf1 \v x\v0 y})", &CharacterFormat::hidden},
        {R"({\rtf1 \scaps x\scaps0 y})", &CharacterFormat::smallCaps},
    };
    for (const auto& c : cases) {
        const Document doc = ReadRtf(c.rtf);
        ASSERT_EQ(doc.paragraphs.size(), 1u) << c.rtf;
        ASSERT_EQ(doc.paragraphs[0].runs.size(), 2u) << c.rtf;
        EXPECT_TRUE(doc.paragraphs[0].runs[0].format.*c.flag) << c.rtf;
        EXPECT_FALSE(doc.paragraphs[0].runs[1].format.*c.flag) << c.rtf;
    }
}

TEST(ReaderFormat, ValuesOfCharacterWords) {
    const Document doc = ReadRtf(R"({\rtf1 \super\fs22\expndtw-4\charscalex96 a\nosupersub\sub b})");
    const auto& runs = doc.paragraphs.at(0).runs;
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_EQ(runs[0].format.vertical, VerticalPosition::Superscript);
    EXPECT_EQ(runs[0].format.sizeHalfPoints, 22);
    EXPECT_EQ(runs[0].format.letterSpacingTwips, -4);
    EXPECT_EQ(runs[0].format.horizontalScalePercent, 96);
    EXPECT_EQ(runs[1].format.vertical, VerticalPosition::Subscript);
}

// \up and \dn move the text by half-points (6 when no value is given)
// without changing its size; \up0 and \plain end it.
TEST(ReaderFormat, RaisedAndLoweredText) {
    const Document doc = ReadRtf(R"({\rtf1 a\up4 b\dn c\up0 d\dn3 e\plain f{\up99999 g}\dn-2 h\par})");
    std::vector<std::int32_t> raised;
    for (const auto& run : doc.paragraphs.at(0).runs) raised.push_back(run.format.raiseHalfPoints);
    EXPECT_EQ(raised, (std::vector<std::int32_t>{0, 4, -6, 0, -3, 0, CharacterFormat::kMaxSizeHalfPoints, 2}));
    EXPECT_EQ(doc.paragraphs[0].runs[1].format.sizeHalfPoints, CharacterFormat::kDefaultSizeHalfPoints);
}

TEST(ReaderFormat, PlainResetsCharacterFormatButNotParagraph) {
    const Document doc = ReadRtf(R"({\rtf1\deff0{\fonttbl{\f0 Times;}{\f1 Arial;}}\qc\f1\b\i\fs40\cf1 a\plain b\par})");
    const auto& runs = doc.paragraphs.at(0).runs;
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_TRUE(runs[0].format.bold);
    const CharacterFormat& plain = runs[1].format;
    EXPECT_FALSE(plain.bold);
    EXPECT_FALSE(plain.italic);
    EXPECT_EQ(plain.sizeHalfPoints, 24);
    EXPECT_EQ(plain.colorIndex, 0);
    EXPECT_EQ(doc.fontOf(plain)->name, "Times");  // \plain goes back to \deff
    EXPECT_EQ(doc.paragraphs[0].format.alignment, Alignment::Center);
}

TEST(ReaderFormat, GroupEndRestoresCharacterFormat) {
    const Document doc = ReadRtf(R"({\rtf1 {\b a}b})");
    const auto& runs = doc.paragraphs.at(0).runs;
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_TRUE(runs[0].format.bold);
    EXPECT_FALSE(runs[1].format.bold);
}

TEST(ReaderFormat, FontsResolveThroughTheDocumentsOwnTable) {
    const Document doc =
        ReadRtf(R"({\rtf1\deff0{\fonttbl{\f0\froman\fcharset204 Liberation Serif{\*\falt Times New Roman};})"
                R"({\f7\fswiss\fcharset204 Arial;}}\f7 a\f0 b\par})");
    const auto& runs = doc.paragraphs.at(0).runs;
    ASSERT_EQ(runs.size(), 2u);
    const FontEntry* arial = doc.fontOf(runs[0].format);
    ASSERT_NE(arial, nullptr);
    EXPECT_EQ(arial->name, "Arial");
    EXPECT_EQ(arial->family, FontFamily::Swiss);
    EXPECT_EQ(arial->charset, 204);
    const FontEntry* serif = doc.fontOf(runs[1].format);
    ASSERT_NE(serif, nullptr);
    EXPECT_EQ(serif->name, "Liberation Serif");
    EXPECT_EQ(serif->alternateName, "Times New Roman");
    EXPECT_EQ(serif->family, FontFamily::Roman);
}

TEST(ReaderFormat, AssociatedFontWordsLeaveTheFace) {
    // \af99 names no font of the table; the face is still the one \f gives.
    const Document doc = ReadRtf(
        R"({\rtf1{\fonttbl{\f0 Times;}{\f1 Arial;}}\rtlch\fcs1\af99\afs24\ab\ai\alang1025\ltrch\fcs0\f1\loch\hich\af99\dbch\af99 a\par})");
    const FontEntry* font = doc.fontOf(OnlyRun(doc).format);
    ASSERT_NE(font, nullptr);
    EXPECT_EQ(font->name, "Arial");
    EXPECT_FALSE(OnlyRun(doc).format.bold);
    EXPECT_FALSE(OnlyRun(doc).format.italic);
}

TEST(ReaderFormat, ColorsResolveThroughTheTableAndZeroIsAutomatic) {
    const Document doc =
        ReadRtf(R"({\rtf1{\colortbl;\red255\green0\blue0;\red0\green0\blue128;}\cf2 a\cf0 b\cf1 c\par})");
    const auto& runs = doc.paragraphs.at(0).runs;
    ASSERT_EQ(runs.size(), 3u);
    ASSERT_NE(doc.colorOf(runs[0].format), nullptr);
    EXPECT_EQ(*doc.colorOf(runs[0].format), (Color{0, 0, 128, false}));
    EXPECT_EQ(doc.colorOf(runs[1].format), nullptr);
    EXPECT_EQ(*doc.colorOf(runs[2].format), (Color{255, 0, 0, false}));
    EXPECT_TRUE(doc.colors.at(0).automatic);
}

TEST(ReaderFormat, ParagraphWords) {
    const Document doc = ReadRtf(R"({\rtf1\pard\qj\li3685\lin3685\ri0\fi-360\sb120\sa0\sl288\slmult1 a\par)"
                                 R"(\pard\qr\sl-240\slmult0 b\par\pard\sl300 c\par\pard d\par})");
    ASSERT_EQ(doc.paragraphs.size(), 4u);
    const ParagraphFormat& p = doc.paragraphs[0].format;
    EXPECT_EQ(p.alignment, Alignment::Justify);
    EXPECT_EQ(p.leftIndentTwips, 3685);
    EXPECT_EQ(p.firstLineIndentTwips, -360);
    EXPECT_EQ(p.spaceBeforeTwips, 120);  // \sb is space before, not after
    EXPECT_EQ(p.spaceAfterTwips, 0);
    EXPECT_EQ(p.lineSpacingRule(), LineSpacingRule::Proportional);
    EXPECT_EQ(p.lineHeightPercent(), 120);
    EXPECT_EQ(doc.paragraphs[1].format.alignment, Alignment::Right);
    EXPECT_EQ(doc.paragraphs[1].format.lineSpacingRule(), LineSpacingRule::Exact);
    EXPECT_EQ(doc.paragraphs[1].format.lineHeightTwips(), 240);
    EXPECT_EQ(doc.paragraphs[2].format.lineSpacingRule(), LineSpacingRule::AtLeast);
    EXPECT_EQ(doc.paragraphs[2].format.lineHeightTwips(), 300);
    EXPECT_EQ(doc.paragraphs[3].format, ParagraphFormat{});
}

TEST(ReaderFormat, ContextualSpacingLeavesOutSpaceBetweenParagraphsOfOneStyle) {
    struct Row {
        const char* body;
        std::vector<std::pair<int, int>> spacing;  // each paragraph's space before and after
    };
    const Row rows[] = {
        // Three list items of one style: the space stays only around the list.
        {R"(\pard\s0\sb100\sa100 t\par\pard\s3\sb200\sa200\contextualspace a\par b\par c\par)"
         R"(\pard\s0\sb100\sa100 u\par)",
         {{100, 100}, {200, 0}, {0, 0}, {0, 200}, {100, 100}}},
        // Only a paragraph that asks for it loses its own space.
        {R"(\pard\s3\sb200\sa200 a\par\pard\s3\sb200\sa200\contextualspace b\par\pard\s3\sb200\sa200 c\par)",
         {{200, 200}, {0, 0}, {200, 200}}},
        // Another style next to it keeps the space.
        {R"(\pard\s3\sa200\contextualspace a\par\pard\s4\sb200\contextualspace b\par)", {{0, 200}, {200, 0}}},
        // \pard turns it off for the paragraph after; the one before still leaves its space out.
        {R"(\pard\s3\sa200\contextualspace a\par\pard\s3\sb200 b\par)", {{0, 0}, {200, 0}}},
    };
    for (const Row& row : rows) {
        const Document doc = ReadRtf(std::string("{\\rtf1") + row.body + "}");
        ASSERT_EQ(doc.paragraphs.size(), row.spacing.size()) << row.body;
        for (std::size_t i = 0; i < row.spacing.size(); ++i) {
            EXPECT_EQ(doc.paragraphs[i].format.spaceBeforeTwips, row.spacing[i].first) << row.body << " #" << i;
            EXPECT_EQ(doc.paragraphs[i].format.spaceAfterTwips, row.spacing[i].second) << row.body << " #" << i;
        }
    }
}

TEST(ReaderFormat, TabStopsKeepTheirKindAndPardResetsThem) {
    const Document doc = ReadRtf(R"({\rtf1\pard\tx284\tqr\tx7370\tqc\tx5000 a\par b\par\pard c\par})");
    ASSERT_EQ(doc.paragraphs.size(), 3u);
    const ParagraphFormat& p = doc.paragraphs[0].format;
    ASSERT_EQ(p.tabStops.size(), 3);
    EXPECT_EQ(p.tabStops[0], (TabStop{284, TabKind::Left}));
    EXPECT_EQ(p.tabStops[1], (TabStop{7370, TabKind::Right}));
    EXPECT_EQ(p.tabStops[2], (TabStop{5000, TabKind::Center}));
    EXPECT_EQ(doc.paragraphs[1].format.tabStops.size(), 3);  // \par keeps the format
    EXPECT_EQ(doc.paragraphs[2].format.tabStops.size(), 0);
}

TEST(ReaderFormat, ParagraphFormatIsGroupScoped) {
    const Document doc = ReadRtf(R"({\rtf1 {\qc\li500 a\par}b\par})");
    ASSERT_EQ(doc.paragraphs.size(), 2u);
    EXPECT_EQ(doc.paragraphs[0].format.alignment, Alignment::Center);
    EXPECT_EQ(doc.paragraphs[1].format.alignment, Alignment::Left);
    EXPECT_EQ(doc.paragraphs[1].format.leftIndentTwips, 0);
}

TEST(ReaderFormat, EmptyParagraphKeepsItsMarkFontAndSize) {
    const Document doc =
        ReadRtf(R"({\rtf1{\fonttbl{\f0 Arial;}{\f3 Minion Pro;}}\pard\plain\f0\fs20 a\par\pard\plain\f3\fs36\par})");
    ASSERT_EQ(doc.paragraphs.size(), 2u);
    const Paragraph& empty = doc.paragraphs[1];
    EXPECT_TRUE(empty.runs.empty());
    EXPECT_EQ(empty.markFormat.sizeHalfPoints, 36);
    EXPECT_EQ(doc.fontOf(empty.markFormat)->name, "Minion Pro");
}

TEST(ReaderFormat, UnterminatedLastParagraphKeepsItsFormat) {
    const Document doc = ReadRtf(R"({\rtf1\pard\qc\li400 a\par\pard\qr b})");
    ASSERT_EQ(doc.paragraphs.size(), 2u);
    EXPECT_EQ(doc.paragraphs[1].format.alignment, Alignment::Right);
}

TEST(ReaderFormat, SymbolFontNameIsInLetters) {
    // The name of a \fcharset2 font is not in the font's own symbols.
    const Document doc =
        ReadRtf(R"({\rtf1{\fonttbl{\f1\froman\fcharset2 Symbol;}{\f2\fcharset2 Wingdings;}}\f1 a\par})");
    ASSERT_EQ(doc.fonts.entries().size(), 2u);
    EXPECT_EQ(doc.fonts.find(1)->name, "Symbol");
    EXPECT_EQ(doc.fonts.find(1)->symbol, SymbolEncoding::Symbol);
    EXPECT_EQ(doc.fonts.find(2)->name, "Wingdings");
    EXPECT_EQ(doc.fontOf(OnlyRun(doc).format)->name, "Symbol");  // the run keeps its font
}

TEST(ReaderFormat, NoteMarkIsARunOfItsOwnInTheFormatWhereItStands) {
    const Document doc = ReadRtf(R"({\rtf1 a{\super\chftn}{\footnote x}{\chftn}b\par})");
    const auto& runs = doc.paragraphs.at(0).runs;
    ASSERT_EQ(runs.size(), 4u);
    EXPECT_FALSE(runs[0].noteMark);
    EXPECT_TRUE(runs[1].noteMark);
    EXPECT_EQ(runs[1].text, "1");
    EXPECT_EQ(runs[1].format.vertical, VerticalPosition::Superscript);
    // Text in the same format as a mark after it is not the mark's.
    EXPECT_TRUE(runs[2].noteMark);
    EXPECT_EQ(runs[2].text, "2");
    EXPECT_FALSE(runs[3].noteMark);
    EXPECT_EQ(runs[3].text, "b");
}

TEST(ReaderFormat, FontCodePageRestoredAtGroupEnd) {
    // The inner \f0 switches to 1252 for its group only.
    const Document doc = ReadRtf(R"({\rtf1{\fonttbl{\f0\fcharset0 A;}{\f1\fcharset204 B;}}\f1 {\f0 x}\'e0\par})");
    ASSERT_EQ(doc.paragraphs.at(0).runs.size(), 2u);
    EXPECT_EQ(doc.paragraphs[0].runs[1].text, "\u0430");
}

}  // namespace
}  // namespace platform::rtf
