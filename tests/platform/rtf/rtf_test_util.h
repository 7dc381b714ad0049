#pragma once
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <string_view>

#include "platform/rtf/document.h"

namespace platform::rtf::test {

// The visible text of an RTF snippet, as rtfdump prints it.
std::string TextOf(std::string_view rtf);

// Whether the reader makes the same document of `rtf` with its shortcut
// through Unicode text and on the token path alone; if not, where they part.
testing::AssertionResult BothUnicodePathsAgree(std::string_view rtf);

// One row of a table of snippets and the exact text each must read as.
struct TextCase {
    const char* name;
    std::string rtf;
    std::string text;
};

inline void PrintTo(const TextCase& c, std::ostream* os) { *os << c.name; }

// Rows of TextCase: each must read as its exact text, and alike on both
// Unicode paths (the tests are in reader_text_test.cpp; any file may add a
// table with INSTANTIATE_TEST_SUITE_P(Name, ReaderText, ..., RowName)).
class ReaderText : public testing::TestWithParam<TextCase> {};

inline std::string RowName(const testing::TestParamInfo<TextCase>& info) { return info.param.name; }

}  // namespace platform::rtf::test
