#pragma once
// Corpus files whose text differs from LibreOffice's reference text on
// purpose, each with the reason. The references are LibreOffice's text
// export, which is a second opinion and not what LibreOffice shows: its
// text export writes a bullet of its own for each list level (•, ◦, ▪)
// and a symbol font's private-use values or bytes (U+F061, "a"), where
// LibreOffice's window shows the list's own bullet and the font's α. The
// corpus test fails for a file listed here that agrees, so the list stays
// exact.
#include <string_view>

namespace platform::rtf::test {

struct Difference {
  std::string_view file;  // relative to the corpus
  std::string_view reason;
};

namespace why {
inline constexpr std::string_view kHidden = "hidden text (\\v) stays hidden; LibreOffice's text export writes it";
inline constexpr std::string_view kLevelBullet =
    "LibreOffice's text export writes its own bullet for each list level (•, ◦, ▪), not the list's";
inline constexpr std::string_view kSymbolText =
    "text in a symbol font reads as what the font shows (α for Symbol's a); LibreOffice's text export "
    "writes the font's private-use values or bytes";
}  // namespace why

inline constexpr Difference kDeliberateDifferences[] = {
    // Hidden text.
    {"pandoc/reader/formatting.rtf", why::kHidden},
    {"rtfjs/test/sample.rtf", why::kHidden},
    {"rtfpipe/rtf2xml/inline_mix.rtf", why::kHidden},
    {"rtfpipe/Issue50-1.rtf", why::kHidden},
    {"rtfpipe/Issue51.rtf", why::kHidden},
    {"rtfpipe/rtf2xml/old3_from_web.rtf", "hidden text (\\v), which also holds footnote marks LibreOffice counts; "
                                          "and a Symbol-font α that its text export writes as U+F061"},
    {"rtf2latex2e/RtfInterpreterTest_20.rtf", "hidden text (\\v); \\upr's ANSI text, which LibreOffice shows beside "
                                              "its \\ud form; and Symbol-font letters"},

    // List labels.
    {"pandoc/reader/list_complex.rtf", why::kLevelBullet},
    {"pandoc/reader/list_simple.rtf", why::kLevelBullet},
    {"pandoc/writer-output/writer.rtf", "pandoc's lists define one level and use deeper ones: LibreOffice's text "
                                        "export writes its bullet for the deeper level, we show the list's own"},
    {"rtf2latex2e/RtfInterpreterTest_10.rtf", why::kLevelBullet},
    {"rtfpipe/ListGoogle.rtf", why::kLevelBullet},
    {"rtfpipe/phprtflite/lists.rtf", why::kLevelBullet},
    {"rtfpipe/rtf2xml/bullet_list.rtf", why::kLevelBullet},
    {"striprtf-r/special-chars.rtf", why::kLevelBullet},
    {"tika/testRTFJapanese.rtf", why::kLevelBullet},
    {"tika/testRTFListLibreOffice.rtf", why::kLevelBullet},
    {"tika/testRTFListMicrosoftWord.rtf", why::kLevelBullet},
    {"rtfpipe/rtf2xml/outline_list.rtf", "LibreOffice numbers the last list paragraph at the first level; its "
                                         "\\ilvl and \\listtext say the second"},
    {"rtfpipe/rtf2xml/complex_list_diff_styles.rtf", "LibreOffice numbers the last list paragraph at the first "
                                                     "level; its \\ilvl and \\listtext say the second"},
    {"pandoc/reader/list_legacy.rtf", "\\pn numbering with an \\ls the file does not define: LibreOffice shows "
                                      "no numbers, we number by \\pn"},
    {"striprtf/issue_63.rtf", "\\listtext of an \\ls the file does not define: LibreOffice drops it, we keep it"},
    {"rewritten-cyrillic/abiword-3.0/rtf2latex2e_russian-short.rtf",
     "AbiWord writes whole list items inside \\listtext, which LibreOffice drops; we show them"},

    // Symbol fonts.
    {"rtf2latex2e/mapping.rtf", why::kSymbolText},
    {"rtf2latex2e/table.rtf", why::kSymbolText},
    {"rtf2latex2e/RtfInterpreterTest_13.rtf", why::kSymbolText},
    {"rtfpipe/RtfParserTest_5.rtf", why::kSymbolText},
    {"rtfpipe/Issue46.rtf", why::kSymbolText},
    {"rtfpipe/rtf2xml/symbol.rtf", why::kSymbolText},
    {"rtfpipe/rtf2xml/ted_mixed_faces.rtf", why::kSymbolText},
    {"rtfpipe/rtf2xml/zapf_dingbats.rtf", why::kSymbolText},
    {"rtf2latex2e/test.rtf", "SYMBOL fields and Symbol-font letters: we give the characters they show, "
                             "LibreOffice's text export their bytes"},
    {"rtf2latex2e/RtfInterpreterTest_2.rtf", "Symbol-font letters; and \\upr's ANSI text, which LibreOffice shows "
                                             "beside its \\ud form"},
    {"rtfpipe/Test01.rtf", "Symbol-font letters; and \\upr's ANSI text, which LibreOffice shows beside its \\ud form"},
    {"rtfjs/samples/HOMEAUDIOMETER.RTF", "bullets in a font named Symbol with no charset: LibreOffice reads "
                                         "them as Windows-1252 middle dots"},

    // Fields and text boxes.
    {"rtfpipe/rtf2xml/fields_simple_format_switch.rtf", "fields LibreOffice computes again (document "
                                                        "properties, references); we show the stored results"},
    {"rtfpipe/phprtflite/formfields.rtf", "LibreOffice shows no result for a drop-down form field; we show the "
                                          "stored one"},
    {"rtf2latex2e/twoEqn.rtf", "LibreOffice shows a MACROBUTTON field's instructions; we show its stored result"},
    {"tika/testRTFVarious.rtf", "LibreOffice's text export leaves out text boxes; we show their text where the "
                                "shape stands"},
    {"rtfpipe/phprtflite/footnotes.rtf", "notes numbered by page (\\ftnrstpg): without pages LibreOffice's text "
                                         "export numbers some 0, we count on"},

    // Files broken on purpose or as found, recovered differently.
    {"pandoc/reader/table_nested_malformed_itap.rtf", "broken on purpose (nesting levels skipped): LibreOffice "
                                                      "drops the table, we keep its text"},
    {"pandoc/reader/table_simple.rtf", "more cells than the row defines: LibreOffice drops the extra ones"},
    {"rewritten-cyrillic/pandoc-2.17/rtfpipe_Issue34.rtf", "nested tables written without nesting words: "
                                                           "LibreOffice loses the inner cells' text"},
    {"tika/testRTFTableCellSeparation2.rtf", "\\cell outside any table: LibreOffice runs the cells' text together, "
                                             "we end a paragraph at each"},
    {"rtf2latex2e/RtfParserTest_fail_0.rtf", "broken on purpose (junk before the first brace): LibreOffice reads "
                                             "nothing"},
    {"rtfpipe/RtfParserTest_fail_0.rtf", "broken on purpose (junk before the first brace): LibreOffice reads "
                                         "nothing"},
    {"rtfde/rtf_parsing/surrogate_pairs.rtf", "unpaired surrogates on purpose: we show U+FFFD, LibreOffice '?'"},
    {"tika/testRTFInvalidUnicode.rtf", "unpaired surrogates on purpose: we show U+FFFD, LibreOffice '?' and "
                                       "drops the character after a lone high surrogate"},

    // Code pages.
    {"rtfparserkit/standard/testJapaneseUtf8Encoding.rtf", "LibreOffice's own mojibake: it reads the UTF-8 "
                                                           "bytes as Windows-1252"},
    {"tika/testRTFHyperlinkAndStyles.rtf", "LibreOffice's own mojibake: U+FFFD for \\'94 in a \\fcharset1 font"},
    {"rtfpipe/RtfParserTest_6.rtf", "Mac Japanese (\\ansicpg10001) 0x8160 is the wave dash U+301C; "
                                    "LibreOffice reads Windows 932's U+FF5E"},
    {"rtfde/rtf_parsing/windows_950.rtf", "bytes code page 950 does not map: we show U+FFFD, LibreOffice drops "
                                          "them"},
};

}  // namespace platform::rtf::test
