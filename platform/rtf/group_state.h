#pragma once
// Everything RTF scopes to a group. The reader copies this on '{' and
// restores it on '}'; \plain resets `character`, \pard resets `paragraph`.
#include <cstdint>

#include "platform/rtf/formats.h"

namespace platform::rtf {

// Where the text of a group goes. Destinations never shown are not listed:
// the reader skips their bytes without tokenising them in full.
enum class Destination : std::uint8_t { Body, FontTable, FontAltName, ColorTable };

struct GroupState {
  Destination destination = Destination::Body;
  CharacterFormat character;
  ParagraphFormat paragraph;
  int codePage = 0;              // from the run's font (\f); 0 = the document's default
  std::int32_t unicodeSkip = 1;  // \uc: fallback characters after each \u
  std::int32_t pendingSkip = 0;  // fallback characters of the last \u still to skip
  TabKind nextTabKind = TabKind::Left;  // \tqr/\tqc/\tqdec apply to the next \tx
  std::int32_t fontNumber = -1;  // in the font table: the entry being defined
};

}  // namespace platform::rtf
