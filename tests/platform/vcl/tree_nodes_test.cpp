#include "tree_fixture.h"

#include "platform/core/exception.h"
#include "platform/vcl/tree_nodes.h"

#include <gtest/gtest.h>

using namespace platform;

namespace {

TEST(TreeNodes, ReadDataKeepsStoredOrderAndValues) {
    ItemRecord odd = Node("x");
    odd.imageIndex = 3;
    odd.selectedIndex = 4;
    odd.stateIndex = 5;
    odd.overlayIndex = 6;
    odd.data = 7;
    TTreeNodes nodes;
    nodes.ReadData(WriteItemBlock({Node("A", {odd})}));
    ASSERT_EQ(nodes.Count(), 2);
    const TTreeNode* x = nodes.Item(1);
    EXPECT_EQ(x->Text, "x");
    EXPECT_EQ(x->ImageIndex, 3);
    EXPECT_EQ(x->SelectedIndex, 4);
    EXPECT_EQ(x->StateIndex, 5);
    EXPECT_EQ(x->OverlayIndex, 6);
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(x->Data), 7u);
}

TEST(TreeNodes, AbsoluteIndexIsThePreOrderPosition) {
    TTreeNodes nodes;
    nodes.ReadData(SmallCatalogue());
    const char* preOrder[] = {"A", "a1", "a2", "B", "b1", "C", "c1", "c2", "c3"};
    const int levels[] = {0, 1, 1, 0, 1, 0, 1, 1, 1};
    ASSERT_EQ(nodes.Count(), 9);
    EXPECT_EQ(nodes.RootCount(), 3);
    for (int i = 0; i < 9; ++i) {
        const TTreeNode* node = nodes.Item(i);
        ASSERT_NE(node, nullptr) << i;
        EXPECT_EQ(node->Text, preOrder[i]) << i;
        EXPECT_EQ(node->AbsoluteIndex(), i);
        EXPECT_EQ(node->Level(), levels[i]) << i;
    }
    EXPECT_EQ(nodes.Item(-1), nullptr);
    EXPECT_EQ(nodes.Item(9), nullptr);
    EXPECT_EQ(nodes.Item(4)->Parent(), nodes.Item(3));
    EXPECT_EQ(nodes.Item(5)->Count(), 3);
    EXPECT_EQ(nodes.Item(7)->Index(), 1);
}

TEST(TreeNodes, ADamagedBlockChangesNothing) {
    TTreeNodes nodes;
    nodes.ReadData(SmallCatalogue());
    std::string damaged = SmallCatalogue();
    damaged.pop_back();
    EXPECT_THROW(nodes.ReadData(damaged), EReadError);
    EXPECT_EQ(nodes.Count(), 9);
}

}  // namespace
