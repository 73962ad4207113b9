// Owner-drawn combo and list items: each item is drawn by the dialog's OnDrawItem into an image
// at the item's place in the control, then shown; the dialog chooses every pixel of the item.
#include <QAbstractItemView>
#include <QComboBox>
#include <QImage>
#include <QPainter>
#include <QStyleOptionComboBox>
#include <QStyledItemDelegate>
#include <QStylePainter>

#include "ControlWidgets.h"
#include "ui/Dialog.h"
#include "ui/OwnerDraw.h"
#include "ui/Painter.h"

namespace ui {
namespace {

void DrawByOwner(Dialog& dialog, DrawItem& item, QPainter& target, const QRect& place, const QWidget& control) {
  if (place.isEmpty()) return;
  const qreal ratio = target.device() != nullptr ? target.device()->devicePixelRatioF() : 1.0;
  QImage image(place.size() * ratio, QImage::Format_ARGB32_Premultiplied);
  image.setDevicePixelRatio(ratio);
  image.fill(Qt::transparent);
  {
    Painter painter(image);
    painter.Qt().setFont(control.font());
    painter.Qt().translate(-place.topLeft());
    item.rect = {place.left(), place.top(), place.left() + place.width(), place.top() + place.height()};
    item.painter = &painter;
    dialog.OnDrawItem(item.controlId, item);
    item.painter = nullptr;
  }
  target.drawImage(place.topLeft(), image);
}

class OwnerDrawDelegate : public QStyledItemDelegate {
 public:
  OwnerDrawDelegate(Dialog& dialog, int id, QObject* parent) : QStyledItemDelegate(parent), dialog_(dialog), id_(id) {}

  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    DrawItem item;
    item.controlId = id_;
    item.itemIndex = index.row();
    item.itemData = static_cast<uintptr_t>(index.data(Qt::UserRole).toULongLong());
    item.selected = option.state.testFlag(QStyle::State_Selected);
    item.focused = option.state.testFlag(QStyle::State_HasFocus);
    item.disabled = !option.state.testFlag(QStyle::State_Enabled);
    const QWidget* control = option.widget != nullptr ? option.widget : qobject_cast<const QWidget*>(parent());
    if (control != nullptr) DrawByOwner(dialog_, item, *painter, option.rect, *control);
  }

 private:
  Dialog& dialog_;
  int id_;
};

// The closed box draws its frame and arrow as usual and leaves its current item to the dialog,
// drawn selected and with the focus while the box has the focus.
class OwnerDrawnComboBox : public QComboBox {
 public:
  OwnerDrawnComboBox(Dialog& dialog, int id, QWidget* parent) : QComboBox(parent), dialog_(dialog), id_(id) {
    setItemDelegate(new OwnerDrawDelegate(dialog, id, this));
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QStylePainter painter(this);
    QStyleOptionComboBox option;
    initStyleOption(&option);
    option.currentText.clear();
    option.currentIcon = QIcon();
    painter.drawComplexControl(QStyle::CC_ComboBox, option);
    if (currentIndex() < 0) return;
    DrawItem item;
    item.controlId = id_;
    item.itemIndex = currentIndex();
    item.itemData = static_cast<uintptr_t>(itemData(currentIndex()).toULongLong());
    item.selected = hasFocus();
    item.focused = hasFocus();
    item.disabled = !isEnabled();
    const QRect field = style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this);
    DrawByOwner(dialog_, item, painter, field, *this);
  }

 private:
  Dialog& dialog_;
  int id_;
};

}  // namespace

QComboBox* MakeOwnerDrawnComboBox(Dialog& dialog, QWidget& parent, int id) {
  return new OwnerDrawnComboBox(dialog, id, &parent);
}

void DrawItemsByOwner(Dialog& dialog, QAbstractItemView& view, int id) {
  view.setItemDelegate(new OwnerDrawDelegate(dialog, id, &view));
}

}  // namespace ui
