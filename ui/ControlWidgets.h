// The widgets behind the controls of the second half of the layer: the report list, the
// IP-address control, owner-drawn combo and list boxes, and static texts whose colours the dialog
// chooses. ControlFactory makes them from a dialog's template.
#pragma once

class QAbstractItemView;
class QComboBox;
class QLabel;
class QWidget;

namespace ui {

class Dialog;

QWidget* MakeReportList(QWidget& parent);
QWidget* MakeTreeView(QWidget& parent);
// Notifies the dialog of every change of a field with EN_CHANGE.
QWidget* MakeIpAddressWidget(Dialog& dialog, QWidget& parent, int id);
// A combo box whose closed field and list items the dialog draws through OnDrawItem.
QComboBox* MakeOwnerDrawnComboBox(Dialog& dialog, QWidget& parent, int id);
// The items of a list view drawn by the dialog through OnDrawItem.
void DrawItemsByOwner(Dialog& dialog, QAbstractItemView& view, int id);
// A static text that asks the dialog for its colours (OnCtlColorStatic) each time it paints.
QLabel* MakeColouredStatic(Dialog& dialog, QWidget& parent);

}  // namespace ui
