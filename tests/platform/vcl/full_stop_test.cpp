#include "platform/vcl/full_stop.h"

#include <gtest/gtest.h>

namespace {

struct Row {
    const char* message;
    const char* shown;
};

// The last character's code decides: above 46 ('.') gains a full stop.
const Row kRows[] = {
    {"", ""},
    {"Stream write error", "Stream write error."},
    {"Cannot open file /home/u/KORDALN/r.rtf", "Cannot open file /home/u/KORDALN/r.rtf."},
    {"Resource DOC_7 not found", "Resource DOC_7 not found."},
    {"Failed to Load Stream.", "Failed to Load Stream."},
    {"ends in a parenthesis (see above)", "ends in a parenthesis (see above)"},
    {"ends in a digit 7", "ends in a digit 7."},
    {"ends in a slash /", "ends in a slash /."},   // '/' is 47
    {"ends in a hyphen -", "ends in a hyphen -"},  // '-' is 45
    {"ends in a comma,", "ends in a comma,"},      // ',' is 44
    {"ends in a space ", "ends in a space "},
    {"question?", "question?."},  // '?' is 63
    {"Не удаётся открыть файл", "Не удаётся открыть файл."},
    {"путь /home/u/KORDALN/Арбитраж", "путь /home/u/KORDALN/Арбитраж."},
    {"кавычки «Претензия»", "кавычки «Претензия»."},
    {"три точки…", "три точки…."},  // U+2026: one character above 46
    {".", "."},
    {"x", "x."},
};

TEST(FullStop, AppliesTheRuleToTheLastCharacter) {
    for (const Row& row : kRows) EXPECT_EQ(platform::WithFullStop(row.message), row.shown) << row.message;
}

TEST(FullStop, ABrokenUtf8EndingCountsAsACharacterAboveTheFullStop) {
    EXPECT_EQ(platform::WithFullStop("abc\xD0"), "abc\xD0.");
    EXPECT_EQ(platform::WithFullStop("\x80"), "\x80.");
    // F8 begins no sequence, so the bytes after it are no character either.
    EXPECT_EQ(platform::WithFullStop("a\xF8\x80\x80\xAE"), "a\xF8\x80\x80\xAE.");
}

}  // namespace
