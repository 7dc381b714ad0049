#pragma once
#include <string>

#include "platform/rtf/document.h"

namespace platform::rtf {

// One line per paragraph (its format and paragraph mark) and one per run
// (its resolved formatting and text), for debugging and tests.
std::string FormatDump(const Document& document);

}  // namespace platform::rtf
