// Static texts whose colours the dialog answers (OnCtlColorStatic) each time they paint: the
// background brush fills the control and the text takes the text colour.
#include <QLabel>
#include <QPainter>
#include <QStyle>

#include "ControlWidgets.h"
#include "ui/Dialog.h"
#include "ui/OwnerDraw.h"

namespace ui {
namespace {

QColor ToQColor(COLORREF colour) { return QColor(GetRValue(colour), GetGValue(colour), GetBValue(colour)); }

class ColouredStatic : public QLabel {
 public:
  ColouredStatic(Dialog& dialog, QWidget* parent) : QLabel(parent), dialog_(dialog) {}

 protected:
  void paintEvent(QPaintEvent* event) override {
    Window* window = Window::FromWidget(this);
    StaticColours colours;
    if (window == nullptr || !dialog_.OnCtlColorStatic(*window, colours)) {
      QLabel::paintEvent(event);
      return;
    }
    QPainter painter(this);
    if (colours.background) painter.fillRect(rect(), ToQColor(*colours.background));
    QPalette shown = palette();
    // A disabled static keeps the platform's grey text whatever colour the dialog names.
    if (colours.text) {
      shown.setColor(QPalette::Active, QPalette::WindowText, ToQColor(*colours.text));
      shown.setColor(QPalette::Inactive, QPalette::WindowText, ToQColor(*colours.text));
    }
    int flags = static_cast<int>(alignment());
    if (wordWrap()) flags |= Qt::TextWordWrap;
    style()->drawItemText(&painter, contentsRect(), flags, shown, isEnabled(), text(), QPalette::WindowText);
  }

 private:
  Dialog& dialog_;
};

}  // namespace

QLabel* MakeColouredStatic(Dialog& dialog, QWidget& parent) { return new ColouredStatic(dialog, &parent); }

}  // namespace ui
