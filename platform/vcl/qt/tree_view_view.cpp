#include "platform/vcl/qt/tree_view_view.h"

#include "platform/vcl/qt/pictures.h"
#include "platform/vcl/qt/tree_model.h"
#include "platform/vcl/qt/tree_widget.h"

#include <QItemSelectionModel>
#include <QPalette>
#include <QStyle>
#include <QStyleFactory>

namespace platform::qt {
namespace {

// The classic style draws what the tree asks for: dotted lines between the
// nodes and boxed expand buttons. It lives as long as the program.
QStyle* lineDrawingStyle() {
    static QStyle* style = QStyleFactory::create(QStringLiteral("Windows"));
    return style;
}

}  // namespace

TreeViewView::TreeViewView(QWidget* parent, const TTreeNodes& nodes, ws::TreeViewEvents& events)
    : WidgetView(new TreeWidget(parent)) {
    TreeWidget* widget = treeWidget();
    model_ = new TreeModel(
        nodes, [this] { return images_; }, widget);
    widget->setModel(model_);
    widget->setHasSelection([this] { return hasSelection_; });
    QObject::connect(widget->selectionModel(), &QItemSelectionModel::selectionChanged, widget, [this, e = &events] {
        const auto rows = treeWidget()->selectionModel()->selectedRows();
        TTreeNode* node = rows.isEmpty() ? nullptr : TreeModel::nodeAt(rows.first());
        if (node) hasSelection_ = true;
        e->SelectionChangedByView(node);
    });
    QObject::connect(widget, &QTreeView::expanded, widget, [this, e = &events](const QModelIndex& index) {
        e->ExpansionChangedByView(TreeModel::nodeAt(index), true);
    });
    QObject::connect(widget, &QTreeView::collapsed, widget, [this, e = &events](const QModelIndex& index) {
        e->ExpansionChangedByView(TreeModel::nodeAt(index), false);
    });
}

TreeWidget* TreeViewView::treeWidget() const { return static_cast<TreeWidget*>(widget()); }

void TreeViewView::BeginItemsChange() { model_->beginReset(); }

void TreeViewView::EndItemsChange() {
    model_->endReset();
    hasSelection_ = false;
}

void TreeViewView::SetExpanded(const TTreeNode* node, bool expanded) {
    const QModelIndex index = model_->indexOf(node);
    if (!index.isValid() || treeWidget()->isExpanded(index) == expanded) return;
    treeWidget()->setExpanded(index, expanded);
}

void TreeViewView::SetSelected(const TTreeNode* node) {
    TreeWidget* w = treeWidget();
    hasSelection_ = node != nullptr;
    if (node) {
        const QModelIndex index = model_->indexOf(node);
        w->selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        w->scrollTo(index);
    } else {
        w->selectionModel()->clear();
    }
}

void TreeViewView::SetAccessibleName(const std::string& name) {
    WidgetView::SetAccessibleName(name);
    model_->setHeading(ToQString(name));
}

void TreeViewView::SetLook(const ws::TreeLook& look) {
    TreeWidget* w = treeWidget();
    images_ = ImagesOf(look.images);
    w->setIndentation(look.indent);
    w->setRootIsDecorated(look.showRoot);
    w->setItemsExpandable(look.showButtons);
    if (look.showLines && lineDrawingStyle()) w->setStyle(lineDrawingStyle());
    w->setToolTipsForCutOffItems(look.toolTips);
    const int iconSide = images_ ? images_->Height() : 0;
    w->setIconSize(QSize(iconSide, iconSide));
    QPalette palette = w->palette();
    if (look.hideSelection) {
        // Without the focus a selected node looks like any other.
        palette.setColor(QPalette::Inactive, QPalette::Highlight, palette.color(QPalette::Inactive, QPalette::Base));
        palette.setColor(QPalette::Inactive, QPalette::HighlightedText,
                         palette.color(QPalette::Inactive, QPalette::Text));
    } else {
        palette.setColor(QPalette::Inactive, QPalette::Highlight, palette.color(QPalette::Active, QPalette::Highlight));
        palette.setColor(QPalette::Inactive, QPalette::HighlightedText,
                         palette.color(QPalette::Active, QPalette::HighlightedText));
    }
    w->setPalette(palette);
    w->captionsChanged();  // indentation and icon size count in the column's width
    w->viewport()->update();
}

}  // namespace platform::qt
