/*
 * Shows the job settings of a reader it does not own in a two-column list, and keeps that list and
 * the Close button fitted to the client area. OnInitDialog binds the list, fills it, then reads
 * the screen scale and moves the window beside its owner. Size changes go to OnSize, which lays
 * out both controls with that scale.
 */
#include "DetailDlg.h"

#include "DetailRows.h"
#include "ViewerIds.h"
#include "ViewerTexts.h"
#include "ui/Bitmap.h"
#include "ui/ListView.h"
#include "ui/Messages.h"
#include "ui/Screen.h"
#include "ui_modules/LumviewcoreModule.h"

namespace viewer {
namespace {

constexpr int kColumnWidth = 100;
constexpr float kDetailWidth = 400.0f;

std::u16string Entry(int id) {
  std::u16string text;
  LoadViewerString(static_cast<uint32_t>(id), text);
  return text;
}

}  // namespace

CDetailDlg::CDetailDlg(ui::Window* parent, const printfile::CZkpFile* reader)
    : ui::Dialog(LumviewcoreModule(), kDetailTemplate, parent), reader_(reader) {}

bool CDetailDlg::OnInitDialog() {
  ui::Dialog::OnInitDialog();
  list_ = ItemAs<ui::ListView>(kDetailList);
  if (Owner() != nullptr) ui::CopyWindowIcons(*this, *Owner());
  SetControlText(this, kStrDetailsCaption);
  SetControlText(Item(ui::IDCANCEL), kStrClose);
  FillList();
  // Must be set before the Move below, because OnSize multiplies its distances by it.
  scale_ = static_cast<float>(ui::ScreenScale());
  if (Owner() != nullptr) {
    const ui::Rect parent = Owner()->WindowRect();
    const int width = static_cast<int>(kDetailWidth * scale_);
    Move({parent.left, parent.top, parent.left + width, parent.top + parent.Height()});
  }
  return true;
}

void CDetailDlg::FillList() {
  if (list_ == nullptr) return;
  list_->SetFullRowSelect(true);
  list_->SetGridLines(true);
  list_->InsertColumn(0, Entry(kStrItemColumn), ui::ColumnAlignment::Left, kColumnWidth);
  list_->InsertColumn(1, Entry(kStrValueColumn), ui::ColumnAlignment::Left, kColumnWidth);
  // Without a reader the list still gets its two headings.
  if (reader_ == nullptr) return;
  int row = 0;
  for (const DetailRow& detail : DetailRows(*reader_)) {
    list_->InsertItem(row, detail.labelId != 0 ? Entry(detail.labelId) : std::u16string());
    list_->SetItemText(row, 1, detail.value);
    ++row;
  }
  // Done after the rows are in, so that the width can follow the labels; OnSize then gives column
  // 1 what is left.
  list_->SetColumnWidth(0, ui::kColumnAutoSize);
}

void CDetailDlg::OnSize(int type, int cx, int cy) {
  ui::Dialog::OnSize(type, cx, cy);
  // Sizes reported while the dialog is being made come before its controls are bound.
  if (type == ui::SIZE_MINIMIZED || list_ == nullptr) return;
  auto scaled = [this](float value) { return static_cast<int>(value * scale_); };
  if (ui::Window* close = Item(ui::IDCANCEL)) {
    const int left = scaled(12), top = cy - scaled(36);
    close->Move({left, top, left + scaled(95), top + scaled(24)});
  }
  const int margin = scaled(12);
  // At scale 1 and a client area of 400 x 300 the list spans 12 to 388 across and 12 to 252 down,
  // and the button 264 to 288.
  list_->Move({margin, margin, margin + cx - scaled(24), margin + cy - scaled(60)});
  list_->SetColumnWidth(1, list_->ClientRect().Width() - list_->GetColumnWidth(0));
}

}  // namespace viewer
