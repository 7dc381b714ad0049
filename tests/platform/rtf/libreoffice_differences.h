#pragma once
// Corpus files whose text differs from LibreOffice's page on purpose, each
// with its cause. The corpus test fails for a file listed here that agrees,
// so the list stays exact; a file that differs and is not listed counts
// against the reader. Footnote text is on the page and is compared; our own
// faults and the cases we cannot tell are never listed.
#include <string_view>

namespace platform::rtf::test {

enum class Cause {
    PageNumber,       // a page number in the body (PAGE, \chpgn)
    RecomputedField,  // a field LibreOffice computes again (REF, PAGEREF, DATE)
    MissingFont,      // the font is missing where the page was made: drawn as a box
    OtherOrder,       // the same characters in another order (checked: the same multiset)
    BrokenOnPurpose,  // checked: the corpus MANIFEST says "malformed on purpose"
    ReadOtherwise,    // LibreOffice reads the file otherwise: what its page shows
};

struct Difference {
    std::string_view file;  // relative to the corpus
    Cause cause;
    std::string_view reason;
};

// Where the page's text layer kept a symbol font's code (the display
// reference's alignment of the PDF's fonts missed it) while the page draws
// the Symbol glyph: the reference is read with the glyph.
struct PageGlyph {
    std::string_view file;
    char32_t code;
    char32_t glyph;
};

inline constexpr PageGlyph kPageGlyphs[] = {
    {"node-unrtf/test-rtf-complex.rtf", 0xF0B7, U'\u2022'},
    {"rtf-parser-rs/file-sample_100kB.rtf", 0xF0B7, U'\u2022'},
    {"rtf-parser-rs/file-sample_500kB.rtf", 0xF0B7, U'\u2022'},
    {"rewritten-cyrillic/libreoffice-7.4/rtf2latex2e_russian-short.rtf", 0xF0B7, U'\u2022'},
    {"rtfpipe/rtf2xml/old3_from_web.rtf", 0xF062, U'\u03B2'},
};

inline constexpr Difference kDeliberateDifferences[] = {
    // Page numbers in the body.
    {"rtfpipe/phprtflite/footnotes.rtf", Cause::PageNumber,
     "notes numbered by page (\\ftnrstpg): the page's marks start again at 1 on each page, ours count on"},

    // Fields LibreOffice computes again.
    {"rtfpipe/rtf2xml/fields_simple_format_switch.rtf", Cause::RecomputedField,
     "REF to bookmarks the file does not hold: the page shows «Error: Reference source not found», we the stored "
     "results"},
    {"rtfpipe/rtf2xml/page_ref.rtf", Cause::RecomputedField,
     "REF: the page shows «Error: Reference source not found», we the stored «above»"},
    {"tika/testRTF_nestedHyperlinkPageRef.rtf", Cause::RecomputedField,
     "PAGEREF: the page shows «Error: Reference source not found», we the stored 42"},

    // Fonts missing where the page was made.
    {"rtfpipe/rtf2xml/zapf_dingbats.rtf", Cause::MissingFont,
     "Zapf Dingbats letters: the page draws boxes, we show the dingbat each line names (\u2721 for A)"},

    // Text placed by position, right-to-left runs.
    {"rtfde/rtf_parsing/translated_by.rtf", Cause::OtherOrder,
     "an Arabic line: the text layer holds its words in "
     "visual order"},
    {"rtfpipe/Issue51.rtf", Cause::OtherOrder, "table cells side by side: the text layer interleaves their lines"},
    {"rewritten-cyrillic/abiword-3.0/striprtf_issue_29_good.rtf", Cause::OtherOrder,
     "table cells side by side: the text layer interleaves their lines"},
    {"tika/testRTFVarious.rtf", Cause::OtherOrder, "a text box: we show its text where its shape stands"},

    // Broken on purpose.
    {"pandoc/reader/table_nested_malformed_itap.rtf", Cause::BrokenOnPurpose,
     "nesting levels skipped: the page shows no table, we keep its text"},
    {"rtf2latex2e/RtfParserTest_fail_0.rtf", Cause::BrokenOnPurpose, "junk before the first brace: the page is empty"},
    {"rtfpipe/RtfParserTest_fail_0.rtf", Cause::BrokenOnPurpose, "junk before the first brace: the page is empty"},

    // LibreOffice reads the file otherwise.
    {"pandoc/reader/list_legacy.rtf", Cause::ReadOtherwise,
     "\\pn numbering with an \\ls the file does not define: the page shows no numbers or bullets, we number by \\pn"},
    {"rtfparserkit/standard/test10001Encoding.rtf", Cause::ReadOtherwise,
     "a bullet level (\\levelnfc23) whose \\leveltext holds a number's place: the page shows «%», we the bullet"},
    {"tika/testRTFTIKA_2899.rtf", Cause::ReadOtherwise,
     "a bullet level (\\levelnfc23) whose \\leveltext holds a number's place: the page shows «%», we the bullet"},
    {"rtfpipe/RtfParserTest_8.rtf", Cause::ReadOtherwise,
     "WordPad's \\pn bullet \\'B7 in Symbol, in paragraphs of a Chinese font: the page shows U+FFFD, we •"},
    {"rtfpipe/rtf2xml/old3_from_web.rtf", Cause::ReadOtherwise,
     "a \\pn list with \\pnstart1 and \\pntext 1: the page numbers it on from an earlier list, 2 to 15, we 1 to 14"},
    {"striprtf/issue_63.rtf", Cause::ReadOtherwise,
     "\\listtext of an \\ls the file does not define: the page leaves out «10.», we keep it"},
    {"rewritten-cyrillic/abiword-3.0/rtf2latex2e_russian-short.rtf", Cause::ReadOtherwise,
     "AbiWord writes whole list items inside \\listtext: the page leaves them out, we show them"},
    {"rtfpipe/phprtflite/lists.rtf", Cause::ReadOtherwise,
     "\\pnlvlblt items whose bullet text is a. or c.1.: the page shows • for each, we that text"},
    {"rtfpipe/rtf2xml/outline_list.rtf", Cause::ReadOtherwise,
     "the last list paragraph: the page numbers it 5 at the first level; its \\ilvl and \\listtext say b at the "
     "second"},
    {"rtfpipe/rtf2xml/complex_list_diff_styles.rtf", Cause::ReadOtherwise,
     "the last list paragraph: the page numbers it 2 at the first level; its \\ilvl and \\listtext say 1.4"},
    {"pandoc/reader/table_simple.rtf", Cause::ReadOtherwise,
     "more cells than the row defines: the page shows «A E», we all eight"},
    {"rtfpipe/Issue23.rtf", Cause::ReadOtherwise,
     "rows defined after their cells (\\trowd just before \\row): the page keeps only the cells the row before "
     "defines and leaves out «病历号:», «姓名:» and «医保手册号:», we take each row's own definition"},
    {"rewritten-cyrillic/pandoc-2.17/striprtf_issue_29_good.rtf", Cause::ReadOtherwise,
     "cells 2 to 6 twips wide (\\cellx2776\\cellx2778): the page shows none of their text («Номерний ресурс», "
     "«Дозвіл НКРЗ»), we show it"},
    {"striprtf/calcium_score.rtf", Cause::ReadOtherwise,
     "a nested table in a row defined only after its cells (written by LibreOffice 6.0): the page shows the nested "
     "rows' first cells alone, without the «Calcium-Score» heading and the «0» beside each, we both columns"},
    {"rewritten-cyrillic/pandoc-2.17/rtfpipe_Issue34.rtf", Cause::ReadOtherwise,
     "nested tables written without nesting words: the page shows no inner cells' text"},
    {"rtfpipe/phprtflite/formfields.rtf", Cause::ReadOtherwise,
     "check boxes: the page draws a control and no character, we show ☐ or ☒; and for the drop-down the page shows "
     "its default entry «хороший день», we the result stored"},
    {"rewritten-cyrillic/libreoffice-7.4/rtfpipe_phprtflite_formfields.rtf", Cause::ReadOtherwise,
     "check boxes: the page draws a control and no character, we show ☐"},
    {"rtf2latex2e/enc-utf8x.rtf", Cause::ReadOtherwise,
     "EQ fields without a stored result: the page shows nothing there, we their arguments' text"},
    {"rtf2latex2e/twoEqn.rtf", Cause::ReadOtherwise,
     "a MACROBUTTON field: the page shows its instructions «101\\* MERGEFORMAT (.)», we its stored result"},
    {"rtf2latex2e/RtfInterpreterTest_2.rtf", Cause::ReadOtherwise,
     "\\upr: the page shows its ANSI text «g][» beside its \\ud form, we the \\ud form alone"},
    {"rtf2latex2e/RtfInterpreterTest_20.rtf", Cause::ReadOtherwise,
     "\\upr: the page shows its ANSI text «g][» beside its \\ud form, we the \\ud form alone"},
    {"rtfpipe/Test01.rtf", Cause::ReadOtherwise,
     "\\upr: the page shows its ANSI text «g][» beside its \\ud form, we the \\ud form alone"},
    {"rtfparserkit/standard/testJapaneseUtf8Encoding.rtf", Cause::ReadOtherwise,
     "UTF-8 bytes: the page shows them as Windows-1252 «ä¸­åœ‹», we «中國»"},
    {"tika/testRTFHyperlinkAndStyles.rtf", Cause::ReadOtherwise,
     "\\'94 in a \\fcharset1 font: the page shows U+FFFD, we ”"},
    {"rtfpipe/RtfParserTest_6.rtf", Cause::ReadOtherwise,
     "Mac Japanese (\\ansicpg10001) 0x8160: the page shows Windows 932's ～, we the wave dash 〜"},
    {"tika/testRTFTableCellSeparation2.rtf", Cause::ReadOtherwise,
     "\\cell outside any table: the page runs the cells' text together, we end a paragraph at each"},
};

}  // namespace platform::rtf::test
