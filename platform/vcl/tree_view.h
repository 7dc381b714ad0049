#pragma once
// A tree view over our own nodes. The selected node is the tree view's
// state, not its widget's: the widget's current item (which a toolkit may
// move to the first item when the tree gains the focus) is not a
// selection. OnChange runs each time the selected node changes, whatever
// changed it: mouse, keyboard, or code.

#include "platform/vcl/control.h"
#include "platform/vcl/store_if_changed.h"
#include "platform/vcl/tree_nodes.h"
#include "platform/vcl/widgetset/tree_view_view.h"

namespace platform {

class TImageList;

enum class TSortType { stNone };

class TTreeView : public TWinControl, private ws::TreeViewEvents {
public:
    explicit TTreeView(TComponent* AOwner);

    TTreeNodes* Items() { return &items_; }

    TTreeNode* Selected() const { return selected_; }
    void SetSelected(TTreeNode* node);

    TImageList* Images() const { return images_; }
    void SetImages(TImageList* images) {
        if (StoreIfChanged(images_, images)) pushLook();
    }
    int Indent() const { return look_.indent; }
    void SetIndent(int indent) {
        if (StoreIfChanged(look_.indent, indent)) pushLook();
    }
    // Captions cannot be edited.
    bool ReadOnly() const { return look_.readOnly; }
    void SetReadOnly(bool on) {
        if (StoreIfChanged(look_.readOnly, on)) pushLook();
    }
    bool ShowLines() const { return look_.showLines; }
    void SetShowLines(bool on) {
        if (StoreIfChanged(look_.showLines, on)) pushLook();
    }
    bool ShowButtons() const { return look_.showButtons; }
    void SetShowButtons(bool on) {
        if (StoreIfChanged(look_.showButtons, on)) pushLook();
    }
    bool ShowRoot() const { return look_.showRoot; }
    void SetShowRoot(bool on) {
        if (StoreIfChanged(look_.showRoot, on)) pushLook();
    }
    // The selection's highlight is hidden while the tree lacks the focus.
    bool HideSelection() const { return look_.hideSelection; }
    void SetHideSelection(bool on) {
        if (StoreIfChanged(look_.hideSelection, on)) pushLook();
    }
    // A node cut off by the tree's width shows its whole caption as a tip.
    bool ToolTips() const { return look_.toolTips; }
    void SetToolTips(bool on) {
        if (StoreIfChanged(look_.toolTips, on)) pushLook();
    }
    // Selecting a node expands it.
    bool AutoExpand() const { return autoExpand_; }
    void SetAutoExpand(bool on) { autoExpand_ = on; }
    TSortType SortType() const { return sortType_; }
    void SetSortType(TSortType type) { sortType_ = type; }

    TTVChangedEvent OnChange;

    // Platform side: a node's Expanded was set (TTreeNode::SetExpanded).
    void NodeExpansionChanged(TTreeNode* node);

protected:
    std::unique_ptr<ws::ControlView> CreateView(ws::ControlView* parentView) override;
    void ViewCreated() override;

private:
    void SelectionChangedByView(TTreeNode* node) noexcept override;
    void ExpansionChangedByView(TTreeNode* node, bool expanded) noexcept override;
    ws::TreeViewView* treeView() const { return ViewAs<ws::TreeViewView>(); }
    void selectionChanged(TTreeNode* node);
    void selectionCollapsedInto(TTreeNode* node);
    void pushSelection();
    void pushLook();
    void pushExpansion(TTreeNode* node);
    void pushAllExpansion();

    TTreeNodes items_;
    TTreeNode* selected_ = nullptr;
    TImageList* images_ = nullptr;
    // What the view shows, but its images: those are images_'s native list,
    // asked for only when pushed (asking makes it).
    ws::TreeLook look_;
    bool autoExpand_ = false;
    TSortType sortType_ = TSortType::stNone;
};

}  // namespace platform
