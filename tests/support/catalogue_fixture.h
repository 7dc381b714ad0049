#pragma once
// The shipped catalogue, read into a node model as the tree view holds it.

#include "platform/sys/resources.h"
#include "platform/vcl/tree_nodes.h"

inline const platform::TTreeNodes& ShippedCatalogue() {
    static platform::TTreeNodes* nodes = [] {
        auto* n = new platform::TTreeNodes;
        n->ReadData(platform::ResourceData("kordalen/TreeView1.Items.Data"));
        return n;
    }();
    return *nodes;
}
