// Which text an RTF snippet shows: one row per behaviour, exact expectations.
#include <gtest/gtest.h>

#include <string>

#include "rtf_test_util.h"

namespace platform::rtf::test {
namespace {

class ReaderText : public testing::TestWithParam<TextCase> {};

TEST_P(ReaderText, ShowsExactlyTheExpectedText) { EXPECT_EQ(TextOf(GetParam().rtf), GetParam().text); }
TEST_P(ReaderText, ReadsAlikeOnBothUnicodePaths) { EXPECT_TRUE(BothUnicodePathsAgree(GetParam().rtf)); }

const TextCase kUnicode[] = {
    {"UnicodeSkipsOneHexFallback", R"({\rtf1 x\u345\'3?x \par})", "x\u0159x \n"},
    {"UnicodeSkipCountIsGroupScoped", R"({\rtf1 {\uc2 a\u1078\'e6\'e6b}\u1078?c\par})", "a\u0436b\u0436c\n"},
    {"UnicodeSkipZeroShowsAll", R"({\rtf1\uc0\u1078 ab\par})", "\u0436ab\n"},
    {"FallbackMayBeAControlWord", R"({\rtf1\u8212\emdash x\par})", "\u2014x\n"},
    {"FallbackMayBeAnotherUnicode", R"({\rtf1\u1078\u1079 x\u1080 yz\par})", "\u0436x\u0438z\n"},
    {"FallbacksOfTwoMayBeTextAndHex", R"({\rtf1\uc2\u1078\'e6 x\u1079 ab\'e7c\par})", "\u0436x\u0437\u00E7c\n"},
    {"FallbackEndsAtGroupBoundary", R"({\rtf1{\u1078}?\par})", "\u0436?\n"},
    {"NegativeUnicodeAdds65536", R"({\rtf1\u-15032?\par})", "\uC548\n"},
    {"SurrogatePairCombined", R"({\rtf1\uc1\u-10179 ?\u-8694 ?\par})", "\U0001F60A\n"},
    {"UnpairedSurrogateReplaced", R"({\rtf1\u-10179 ?x\par})", "\uFFFDx\n"},
    // Text in a symbol font is not ASCII: the letters after a \u are its own.
    {"UnicodeThenAsciiInSymbolFont", R"({\rtf1{\fonttbl{\f0\fnil\fcharset2 Symbol;}}{\f0\u61623\'b7ab}\par})",
     "\u2022\u03B1\u03B2\n"},
    {"CyrillicFromUnicodeShownOnce",
     R"({\rtf1\ansi\deff0{\fonttbl{\f0\fcharset204 Arial;}}\u1055\'cf\u1088\'f0\u1080\'e8\par})",
     "\u041F\u0440\u0438\n"},
};
INSTANTIATE_TEST_SUITE_P(Unicode, ReaderText, testing::ValuesIn(kUnicode),
                         [](const auto& info) { return std::string(info.param.name); });

const TextCase kCodePages[] = {
    {"HexUsesFontCharsetNotGroup",
     R"({\rtf1\ansi\ansicpg1252{\fonttbl{\f0\fcharset0 Arial;}{\f1\fcharset204 Arial;}}\f1\'c0{\f0\'c0}\'c0\par})",
     "\u0410\u00C0\u0410\n"},
    {"AnsiCodePageWhenFontSaysNothing", R"({\rtf1\ansi\ansicpg1251 \'cf\'f0\par})", "\u041F\u0440\n"},
    {"DefaultIs1252", R"({\rtf1 \'e9\par})", "\u00E9\n"},
    {"DefaultFontCharsetApplies", R"({\rtf1\ansi\deff0{\fonttbl{\f0\fcharset204 Arial;}}\'c0\par})", "\u0410\n"},
    {"EasternEuropeanCharset", R"({\rtf1{\fonttbl{\f0\fcharset238 Arial;}}\f0\'b9\par})", "\u0105\n"},
    {"GreekCharset", R"({\rtf1{\fonttbl{\f0\fcharset161 Arial;}}\f0\'e1\par})", "\u03B1\n"},
    {"ShiftJisPairDecodedTogether", R"({\rtf1{\fonttbl{\f0\fcharset128 MS Mincho;}}\f0\'82\'a0\par})", "\u3042\n"},
    {"FontCodePageOverridesCharset", R"({\rtf1{\fonttbl{\f0\fcharset0\cpg1251 Arial;}}\f0\'c0\par})", "\u0410\n"},
    {"MacCodePage", R"({\rtf1\mac \'8e\par})", "\u00E9\n"},
    {"PcCodePage", R"({\rtf1\pc \'82\par})", "\u00E9\n"},
    {"RawEightBitBytesUseCodePage", "{\\rtf1\\ansi\\ansicpg1251 \xc0\\par}", "\u0410\n"},
    {"SymbolFontBulletIsABullet", R"({\rtf1{\fonttbl{\f0\fcharset2 Symbol;}}\f0\'b7\par})", "\u2022\n"},
    {"WordStyleDocumentShowsOnlyBody",
     R"({\rtf1\adeflang1025\ansi\ansicpg1251\uc1\adeff31507\deff0{\fonttbl{\f0\froman\fcharset204 Times New Roman;}})"
     R"({\*\rsidtbl \rsid1}{\mmathPr\mmathFont34}{\*\xmlnstbl {\xmlns1 http://x}})"
     R"(\pard\plain\f0\fs22 \'cf\'f0\'e8\par{\*\themedata 01020304ab}{\*\colorschememapping 3c3f786d})"
     R"({\*\latentstyles\lsdstimax376{\lsdlockedexcept \lsdqformat1 Normal;\lsdqformat1 heading 1;}}{\*\datastore 0105}})",
     "\u041F\u0440\u0438\n"},
};
INSTANTIATE_TEST_SUITE_P(CodePages, ReaderText, testing::ValuesIn(kCodePages),
                         [](const auto& info) { return std::string(info.param.name); });

const TextCase kDestinations[] = {
    {"NonTextDestinationsSkipped",
     R"({\rtf1{\fonttbl{\f0 Arial;}}{\colortbl;\red1\green2\blue3;}{\stylesheet{\s1 Normal;}}{\info{\title T}})"
     R"({\header H}{\footer F}{\*\unknown U}{\pict\pngblip 89504e}{\*\generator G;}{\*\listtable{\list{\listname L;}}}A\par})",
     "A\n"},
    {"PageStyleFallbacksNeverShown", R"({\rtf1{\*\pgdsctbl{\pgdsc0\pgdscuse195 \u1054\'3f\u1073\'3f;}}Body\par})",
     "Body\n"},
    {"FieldShowsItsResult", R"({\rtf1{\field{\*\fldinst HYPERLINK "x"}{\fldrslt link}} after\par})", "link after\n"},
    {"ObjectShowsItsResult", R"({\rtf1{\object\objemb{\*\objclass P}{\*\objdata 0102}{\result shown}}\par})",
     "shown\n"},
    {"UnknownPlainDestinationShowsText", R"({\rtf1{\foobar text}\par})", "text\n"},
    {"KnownWordAfterStarKeepsText", R"({\rtf1{\*\cs7 kept}\par})", "kept\n"},
    {"FootnoteBodySkippedMarkNumbered", R"({\rtf1 word{\super\chftn}{\footnote\pard{\super\chftn} body}\par})",
     "word1\n"},
    {"ListLabelShown", R"({\rtf1{\listtext 1.\tab}Item\par})", "1.\tItem\n"},
    {"HiddenTextNotShown", R"({\rtf1 a{\v hidden}b\par})", "ab\n"},
    {"BinaryDataSkipped", R"({\rtf1 a{\pict\bin3 {}}}b\par})", "ab\n"},
    {"TextAfterDocumentGroupIgnored", R"({\rtf1 a\par}junk)", "a\n"},
};
INSTANTIATE_TEST_SUITE_P(Destinations, ReaderText, testing::ValuesIn(kDestinations),
                         [](const auto& info) { return std::string(info.param.name); });

const TextCase kCharactersAndBreaks[] = {
    {"Symbols", R"({\rtf1 \emdash\endash\lquote\rquote\ldblquote\rdblquote\bullet\~\_\{\}\\\par})",
     "\u2014\u2013\u2018\u2019\u201C\u201D\u2022\u00A0\u2011{}\\\n"},
    {"OptionalHyphenIsSoftHyphen", R"({\rtf1 pro\-cess\par})", "pro\u00ADcess\n"},
    {"Breaks", R"({\rtf1 a\line b\tab c\par d\sect e\page f})", "a\nb\tc\nd\ne\nf\n"},
    {"BackslashNewlineIsParagraph", "{\\rtf1 a\\\nb}", "a\nb\n"},
    {"LineEndsIgnored", "{\\rtf1 a\r\nb\rc\n\\par}", "abc\n"},
    {"TableCellsAreParagraphs", R"({\rtf1\trowd\cellx1000\cellx2000 \intbl A\cell B\cell\row after\par})",
     "A\nB\nafter\n"},
    {"NestedCellsAreParagraphs",
     R"({\rtf1\intbl a\cell\itap2 b\nestcell{\*\nesttableprops\trowd\cellx500\nestrow}\itap1 \cell\row})",
     "a\nb\n\n"},
    {"UnterminatedLastParagraphKept", R"({\rtf1 a\par b})", "a\nb\n"},
    {"RtfZeroAccepted", R"({\rtf0\ansi text\par})", "text\n"},
    {"WhitespaceBeforeHeader", "  \r\n{\\rtf1 x}", "x\n"},
};
INSTANTIATE_TEST_SUITE_P(CharactersAndBreaks, ReaderText, testing::ValuesIn(kCharactersAndBreaks),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace platform::rtf::test
