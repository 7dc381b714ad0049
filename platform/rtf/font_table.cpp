#include "platform/rtf/font_table.h"

namespace platform::rtf {

FontEntry& FontTable::define(std::int32_t number) {
  const auto [at, added] = index_.try_emplace(number, entries_.size());
  if (added) entries_.emplace_back();
  FontEntry& entry = entries_[at->second];
  entry = FontEntry{};
  entry.number = number;
  return entry;
}

const FontEntry* FontTable::find(std::int32_t number) const {
  const auto at = index_.find(number);
  return at == index_.end() ? nullptr : &entries_[at->second];
}

FontEntry* FontTable::find(std::int32_t number) {
  return const_cast<FontEntry*>(static_cast<const FontTable&>(*this).find(number));
}

}  // namespace platform::rtf
