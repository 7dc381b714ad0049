#include "catalogue_nodes.h"

#include "platform/core/ansi_string.h"

#include <stdexcept>

int NodeWithCaption(const platform::TTreeNodes& nodes, const std::string& captionUtf8, int occurrence) {
    const platform::AnsiString caption = platform::Utf8ToAnsi(captionUtf8);
    int seen = 0;
    for (int i = 0; i < nodes.Count(); ++i)
        if (nodes.Item(i)->Text == caption && ++seen == occurrence) return i;
    throw std::invalid_argument("the catalogue has " + std::to_string(seen) + " nodes captioned \"" + captionUtf8 +
                                "\", not " + std::to_string(occurrence));
}

int NodeWithLongestCaption(const platform::TTreeNodes& nodes) {
    int longest = 0;
    for (int i = 1; i < nodes.Count(); ++i)
        if (nodes.Item(i)->Text.size() > nodes.Item(longest)->Text.size()) longest = i;
    return longest;
}
