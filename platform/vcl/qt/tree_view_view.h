#pragma once
// A tree view on Qt: a TreeWidget over a TreeModel that reads the class's
// nodes.

#include "platform/vcl/qt/control_view.h"
#include "platform/vcl/widgetset/tree_view_view.h"

namespace platform::qt {

class ImageList;
class TreeModel;
class TreeWidget;

class TreeViewView : public WidgetView<ws::TreeViewView> {
public:
    TreeViewView(QWidget* parent, const TTreeNodes& nodes, ws::TreeViewEvents& events);

    void BeginItemsChange() override;
    void EndItemsChange() override;
    void SetExpanded(const TTreeNode* node, bool expanded) override;
    void SetSelected(const TTreeNode* node) override;
    void SetLook(const ws::TreeLook& look) override;
    // The tree's name heads its one column too.
    void SetAccessibleName(const std::string& name) override;

    TreeWidget* treeWidget() const;
    TreeModel* model() const { return model_; }

private:
    TreeModel* model_;  // child of the widget
    const ImageList* images_ = nullptr;
    bool hasSelection_ = false;
};

}  // namespace platform::qt
