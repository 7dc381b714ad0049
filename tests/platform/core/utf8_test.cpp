// The one UTF-8 codec: what each check takes as a character, and the bytes
// it writes. Every caller's handling of bad input is a row here.

#include "platform/core/utf8.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace {

using platform::DecodeUtf8;
using platform::Utf8Check;

constexpr char32_t kBad = 0xFFFD;

TEST(Utf8, DecodesTheFirstCharacter) {
    const struct {
        const char* name;
        std::string_view bytes;
        char32_t strict;
        std::size_t strictLength;
        char32_t form;
        std::size_t formLength;
    } kRows[] = {
        {"ascii", "a\x80", U'a', 1, U'a', 1},
        {"nul", std::string_view("\0x", 2), 0, 1, 0, 1},
        {"two bytes", "\xD0\x90", U'А', 2, U'А', 2},
        {"three bytes", "\xE2\x84\x96", U'№', 3, U'№', 3},
        {"four bytes", "\xF0\x9F\x98\x80", 0x1F600, 4, 0x1F600, 4},
        {"last scalar", "\xF4\x8F\xBF\xBF", 0x10FFFF, 4, 0x10FFFF, 4},
        {"well-formed U+FFFD", "\xEF\xBF\xBD", kBad, 3, kBad, 3},
        {"overlong slash, two bytes", "\xC0\xAF", kBad, 1, U'/', 2},
        {"overlong full stop, three bytes", "\xE0\x80\xAE", kBad, 1, U'.', 3},
        {"overlong, four bytes", "\xF0\x8F\xBF\xBF", kBad, 1, 0xFFFF, 4},
        {"shortest after the overlong range", "\xC2\x80", 0x80, 2, 0x80, 2},
        {"high surrogate", "\xED\xA0\x80", kBad, 1, 0xD800, 3},
        {"low surrogate", "\xED\xBF\xBF", kBad, 1, 0xDFFF, 3},
        {"just below the surrogates", "\xED\x9F\xBF", 0xD7FF, 3, 0xD7FF, 3},
        {"above U+10FFFF", "\xF4\x90\x80\x80", kBad, 1, 0x110000, 4},
        {"lead F7, the largest form", "\xF7\xBF\xBF\xBF", kBad, 1, 0x1FFFFF, 4},
        {"five-byte lead", "\xF8\x88\x80\x80\x80", kBad, 1, kBad, 1},
        {"FF", "\xFF", kBad, 1, kBad, 1},
        {"lone continuation", "\x80", kBad, 1, kBad, 1},
        {"truncated at the end", "\xE2\x84", kBad, 1, kBad, 1},
        {"cut by ASCII", "\xE2\x84x", kBad, 1, kBad, 1},
        {"cut by a new lead", "\xD0\xD0\x90", kBad, 1, kBad, 1},
    };
    for (const auto& row : kRows) {
        const auto strict = DecodeUtf8(row.bytes, 0, Utf8Check::Strict);
        EXPECT_EQ(strict.cp, row.strict) << row.name;
        EXPECT_EQ(strict.length, row.strictLength) << row.name;
        const auto form = DecodeUtf8(row.bytes, 0, Utf8Check::Form);
        EXPECT_EQ(form.cp, row.form) << row.name;
        EXPECT_EQ(form.length, row.formLength) << row.name;
    }
}

// A bad byte costs only itself: the text after it is read from the next byte.
TEST(Utf8, ReadsOnAfterABadByte) {
    const std::string_view text = "\xE2\x84x\xD0\x90";
    std::u32string read;
    for (std::size_t i = 0; i < text.size();) {
        const auto c = DecodeUtf8(text, i, Utf8Check::Strict);
        read += c.cp;
        i += c.length;
    }
    EXPECT_EQ(read, std::u32string({kBad, kBad, U'x', U'А'}));
}

TEST(Utf8, WritesTheseBytes) {
    const struct {
        char32_t cp;
        std::string_view bytes;
    } kRows[] = {
        {0, std::string_view("\0", 1)},
        {0x7F, "\x7F"},
        {0x80, "\xC2\x80"},
        {U'я', "\xD1\x8F"},
        {0x7FF, "\xDF\xBF"},
        {0x800, "\xE0\xA0\x80"},
        {0xD800, "\xED\xA0\x80"},  // lone surrogates are written as they are
        {0xFFFF, "\xEF\xBF\xBF"},
        {0x10000, "\xF0\x90\x80\x80"},
        {0x10FFFF, "\xF4\x8F\xBF\xBF"},
    };
    for (const auto& row : kRows) {
        char out[4];
        const std::size_t n = platform::EncodeUtf8(row.cp, out);
        EXPECT_EQ(std::string_view(out, n), row.bytes) << std::hex << static_cast<unsigned>(row.cp);
    }
}

}  // namespace
