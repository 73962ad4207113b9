/*
 * Runs a QTableWidget as a read-only report list with columns, rows and cell texts. The methods
 * fetch the table through Table and return a failure or empty result, or do nothing, when the
 * window has none. Columns must come before rows, because InsertItem refuses a table without
 * columns. InsertColumn records each alignment in alignments_, which SetItemText reads for every
 * cell it fills.
 */
#include "ui/ListView.h"

#include <QHeaderView>
#include <QTableWidget>

#include <algorithm>

#include "ControlWidgets.h"
#include "DialogText.h"

namespace ui {
namespace {

QTableWidget* Table(const Window& window) { return qobject_cast<QTableWidget*>(window.Widget()); }

Qt::Alignment AlignmentOf(ColumnAlignment alignment) {
  switch (alignment) {
    case ColumnAlignment::Centre: return Qt::AlignHCenter | Qt::AlignVCenter;
    case ColumnAlignment::Right: return Qt::AlignRight | Qt::AlignVCenter;
    case ColumnAlignment::Left: break;
  }
  return Qt::AlignLeft | Qt::AlignVCenter;
}

}  // namespace

QWidget* MakeReportList(QWidget& parent) {
  auto* table = new QTableWidget(&parent);
  table->setColumnCount(0);
  table->verticalHeader()->hide();
  table->horizontalHeader()->setStretchLastSection(false);
  table->horizontalHeader()->setHighlightSections(false);
  // Column widths measure every row, as the platform's list does.
  table->horizontalHeader()->setResizeContentsPrecision(-1);
  table->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table->setSelectionMode(QAbstractItemView::SingleSelection);
  table->setSelectionBehavior(QAbstractItemView::SelectItems);
  table->setShowGrid(false);
  table->setWordWrap(false);
  // The row height is taken from the font the table has now; a font set later does not change it
  // by itself.
  table->verticalHeader()->setDefaultSectionSize(table->fontMetrics().height() + 4);
  return table;
}

void ListView::SetFullRowSelect(bool on) {
  if (auto* table = Table(*this)) {
    table->setSelectionBehavior(on ? QAbstractItemView::SelectRows : QAbstractItemView::SelectItems);
  }
}

void ListView::SetGridLines(bool on) {
  if (auto* table = Table(*this)) table->setShowGrid(on);
}

int ListView::InsertColumn(int index, std::u16string_view heading, ColumnAlignment alignment, int width) {
  auto* table = Table(*this);
  if (table == nullptr || index < 0) return -1;
  // An index past the end appends: 99 in a table of two columns becomes 2, and the caller gets the
  // index really used.
  index = std::min(index, table->columnCount());
  table->insertColumn(index);
  auto* header = new QTableWidgetItem(ToQString(heading));
  header->setTextAlignment(AlignmentOf(alignment));
  table->setHorizontalHeaderItem(index, header);
  table->setColumnWidth(index, std::max(width, 0));
  // alignments_ must keep one entry per column in table order; SetItemText looks it up with at(),
  // which throws if an entry is lacking.
  alignments_.insert(alignments_.begin() + index, alignment);
  return index;
}

int ListView::SetColumnWidth(int column, int width) {
  auto* table = Table(*this);
  if (table == nullptr || column < 0 || column >= table->columnCount()) return 0;
  if (width == kColumnAutoSize) {
    // As wide as the widest item of the column; the heading does not count.
    width = std::max(static_cast<QAbstractItemView*>(table)->sizeHintForColumn(column), 0);
  }
  table->setColumnWidth(column, std::max(width, 0));
  return 1;
}

int ListView::GetColumnWidth(int column) const {
  const auto* table = Table(*this);
  if (table == nullptr || column < 0 || column >= table->columnCount()) return 0;
  return table->columnWidth(column);
}

int ListView::InsertItem(int row, std::u16string_view text) {
  auto* table = Table(*this);
  if (table == nullptr || row < 0 || table->columnCount() == 0) return -1;
  row = std::min(row, table->rowCount());
  // The row must exist before SetItemText, which rejects rows outside the table.
  table->insertRow(row);
  SetItemText(row, 0, text);
  return row;
}

bool ListView::SetItemText(int row, int column, std::u16string_view text) {
  auto* table = Table(*this);
  if (table == nullptr || row < 0 || row >= table->rowCount() || column < 0 || column >= table->columnCount()) {
    return false;
  }
  auto* item = new QTableWidgetItem(ToQString(text));
  item->setTextAlignment(AlignmentOf(alignments_.at(static_cast<size_t>(column))));
  // Flags without ItemIsEditable keep the cell read-only.
  item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
  // The table owns the item and deletes the one it replaces.
  table->setItem(row, column, item);
  return true;
}

std::u16string ListView::GetItemText(int row, int column) const {
  const auto* table = Table(*this);
  if (table == nullptr) return {};
  // item() gives null for a position outside the table as well as for a cell never filled, so both
  // read as empty text.
  const QTableWidgetItem* item = table->item(row, column);
  return item != nullptr ? FromQString(item->text()) : std::u16string();
}

int ListView::GetItemCount() const {
  const auto* table = Table(*this);
  return table != nullptr ? table->rowCount() : 0;
}

bool ListView::DeleteAllItems() {
  auto* table = Table(*this);
  if (table == nullptr) return false;
  // Dropping the rows keeps the columns and headings, so alignments_ stays valid.
  table->setRowCount(0);
  return true;
}

int ListView::GetSelectionMark() const {
  const auto* table = Table(*this);
  // The current cell can outlast the selection, so currentRow counts only while something is
  // selected.
  if (table == nullptr || !table->selectionModel()->hasSelection()) return -1;
  return table->currentRow();
}

}  // namespace ui
