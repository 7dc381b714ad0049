#pragma once
// The part of iconv that the reader uses (to UTF-8 from the Windows code
// pages that RTF names), for the Windows build, where the C library has
// none: the same calls and error codes over the system's own code-page
// tables (MultiByteToWideChar).

#include <cstddef>

using iconv_t = void*;

// Only "UTF-8" as the target; the source is a name that the reader's
// IconvNameForCodePage gives, or "CP<number>". (iconv_t)-1 when the
// system has no such code page.
iconv_t iconv_open(const char* toCode, const char* fromCode);
int iconv_close(iconv_t cd);

// Converts whole characters while input and room last. (size_t)-1 with
// errno EILSEQ at a byte sequence the code page does not map, EINVAL at a
// character cut off at the end of the input, E2BIG when the output is full;
// the input stops before that character in each case. With null input it
// resets the state (there is none to keep) and returns 0.
std::size_t iconv(iconv_t cd, char** in, std::size_t* inLeft, char** out, std::size_t* outLeft);
