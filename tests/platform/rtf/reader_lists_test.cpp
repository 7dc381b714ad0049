// List paragraphs: the label each gets, computed from the list tables (or
// the old \pn numbering, or given as \listtext), and where it stands.
#include <gtest/gtest.h>

#include <string>

#include "platform/rtf/number_format.h"
#include "platform/rtf/reader.h"
#include "rtf_test_util.h"

namespace platform::rtf::test {
namespace {

// A list table of one list (\listid7, \ls1) with the given levels, then the body.
std::string WithList(const std::string& levels, const std::string& body) {
    return R"({\rtf1\ansi{\fonttbl{\f0 Times;}{\f1\fcharset2 Symbol;}{\f2\fcharset2 Wingdings;}})"
           R"({\*\listtable{\list\listtemplateid1\listhybrid )" +
           levels + R"({\listname ;}\listid7}})" +
           R"({\*\listoverridetable{\listoverride\listid7\listoverridecount0\ls1}})" + body + "}";
}

// One level: its number format (\levelnfc), its text and what follows.
std::string Level(int nfc, const std::string& text, const std::string& more = "") {
    return R"({\listlevel\levelnfc)" + std::to_string(nfc) + R"(\levelstartat1{\leveltext)" + text +
           R"(;}{\levelnumbers;})" + more + "}";
}

const std::string kDecimal = Level(0, R"(\'02\'00.)");
const std::string kTwoLevels = kDecimal + Level(0, R"(\'04\'00.\'01.)");

const TextCase kLists[] = {
    {"NumbersCountTheParagraphs", WithList(kDecimal, R"(\pard\ls1 A\par B\par C\par)"), "1.\tA\n2.\tB\n3.\tC\n"},
    {"DeeperLevelStartsAgainUnderEachItem",
     WithList(kTwoLevels, R"(\pard\ls1 A\par\pard\ls1\ilvl1 B\par C\par\pard\ls1 D\par\pard\ls1\ilvl1 E\par)"),
     "1.\tA\n1.1.\tB\n1.2.\tC\n2.\tD\n2.1.\tE\n"},
    {"NoRestartKeepsCounting",
     WithList(kDecimal + Level(0, R"(\'02\'01.)", R"(\levelnorestart)"),
              R"(\pard\ls1 A\par\pard\ls1\ilvl1 B\par\pard\ls1 C\par\pard\ls1\ilvl1 D\par)"),
     "1.\tA\n1.\tB\n2.\tC\n2.\tD\n"},
    {"NumberFormats",
     WithList(Level(1, R"(\'02\'00.)") + Level(2, R"(\'02\'01))") + Level(3, R"(\'03(\'02))") + Level(4, R"(\'01\'03)"),
              R"(\pard\ls1 A\par\pard\ls1\ilvl1 B\par B\par B\par B\par\pard\ls1\ilvl2 C\par\pard\ls1\ilvl3 D\par)"),
     "I.\tA\ni)\tB\nii)\tB\niii)\tB\niv)\tB\n(A)\tC\na\tD\n"},
    {"LegalNumbersHigherLevelsInDecimal",
     WithList(Level(1, R"(\'02\'00.)") + Level(0, R"(\'04\'00.\'01.)", R"(\levellegal)"),
              R"(\pard\ls1 A\par\pard\ls1\ilvl1 B\par)"),
     "I.\tA\n1.1.\tB\n"},
    {"StartAt", WithList(R"({\listlevel\levelnfc0\levelstartat5{\leveltext\'02\'00.;}})", R"(\pard\ls1 A\par B\par)"),
     "5.\tA\n6.\tB\n"},
    {"FollowedByASpaceOrNothing",
     WithList(Level(0, R"(\'02\'00.)", R"(\levelfollow1)") + Level(0, R"(\'02\'01.)", R"(\levelfollow2)"),
              R"(\pard\ls1 A\par\pard\ls1\ilvl1 B\par)"),
     "1. A\n1.B\n"},
    {"NoneFormatShowsNoLabel", WithList(Level(255, R"(\'00)"), R"(\pard\ls1 A\par)"), "A\n"},
    {"BulletInTheLevelsSymbolFont", WithList(Level(23, R"(\'01\'b7)", R"(\f1)"), R"(\pard\ls1 A\par)"), "\u2022\tA\n"},
    {"BulletAsUnicode", WithList(Level(23, R"(\'01\u8226 ?)"), R"(\pard\ls1 A\par)"), "\u2022\tA\n"},
    {"WingdingsBulletFromItsPrivateUseValue", WithList(Level(23, R"(\'01\u-3929 ?)", R"(\f2)"), R"(\pard\ls1 A\par)"),
     "\u25AA\tA\n"},
    // Word names a bullet's font as the font of the Latin ranges; the file
    // may also name one it does not define: the Symbol bullet stays a bullet.
    {"BulletFontFromTheLatinRange",
     WithList(Level(23, R"(\'01\'b7)", R"(\loch\af1\hich\af1\dbch\af0)"), R"(\pard\ls1 A\par)"), "\u2022\tA\n"},
    {"SymbolBulletInAnUndefinedFont", WithList(Level(23, R"(\'01\u61623 ?)", R"(\f9)"), R"(\pard\ls1 A\par)"),
     "\u2022\tA\n"},
    // TextEdit names its bullet in \levelmarker; its \leveltext may say otherwise.
    {"TextEditMarkerNamesTheBullet",
     WithList(R"({\listlevel\levelnfc23{\*\levelmarker \{disc\}}{\leveltext\'02\'05.;}})", R"(\pard\ls1 A\par)"),
     "\u2022\tA\n"},
    {"LevelTextWithoutItsLength", WithList(R"({\listlevel\levelnfc23{\leveltext -;}})", R"(\pard\ls1 A\par)"),
     "-\tA\n"},
    {"ComputedLabelWinsOverListText", WithList(kDecimal, R"({\listtext 9.\tab}\pard\ls1 A\par)"), "1.\tA\n"},
    {"ListTextKeptWhereNoListIsDefined", R"({\rtf1{\listtext 10.\tab}\pard\ls23 A\par})", "10.\tA\n"},
    {"ParagraphWithoutListGetsNoLabel", WithList(kDecimal, R"(\pard\ls1 A\par\pard B\par)"), "1.\tA\nB\n"},
    {"EachOverrideCountsOnItsOwn",
     R"({\rtf1{\*\listtable{\list{\listlevel\levelnfc0{\leveltext\'02\'00.;}}\listid7}})"
     R"({\*\listoverridetable{\listoverride\listid7\ls1}{\listoverride\listid7\ls2}})"
     R"(\pard\ls1 A\par B\par\pard\ls2 C\par\pard\ls1 D\par})",
     "1.\tA\n2.\tB\n1.\tC\n3.\tD\n"},
    {"OverrideStartsALevelAnew",
     R"({\rtf1{\*\listtable{\list{\listlevel\levelnfc0{\leveltext\'02\'00.;}}\listid7}})"
     R"({\*\listoverridetable{\listoverride\listid7\listoverridecount1{\lfolevel\listoverridestartat\levelstartat4}\ls1}})"
     R"(\pard\ls1 A\par})",
     "4.\tA\n"},
    {"OverrideRedefinesALevel",
     R"({\rtf1{\*\listtable{\list{\listlevel\levelnfc0{\leveltext\'02\'00.;}}\listid7}})"
     R"({\*\listoverridetable{\listoverride\listid7\listoverridecount1{\lfolevel\listoverrideformat)"
     R"({\listlevel\levelnfc4\levelstartat1{\leveltext\'02\'00);}}}\ls1}})"
     R"(\pard\ls1 A\par})",
     "a)\tA\n"},
    // List ids are 32-bit: Word writes ones past a billion.
    {"ListIdPastOneBillion",
     R"({\rtf1{\*\listtable{\list{\listlevel\levelnfc0{\leveltext\'02\'00.;}}\listid1302343538}})"
     R"({\*\listoverridetable{\listoverride\listid1302343538\ls1}}\pard\ls1 A\par})",
     "1.\tA\n"},
    {"OldNumberingCountsOn",
     R"({\rtf1{\fonttbl{\f0 Times;}}\pard{\*\pn\pnlvlbody\pndec\pnstart3{\pntxta .}}A\par B\par\pard C\par})",
     "3.\tA\n4.\tB\nC\n"},
    {"OldNumberingFormatsAndTexts", R"({\rtf1\pard{\*\pn\pnlvlbody\pnlcltr\pnstart2{\pntxtb (}{\pntxta )}}A\par})",
     "(b)\tA\n"},
    {"OldBulletInItsFont", R"({\rtf1{\fonttbl{\f0 Times;}{\f3 Symbol;}}\pard{\*\pn\pnlvlblt\pnf3{\pntxtb \'b7}}A\par})",
     "\u2022\tA\n"},
    {"OldNumberingWinsOverPnText", R"({\rtf1\pard{\pntext 7.\tab}{\*\pn\pnlvlbody\pndec\pnstart1{\pntxta .}}A\par})",
     "1.\tA\n"},
    {"PnTextKeptWhereNothingElseIsGiven", R"({\rtf1\pard{\pntext\f0 a)\tab}A\par})", "a)\tA\n"},
    {"LabelOfAnUnterminatedLastParagraph", WithList(kDecimal, R"(\pard\ls1 A\par B)"), "1.\tA\n2.\tB\n"},
};
INSTANTIATE_TEST_SUITE_P(Lists, ReaderText, testing::ValuesIn(kLists), RowName);

// Where a list paragraph stands: the level's indent unless the paragraph
// gives its own, and the label as its first run.
struct IndentCase {
    const char* name;
    std::string rtf;
    std::int32_t leftIndentTwips;
    std::int32_t firstLineIndentTwips;
    std::string label;  // the first run's text
    Alignment labelAlignment = Alignment::Left;
};

void PrintTo(const IndentCase& c, std::ostream* os) { *os << c.name; }

class ListIndent : public testing::TestWithParam<IndentCase> {};

TEST_P(ListIndent, LabelIsTheFirstRunAndTheIndentIsTheLevels) {
    const Document doc = ReadRtf(GetParam().rtf);
    ASSERT_EQ(doc.paragraphs.size(), 1u);
    const Paragraph& paragraph = doc.paragraphs[0];
    EXPECT_EQ(paragraph.format.leftIndentTwips, GetParam().leftIndentTwips);
    EXPECT_EQ(paragraph.format.firstLineIndentTwips, GetParam().firstLineIndentTwips);
    ASSERT_EQ(paragraph.labelRuns, 1);
    ASSERT_GE(paragraph.runs.size(), 2u);
    EXPECT_EQ(paragraph.runs[0].text, GetParam().label);
    EXPECT_EQ(paragraph.runs[1].text, "A");
    EXPECT_EQ(paragraph.labelAlignment, GetParam().labelAlignment);
}

const IndentCase kIndents[] = {
    {"LevelIndentWhenTheParagraphGivesNone",
     WithList(Level(0, R"(\'02\'00.)", R"(\fi-360\li720)"), R"(\pard\ls1 A\par)"), 720, -360, "1.\t"},
    {"ParagraphIndentWins", WithList(Level(0, R"(\'02\'00.)", R"(\fi-360\li720)"), R"(\pard\fi-200\li1000\ls1 A\par)"),
     1000, -200, "1.\t"},
    {"ParagraphLeftIndentAloneWinsToo",
     WithList(Level(23, R"(\'01\'b7)", R"(\f1\fi-2160\li2520)"), R"(\pard\li2520\ls1 A\par)"), 2520, 0, "\u2022\t"},
    {"SecondLevelIndent",
     WithList(Level(0, R"(\'02\'00.)", R"(\fi-360\li720)") + Level(4, R"(\'02\'01.)", R"(\fi-360\li1440)"),
              R"(\pard\ls1\ilvl1 A\par)"),
     1440, -360, "a.\t"},
    // Word's third level: roman numerals that end where the line starts.
    {"RightAlignedLabel",
     WithList(Level(2, R"(\'02\'00.)", R"(\leveljc2\leveljcn2\fi-180\li2160)"), R"(\pard\ls1 A\par)"), 2160, -180,
     "i.\t", Alignment::Right},
    {"CentredLabel", WithList(Level(0, R"(\'02\'00.)", R"(\leveljc1\fi-360\li720)"), R"(\pard\ls1 A\par)"), 720, -360,
     "1.\t", Alignment::Center},
};
INSTANTIATE_TEST_SUITE_P(Lists, ListIndent, testing::ValuesIn(kIndents),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(NumberFormat, EachFormatWritesItsNumbers) {
    const struct {
        std::int32_t value;
        NumberFormat format;
        const char* text;
    } cases[] = {
        {1994, NumberFormat::UpperRoman, "MCMXCIV"},
        {4, NumberFormat::LowerRoman, "iv"},
        {4000, NumberFormat::UpperRoman, "4000"},
        {27, NumberFormat::LowerLetter, "aa"},
        {53, NumberFormat::UpperLetter, "AAA"},
        {0, NumberFormat::LowerLetter, "0"},
        {11, NumberFormat::Ordinal, "11th"},
        {22, NumberFormat::Ordinal, "22nd"},
        {103, NumberFormat::Ordinal, "103rd"},
        {21, NumberFormat::CardinalText, "Twenty-one"},
        {112, NumberFormat::CardinalText, "One hundred twelve"},
        {40, NumberFormat::OrdinalText, "Fortieth"},
        {21, NumberFormat::OrdinalText, "Twenty-first"},
        {12, NumberFormat::OrdinalText, "Twelfth"},
        {7, NumberFormat::DecimalZero, "07"},
        {12, NumberFormat::DecimalZero, "12"},
        {6, NumberFormat::Chicago, "\u2020\u2020"},
        {3, NumberFormat::Bullet, ""},
    };
    for (const auto& c : cases) EXPECT_EQ(FormatNumber(c.value, c.format), c.text) << c.value;
}

TEST(ListLabel, TakesTheLevelsFontOverTheParagraphMark) {
    const Document doc = ReadRtf(WithList(Level(23, R"(\'01\'b7)", R"(\f1\fs20)"), R"(\pard\ls1\plain\f0\b\ul A\par)"));
    ASSERT_EQ(doc.paragraphs.size(), 1u);
    const CharacterFormat& label = doc.paragraphs[0].runs.at(0).format;
    EXPECT_EQ(doc.fontOf(label)->name, "Symbol");
    EXPECT_EQ(label.sizeHalfPoints, 20);
    EXPECT_TRUE(label.bold);        // from the paragraph mark
    EXPECT_FALSE(label.underline);  // a label is not underlined with its text
}

}  // namespace
}  // namespace platform::rtf::test
