/*
 * Presents a QTreeWidget through integer handles instead of item pointers. InsertItem stores each
 * handle twice: in items_, which Find uses to go from handle to item, and in the item's own data,
 * which HandleOf reads to go back. Navigation finds the item, asks Qt for its neighbour and turns
 * that into a handle. kTreeRoot stands for the invisible root as an argument and for "no item" as
 * a result.
 */
#include "ui/TreeView.h"

#include <QHeaderView>
#include <QTreeWidget>

#include "ControlWidgets.h"
#include "DialogText.h"

namespace ui {
namespace {

constexpr int kHandleRole = Qt::UserRole + 1;

// Gives null when no widget is attached or it is not a QTreeWidget, so callers test the result
// first.
QTreeWidget* Tree(const Window& window) { return qobject_cast<QTreeWidget*>(window.Widget()); }

}  // namespace

QWidget* MakeTreeView(QWidget& parent) {
  auto* tree = new QTreeWidget(&parent);
  tree->setColumnCount(1);
  tree->header()->hide();
  tree->setSelectionMode(QAbstractItemView::SingleSelection);
  tree->setEditTriggers(QAbstractItemView::NoEditTriggers);
  return tree;
}

QTreeWidgetItem* TreeView::Find(TreeItem item) const {
  auto found = items_.find(item);
  return found == items_.end() ? nullptr : found->second;
}

TreeItem TreeView::HandleOf(const QTreeWidgetItem* item) const {
  return item == nullptr ? kTreeRoot : item->data(0, kHandleRole).value<qlonglong>();
}

TreeItem TreeView::InsertItem(std::u16string_view text, TreeItem parent) {
  QTreeWidget* tree = Tree(*this);
  if (tree == nullptr) return kTreeRoot;
  QTreeWidgetItem* above = nullptr;
  // An unknown parent is refused before anything is created, so the tree and items_ stay in step.
  if (parent != kTreeRoot && (above = Find(parent)) == nullptr) return kTreeRoot;
  auto* item = above != nullptr ? new QTreeWidgetItem(above) : new QTreeWidgetItem(tree);
  const TreeItem handle = next_++;
  item->setText(0, ToQString(text));
  item->setData(0, kHandleRole, static_cast<qlonglong>(handle));
  items_.emplace(handle, item);
  return handle;
}

bool TreeView::DeleteAllItems() {
  QTreeWidget* tree = Tree(*this);
  if (tree == nullptr) return false;
  tree->clear();
  // clear() has deleted the items, so the pointers left in the map must go too. next_ is not
  // reset, so an old handle does not come to name a newer item.
  items_.clear();
  return true;
}

// Counts items at every depth, including those under collapsed parents.
int TreeView::GetCount() const { return static_cast<int>(items_.size()); }

std::u16string TreeView::GetItemText(TreeItem item) const {
  const QTreeWidgetItem* found = Find(item);
  return found == nullptr ? std::u16string() : FromQString(found->text(0));
}

bool TreeView::SetItemText(TreeItem item, std::u16string_view text) {
  QTreeWidgetItem* found = Find(item);
  if (found == nullptr) return false;
  found->setText(0, ToQString(text));
  return true;
}

TreeItem TreeView::GetChildItem(TreeItem item) const {
  if (item == kTreeRoot) {
    const QTreeWidget* tree = Tree(*this);
    return tree == nullptr || tree->topLevelItemCount() == 0 ? kTreeRoot : HandleOf(tree->topLevelItem(0));
  }
  const QTreeWidgetItem* found = Find(item);
  return found == nullptr || found->childCount() == 0 ? kTreeRoot : HandleOf(found->child(0));
}

TreeItem TreeView::GetNextSiblingItem(TreeItem item) const {
  QTreeWidgetItem* found = Find(item);
  const QTreeWidget* tree = Tree(*this);
  if (found == nullptr || tree == nullptr) return kTreeRoot;
  // Top-level items have no parent item, so their position comes from the tree itself. In both
  // cases the last item has no successor: with three children, index 2 gives next = 3, which is
  // not below 3.
  if (const QTreeWidgetItem* parent = found->parent()) {
    const int next = parent->indexOfChild(found) + 1;
    return next < parent->childCount() ? HandleOf(parent->child(next)) : kTreeRoot;
  }
  const int next = tree->indexOfTopLevelItem(found) + 1;
  return next < tree->topLevelItemCount() ? HandleOf(tree->topLevelItem(next)) : kTreeRoot;
}

TreeItem TreeView::GetParentItem(TreeItem item) const {
  const QTreeWidgetItem* found = Find(item);
  // A top-level item has a null parent, which HandleOf turns into kTreeRoot.
  return found == nullptr ? kTreeRoot : HandleOf(found->parent());
}

bool TreeView::Expand(TreeItem item, bool expand) {
  QTreeWidgetItem* found = Find(item);
  if (found == nullptr) return false;
  found->setExpanded(expand);
  return true;
}

bool TreeView::IsExpanded(TreeItem item) const {
  const QTreeWidgetItem* found = Find(item);
  return found != nullptr && found->isExpanded();
}

bool TreeView::SelectItem(TreeItem item) {
  QTreeWidget* tree = Tree(*this);
  if (tree == nullptr) return false;
  if (item == kTreeRoot) {
    tree->clearSelection();
    // The current item is separate from the selection in Qt, so both are cleared.
    tree->setCurrentItem(nullptr);
    return true;
  }
  QTreeWidgetItem* found = Find(item);
  if (found == nullptr) return false;
  // In single-selection mode, making an item current also selects it, which is what
  // GetSelectedItem reads.
  tree->setCurrentItem(found);
  return true;
}

TreeItem TreeView::GetSelectedItem() const {
  const QTreeWidget* tree = Tree(*this);
  if (tree == nullptr) return kTreeRoot;
  const QList<QTreeWidgetItem*> selected = tree->selectedItems();
  return selected.isEmpty() ? kTreeRoot : HandleOf(selected.front());
}

}  // namespace ui
