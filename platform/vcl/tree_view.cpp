#include "platform/vcl/tree_view.h"

#include "platform/vcl/application.h"
#include "platform/vcl/image_list.h"
#include "platform/vcl/widgetset/widgetset.h"

namespace platform {

TTreeView::TTreeView(TComponent* AOwner) : TWinControl(AOwner), items_(this) {
    SetTabStop(true);
    items_.OnBeginUpdate = [this] {
        if (!treeView()) return;
        ViewTelling telling{*this};
        treeView()->BeginItemsChange();
    };
    items_.OnEndUpdate = [this] {
        if (!treeView()) return;
        {
            ViewTelling telling{*this};
            treeView()->EndItemsChange();
        }
        pushAllExpansion();
        pushSelection();
    };
    items_.OnDeletion = [this](TTreeNode* node) {
        for (TTreeNode* p = selected_; p; p = p->Parent())
            if (p == node) {
                selected_ = nullptr;
                break;
            }
    };
}

void TTreeView::SetSelected(TTreeNode* node) {
    if (node == selected_) return;
    selectionChanged(node);
}

void TTreeView::selectionChanged(TTreeNode* node) {
    selected_ = node;
    pushSelection();
    if (autoExpand_ && node) node->Expand();
    if (OnChange) Application->Dispatch([this, node] { OnChange(this, node); });
}

void TTreeView::SelectionChangedByView(TTreeNode* node) noexcept {
    if (Telling() || node == selected_) return;
    if (!node) {
        // The user cannot clear a tree's selection (Ctrl+click in Qt would);
        // the selected node stays selected.
        pushSelection();
        return;
    }
    selectionChanged(node);
}

void TTreeView::ExpansionChangedByView(TTreeNode* node, bool expanded) noexcept {
    if (Telling() || !node) return;
    node->expanded_ = expanded;
    if (!expanded) selectionCollapsedInto(node);
}

void TTreeView::NodeExpansionChanged(TTreeNode* node) {
    pushExpansion(node);
    if (!node->Expanded()) selectionCollapsedInto(node);
}

// Collapsing a node that holds the selection moves the selection to it,
// however the node was collapsed.
void TTreeView::selectionCollapsedInto(TTreeNode* node) {
    for (TTreeNode* p = selected_ ? selected_->Parent() : nullptr; p; p = p->Parent())
        if (p == node) {
            selectionChanged(node);
            return;
        }
}

std::unique_ptr<ws::ControlView> TTreeView::CreateView(ws::ControlView* parentView) {
    return ws::TheWidgetset().CreateTreeViewView(parentView, items_, *this);
}

void TTreeView::ViewCreated() {
    pushLook();
    pushAllExpansion();
    pushSelection();
}

void TTreeView::pushLook() {
    ws::TreeViewView* view = treeView();
    if (!view) return;
    ws::TreeLook look = look_;
    look.images = images_ ? images_->Native() : nullptr;
    ViewTelling telling{*this};
    view->SetLook(look);
}

void TTreeView::pushExpansion(TTreeNode* node) {
    ws::TreeViewView* view = treeView();
    if (!view || !node || !node->HasChildren()) return;
    ViewTelling telling{*this};
    view->SetExpanded(node, node->Expanded());
}

void TTreeView::pushAllExpansion() {
    for (int i = 0; i < items_.Count(); ++i) pushExpansion(items_.Item(i));
}

void TTreeView::pushSelection() {
    ws::TreeViewView* view = treeView();
    if (!view) return;
    // Showing the selected node opens the nodes above it.
    for (TTreeNode* p = selected_ ? selected_->Parent() : nullptr; p; p = p->Parent()) {
        if (p->expanded_) continue;
        p->expanded_ = true;
        pushExpansion(p);
    }
    ViewTelling telling{*this};
    view->SetSelected(selected_);
}

}  // namespace platform
