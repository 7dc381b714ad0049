// The tree's selection: none at start although the tree has the focus,
// the first arrow key selects the first node, and OnChange follows the
// selected node whatever moved it.

#include "shown_form.h"
#include "tree_fixture.h"

#include "platform/vcl/application.h"
#include "platform/vcl/form.h"
#include "platform/vcl/testing/form_driver.h"
#include "platform/vcl/tree_view.h"

#include <gtest/gtest.h>

using namespace platform;

namespace {

class TreeForm : public TForm {
public:
    explicit TreeForm(TComponent* owner) : TForm(owner) {
        SetClientWidth(300);
        SetClientHeight(300);
        Tree = new TTreeView(this);
        Tree->SetParent(this);
        Tree->SetAlign(TAlign::alClient);
        Tree->Items()->ReadData(SmallCatalogue());
        Tree->OnChange = [this](TObject*, TTreeNode* node) { changes.push_back(node ? node->AbsoluteIndex() : -1); };
    }
    TTreeView* Tree;
    std::vector<int> changes;
};

class TreeSelection : public ShownForm<TreeForm> {
protected:
    TTreeView* tree() const { return form_->Tree; }
};

TEST_F(TreeSelection, FocusWithoutSelectionUntilTheFirstArrowKey) {
    EXPECT_TRUE(tree()->Focused());
    EXPECT_EQ(tree()->Selected(), nullptr);
    EXPECT_FALSE(driver::TreeHasCurrentItem(tree()));
    EXPECT_TRUE(form_->changes.empty());

    driver::PressKey(driver::Key::Down);
    ASSERT_NE(tree()->Selected(), nullptr);
    EXPECT_EQ(tree()->Selected()->AbsoluteIndex(), 0);
    EXPECT_EQ(form_->changes, std::vector<int>{0});
}

TEST_F(TreeSelection, AnyFirstMoveKeySelectsTheFirstNode) {
    for (driver::Key key : {driver::Key::Up, driver::Key::Right, driver::Key::Left}) {
        Application->DestroyComponents();
        SetUp();
        driver::PressKey(key);
        ASSERT_NE(tree()->Selected(), nullptr);
        EXPECT_EQ(tree()->Selected()->AbsoluteIndex(), 0);
    }
}

TEST_F(TreeSelection, OnChangeFollowsKeyboardMouseAndCode) {
    driver::PressKey(driver::Key::Down);            // A
    driver::PressKey(driver::Key::Right);           // expands A, selection stays
    driver::PressKey(driver::Key::Down);            // a1
    driver::PressKey(driver::Key::Down);            // a2
    driver::PressKey(driver::Key::Down);            // B
    driver::ClickNode(tree(), 1);                   // a1 by the mouse
    driver::ClickNode(tree(), 1);                   // the same node again: no change
    tree()->SetSelected(tree()->Items()->Item(8));  // by code, inside collapsed C
    EXPECT_EQ(form_->changes, (std::vector<int>{0, 1, 2, 3, 1, 8}));
    EXPECT_TRUE(tree()->Items()->Item(5)->Expanded());  // shown, so C was opened
    EXPECT_TRUE(tree()->Items()->Item(8)->Selected());
}

TEST_F(TreeSelection, CollapsingAroundTheSelectedNodeSelectsTheCollapsedNode) {
    tree()->SetSelected(tree()->Items()->Item(7));
    form_->changes.clear();
    tree()->Items()->Item(5)->Collapse();
    EXPECT_EQ(tree()->Selected(), tree()->Items()->Item(5));
    EXPECT_EQ(form_->changes, std::vector<int>{5});
}

}  // namespace
