// The Qt dialog behind a ui::Dialog: routes keys, the close box, size and paint to the dialog's
// handlers. The application object shows it every key and mouse-button release of the dialog and
// its controls before they are delivered (PreTranslate).
#pragma once

#include <QDialog>

#include <string>
#include <vector>

#include "ui/DialogUnits.h"

namespace ui {

class Dialog;

class DialogWidget : public QDialog {
 public:
  DialogWidget(Dialog& dialog, QWidget* parent);

  void SetDefaultButton(int id) { defaultButton_ = id; }
  BaseUnits Units() const { return units_; }
  void SetUnits(BaseUnits units) { units_ = units; }
  // Shows a key press or mouse-button release for a widget of this dialog to
  // PreTranslateMessage; true when the dialog swallows it.
  bool PreTranslate(QObject* receiver, QEvent* event);
  void Finish(int code);
  // Items appended to the system menu: shown in the context menu of the dialog's background and
  // under Alt+Space; a command of 0 is a separator.
  void AppendSystemMenuItem(unsigned command, std::u16string text);
  void ShowSystemMenu(const QPoint& at);

  void reject() override;
  void accept() override;

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void changeEvent(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dropEvent(QDropEvent* event) override;

 private:
  Dialog& dialog_;
  int defaultButton_ = 0;
  bool finishing_ = false;
  BaseUnits units_;
  std::vector<std::pair<unsigned, std::u16string>> systemMenu_;
  // Reports the size to the dialog, with its kind from the window state.
  void ReportSize();
};

}  // namespace ui
