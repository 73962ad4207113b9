/*
 * Modal calls block, so scripts are run from inside them: the constructor installs a hook that
 * hands a dialog to RunScript, while a sheet's script is started by a zero-delay timer that fires
 * in the sheet's own loop. RunScript keeps a stack of running dialogs, and the actions and queries
 * resolve control ids against its top, or against the active page when just a sheet runs. A script
 * that throws a std::exception becomes a test failure, and its dialog or sheet is still ended so
 * that the blocked call returns. The hooks are set process-wide and capture this object, so they
 * must be removed before it goes.
 */
#include "ui/test/Driver.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPixmap>
#include <QSpinBox>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <cstdlib>
#include <stdexcept>

#include "ui/App.h"
#include "ui/Messages.h"
#include "ui/Screen.h"

namespace ui::test {
namespace {

QString ToQ(std::u16string_view text) { return QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size())); }

// The pointer utf16() gives belongs to `text`, so the characters are copied out here, with an
// explicit length that leaves out the terminator and keeps embedded nulls.
std::u16string FromQ(const QString& text) {
  return std::u16string(reinterpret_cast<const char16_t*>(text.utf16()), static_cast<size_t>(text.size()));
}

// "Up" means towards the minimum: SB_LINEUP subtracts a single step and SB_TOP goes to the
// minimum. Other codes throw rather than being ignored.
QAbstractSlider::SliderAction SliderAction(int code) {
  switch (code) {
    case SB_LINEUP: return QAbstractSlider::SliderSingleStepSub;
    case SB_LINEDOWN: return QAbstractSlider::SliderSingleStepAdd;
    case SB_PAGEUP: return QAbstractSlider::SliderPageStepSub;
    case SB_PAGEDOWN: return QAbstractSlider::SliderPageStepAdd;
    case SB_TOP: return QAbstractSlider::SliderToMinimum;
    case SB_BOTTOM: return QAbstractSlider::SliderToMaximum;
    default: throw std::invalid_argument("not a scroll action code");
  }
}

}  // namespace

Driver::Driver() {
  // Tests run headless whatever display the machine has.
  ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
  // Qt picks its platform plugin when the application object is created, so the variable above
  // must be set before this call.
  if (!EnsureGui()) throw std::runtime_error("the GUI cannot start on this thread");
  SetScreenDpiForTesting(96);
  SetManualTimersForTesting(true);
  SetModalHookForTesting([this](Dialog& dialog) { RunScript(dialog); });
  SetCommonDialogHookForTesting([this](const CommonDialogRequest& request) {
    requests_.push_back(request);
    // The request is recorded before the answer is worked out, so an answer function already sees
    // it in Requests(). Without one the reply is IDOK with an empty path and colour 0.
    return answer_ ? answer_(request) : CommonDialogAnswer{IDOK, {}, 0};
  });
}

Driver::~Driver() {
  SetModalHookForTesting(nullptr);
  SetCommonDialogHookForTesting(nullptr);
  SetManualTimersForTesting(false);
  SetScreenDpiForTesting(0);
}

int Driver::Run(Dialog& dialog, const std::function<void(Driver&)>& script) {
  // RunScript reads topScript_ while DoModal blocks. It is cleared afterwards so that a dialog
  // opened later outside Run is looked up by template id instead.
  topScript_ = script;
  const int code = dialog.DoModal();
  topScript_ = nullptr;
  return code;
}

int Driver::RunSheet(PropertySheet& sheet, const std::function<void(Driver&)>& script) {
  sheet_ = &sheet;
  // DoModal below blocks, so the script is queued first and starts once the sheet's loop runs. The
  // script is captured by copy; the sheet outlives the lambda's use of it because DoModal has not
  // returned yet.
  QTimer::singleShot(0, [this, &sheet, script] {
    sheet.Widget()->activateWindow();
    (void)QTest::qWaitForWindowActive(sheet.Widget());
    // Qt does not support exceptions leaving an event handler, so they are turned into a test
    // failure here.
    try {
      script(*this);
    } catch (const std::exception& error) {
      ADD_FAILURE() << "script of the sheet stopped: " << error.what();
    }
    sheet.EndSheet(kScriptLeftDialogOpen);
  });
  const int code = sheet.DoModal();
  sheet_ = nullptr;
  return code;
}

namespace {

// The names are used as Qt object names in findChild, so they must match those the sheet gives its
// buttons exactly.
const char* SheetButtonName(int id) {
  switch (id) {
    case ID_WIZBACK: return "ID_WIZBACK";
    case ID_WIZNEXT: return "ID_WIZNEXT";
    case ID_WIZFINISH: return "ID_WIZFINISH";
    case IDCANCEL: return "IDCANCEL";
    case IDOK: return "IDOK";
    case ID_APPLY_NOW: return "ID_APPLY_NOW";
    default: throw std::invalid_argument("not a sheet button");
  }
}

}  // namespace

void Driver::ClickSheetButton(int id) {
  if (sheet_ == nullptr) throw std::logic_error("no sheet runs");
  auto* button = sheet_->Widget()->findChild<QAbstractButton*>(SheetButtonName(id));
  if (button == nullptr) throw std::invalid_argument("the sheet has no such button");
  QTest::mouseClick(button, Qt::LeftButton);
  // Events that the click posted are handled before the script's next step looks at the sheet.
  ProcessEvents();
}

std::string Driver::SheetButtons() const {
  if (sheet_ == nullptr) throw std::logic_error("no sheet runs");
  std::string shown;
  for (int id : {ID_WIZBACK, ID_WIZNEXT, ID_WIZFINISH}) {
    auto* button = sheet_->Widget()->findChild<QAbstractButton*>(SheetButtonName(id));
    // Index 6 is the first letter after "ID_WIZ": B, N or F. With Back and Next usable and Finish
    // hidden the result is "BN-".
    shown += button != nullptr && button->isVisible() && button->isEnabled() ? SheetButtonName(id)[6] : '-';
  }
  return shown;
}

void Driver::OnModal(int templateId, std::function<void(Driver&)> script) { nested_[templateId] = std::move(script); }

void Driver::AnswerDialogs(std::function<CommonDialogAnswer(const CommonDialogRequest&)> answer) {
  answer_ = std::move(answer);
}

// Called for each modal dialog through the hook, and re-entered when a script opens a further one.
// running_ therefore grows and shrinks like the call stack.
void Driver::RunScript(Dialog& dialog) {
  running_.push_back(&dialog);
  std::function<void(Driver&)> script;
  // The script given to Run belongs to the outermost dialog alone. A dialog over a sheet also
  // makes the stack size 1, which is why sheet_ must be null too; it then gets its script by
  // template id.
  if (running_.size() == 1 && sheet_ == nullptr && topScript_) {
    script = topScript_;
  } else if (auto found = nested_.find(dialog.TemplateId()); found != nested_.end()) {
    // A copy is run, so a script may call OnModal for its own template id without destroying the
    // function being executed.
    script = found->second;
  }
  if (!script) {
    unexpected_.push_back(dialog.TemplateId());
    // Without a script nothing would ever close the dialog, and its DoModal would block the test
    // for good.
    dialog.EndDialog(IDCANCEL);
  } else {
    dialog.Widget()->activateWindow();
    (void)QTest::qWaitForWindowActive(dialog.Widget());
    try {
      script(*this);
    } catch (const std::exception& error) {
      ADD_FAILURE() << "script of template " << dialog.TemplateId() << " stopped: " << error.what();
    }
    // A dialog the script already ended keeps its own result; the special code is for one left
    // open.
    if (!dialog.HasEnded()) dialog.EndDialog(kScriptLeftDialogOpen);
  }
  running_.pop_back();
}

Dialog& Driver::Current() const {
  // A dialog running over the sheet takes precedence over the sheet's page.
  if (running_.empty() && sheet_ != nullptr && sheet_->GetActivePage() != nullptr) return *sheet_->GetActivePage();
  if (running_.empty()) throw std::logic_error("no dialog runs");
  return *running_.back();
}

bool Driver::Exists(int id) const { return Current().Item(id) != nullptr; }

// Throws instead of returning null, so a wrong id in a script ends in RunScript's or RunSheet's
// catch, with the id and template in the message.
Window& Driver::Control(int id) const {
  Window* window = Current().Item(id);
  if (window == nullptr || window->Widget() == nullptr) {
    throw std::invalid_argument("no control " + std::to_string(id) + " in template " +
                                std::to_string(Current().TemplateId()));
  }
  return *window;
}

void Driver::Click(int id) {
  QWidget* widget = Control(id).Widget();
  QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, widget->rect().center());
}

void Driver::Select(int id, int index) {
  QWidget* widget = Control(id).Widget();
  if (auto* combo = qobject_cast<QComboBox*>(widget)) {
    combo->setCurrentIndex(index);
    // setCurrentIndex does not emit activated, which Qt sends just for a user's choice, so it is
    // emitted by hand to reach handlers that listen to it.
    emit combo->activated(index);
  } else if (auto* list = qobject_cast<QListWidget*>(widget)) {
    list->setCurrentRow(index);
  } else {
    throw std::invalid_argument("control " + std::to_string(id) + " has no items");
  }
}

void Driver::Type(int id, std::u16string_view text) {
  QWidget* widget = Control(id).Widget();
  // Focus gained by Tab makes a line edit or spin box select its text, and typing would then
  // replace it. Moving the cursor to the end drops the selection, so typing "3" into "12" gives
  // "123".
  widget->setFocus(Qt::TabFocusReason);
  if (auto* spin = qobject_cast<QSpinBox*>(widget)) {
    spin->findChild<QLineEdit*>()->end(false);
  } else if (auto* line = qobject_cast<QLineEdit*>(widget)) {
    line->end(false);
  }
  QTest::keyClicks(widget, ToQ(text));
}

void Driver::SendKey(int key, bool shift) {
  QWidget* dialog = Current().Widget();
  // The focus widget within the dialog gets the key, as the keyboard would deliver it; without one
  // the dialog itself does.
  QWidget* target = dialog->focusWidget() != nullptr ? dialog->focusWidget() : dialog;
  QTest::keyClick(target, static_cast<Qt::Key>(key), shift ? Qt::ShiftModifier : Qt::NoModifier);
}

void Driver::PressEnter() { SendKey(Qt::Key_Return); }
void Driver::PressEscape() { SendKey(Qt::Key_Escape); }
void Driver::PressTab() { SendKey(Qt::Key_Tab); }
void Driver::PressShiftTab() { SendKey(Qt::Key_Backtab, true); }

void Driver::CloseBox() {
  // Current() would give the page here, and closing a page is not closing the sheet around it.
  if (running_.empty() && sheet_ != nullptr) {
    sheet_->Widget()->close();
    return;
  }
  Current().Widget()->close();
}

void Driver::ReleaseMouse(int id, bool right) {
  QWidget* widget = Control(id).Widget();
  QTest::mouseRelease(widget, right ? Qt::RightButton : Qt::LeftButton, Qt::NoModifier, widget->rect().center());
}

void Driver::Scroll(int id, int code) {
  auto* slider = qobject_cast<QAbstractSlider*>(Control(id).Widget());
  if (slider == nullptr) throw std::invalid_argument("control " + std::to_string(id) + " does not scroll");
  slider->triggerAction(SliderAction(code));
}

void Driver::DragThumb(int id, int position) {
  auto* slider = qobject_cast<QAbstractSlider*>(Control(id).Widget());
  if (slider == nullptr) throw std::invalid_argument("control " + std::to_string(id) + " does not scroll");
  // While the slider is down, the move is reported as a drag (sliderMoved); letting go reports the
  // release. A slider with tracking off takes over the value at that release, so the three calls
  // must stay in this order.
  slider->setSliderDown(true);
  slider->setSliderPosition(position);
  slider->setSliderDown(false);
}

std::u16string Driver::Text(int id) const { return Control(id).GetText(); }
bool Driver::Enabled(int id) const { return Control(id).IsEnabled(); }
bool Driver::Visible(int id) const { return Control(id).IsVisible(); }

bool Driver::Checked(int id) const {
  const auto* button = qobject_cast<QAbstractButton*>(Control(id).Widget());
  return button != nullptr && button->isChecked();
}

std::vector<std::u16string> Driver::Items(int id) const {
  std::vector<std::u16string> items;
  QWidget* widget = Control(id).Widget();
  if (auto* combo = qobject_cast<QComboBox*>(widget)) {
    for (int index = 0; index < combo->count(); ++index) items.push_back(FromQ(combo->itemText(index)));
  } else if (auto* list = qobject_cast<QListWidget*>(widget)) {
    for (int index = 0; index < list->count(); ++index) items.push_back(FromQ(list->item(index)->text()));
  }
  return items;
}

int Driver::Selection(int id) const {
  QWidget* widget = Control(id).Widget();
  if (auto* combo = qobject_cast<QComboBox*>(widget)) return combo->currentIndex();
  if (auto* list = qobject_cast<QListWidget*>(widget)) {
    // The current row can differ from the selected one in a list, so the selection is asked for;
    // -1 means that nothing is selected.
    const auto selected = list->selectedItems();
    return selected.isEmpty() ? -1 : list->row(selected.front());
  }
  return -1;
}

Rect Driver::Geometry(int id) const { return Control(id).WindowRect(); }

bool Driver::HasFocus(int id) const {
  QWidget* widget = Control(id).Widget();
  QWidget* focused = Current().Widget()->focusWidget();
  // A control made of several widgets, such as an edit field inside a combo box, counts as focused
  // when an inner widget holds the focus.
  return focused != nullptr && (focused == widget || widget->isAncestorOf(focused));
}

// The condition is tested before each round and once after the last, so maxRounds 0 still tests it
// once. The default of 1000 rounds gives up after roughly 10 seconds.
bool Driver::WaitFor(const std::function<bool()>& condition, int maxRounds) {
  for (int round = 0; round < maxRounds; ++round) {
    if (condition()) return true;
    // Each round runs an event loop for 10 ms, so that real timers get their turn.
    QEventLoop round10ms;
    QTimer::singleShot(10, &round10ms, &QEventLoop::quit);
    round10ms.exec();
  }
  return condition();
}

void Driver::ProcessEvents() {
  QCoreApplication::processEvents(QEventLoop::AllEvents);
  QCoreApplication::sendPostedEvents();
}

void Driver::AdvanceTimers(unsigned milliseconds) { AdvanceTimersForTesting(milliseconds); }

std::filesystem::path Driver::Screenshot(Window& window, const std::string& name) {
  std::filesystem::path folder;
  // An environment variable set to an empty string counts as unset, and the next choice is tried.
  if (const char* set = std::getenv("DUVIDU_SCREENSHOT_DIR"); set != nullptr && *set != '\0') {
    folder = set;
  } else if (const char* source = std::getenv("DUVIDU_SOURCE_DIR"); source != nullptr && *source != '\0') {
    folder = std::filesystem::path(source) / "build" / "screenshots";
  } else {
    folder = std::filesystem::path("build") / "screenshots";
  }
  std::filesystem::create_directories(folder);
  const std::filesystem::path file = folder / (name + ".png");
  // grab() renders the widget into a pixmap itself, so no real display is needed. A failed save
  // throws, so a returned path names a file that was written.
  if (window.Widget() == nullptr || !window.Widget()->grab().save(QString::fromStdString(file.string()), "PNG")) {
    throw std::runtime_error("cannot write " + file.string());
  }
  return file;
}

}  // namespace ui::test
