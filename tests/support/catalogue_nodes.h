#pragma once
// Finding the catalogue's nodes by what the user sees, so that a test says
// which node it means and keeps meaning it when the catalogue changes.

#include "platform/vcl/tree_nodes.h"

#include <string>

// The absolute index of the node with this caption (UTF-8); where several
// nodes share it, the occurrence-th of them in the tree's order, from 1.
// Throws std::invalid_argument when there is no such node.
int NodeWithCaption(const platform::TTreeNodes& nodes, const std::string& captionUtf8, int occurrence = 1);

// The absolute index of the node with the longest caption (the first, if
// several are as long).
int NodeWithLongestCaption(const platform::TTreeNodes& nodes);
