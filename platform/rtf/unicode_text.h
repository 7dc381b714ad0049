#pragma once
// The reader's shortcut through the commonest body text: \uN escapes, each
// with its fallback, and printable ASCII between them (text in a font of
// letters: a symbol font's bytes are its own).
// Text of Cyrillic documents is almost all of this, and reading it here
// costs a few instructions a byte instead of two tokens a letter.
#include <cstdint>
#include <string>

#include "rtf/tokenizer.h"

namespace platform::rtf {

// Reads on from the tokenizer's position, appending the text to `out` as
// UTF-8, and leaves the tokenizer after it. Stops before anything else, and
// before a \u it does not decode (a surrogate, a value out of range, one
// too near the end of the input), for the token path to read. Each \u's
// `fallbackCount` fallbacks are passed over as the token path does.
void ReadUnicodeText(Tokenizer& tokenizer, std::string& out, std::int32_t fallbackCount);

}  // namespace platform::rtf
