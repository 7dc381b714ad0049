#pragma once
// The fallback of a \uN: the characters after it that a reader without
// Unicode shows instead, as many as the group's \uc says. Both ways the
// reader takes a \u (token by token, and the run of Unicode text read
// straight from the bytes) pass over them here, so they agree on what a
// fallback is.
#include <cstdint>

#include "rtf/tokenizer.h"

namespace platform::rtf {

// Passes over up to `count` fallback characters from the tokenizer's
// position. Each text byte, \'hh, control word, control symbol or \bin's
// data is one; line ends, which RTF ignores, are none. A brace ends the
// fallback early, as a group boundary does in word processors, and is left
// for the caller to read.
void SkipFallback(Tokenizer& tokenizer, std::int32_t count);

}  // namespace platform::rtf
