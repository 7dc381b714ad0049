// Which text an RTF snippet shows: one row per behaviour, exact expectations.
#include <gtest/gtest.h>

#include <string>

#include "rtf_test_util.h"

namespace platform::rtf::test {
namespace {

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
    // \u0 is no letter: a NUL would end the text for whatever takes it as a
    // C string. Its fallback is skipped all the same, after a letter too.
    {"UnicodeZeroIsNoLetter", R"({\rtf1 a\u0?b{\uc0\u0 c}\u0000\'3fd\par})", "abcd\n"},
    // Text a field stands in (its result read as body text) takes \u0 as
    // the body does, on the shortcut path too.
    {"UnicodeZeroInTextAFieldStandsIn", R"({\rtf1 a\field{\u0}b\par})", "ab\n"},
    {"UnicodeZeroAmongLettersIsNoLetter", R"({\rtf1 x\u1078\'3f\u0\'3f\u1078\'3f\u0000\'3f\u1079\'3f\par})",
     "x\u0436\u0436\u0437\n"},
    // Text in a symbol font is not ASCII: the letters after a \u are its own.
    {"UnicodeThenAsciiInSymbolFont", R"({\rtf1{\fonttbl{\f0\fnil\fcharset2 Symbol;}}{\f0\u61623\'b7ab}\par})",
     "\u2022\u03B1\u03B2\n"},
    {"CyrillicFromUnicodeShownOnce",
     R"({\rtf1\ansi\deff0{\fonttbl{\f0\fcharset204 Arial;}}\u1055\'cf\u1088\'f0\u1080\'e8\par})",
     "\u041F\u0440\u0438\n"},
};
INSTANTIATE_TEST_SUITE_P(Unicode, ReaderText, testing::ValuesIn(kUnicode), RowName);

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
    // Big5's free rows, the user-defined characters of code page 950, are
    // private-use characters as Windows maps them, each one character.
    {"Cp950UserDefinedRowsInWindowsOrder",
     R"({\rtf1{\fonttbl{\f0\fcharset136 PMingLiU;}}\f0\'fa\'40\'fa\'7e\'fa\'a1\'fe\'fe\'8e\'40\'a0\'fe\'81\'40\'8d\'fe\par})",
     "\uE000\uE03E\uE03F\uE310\uE311\uEEB7\uEEB8\uF6B0\n"},
    // \xfa after a lead byte is its trail byte, not a row of its own.
    {"Cp950UserDefinedAmongBig5", R"({\rtf1\ansicpg950 \'a4\'a4\'81\'a1\'a4\'fa\'40x\'c6\'a1\par})",
     "\u4E2D\uEEF7\u7259@x\uF6B1\n"},
    // A lead byte with a byte after it that no trail byte can be stays alone.
    {"Cp950LeadWithoutTrail", R"({\rtf1\ansicpg950 \'81\'30\'a4\'81\'40\par})", "\uFFFD0\uFFFD\uEEB8\n"},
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
INSTANTIATE_TEST_SUITE_P(CodePages, ReaderText, testing::ValuesIn(kCodePages), RowName);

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
    {"FootnoteTextAfterTheDocument", R"({\rtf1 word{\super\chftn}{\footnote\pard{\super\chftn} body}\par})",
     "word1\n1 body\n"},
    {"ListLabelShown", R"({\rtf1{\listtext 1.\tab}Item\par})", "1.\tItem\n"},
    // \upr holds its text twice: as ANSI, and in \ud as Unicode.
    {"UnicodeFormOfUpr", R"({\rtf1 "{\upr{[G]}{\*\ud{[\uc0\u915]}}}"\par})", "\"[\u0393]\"\n"},
    {"HiddenTextNotShown", R"({\rtf1 a{\v hidden}b\par})", "ab\n"},
    {"BinaryDataSkipped", R"({\rtf1 a{\pict\bin3 {}}}b\par})", "ab\n"},
    {"TextAfterDocumentGroupIgnored", R"({\rtf1 a\par}junk)", "a\n"},
};
INSTANTIATE_TEST_SUITE_P(Destinations, ReaderText, testing::ValuesIn(kDestinations), RowName);

// Symbol fonts: their bytes, and \u values in the private-use range Windows
// gives them, read as the Unicode characters they show.
const TextCase kSymbolFonts[] = {
    {"SymbolLettersAreGreek", R"({\rtf1{\fonttbl{\f0 Times;}{\f1\fcharset2 Symbol;}}{\f1 abgW}\par})",
     "\u03B1\u03B2\u03B3\u03A9\n"},
    {"SymbolMathematics", R"({\rtf1{\fonttbl{\f1\fcharset2 Symbol;}}\f1\'b3\'a5\'ae\'b7\'c6\par})",
     "\u2265\u221E\u2192\u2022\u2205\n"},
    // A font named Symbol is one whatever charset the file gives it.
    {"SymbolKnownByItsName", R"({\rtf1{\fonttbl{\f3\froman Symbol;}}\f3\'b7 a\par})", "\u2022 \u03B1\n"},
    {"SymbolPrivateUseValues", R"({\rtf1{\fonttbl{\f1\fcharset2 Symbol;}}\f1\u-3987\'6d\u61623 ?\par})",
     "\u03BC\u2022\n"},
    {"WingdingsPictures", R"({\rtf1{\fonttbl{\f2\fnil\fcharset2 Wingdings;}}\f2\u-3929\'a7\'d8\'fcJ(\par})",
     "\u25AA\u27A2\u2713\u263A\u260E\n"},
    {"WingdingsWithoutEquivalentStaysPrivateUse", R"({\rtf1{\fonttbl{\f2\fcharset2 Wingdings;}}\f2 '\par})",
     "\uF027\n"},
    {"ZapfDingbats", R"({\rtf1{\fonttbl{\f4\fcharset2 Zapf Dingbats;}}\f4 4H\'a8\par})", "\u2714\u2605\u2663\n"},
    {"UnknownSymbolFontKeepsPrivateUse", R"({\rtf1{\fonttbl{\f5\fcharset2 Marlett;}}\f5 a\'b7\par})", "\uF061\u2022\n"},
    {"TextAfterTheSymbolFontIsLetters", R"({\rtf1{\fonttbl{\f0 Times;}{\f1\fcharset2 Symbol;}}{\f1 a}a\par})",
     "\u03B1a\n"},
    // Word's SYMBOL field with no stored result: the character it names.
    {"SymbolFieldComputed", R"({\rtf1{\field{\*\fldinst SYMBOL 183 \\f "Symbol" \\s 12}{\fldrslt }}\par})", "\u2022\n"},
    {"SymbolFieldInUnicode", R"({\rtf1{\field{\*\fldinst SYMBOL 8364 \\u}{\fldrslt }}\par})", "\u20AC\n"},
    {"SymbolFieldResultKept", R"({\rtf1{\field{\*\fldinst SYMBOL 183 \\f "Symbol"}{\fldrslt x}}\par})", "x\n"},
};
INSTANTIATE_TEST_SUITE_P(SymbolFonts, ReaderText, testing::ValuesIn(kSymbolFonts), RowName);

// Footnote and endnote marks: numbered in the body, each kind on its own;
// the notes' text after the document's, footnotes first, each from its mark.
const TextCase kNotes[] = {
    {"FootnotesCount", R"({\rtf1 a{\super\chftn}{\footnote x}b{\super\chftn}{\footnote y}\par})", "a1b2\n1x\n2y\n"},
    {"EndnotesCountApartInRoman",
     R"({\rtf1 a{\chftn}{\footnote\ftnalt x}b{\chftn}{\footnote y}c{\chftn}{\footnote\ftnalt\pard z}\par})",
     "aib1cii\n1y\nix\niiz\n"},
    {"NumberFormats",
     R"({\rtf1\ftnnalc\aftnnruc a{\chftn}{\footnote x}{\chftn}{\footnote x}b{\chftn}{\footnote\ftnalt y}\par})",
     "aabbI\nax\nbx\nIy\n"},
    {"ChicagoMarks", R"({\rtf1\ftnnchi a{\chftn}{\footnote x}b{\chftn}{\footnote y}\par})", "a*b\u2020\n*x\n\u2020y\n"},
    {"StartNumbers", R"({\rtf1\ftnstart5\aftnstart3\aftnnar a{\chftn}{\footnote x}b{\chftn}{\footnote\ftnalt y}\par})",
     "a5b3\n5x\n3y\n"},
    {"AllNotesEndnotes", R"({\rtf1\fet1 a{\chftn}{\footnote x}\par})", "ai\nix\n"},
    {"RestartEachSection", R"({\rtf1\ftnrestart a{\chftn}{\footnote x}\sect b{\chftn}{\footnote y}\par})",
     "a1\nb1\n1x\n1y\n"},
    {"MarkBeforeTheParagraphEnd", R"({\rtf1 a{\super\chftn}\par{\footnote\ftnalt x}b\par})", "ai\nb\nix\n"},
    {"MarkWithoutANote", R"({\rtf1 a{\chftn} b{\chftn}\par})", "a1 b2\n"},
    // A mark counts in the section it stands in, whatever comes between it and its note.
    {"MarkCountsInItsSection",
     R"({\rtf1\ftnrestart a{\chftn}{\footnote x}b{\chftn}\sect{\footnote y}c{\chftn}{\footnote z}\par})",
     "a1b2\nc1\n1x\n2y\n1z\n"},
    {"MarkAfterAListLabel",
     R"({\rtf1{\*\listtable{\list{\listlevel{\leveltext\'02\'00.;}}\listid1}}{\*\listoverridetable{\listoverride\listid1\ls1}})"
     R"(\pard\ls1 a{\chftn}{\footnote x}b\par})",
     "1.\ta1b\n1x\n"},
    // pandoc writes its notes so, in list items whose label is only in \listtext.
    {"NoteLeavesTheLabelToItsParagraph",
     R"({\rtf1{\pard\ls9 {\listtext 1.\tab}Item{\super\chftn}{\*\footnote\chftn\~\plain\pard{\pard In list.\par}}\par}})",
     "1.\tItem1\n1\u00A0In list.\n"},
    {"NoteOfTwoParagraphs", R"({\rtf1 a{\chftn}{\footnote\pard{\chftn} one\par two}\par})", "a1\n1 one\ntwo\n"},
    // Word puts \ftnalt first in the note; read anywhere in it.
    {"EndnoteWordLateInTheNote", R"({\rtf1 a{\chftn}{\footnote\pard\plain\fs20 x\ftnalt}\par})", "ai\nix\n"},
    // A note whose mark the writer typed has no number: its text is shown as it stands.
    {"NoteWithATypedMark", R"({\rtf1 a{\super *}{\footnote\pard{\super *} x}b\par})", "a*b\n* x\n"},
};
INSTANTIATE_TEST_SUITE_P(Notes, ReaderText, testing::ValuesIn(kNotes), RowName);

// Fields show their stored result, but for what a single document can
// work out: in a viewer without pages, PAGE is the first.
const TextCase kFields[] = {
    {"PageIsTheFirst", R"({\rtf1 p.{\field{\*\fldinst PAGE}{\fldrslt 7}}\par})", "p.1\n"},
    {"PageInRomanNumerals", R"({\rtf1{\field{\*\fldinst{ PAGE \\* ROMAN }}{\fldrslt{5}}}\par})", "I\n"},
    {"NumPagesAsStored", R"({\rtf1{\field{\*\fldinst NUMPAGES}{\fldrslt 3}}\par})", "3\n"},
    {"DateAsStored", R"({\rtf1{\field{\*\fldinst DATE \\@ "d.M.yyyy"}{\fldrslt 1.2.2003}}\par})", "1.2.2003\n"},
    {"NestedFieldResults",
     R"({\rtf1{\field{\*\fldinst HYPERLINK x}{\fldrslt a{\field{\*\fldinst PAGE}{\fldrslt 9}}b}}\par})", "a1b\n"},
    // Form fields without a stored result show their state: \ffres, or \ffdefres where \ffres is 25 (none).
    {"CheckBoxByItsDefault",
     R"({\rtf1{\field{\*\fldinst FORMCHECKBOX {\*\formfield{\fftype1\ffres25\ffdefres1}}}{\fldrslt }})"
     R"({\field{\*\fldinst FORMCHECKBOX {\*\formfield{\fftype1\ffdefres0}}}{\fldrslt }}\par})",
     "\u2612\u2610\n"},
    {"CheckBoxByItsResult",
     R"({\rtf1{\field{\*\fldinst FORMCHECKBOX {\*\formfield{\fftype1\ffres0\ffdefres1}}}{\fldrslt }})"
     R"({\field{\*\fldinst FORMCHECKBOX {\*\formfield{\fftype1\ffres1\ffdefres0}}}{\fldrslt }}\par})",
     "\u2610\u2612\n"},
    {"DropDownShowsTheEntryItsDefaultIndexes",
     R"({\rtf1{\field{\*\fldinst FORMDROPDOWN {\*\formfield{\fftype2\ffres25\ffdefres1{\*\ffl One}{\*\ffl \uc0{\u1061}\'e4}}}})"
     R"({\fldrslt }}\par})",
     "\u0425\u00E4\n"},
    {"DropDownShowsTheEntryItsResultIndexes",
     R"({\rtf1{\field{\*\fldinst FORMDROPDOWN {\*\formfield{\ffres0\ffdefres1{\*\ffl One}{\*\ffl Two}}}}{\fldrslt }}\par})",
     "One\n"},
    {"DropDownIndexPastItsEntries",
     R"({\rtf1 a{\field{\*\fldinst FORMDROPDOWN {\*\formfield{\ffdefres2{\*\ffl One}{\*\ffl Two}}}}{\fldrslt }}b\par})",
     "ab\n"},
    {"DropDownResultAsStored",
     R"({\rtf1{\field{\*\fldinst FORMDROPDOWN {\*\formfield{\ffdefres0{\*\ffl One}{\*\ffl Two}}}}{\fldrslt Two}}\par})",
     "Two\n"},
    // An equation without a stored result: the text its switches take, in order.
    {"EquationShowsItsArguments", R"({\rtf1 H{\field{\*\fldinst EQ \\s\\do5(2)}{\fldrslt }}O\par})", "H2O\n"},
    {"EquationOfSeveralArgumentsAndEscapes",
     R"({\rtf1{\field{\*\fldinst EQ x\\s\\up5(\u8722?1)\\f(a,b)\\b\\lc\\[(c\\,d)}{\fldrslt }}\par})",
     "x\u22121ab[c,d\n"},
    {"EquationInTheDocumentsCodePage", R"({\rtf1\ansicpg1251{\field{\*\fldinst EQ \\s\\up5(\'e0)}{\fldrslt }}\par})",
     "\u0430\n"},
    {"EquationResultAsStored", R"({\rtf1 H{\field{\*\fldinst EQ \\s\\do5(2)}{\fldrslt 2}}O\par})", "H2O\n"},
    // A field in another's instruction is part of what that one computes: only the outer result shows.
    {"FieldInAnInstruction",
     R"({\rtf1{\field{\*\fldinst IF {\field{\*\fldinst MERGEFIELD x}{\fldrslt y}} = "" "a" "b"}{\fldrslt b}}\par})",
     "b\n"},
};
INSTANTIATE_TEST_SUITE_P(Fields, ReaderText, testing::ValuesIn(kFields), RowName);

// Text in shapes and text boxes: paragraphs of their own where the shape stands.
const TextCase kTextBoxes[] = {
    {"ShapeText",
     R"({\rtf1 Before{\shp{\*\shpinst\shpleft0{\sp{\sn shapeType}{\sv 202}}{\shptxt \pard In the box\par}})"
     R"({\shprslt{\*\do\dobxcolumn\dptxbx{\dptxbxtext\pard In the box\par}}}}after\par})",
     "Before\nIn the box\nafter\n"},
    {"ShapeTextOfTwoParagraphs", R"({\rtf1{\shp{\*\shpinst{\shptxt \pard One\par Two}}}\par})", "One\nTwo\n\n"},
    {"DrawingObjectText", R"({\rtf1 a\par{\*\do\dobxpage\dptxbx{\dptxbxtext\pard Boxed\par}\dpx0}b\par})",
     "a\nBoxed\nb\n"},
    {"ShapeWithoutTextShowsNothing", R"({\rtf1 a{\shp{\*\shpinst{\sp{\sn pib}{\sv {\pict 0102}}}}}b\par})", "ab\n"},
};
INSTANTIATE_TEST_SUITE_P(TextBoxes, ReaderText, testing::ValuesIn(kTextBoxes), RowName);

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
     R"({\rtf1\intbl a\cell\itap2 b\nestcell{\*\nesttableprops\trowd\cellx500\nestrow}\itap1 \cell\row})", "a\nb\n\n"},
    {"UnterminatedLastParagraphKept", R"({\rtf1 a\par b})", "a\nb\n"},
    {"RtfZeroAccepted", R"({\rtf0\ansi text\par})", "text\n"},
    {"WhitespaceBeforeHeader", "  \r\n{\\rtf1 x}", "x\n"},
};
INSTANTIATE_TEST_SUITE_P(CharactersAndBreaks, ReaderText, testing::ValuesIn(kCharactersAndBreaks), RowName);

}  // namespace
}  // namespace platform::rtf::test
