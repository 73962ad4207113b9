// A report-view list: columns with text, width and alignment, rows of sub-items, full-row
// selection and grid lines, a column sized to its contents (ui layer II).
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "ui/Window.h"

namespace ui {

enum class ColumnAlignment { Left, Centre, Right };

// LVSCW_AUTOSIZE: a column as wide as its widest item.
inline constexpr int kColumnAutoSize = -1;

class ListView : public Window {
 public:
  void SetFullRowSelect(bool on);
  void SetGridLines(bool on);
  int InsertColumn(int index, std::u16string_view heading, ColumnAlignment alignment, int width);
  int SetColumnWidth(int column, int width);  // width or kColumnAutoSize
  int GetColumnWidth(int column) const;
  int InsertItem(int row, std::u16string_view text);
  bool SetItemText(int row, int column, std::u16string_view text);
  std::u16string GetItemText(int row, int column) const;
  int GetItemCount() const;
  bool DeleteAllItems();
  int GetSelectionMark() const;

 private:
  std::vector<ColumnAlignment> alignments_;  // of each column, for the cells set later
};

}  // namespace ui
