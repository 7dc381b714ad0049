#include "platform/rtf/font_table.h"

#include <algorithm>

namespace platform::rtf {

FontEntry& FontTable::define(std::int32_t number) {
  for (auto& entry : entries_)
    if (entry.number == number) {
      entry = FontEntry{};
      entry.number = number;
      return entry;
    }
  entries_.push_back(FontEntry{});
  entries_.back().number = number;
  return entries_.back();
}

const FontEntry* FontTable::find(std::int32_t number) const {
  auto it = std::find_if(entries_.begin(), entries_.end(), [number](const FontEntry& e) { return e.number == number; });
  return it == entries_.end() ? nullptr : &*it;
}

FontEntry* FontTable::find(std::int32_t number) {
  return const_cast<FontEntry*>(static_cast<const FontTable&>(*this).find(number));
}

}  // namespace platform::rtf
