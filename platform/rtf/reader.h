#pragma once
// Reads RTF into a Document. Accepts any bytes: malformed input gives
// whatever text could be recovered, never an exception or a crash, in time
// linear in the input and memory bounded by it. Whether the bytes are RTF at
// all (a "{\rtf" header) is the caller's decision.
#include <string_view>

#include "platform/rtf/document.h"

namespace platform::rtf {

// Groups nested deeper than this are counted but not given their own state.
inline constexpr int kMaxGroupDepth = 512;

Document ReadRtf(std::string_view bytes);

}  // namespace platform::rtf
