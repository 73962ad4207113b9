/*
 * Logs the events a dialog receives so that a test can check them afterwards. The drawing, mouse,
 * drop, system-command and cancel handlers append their arguments or a mark to public vectors in
 * order of arrival, and OnDropFileList, OnSysCommand and OnCancel then hand over to the base
 * class. The flag trackChildren is read once, in OnInitDialog, so it must be set before the dialog
 * opens, while captureOnPress is read at each press and release.
 */
#include "ControlsDialog.h"

#include <QPainter>

#include "ui/MouseTracking.h"
#include "ui/Painter.h"
#include "ui/SystemMenu.h"
#include "ui_modules/ControlsModule.h"

namespace {

QColor ToQColor(ui::COLORREF colour) { return QColor(ui::GetRValue(colour), ui::GetGValue(colour), ui::GetBValue(colour)); }

}  // namespace

ControlsDialog::ControlsDialog() : Dialog(ControlsModule(), kControlsDialogId) {}

bool ControlsDialog::OnInitDialog() {
  if (trackChildren) ui::TrackMouseOverChildren(*this);
  ui::AppendSystemMenuItem(*this, 16, u"&About Controls...");
  return true;
}

bool ControlsDialog::OnCtlColorStatic(ui::Window& control, ui::StaticColours& colours) {
  if (control.GetDlgCtrlID() == kRedText) {
    colours.text = ui::RGB(255, 0, 0);
    return true;
  }
  if (control.GetDlgCtrlID() == kSwatch) {
    colours.background = kSwatchColour;
    return true;
  }
  // Other statics report false and leave colours untouched.
  return false;
}

// A swatch filling the item: one colour for the selected item, another for the rest.
void ControlsDialog::OnDrawItem(int id, ui::DrawItem& item) {
  QPainter& painter = item.painter->Qt();
  const QRect place(item.rect.left, item.rect.top, item.rect.Width(), item.rect.Height());
  painter.fillRect(place, ToQColor(item.selected ? kSelectedItemColour : kItemColour));
  painter.setPen(Qt::white);
  painter.drawText(place.adjusted(4, 0, 0, 0), Qt::AlignVCenter, QString("Item %1").arg(item.itemIndex));
  // The record stays in draws after this call, so it is a copy whose painter pointer is dropped.
  ui::DrawItem seen = item;
  seen.controlId = id;
  seen.painter = nullptr;
  draws.push_back(seen);
}

void ControlsDialog::OnMouseMove(unsigned flags, ui::Point point) { moves.push_back({flags, point}); }

void ControlsDialog::OnLButtonDown(unsigned, ui::Point point) {
  presses.push_back(point);
  // OnLButtonUp releases under the same flag, so captureOnPress must not change between a press
  // and its release.
  if (captureOnPress) ui::SetCapture(*this);
}

void ControlsDialog::OnLButtonUp(unsigned, ui::Point point) {
  releases.push_back(point);
  if (captureOnPress) ui::ReleaseCapture();
}

void ControlsDialog::OnDropFiles(const std::u16string& firstFile) { drops.push_back(firstFile); }
void ControlsDialog::OnDropFileList(const std::vector<std::u16string>& files) {
  dropLists.push_back(files);
  ui::Dialog::OnDropFileList(files);
}

void ControlsDialog::OnSysCommand(unsigned command) {
  sysCommands.push_back(command);
  Dialog::OnSysCommand(command);
}

void ControlsDialog::OnCancel() {
  cancels.push_back(1);
  Dialog::OnCancel();
}
