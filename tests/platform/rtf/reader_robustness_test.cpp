// Malformed input: the reader recovers the text it can, without crashing,
// throwing, or taking more than linear time. Fuzzer findings become rows here.
#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "platform/rtf/reader.h"
#include "rtf_test_util.h"

namespace platform::rtf::test {
namespace {

class ReaderRobustness : public testing::TestWithParam<TextCase> {};

TEST_P(ReaderRobustness, RecoversTheText) { EXPECT_EQ(TextOf(GetParam().rtf), GetParam().text); }
TEST_P(ReaderRobustness, ReadsAlikeOnBothUnicodePaths) { EXPECT_TRUE(BothUnicodePathsAgree(GetParam().rtf)); }

const TextCase kCases[] = {
    {"Empty", "", ""},
    {"TruncatedInWord", R"({\rtf1 ab\pa)", "ab\n"},
    {"TruncatedAfterBackslash", R"({\rtf1 ab\)", "ab\n"},
    {"TruncatedInHex", R"({\rtf1 ab\'4)", "ab\n"},
    {"TruncatedInFallback", R"({\rtf1\uc2 ab\u1078\'e6)", "ab\u0436\n"},
    {"TruncatedAfterUnicode", R"({\rtf1 ab\u1078)", "ab\u0436\n"},
    {"TruncatedInNote", R"({\rtf1 a{\chftn}{\footnote x)", "a1\n1x\n"},
    {"TruncatedInFontTable", R"({\rtf1{\fonttbl{\f0\fcharset204 Ari)", ""},
    {"TooManyClosingBraces", R"({\rtf1 {a}}}}b)", "a\n"},
    {"GroupsLeftOpen", R"({\rtf1 {{{a\par)", "a\n"},
    {"LeadingCloseBraces", R"(}}{\rtf1 a})", "a\n"},
    {"NulInText", std::string("{\\rtf1 a\0b\\par}", 14), "ab\n"},
    {"HexWithOneDigitAndJunk", R"({\rtf1 x\'4?y\par})", "xy\n"},
    {"HexWithoutDigits", R"({\rtf1 x\'zy\par})", "xzy\n"},
    {"BinCountPastEnd", R"({\rtf1 a\bin99999 xyz)", "a\n"},
    {"NegativeBinCount", R"({\rtf1 a\bin-5 b})", "ab\n"},
    {"HugeUnicodeSkipClamped", R"({\rtf1\uc99999999\u1078 abcdefghijklmnopqrstuvwxyz\par})", "\u0436qrstuvwxyz\n"},
    {"UnicodeOutOfRange", R"({\rtf1\u-99999 x\par})", "\uFFFD\n"},
    {"StarWithoutWord", R"({\rtf1{\*}a\par})", "a\n"},
    {"UnknownCharsetReadAsDocumentCodePage", R"({\rtf1\ansicpg1251{\fonttbl{\f0\fcharset99 A;}}\f0\'c0})", "\u0410\n"},
    {"UnknownFontNumber", R"({\rtf1\ansicpg1251{\fonttbl{\f0\fcharset0 A;}}\f5\'c0})", "\u0410\n"},
    {"UnknownCodePage", R"({\rtf1\ansicpg77777 \'e9})", "\u00E9\n"},
    // Fuzzer finding: iconv let ill-formed UTF-8 of a \cpg65001 font through.
    // Fuzzer finding: a note mark inside \listtext was numbered in the
    // paragraph's text at the label's offset, inside a letter.
    {"NoteMarkInListText", R"({\rtf1\ansi\ansicpg1252 {\listtext a\chftn}\'e4\'e4\par{\footnote n}})",
     "a\u00E4\u00E4\nn\n"},
    {"NoteNumberedWhileListTextIsRead", R"({\rtf1 a\chftn{\listtext x{\footnote n}}b\par})", "xa1b\n"},
    // Fuzzer finding: \fldinst in the group of its \field ended the field,
    // and the instruction's text went to a field no longer there.
    {"InstructionInTheFieldsGroup", R"({\rtf1 a{\field\fldinst PAGE\u8364 ?}b\par})", "ab\n"},
    {"IllFormedUtf8CodePage", R"({\rtf1{\fonttbl{\f0\cpg65001 A;}}\f0 \'fb\'82x\'d0\'b6})", "\uFFFD\uFFFDx\u0436\n"},
};
INSTANTIATE_TEST_SUITE_P(Malformed, ReaderRobustness, testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ReaderRobustnessDeep, DeepNestingIsCountedNotStacked) {
    const std::string deep = "{\\rtf1 " + std::string(100000, '{') + "x" + std::string(100000, '}') + "y}";
    EXPECT_EQ(TextOf(deep), "xy\n");
}

TEST(ReaderRobustnessDeep, DeepNestingKeepsSkippingRight) {
    // Past the depth limit a skipped destination still closes exactly its own group.
    const std::string deep = "{\\rtf1 " + std::string(600, '{') + "{\\*\\x skip}x" + std::string(600, '}') + "y}";
    EXPECT_EQ(TextOf(deep), "xy\n");
}

TEST(ReaderRobustnessDeep, TimeIsLinearInInput) {
    // Many tiny groups and words. A reader that is not linear would take
    // minutes here; the bound is far above any machine's time for linear
    // work, so it catches that and nothing else (speed is the benchmarks').
    std::string big = "{\\rtf1 ";
    while (big.size() < 4'000'000) big += "{\\b\\i\\u1078\\'e6 a}\\par ";
    big += "}";
    const auto start = std::chrono::steady_clock::now();
    const Document doc = ReadRtf(big);
    const auto elapsed = std::chrono::steady_clock::now() - start;
    EXPECT_GT(doc.paragraphs.size(), 100000u);
    EXPECT_LT(std::chrono::duration_cast<std::chrono::milliseconds>(elapsed).count(), 20000);
}

TEST(ReaderRobustnessDeep, ManyFontsAndListsTakeLinearTime) {
    // A hundred thousand fonts and lists, each used in turn: a search of the
    // table at each use would take minutes here (the bound catches that, not
    // slowness).
    constexpr int kCount = 100000;
    std::string rtf = "{\\rtf1{\\fonttbl";
    for (int i = 0; i < kCount; ++i) rtf += "{\\f" + std::to_string(i) + " A;}";
    rtf += "}{\\*\\listtable";
    for (int i = 0; i < kCount; ++i)
        rtf += "{\\list{\\listlevel{\\leveltext\\'01-;}}\\listid" + std::to_string(i) + "}";
    rtf += "}{\\*\\listoverridetable";
    for (int i = 0; i < kCount; ++i)
        rtf += "{\\listoverride\\listid" + std::to_string(i) + "\\ls" + std::to_string(i + 1) + "}";
    rtf += "}";
    for (int i = 0; i < kCount; ++i)
        rtf += "\\pard\\ls" + std::to_string(kCount - i) + "\\f" + std::to_string(i) + " x\\par";
    rtf += "}";
    const auto start = std::chrono::steady_clock::now();
    const Document doc = ReadRtf(rtf);
    const auto elapsed = std::chrono::steady_clock::now() - start;
    ASSERT_EQ(doc.paragraphs.size(), static_cast<std::size_t>(kCount));
    EXPECT_EQ(doc.paragraphs.back().runs.at(0).text, "-\t");
    EXPECT_LT(std::chrono::duration_cast<std::chrono::milliseconds>(elapsed).count(), 20000);
}

}  // namespace
}  // namespace platform::rtf::test
