#pragma once
#include <ostream>
#include <string>
#include <string_view>

#include "platform/rtf/document.h"

namespace platform::rtf::test {

// The visible text of an RTF snippet, as rtfdump prints it.
std::string TextOf(std::string_view rtf);

// One row of a table of snippets and the exact text each must read as.
struct TextCase {
  const char* name;
  std::string rtf;
  std::string text;
};

inline void PrintTo(const TextCase& c, std::ostream* os) { *os << c.name; }

}  // namespace platform::rtf::test
