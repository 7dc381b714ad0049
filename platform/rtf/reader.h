#pragma once
// Reads RTF into a Document. Accepts any bytes: malformed input gives
// whatever text could be recovered, never an exception or a crash, in time
// linear in the input and memory bounded by it. Whether the bytes are RTF at
// all (a "{\rtf" header) is the caller's decision.
#include <string_view>

#include "rtf/document.h"

namespace platform::rtf {

// Groups nested deeper than this are counted but not given their own state.
inline constexpr int kMaxGroupDepth = 512;

// How body text of \uN escapes is read. The shortcut takes runs of them
// straight from the bytes; the token path takes each escape as a token.
// Both give the same document: the token path is there for the tests that
// show it.
enum class UnicodeTextPath { Shortcut, Tokens };

Document ReadRtf(std::string_view bytes, UnicodeTextPath unicodeText = UnicodeTextPath::Shortcut);

}  // namespace platform::rtf
