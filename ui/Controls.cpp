/*
 * Gives Qt widgets the calls of the platform's dialog controls. A method that needs the widget
 * casts it anew with As, and when it is absent or of another class the method does nothing or
 * returns a zero, empty or error value. Where a change by code must not look like the user's, the
 * widget's signals are blocked while it is made. What a widget cannot hold is kept beside it, such
 * as a scroll bar's full range and page or a progress bar's step.
 */
#include "ui/Controls.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QSlider>
#include <QStyle>

#include <algorithm>

#include "DialogText.h"
#include "NumberSpinBox.h"
#include "ui/Messages.h"

namespace ui {
namespace {

template <typename T>
T* As(const Window& window) {
  return qobject_cast<T*>(window.Widget());
}

// The platform's sorted lists order without regard to case.
int SortedInsertIndex(int count, const QString& text, const std::function<QString(int)>& itemText) {
  // Equal texts count as smaller, so a duplicate goes after those already there: adding "BETA" to
  // "Alpha", "beta" gives index 2. The scan relies on the items being in order already.
  int index = 0;
  while (index < count && QString::compare(itemText(index), text, Qt::CaseInsensitive) <= 0) ++index;
  return index;
}

// Breaks a text into lines that fit `width` pixels, at spaces where it can.
QString WrapToWidth(const QString& text, const QFontMetrics& metrics, int width) {
  // Words join the current line as long as it fits. Where "one two" fits but "one two three" does
  // not, the line breaks before "three".
  QString wrapped;
  for (const QString& paragraph : text.split(u'\n')) {
    QString line;
    for (const QString& word : paragraph.split(u' ')) {
      const QString candidate = line.isEmpty() ? word : line + u' ' + word;
      // Only a line that already holds something is broken, so a single word wider than `width`
      // stays whole. The measuring uses the text from WithoutMnemonics, while the line keeps the
      // text as given.
      if (!line.isEmpty() && metrics.horizontalAdvance(WithoutMnemonics(candidate)) > width) {
        wrapped += line + u'\n';
        line = word;
      } else {
        line = candidate;
      }
    }
    wrapped += line + u'\n';
  }
  // Each paragraph, even an empty one, added a closing line break, so the last is surplus.
  wrapped.chop(1);
  return wrapped;
}

}  // namespace

// Buttons.

int Button::GetCheck() const {
  const auto* button = As<QAbstractButton>(*this);
  return button != nullptr && button->isChecked() ? BST_CHECKED : BST_UNCHECKED;
}

// A state other than BST_CHECKED clears the button, and a button that is not checkable is left
// alone.
void Button::SetCheck(int state) {
  if (auto* button = As<QAbstractButton>(*this); button != nullptr && button->isCheckable()) {
    const QSignalBlocker quiet(button);
    // An exclusive group refuses to clear its checked button; the platform clears it.
    QButtonGroup* group = button->group();
    if (group != nullptr) group->setExclusive(false);
    button->setChecked(state == BST_CHECKED);
    if (group != nullptr) group->setExclusive(true);
  }
}

// A multi-line button's text is wrapped for its present font and width, so both must be set before
// this call. text_ keeps the text unwrapped, so GetText can return it without the added line
// breaks.
void Button::SetText(std::u16string_view text) {
  text_ = text;
  auto* button = As<QAbstractButton>(*this);
  if (button == nullptr || !button->property("duvidu.multiline").toBool()) {
    Window::SetText(text);
    return;
  }
  const int indicator = button->style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, button) +
                        button->style()->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, button);
  button->setText(WrapToWidth(ToQString(text), QFontMetrics(button->font()), button->width() - indicator));
}

std::u16string Button::GetText() const {
  const auto* button = As<QAbstractButton>(*this);
  if (button != nullptr && button->property("duvidu.multiline").toBool()) return text_;
  return Window::GetText();
}

// Edits.

void Edit::SetLimitText(int characters) {
  // A limit of 0 or less means the largest one, not that input is forbidden.
  if (auto* line = As<QLineEdit>(*this)) line->setMaxLength(characters > 0 ? characters : 32767);
}

int Edit::GetLimitText() const {
  const auto* line = As<QLineEdit>(*this);
  return line != nullptr ? line->maxLength() : 0;
}

// Positions are clamped to the text, and a negative end means its end: in a text of 5 characters,
// SetSel(1, -1) selects the last 4 and SetSel(2, 9) the last 3.
void Edit::SetSel(int start, int end) {
  if (auto* line = As<QLineEdit>(*this)) {
    const int length = static_cast<int>(line->text().size());
    const int from = std::clamp(start, 0, length);
    const int to = end < 0 ? length : std::clamp(end, 0, length);
    line->setSelection(from, to - from);
  } else if (auto* text = As<QPlainTextEdit>(*this)) {
    QTextCursor cursor = text->textCursor();
    const int length = static_cast<int>(text->toPlainText().size());
    // The first call moves anchor and caret together, the second only the caret. The cursor is a
    // copy, so the edit changes only at setTextCursor.
    cursor.setPosition(std::clamp(start, 0, length));
    cursor.setPosition(end < 0 ? length : std::clamp(end, 0, length), QTextCursor::KeepAnchor);
    text->setTextCursor(cursor);
  }
}

void Edit::ScrollCaret() {
  if (auto* text = As<QPlainTextEdit>(*this)) text->ensureCursorVisible();
  // A line edit always keeps its cursor in view.
}

void Edit::SetCharFilter(std::function<bool(char16_t)> accept) { charFilter_ = std::move(accept); }

// Number edits.

void NumberEdit::SetRange(int lower, int upper) {
  if (auto* spin = As<QSpinBox>(*this)) spin->setRange(std::min(lower, upper), std::max(lower, upper));
}

void NumberEdit::SetPos(int position) {
  if (auto* spin = As<QSpinBox>(*this)) {
    spin->setValue(position);
    // The text is written even when the value did not change, because setValue may then leave what
    // the user typed. value() is read back because the spin box limits it to its range.
    spin->findChild<QLineEdit*>()->setText(QString::number(spin->value()));
  }
}

// Judges the text as typed, not the spin box's value. With a range of 1 to 10, a typed 25 sets
// `error` and the spin box's own value is returned. `error` may be null.
int NumberEdit::GetPos(bool* error) const {
  const auto* spin = As<QSpinBox>(*this);
  if (spin == nullptr) {
    if (error != nullptr) *error = true;
    return 0;
  }
  bool number = false;
  const int typed = spin->findChild<QLineEdit*>()->text().toInt(&number);
  const bool valid = number && typed >= spin->minimum() && typed <= spin->maximum();
  if (error != nullptr) *error = !valid;
  return valid ? typed : spin->value();
}

// Combo boxes.

int ComboBox::AddString(std::u16string_view text) {
  auto* combo = As<QComboBox>(*this);
  if (combo == nullptr) return CB_ERR;
  const QString item = ToQString(text);
  int index = combo->count();
  if (combo->property("duvidu.sorted").toBool()) {
    index = SortedInsertIndex(combo->count(), item, [combo](int at) { return combo->itemText(at); });
  }
  const QSignalBlocker quiet(combo);
  // Qt makes the first item put into an empty combo box current, so a missing selection is noted
  // before the insertion and restored after it.
  const bool keepEmpty = combo->currentIndex() < 0;
  combo->insertItem(index, item);
  // The platform's combo box selects nothing until told to.
  if (keepEmpty) combo->setCurrentIndex(-1);
  return index;
}

int ComboBox::GetCount() const {
  const auto* combo = As<QComboBox>(*this);
  return combo != nullptr ? combo->count() : 0;
}

int ComboBox::GetCurSel() const {
  const auto* combo = As<QComboBox>(*this);
  return combo != nullptr ? combo->currentIndex() : CB_ERR;
}

// An index outside the list clears the selection and returns CB_ERR, so that result does not mean
// nothing changed.
int ComboBox::SetCurSel(int index) {
  auto* combo = As<QComboBox>(*this);
  if (combo == nullptr) return CB_ERR;
  const QSignalBlocker quiet(combo);
  if (index < 0 || index >= combo->count()) {
    combo->setCurrentIndex(-1);
    return CB_ERR;
  }
  combo->setCurrentIndex(index);
  return index;
}

std::u16string ComboBox::GetLBText(int index) const {
  const auto* combo = As<QComboBox>(*this);
  if (combo == nullptr || index < 0 || index >= combo->count()) return {};
  return FromQString(combo->itemText(index));
}

int ComboBox::SetItemData(int index, uintptr_t data) {
  auto* combo = As<QComboBox>(*this);
  if (combo == nullptr || index < 0 || index >= combo->count()) return CB_ERR;
  combo->setItemData(index, QVariant::fromValue<qulonglong>(data));
  return 0;
}

uintptr_t ComboBox::GetItemData(int index) const {
  const auto* combo = As<QComboBox>(*this);
  // An item without data gives 0, while a bad index gives CB_ERR converted to uintptr_t, which
  // equal stored data cannot be told from.
  if (combo == nullptr || index < 0 || index >= combo->count()) return static_cast<uintptr_t>(CB_ERR);
  return static_cast<uintptr_t>(combo->itemData(index).toULongLong());
}

void ComboBox::ResetContent() {
  if (auto* combo = As<QComboBox>(*this)) {
    const QSignalBlocker quiet(combo);
    combo->clear();
  }
}

int ComboBox::DeleteString(int index) {
  auto* combo = As<QComboBox>(*this);
  if (combo == nullptr || index < 0 || index >= combo->count()) return CB_ERR;
  const QSignalBlocker quiet(combo);
  // Qt would select a neighbour when the current item goes, so the selection is cleared instead.
  // Deleting another item keeps the same item selected.
  const bool removesSelection = combo->currentIndex() == index;
  combo->removeItem(index);
  if (removesSelection) combo->setCurrentIndex(-1);
  return combo->count();
}

int ComboBox::FindString(int startAfter, std::u16string_view prefix) const {
  const auto* combo = As<QComboBox>(*this);
  if (combo == nullptr || combo->count() == 0) return CB_ERR;
  const QString wanted = ToQString(prefix);
  const int count = combo->count();
  // With 4 items and a `startAfter` of 1 the order is 2, 3, 0, 1, so that item itself is tried
  // last. After the last item `first` equals `count`, which the remainder below turns into 0.
  const int first = startAfter < 0 || startAfter >= count ? 0 : startAfter + 1;
  // The search wraps from the end to the top, stopping where it began.
  for (int step = 0; step < count; ++step) {
    const int index = (first + step) % count;
    if (combo->itemText(index).startsWith(wanted, Qt::CaseInsensitive)) return index;
  }
  return CB_ERR;
}

int ComboBox::SelectString(int startAfter, std::u16string_view prefix) {
  const int index = FindString(startAfter, prefix);
  if (index != CB_ERR) SetCurSel(index);
  return index;
}

// List boxes.

int ListBox::AddString(std::u16string_view text) {
  auto* list = As<QListWidget>(*this);
  if (list == nullptr) return LB_ERR;
  const QString item = ToQString(text);
  int index = list->count();
  if (list->property("duvidu.sorted").toBool()) {
    index = SortedInsertIndex(list->count(), item, [list](int at) { return list->item(at)->text(); });
  }
  const QSignalBlocker quiet(list);
  list->insertItem(index, item);
  return index;
}

int ListBox::GetCount() const {
  const auto* list = As<QListWidget>(*this);
  return list != nullptr ? list->count() : 0;
}

int ListBox::GetCurSel() const {
  const auto* list = As<QListWidget>(*this);
  if (list == nullptr) return LB_ERR;
  // Reads the selection, not the current row, because clearSelection in SetCurSel leaves the
  // current row in place.
  const auto selected = list->selectedItems();
  return selected.isEmpty() ? LB_ERR : list->row(selected.front());
}

int ListBox::SetCurSel(int index) {
  auto* list = As<QListWidget>(*this);
  if (list == nullptr) return LB_ERR;
  const QSignalBlocker quiet(list);
  if (index < 0 || index >= list->count()) {
    list->clearSelection();
    // -1 is the request to clear the selection and succeeds; another bad index also clears it but
    // returns LB_ERR.
    return index == -1 ? 0 : LB_ERR;
  }
  list->setCurrentRow(index);
  return index;
}

std::u16string ListBox::GetText(int index) const {
  const auto* list = As<QListWidget>(*this);
  if (list == nullptr || index < 0 || index >= list->count()) return {};
  return FromQString(list->item(index)->text());
}

void ListBox::ResetContent() {
  if (auto* list = As<QListWidget>(*this)) {
    const QSignalBlocker quiet(list);
    list->clear();
  }
}

// Trackbars.

void Trackbar::SetRange(int minimum, int maximum, bool redraw) {
  if (auto* slider = As<QSlider>(*this)) {
    const QSignalBlocker quiet(slider);
    slider->setRange(minimum, maximum);
    if (redraw) slider->update();
  }
}

int Trackbar::GetRangeMin() const {
  const auto* slider = As<QSlider>(*this);
  return slider != nullptr ? slider->minimum() : 0;
}

int Trackbar::GetRangeMax() const {
  const auto* slider = As<QSlider>(*this);
  return slider != nullptr ? slider->maximum() : 0;
}

void Trackbar::SetPos(int position) {
  if (auto* slider = As<QSlider>(*this)) {
    const QSignalBlocker quiet(slider);
    slider->setValue(position);
  }
}

int Trackbar::GetPos() const {
  const auto* slider = As<QSlider>(*this);
  return slider != nullptr ? slider->value() : 0;
}

void Trackbar::SetTicFreq(int frequency) {
  if (auto* slider = As<QSlider>(*this)) slider->setTickInterval(frequency);
}

void Trackbar::SetPageSize(int size) {
  if (auto* slider = As<QSlider>(*this)) slider->setPageStep(size);
}

int Trackbar::GetPageSize() const {
  const auto* slider = As<QSlider>(*this);
  return slider != nullptr ? slider->pageStep() : 0;
}

void Trackbar::SetLineSize(int size) {
  if (auto* slider = As<QSlider>(*this)) slider->setSingleStep(size);
}

void Trackbar::SetThumbLength(int length) {
  if (auto* slider = As<QSlider>(*this)) {
    // GetThumbLength returns this property, and falls back to the style's slider thickness while
    // it is unset.
    slider->setProperty("duvidu.thumblength", length);
    // The thumb's length runs across the trackbar: its width for a horizontal one.
    slider->setStyleSheet(slider->orientation() == Qt::Horizontal
                              ? QStringLiteral("QSlider::handle { height: %1px; }").arg(length)
                              : QStringLiteral("QSlider::handle { width: %1px; }").arg(length));
  }
}

int Trackbar::GetThumbLength() const {
  const auto* slider = As<QSlider>(*this);
  if (slider == nullptr) return 0;
  const QVariant set = slider->property("duvidu.thumblength");
  return set.isValid() ? set.toInt() : slider->style()->pixelMetric(QStyle::PM_SliderThickness, nullptr, slider);
}

// Scroll bars.

void ScrollBar::Apply() {
  auto* bar = As<QScrollBar>(*this);
  if (bar == nullptr) return;
  const QSignalBlocker quiet(bar);
  // The platform's thumb covers `page` positions, so its highest position is max - page + 1.
  const int highest = std::max(minimum_, maximum_ - std::max(page_ - 1, 0));
  // With a range of 0 to 99 and a page of 10 the highest position is 90. A page of 0 or 1 leaves
  // the whole range, and one larger than the range leaves only `minimum_`.
  bar->setRange(minimum_, highest);
  bar->setPageStep(std::max(page_, 1));
}

void ScrollBar::SetScrollRange(int minimum, int maximum, bool redraw) {
  // The members keep the full range, which cannot be read back from the widget because Apply
  // lowers its maximum by the page.
  minimum_ = std::min(minimum, maximum);
  maximum_ = std::max(minimum, maximum);
  Apply();
  if (redraw && Widget() != nullptr) Widget()->update();
}

void ScrollBar::SetPage(int page) {
  // The page covers at most all positions, 100 for a range of 0 to 99, so the range must be set
  // first.
  page_ = std::clamp(page, 0, maximum_ - minimum_ + 1);
  Apply();
}

int ScrollBar::SetScrollPos(int position, bool redraw) {
  auto* bar = As<QScrollBar>(*this);
  if (bar == nullptr) return 0;
  const int previous = bar->value();
  const QSignalBlocker quiet(bar);
  bar->setValue(std::clamp(position, bar->minimum(), bar->maximum()));
  bar->setSliderPosition(bar->value());
  if (redraw) bar->update();
  return previous;
}

int ScrollBar::GetScrollPos() const {
  const auto* bar = As<QScrollBar>(*this);
  return bar != nullptr ? bar->value() : 0;
}

int ScrollBar::GetScrollLimit() const {
  const auto* bar = As<QScrollBar>(*this);
  return bar != nullptr ? bar->maximum() : 0;
}

// Progress bars.

void ProgressBar::SetRange(int lower, int upper) {
  if (auto* bar = As<QProgressBar>(*this)) bar->setRange(lower, std::max(lower, upper));
}

int ProgressBar::SetPos(int position) {
  auto* bar = As<QProgressBar>(*this);
  if (bar == nullptr) return 0;
  // QProgressBar reports one less than its minimum while no value is set; callers get the minimum
  // instead.
  const int previous = std::max(bar->value(), bar->minimum());
  // QProgressBar ignores a value outside its range, so clamping is what takes the bar to its end.
  bar->setValue(std::clamp(position, bar->minimum(), bar->maximum()));
  return previous;
}

int ProgressBar::GetPos() const {
  const auto* bar = As<QProgressBar>(*this);
  return bar != nullptr ? std::max(bar->value(), bar->minimum()) : 0;
}

int ProgressBar::SetStep(int step) {
  const int previous = step_;
  step_ = step;
  return previous;
}

int ProgressBar::StepIt() {
  auto* bar = As<QProgressBar>(*this);
  if (bar == nullptr) return 0;
  const int previous = GetPos();
  int next = previous + step_;
  // A step past the end goes on from the minimum: with a range of 0 to 100, position 95 and step
  // 10, 105 becomes 5. The clamp below stops a negative step at the minimum.
  if (next > bar->maximum()) next = bar->minimum() + (next - bar->maximum());
  bar->setValue(std::clamp(next, bar->minimum(), bar->maximum()));
  return previous;
}

// Unlike StepIt this stops at the ends of the range; it returns the position before the move.
int ProgressBar::OffsetPos(int delta) { return SetPos(GetPos() + delta); }

}  // namespace ui
