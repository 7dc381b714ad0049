#pragma once
// What a field's instruction (\fldinst) asks for, where a reader of one
// document can work it out: PAGE, in a viewer without pages, is page 1;
// SYMBOL is one character of a font. Every other field shows the result the
// writer stored, dates included.
#include <cstdint>
#include <string>
#include <string_view>

#include "rtf/number_format.h"

namespace platform::rtf {

struct FieldInstruction {
  enum class Kind : std::uint8_t { Other, Page, Symbol };
  Kind kind = Kind::Other;
  NumberFormat format = NumberFormat::Decimal;  // PAGE's \* switch
  std::uint32_t code = 0;                       // SYMBOL's character code
  bool unicode = false;                         // SYMBOL's \u: the code is Unicode
  std::string fontName;                         // SYMBOL's \f
};

FieldInstruction ParseFieldInstruction(std::string_view instruction);

}  // namespace platform::rtf
