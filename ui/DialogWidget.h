// The Qt dialog behind a ui::Dialog: routes keys, the close box, size and paint to the dialog's
// handlers. The application object shows it every key and mouse-button release of the dialog and
// its controls before they are delivered (PreTranslate).
#pragma once

#include <QDialog>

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

  void reject() override;
  void accept() override;

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  Dialog& dialog_;
  int defaultButton_ = 0;
  bool finishing_ = false;
  BaseUnits units_;
};

}  // namespace ui
