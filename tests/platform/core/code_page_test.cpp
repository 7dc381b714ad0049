// Code page 1251, the program's single-byte text: to and from UTF-8, and
// to UTF-16 as the Windows build hands paths to the wide calls. The same
// tests run on both builds.

#include "platform/core/ansi_string.h"
#include "platform/core/utf8.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(CodePage1251, RoundTripsEveryByteButTheHole) {
    for (int b = 1; b < 256; ++b) {
        if (b == 0x98) continue;
        const std::string ansi(1, static_cast<char>(b));
        EXPECT_EQ(platform::Utf8ToAnsi(platform::AnsiToUtf8(ansi)), ansi) << b;
    }
    EXPECT_EQ(platform::AnsiToUtf8("\xC0\xFF\xB9"), "Ая№");
    EXPECT_EQ(platform::Utf8ToAnsi("Ω\xFF"), "??");
}

// Broken UTF-8 (never from Qt, but from names and bytes of any origin):
// each byte that does not begin a well-formed, shortest-form sequence
// becomes '?'. The ASCII after it is kept, and no overlong form turns into
// a '/', '.' or zero byte that a path could then act on.
TEST(CodePage1251, MalformedUtf8NeitherLosesNorInventsAscii) {
    const struct {
        const char* name;
        std::string utf8;
        std::string ansi;
    } cases[] = {
        {"cut-off sequence before ASCII (found by fuzzing)", "s\xC8\xF1:", "s??:"},
        {"4-byte lead with two bytes left",
         "\xF0"
         "ab",
         "?ab"},
        {"lead byte at the end", "x\xD0", "x?"},
        {"stray continuation byte", "\x80/", "?/"},
        {"overlong '/'", "\xC0\xAF", "??"},
        {"overlong zero byte", std::string("\xC0\x80", 2), "??"},
        {"overlong \"..\"", "\xC0\xAE\xC0\xAE", "????"},
        {"3-byte overlong '/'", "\xE0\x80\xAF", "???"},
        {"surrogate", "\xED\xA0\x80", "???"},
        {"above U+10FFFF", "\xF4\x90\x80\x80", "????"},
        {"well-formed, in 1251", "\xD0\x9F/", "\xCF/"},
        {"well-formed, outside 1251", "\xF0\x9F\x98\x80.", "?."},
    };
    for (const auto& c : cases) EXPECT_EQ(platform::Utf8ToAnsi(c.utf8), c.ansi) << c.name;
}

// Each upper-half byte against the code point Windows gives it in 1251,
// and a caption with the characters the catalogue's captions hold.
TEST(CodePage1251, ToUtf16AsWindowsReadsIt) {
    const struct {
        const char* name;
        std::string ansi;
        std::u16string utf16;
    } cases[] = {
        {"ASCII", "c:\\KORDALN\\r.rtf", u"c:\\KORDALN\\r.rtf"},
        {"capital and small A, Ya", "\xC0\xDF\xE0\xFF", u"\u0410\u042F\u0430\u044F"},
        {"Yo, yo", "\xA8\xB8", u"\u0401\u0451"},
        {"angle quotes", "\xAB\xBB", u"\u00AB\u00BB"},
        {"numero sign", "\xB9", u"\u2116"},
        {"en and em dash", "\x96\x97", u"\u2013\u2014"},
        {"no-break space, euro sign", "\xA0\x88", u"\u00A0\u20AC"},
        {"the one byte without a character", "\x98", u"\uFFFD"},
        {"a caption", "\xCF\xF0\xE5\xF2\xE5\xED\xE7\xE8\xFF \xAB\xB9 1\xBB \x96 \xF2\xE5\xF1\xF2.rtf",
         u"Претензия «№ 1» – тест.rtf"},
    };
    for (const auto& c : cases) EXPECT_TRUE(platform::AnsiToUtf16(c.ansi) == c.utf16) << c.name;
}

// The two conversions share one table: every byte goes to the same
// character both ways.
TEST(CodePage1251, Utf16AndUtf8AgreeOnEveryByte) {
    for (int b = 0x80; b < 0x100; ++b) {
        const std::string ansi(1, static_cast<char>(b));
        const std::u16string utf16 = platform::AnsiToUtf16(ansi);
        ASSERT_EQ(utf16.size(), 1u) << b;
        const std::string utf8 = platform::AnsiToUtf8(ansi);
        const auto c = platform::DecodeUtf8(utf8, 0, platform::Utf8Check::Strict);
        EXPECT_EQ(c.length, utf8.size()) << b;
        EXPECT_EQ(c.cp, utf16[0]) << b;
    }
}

// The bytes themselves, at each end of the table and across the lengths.
TEST(CodePage1251, WritesTheseBytes) {
    const struct {
        const char* ansi;
        const char* utf8;
    } kRows[] = {
        {"\x80", "\xD0\x82"},      // Ђ, the table's first slot
        {"\x88", "\xE2\x82\xAC"},  // €, three bytes
        {"\x98", "\xEF\xBF\xBD"},  // the hole
        {"\xA0", "\xC2\xA0"},      // no-break space, Latin-1
        {"\xB9", "\xE2\x84\x96"},  // №
        {"\xC0", "\xD0\x90"},      // А
        {"\xFF", "\xD1\x8F"},      // я, the last slot
        {"A\x7F", "A\x7F"},
    };
    for (const auto& row : kRows) EXPECT_EQ(platform::AnsiToUtf8(row.ansi), row.utf8) << row.ansi;
}

}  // namespace
