#pragma once
// A small two-level catalogue as a stored item block:
//   0 A: 1 a1, 2 a2 | 3 B: 4 b1 | 5 C: 6 c1, 7 c2, 8 c3

#include "platform/text/item_stream.h"

#include <string>
#include <vector>

inline platform::ItemRecord Node(const char* text, std::vector<platform::ItemRecord> children = {}) {
    platform::ItemRecord r;
    r.text = text;
    r.children = std::move(children);
    return r;
}

inline std::string SmallCatalogue() {
    return platform::WriteItemBlock({Node("A", {Node("a1"), Node("a2")}), Node("B", {Node("b1")}),
                                     Node("C", {Node("c1"), Node("c2"), Node("c3")})});
}
