// A tree view: items of text in levels under one invisible root, expandable, one selected.
// Items are reached by handles the view gives out; a handle of an item that was deleted is
// refused, never followed.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "ui/Window.h"

class QTreeWidgetItem;

namespace ui {

// An item of a tree view; kTreeRoot (0) stands for the invisible root (and for "no item").
using TreeItem = intptr_t;
inline constexpr TreeItem kTreeRoot = 0;

class TreeView : public Window {
 public:
  // Appends an item as the last child of `parent`; its handle, or kTreeRoot when the parent is
  // not an item of this view.
  TreeItem InsertItem(std::u16string_view text, TreeItem parent = kTreeRoot);
  bool DeleteAllItems();
  int GetCount() const;  // every item, at every level
  std::u16string GetItemText(TreeItem item) const;
  bool SetItemText(TreeItem item, std::u16string_view text);
  // The first child (of the root: the first top-level item), the next sibling, the parent;
  // kTreeRoot when there is none.
  TreeItem GetChildItem(TreeItem item) const;
  TreeItem GetNextSiblingItem(TreeItem item) const;
  TreeItem GetParentItem(TreeItem item) const;
  bool Expand(TreeItem item, bool expand = true);
  bool IsExpanded(TreeItem item) const;
  bool SelectItem(TreeItem item);
  TreeItem GetSelectedItem() const;

 private:
  QTreeWidgetItem* Find(TreeItem item) const;
  TreeItem HandleOf(const QTreeWidgetItem* item) const;

  std::map<TreeItem, QTreeWidgetItem*> items_;
  TreeItem next_ = 1;
};

}  // namespace ui
