/*
 * Makes an IPv4 address box from four small line edits in a frame, and converts between their
 * texts and one 32-bit number, first octet highest. MakeIpAddressWidget names the edits octet0 to
 * octet3, and the IpAddressCtrl methods find them again by those names, so the names must stay in
 * step. Typing moves the focus along the chain of fields, and text changes reach the dialog as
 * EN_CHANGE.
 */
#include "ui/IpAddressCtrl.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpressionValidator>

#include <algorithm>

#include <array>

#include "ControlWidgets.h"
#include "ui/Dialog.h"
#include "ui/Messages.h"

namespace ui {
namespace {

constexpr int kFields = 4;

// The four octet fields of the control, first octet first.
std::array<QLineEdit*, kFields> Fields(const QWidget* widget) {
  // Slots stay null without a widget or a matching child, so the control's methods test each
  // pointer.
  std::array<QLineEdit*, kFields> fields{};
  if (widget == nullptr) return fields;
  for (int i = 0; i < kFields; ++i) fields[static_cast<size_t>(i)] = widget->findChild<QLineEdit*>(QString("octet%1").arg(i));
  return fields;
}

// A field holds at most three digits; a value above 255 becomes 255 when the field is left, as on
// the platform. A '.' or a third digit moves on to the next field.
class OctetField : public QLineEdit {
 public:
  OctetField(QWidget* parent, OctetField* previous) : QLineEdit(parent), previous_(previous) {
    setFrame(false);
    setAlignment(Qt::AlignCenter);
    setMaxLength(3);
    setValidator(new QRegularExpressionValidator(QRegularExpression("[0-9]{0,3}"), this));
    // Each new field links itself behind the one before, so fields must be created from left to
    // right.
    if (previous_ != nullptr) previous_->next_ = this;
    connect(this, &QLineEdit::editingFinished, this, [this] { Clamp(); });
    // textEdited comes from user edits only; a setText from SetAddress therefore never moves the
    // focus.
    connect(this, &QLineEdit::textEdited, this, [this](const QString& text) {
      if (text.size() == 3 && next_ != nullptr) MoveTo(next_);
    });
  }

  void Clamp() {
    if (!text().isEmpty() && text().toInt() > 255) setText("255");
  }

 protected:
  void keyPressEvent(QKeyEvent* event) override {
    if (event->text() == "." && next_ != nullptr) {
      // A dot in an empty field is swallowed without moving, so an octet isn't skipped by
      // accident.
      if (!text().isEmpty()) MoveTo(next_);
      return;
    }
    if (event->key() == Qt::Key_Backspace && text().isEmpty() && previous_ != nullptr) {
      MoveTo(previous_);
      return;
    }
    QLineEdit::keyPressEvent(event);
  }

 private:
  void MoveTo(OctetField* field) {
    // Typing 300 leaves 255 behind before the next field takes the focus.
    Clamp();
    field->setFocus();
    field->selectAll();
  }

  OctetField* previous_;
  OctetField* next_ = nullptr;
};

}  // namespace

QWidget* MakeIpAddressWidget(Dialog& dialog, QWidget& parent, int id) {
  auto* frame = new QFrame(&parent);
  frame->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
  frame->setBackgroundRole(QPalette::Base);
  frame->setAutoFillBackground(true);
  frame->setFocusPolicy(Qt::NoFocus);
  auto* layout = new QHBoxLayout(frame);
  layout->setContentsMargins(2, 1, 2, 1);
  layout->setSpacing(0);
  OctetField* previous = nullptr;
  for (int i = 0; i < kFields; ++i) {
    if (i > 0) {
      auto* dot = new QLabel(".", frame);
      dot->setAlignment(Qt::AlignCenter);
      layout->addWidget(dot);
    }
    auto* field = new OctetField(frame, previous);
    field->setObjectName(QString("octet%1").arg(i));
    // textChanged fires for setText and clear too, so SetAddress and ClearAddress also send
    // EN_CHANGE, once for each field whose text changes. The dialog is held by reference and must
    // outlive the frame's connections.
    QObject::connect(field, &QLineEdit::textChanged, frame, [&dialog, id] { dialog.OnCommand(id, EN_CHANGE); });
    layout->addWidget(field, 1);
    previous = field;
  }
  frame->setFocusProxy(Fields(frame)[0]);
  return frame;
}

void IpAddressCtrl::SetAddress(uint32_t address) {
  const auto fields = Fields(Widget());
  for (int i = 0; i < kFields; ++i) {
    // The shifts are 24, 16, 8 and 0: 0xC0A80001 shows as 192, 168, 0 and 1.
    if (QLineEdit* field = fields[static_cast<size_t>(i)]) field->setText(QString::number(address >> (24 - 8 * i) & 0xFF));
  }
}

// Returns how many fields are filled, and blank ones count as 0 in the address: 10, blank, blank,
// 1 gives 0x0A000001 and returns 2.
int IpAddressCtrl::GetAddress(uint32_t& address) const {
  address = 0;
  int filled = 0;
  const auto fields = Fields(Widget());
  for (int i = 0; i < kFields; ++i) {
    const QLineEdit* field = fields[static_cast<size_t>(i)];
    if (field == nullptr || field->text().isEmpty()) continue;
    ++filled;
    // A field still being edited can hold 256 to 999, since clamping waits until it is left.
    const uint32_t octet = static_cast<uint32_t>(std::min(field->text().toInt(), 255));
    address |= octet << (24 - 8 * i);
  }
  return filled;
}

void IpAddressCtrl::ClearAddress() {
  for (QLineEdit* field : Fields(Widget())) {
    if (field != nullptr) field->clear();
  }
}

bool IpAddressCtrl::IsBlank() const {
  for (const QLineEdit* field : Fields(Widget())) {
    if (field != nullptr && !field->text().isEmpty()) return false;
  }
  return true;
}

}  // namespace ui
