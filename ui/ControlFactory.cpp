/*
 * Builds the Qt widgets of a dialog template together with the Window objects that stand for them.
 * MakeControls walks the template in order; for each control a function for its kind makes the
 * widget and connects what it reports to the dialog's OnCommand, OnHScroll or OnVScroll.
 * MakeControls then places the widget, attaches it to its Window and stores that for the caller.
 * Template order matters: it decides the radio groups and which of two equal ids can be found. The
 * connections hold the dialog, and for scrolling also the Window, by reference, so these must live
 * as long as the widgets can report.
 */
#include "ControlFactory.h"

#include "ControlWidgets.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSlider>

#include "DialogText.h"
#include "DialogWidget.h"
#include "NumberSpinBox.h"
#include "PictureControls.h"
#include "ui/Controls.h"
#include "ui/Dialog.h"
#include "ui/DialogTemplate.h"
#include "ui/IpAddressCtrl.h"
#include "ui/ListView.h"
#include "ui/TreeView.h"
#include "ui/Messages.h"

namespace ui {
namespace {

// Drops typed characters that the edit's filter refuses, before the edit sees them.
class CharFilter : public QObject {
 public:
  explicit CharFilter(Edit& edit, QObject* parent) : QObject(parent), edit_(edit) {}

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    // The edit's filter is looked up at each key press, so it can be set or replaced after the
    // control is made; with none set everything passes.
    if (event->type() != QEvent::KeyPress || !edit_.CharFilter()) return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    const QString text = key->text();
    // Keys without text, such as the arrows, and Ctrl combinations pass, so moving and shortcuts
    // keep working.
    if (text.isEmpty() || key->modifiers().testFlag(Qt::ControlModifier)) return false;
    for (QChar character : text) {
      // Unprintable characters such as Backspace are not put to the filter, or a digits-only one
      // would stop the user erasing. Returning true swallows the whole key press, even if only one
      // of its characters is refused.
      if (character.isPrint() && !edit_.CharFilter()(character.unicode())) return true;
    }
    return false;
  }

 private:
  Edit& edit_;
};

// Gives -1 for actions that are not reported here, such as SliderMove: dragging is reported
// through sliderMoved instead. The SB_ codes are zero or more, so -1 cannot be taken for one.
int ScrollCode(int action) {
  switch (action) {
    case QAbstractSlider::SliderSingleStepAdd: return SB_LINEDOWN;
    case QAbstractSlider::SliderSingleStepSub: return SB_LINEUP;
    case QAbstractSlider::SliderPageStepAdd: return SB_PAGEDOWN;
    case QAbstractSlider::SliderPageStepSub: return SB_PAGEUP;
    case QAbstractSlider::SliderToMinimum: return SB_TOP;
    case QAbstractSlider::SliderToMaximum: return SB_BOTTOM;
    default: return -1;
  }
}

// Scroll notifications of trackbars and scroll bars: line, page, top and bottom moves, then the
// end code; thumb tracking while dragged, the thumb position when let go.
void WireScrolling(Dialog& dialog, QAbstractSlider& slider, Window& window, bool movesItself) {
  const bool vertical = slider.orientation() == Qt::Vertical;
  const int endCode = movesItself ? TB_ENDTRACK : SB_ENDSCROLL;
  auto notify = [&dialog, &window, vertical](int code, int position) {
    if (vertical) {
      dialog.OnVScroll(code, position, &window);
    } else {
      dialog.OnHScroll(code, position, &window);
    }
  };
  // Qt sends actionTriggered once the slider position has moved but before the value follows, and
  // this handler uses that gap. A trackbar takes the new position over at once; a scroll bar is
  // put back to its value. With value 10 and page step 20, a page down is reported by a trackbar
  // standing at 30 and by a scroll bar still at 10.
  QObject::connect(&slider, &QAbstractSlider::actionTriggered, &slider,
                   [&slider, notify, movesItself, endCode](int action) {
                     const int code = ScrollCode(action);
                     if (code < 0) return;
                     // A trackbar has moved when it reports; a scroll bar waits for its owner.
                     slider.setSliderPosition(movesItself ? slider.sliderPosition() : slider.value());
                     // This comes before the notification, so a handler that reads the trackbar
                     // gets the new value.
                     if (movesItself) slider.setValue(slider.sliderPosition());
                     // Only the thumb codes carry a position; the 0 here and with the end code is
                     // a filler, not a place on the scale.
                     notify(code, 0);
                     notify(endCode, 0);
                   });
  QObject::connect(&slider, &QAbstractSlider::sliderMoved, &slider,
                   [notify](int position) { notify(SB_THUMBTRACK, position); });
  QObject::connect(&slider, &QAbstractSlider::sliderReleased, &slider, [&slider, notify, endCode] {
    notify(SB_THUMBPOSITION, slider.sliderPosition());
    notify(endCode, 0);
  });
}

// A control being built: the widget and the Window that will be attached to it. MakeControls skips
// the control when the widget is null.
struct Made {
  std::unique_ptr<Window> window;
  QWidget* widget = nullptr;
};

Made MakeStatic(Dialog& dialog, const ControlTemplate& control, QWidget& parent) {
  Made made{std::make_unique<Static>()};
  // The type is a number in the low bits, not a set of flags, so it is masked out and compared
  // whole.
  const uint32_t type = control.style & SS_TYPEMASK;
  if (type == SS_ETCHEDHORZ) {
    auto* line = new QFrame(&parent);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    made.widget = line;
  } else if (type == SS_GRAYFRAME) {
    auto* frame = new QFrame(&parent);
    frame->setFrameShape(QFrame::Box);
    frame->setFrameShadow(QFrame::Plain);
    frame->setStyleSheet("color: gray");
    made.widget = frame;
  } else {
    QLabel* label = MakeColouredStatic(dialog, parent);
    label->setWordWrap(true);
    const Qt::Alignment across = type == SS_CENTER ? Qt::AlignHCenter : type == SS_RIGHT ? Qt::AlignRight : Qt::AlignLeft;
    label->setAlignment(across | Qt::AlignTop);
    label->setProperty("duvidu.noprefix", (control.style & SS_NOPREFIX) != 0);
    if ((control.style & SS_SUNKEN) != 0) {
      label->setFrameShape(QFrame::Panel);
      label->setFrameShadow(QFrame::Sunken);
      label->setLineWidth(1);
    }
    made.widget = label;
  }
  return made;
}

// `radioGroup` belongs to the caller and carries over from one control to the next. Radio buttons
// A (WS_GROUP), B, C (WS_GROUP) and D in a row form the groups A B and C D.
Made MakeButton(Dialog& dialog, DialogWidget& parent, const ControlTemplate& control, QButtonGroup*& radioGroup) {
  Made made{std::make_unique<Button>()};
  const uint32_t type = control.style & BS_TYPEMASK;
  const int id = control.id;
  QAbstractButton* button = nullptr;
  switch (type) {
    case BS_GROUPBOX: {
      // A group box is not a QAbstractButton and reports no clicks, so it leaves before the click
      // is connected.
      made.widget = new QGroupBox(&parent);
      return made;
    }
    case BS_CHECKBOX:
    case BS_AUTOCHECKBOX:
      button = new QCheckBox(&parent);
      break;
    case BS_RADIOBUTTON:
    case BS_AUTORADIOBUTTON:
      button = new QRadioButton(&parent);
      // Radio buttons from one WS_GROUP control to the next form one group.
      if (radioGroup == nullptr || (control.style & WS_GROUP)) {
        radioGroup = new QButtonGroup(&parent);
        radioGroup->setExclusive(true);
      }
      radioGroup->addButton(button);
      break;
    default: {
      auto* push = new QPushButton(&parent);
      push->setAutoDefault(true);
      if (type == BS_DEFPUSHBUTTON) {
        push->setDefault(true);
        parent.SetDefaultButton(id);
      }
      button = push;
      break;
    }
  }
  const bool manual = type == BS_CHECKBOX || type == BS_RADIOBUTTON;
  QObject::connect(button, &QAbstractButton::clicked, button, [&dialog, button, manual, id](bool checked) {
    // Check boxes and radio buttons that are not automatic keep their state until the owner
    // sets it.
    if (manual && button->isCheckable()) {
      // Qt has already toggled the button when clicked arrives. A manual check box that was off
      // comes here with `checked` true and is set back to false, with its signals blocked so that
      // this goes unreported; only then does the dialog hear BN_CLICKED and decide on the state.
      const QSignalBlocker quiet(button);
      button->setChecked(!checked);
    }
    dialog.OnCommand(id, BN_CLICKED);
  });
  if (control.style & BS_MULTILINE) button->setProperty("duvidu.multiline", true);
  made.widget = button;
  return made;
}

Made MakeEdit(Dialog& dialog, QWidget& parent, const ControlTemplate& control) {
  auto edit = std::make_unique<Edit>();
  const int id = control.id;
  QWidget* widget = nullptr;
  if (control.style & ES_MULTILINE) {
    auto* text = new QPlainTextEdit(&parent);
    text->setReadOnly((control.style & ES_READONLY) != 0);
    QObject::connect(text, &QPlainTextEdit::textChanged, text, [&dialog, id] { dialog.OnCommand(id, EN_CHANGE); });
    widget = text;
  } else {
    auto* line = new QLineEdit(&parent);
    line->setReadOnly((control.style & ES_READONLY) != 0);
    if (control.style & ES_PASSWORD) line->setEchoMode(QLineEdit::Password);
    // textChanged, unlike textEdited, also fires when code changes the text, so EN_CHANGE does not
    // prove that the user typed.
    QObject::connect(line, &QLineEdit::textChanged, line, [&dialog, id] { dialog.OnCommand(id, EN_CHANGE); });
    widget = line;
  }
  // The filter refers to the Edit itself, which stays where it is when the unique_ptr is moved on
  // below. The widget is the filter's parent and deletes it.
  widget->installEventFilter(new CharFilter(*edit, widget));
  return {std::move(edit), widget};
}

Made MakeNumberEdit(Dialog& dialog, QWidget& parent, const ControlTemplate& control) {
  auto* spin = new NumberSpinBox(&parent);
  const int id = control.id;
  // The inner line edit is watched rather than the spin box's value, so a half-typed number is
  // reported too.
  QObject::connect(spin->lineEdit(), &QLineEdit::textChanged, spin, [&dialog, id] { dialog.OnCommand(id, EN_CHANGE); });
  return {std::make_unique<NumberEdit>(), spin};
}

Made MakeComboBox(Dialog& dialog, QWidget& parent, const ControlTemplate& control) {
  const bool ownerDrawn = (control.style & (CBS_OWNERDRAWFIXED | CBS_OWNERDRAWVARIABLE)) != 0;
  QComboBox* combo = ownerDrawn ? MakeOwnerDrawnComboBox(dialog, parent, control.id) : new QComboBox(&parent);
  // The low two bits hold the combo type as a number: 1 simple, 2 drop-down, 3 drop-down list.
  // Testing CBS_DROPDOWN as a flag would also match 3 and make the plain list editable.
  combo->setEditable((control.style & 0x3) == CBS_DROPDOWN);
  // Otherwise Qt would add the typed text to the list when the user presses Enter.
  combo->setInsertPolicy(QComboBox::NoInsert);
  combo->setProperty("duvidu.sorted", (control.style & CBS_SORT) != 0);
  const int id = control.id;
  // activated comes from the user's choice only, also when the same item is picked again; a
  // selection made by code is not reported.
  QObject::connect(combo, &QComboBox::activated, combo, [&dialog, id] { dialog.OnCommand(id, CBN_SELCHANGE); });
  if (combo->isEditable()) {
    QObject::connect(combo, &QComboBox::editTextChanged, combo, [&dialog, id] { dialog.OnCommand(id, CBN_EDITCHANGE); });
  }
  return {std::make_unique<ComboBox>(), combo};
}

Made MakeListBox(Dialog& dialog, QWidget& parent, const ControlTemplate& control) {
  auto* list = new QListWidget(&parent);
  list->setSelectionMode(QAbstractItemView::SingleSelection);
  list->setProperty("duvidu.sorted", (control.style & LBS_SORT) != 0);
  const int id = control.id;
  if (control.style & (LBS_OWNERDRAWFIXED | LBS_OWNERDRAWVARIABLE)) DrawItemsByOwner(dialog, *list, id);
  // Unlike a combo box's activated, this signal also fires when code changes the selection.
  QObject::connect(list, &QListWidget::itemSelectionChanged, list, [&dialog, id] { dialog.OnCommand(id, LBN_SELCHANGE); });
  return {std::make_unique<ListBox>(), list};
}

Made MakeTrackbar(Dialog& dialog, QWidget& parent, const ControlTemplate& control) {
  auto window = std::make_unique<Trackbar>();
  const bool vertical = (control.style & TBS_VERT) != 0;
  auto* slider = new QSlider(vertical ? Qt::Vertical : Qt::Horizontal, &parent);
  // A vertical trackbar has its minimum at the top.
  slider->setInvertedAppearance(vertical);
  // The keys are turned round along with the picture, so Down and Page Down raise the value and
  // still move the thumb down.
  slider->setInvertedControls(vertical);
  slider->setRange(0, 100);
  slider->setSingleStep(1);
  slider->setPageStep(20);  // the platform's default page is a fifth of the default range
  if (control.style & TBS_NOTICKS) {
    slider->setTickPosition(QSlider::NoTicks);
  } else if (control.style & TBS_BOTH) {
    slider->setTickPosition(QSlider::TicksBothSides);
  } else {
    slider->setTickPosition(vertical ? QSlider::TicksRight : QSlider::TicksBelow);
  }
  // An interval of 1 puts a tick at each value; 0 leaves the spacing to Qt.
  slider->setTickInterval((control.style & TBS_AUTOTICKS) ? 1 : 0);
  slider->setProperty("duvidu.fixedthumb", (control.style & TBS_FIXEDLENGTH) != 0);
  WireScrolling(dialog, *slider, *window, true);
  return {std::move(window), slider};
}

Made MakeScrollBar(Dialog& dialog, QWidget& parent, const ControlTemplate& control) {
  auto window = std::make_unique<ScrollBar>();
  auto* bar = new QScrollBar((control.style & SBS_VERT) ? Qt::Vertical : Qt::Horizontal, &parent);
  // Without tracking, value() stays put during a drag and follows when the thumb is let go, while
  // sliderMoved still reports each move.
  bar->setTracking(false);
  WireScrolling(dialog, *bar, *window, false);
  return {std::move(window), bar};
}

Made MakeProgressBar(QWidget& parent) {
  auto* bar = new QProgressBar(&parent);
  bar->setRange(0, 100);
  // A new QProgressBar stands below its minimum, as not started; 0 makes it an empty bar in
  // progress.
  bar->setValue(0);
  bar->setTextVisible(false);
  return {std::make_unique<ProgressBar>(), bar};
}

}  // namespace

// `items` and `unnamed` take over the Window objects, and with them the duty to keep these alive
// for the scroll connections.
void MakeControls(Dialog& dialog, DialogWidget& widget, const DialogTemplate& dialogTemplate,
                  std::map<int, std::unique_ptr<Window>>& items, std::vector<std::unique_ptr<Window>>& unnamed) {
  QButtonGroup* radioGroup = nullptr;
  for (const ControlTemplate& control : dialogTemplate.controls) {
    Made made;
    switch (control.kind) {
      case ControlKind::Static: made = MakeStatic(dialog, control, widget); break;
      case ControlKind::Button: made = MakeButton(dialog, widget, control, radioGroup); break;
      case ControlKind::Edit: made = MakeEdit(dialog, widget, control); break;
      case ControlKind::NumberEdit: made = MakeNumberEdit(dialog, widget, control); break;
      case ControlKind::ComboBox: made = MakeComboBox(dialog, widget, control); break;
      case ControlKind::ListBox: made = MakeListBox(dialog, widget, control); break;
      case ControlKind::Trackbar: made = MakeTrackbar(dialog, widget, control); break;
      case ControlKind::ScrollBar: made = MakeScrollBar(dialog, widget, control); break;
      case ControlKind::ProgressBar: made = MakeProgressBar(widget); break;
      case ControlKind::Picture:
      case ControlKind::Icon: made.widget = MakeImageControl(dialog.GetModule(), control, widget, made.window); break;
      case ControlKind::ListView: made = {std::make_unique<ListView>(), MakeReportList(widget)}; break;
      case ControlKind::TreeView: made = {std::make_unique<TreeView>(), MakeTreeView(widget)}; break;
      case ControlKind::IpAddress:
        made = {std::make_unique<IpAddressCtrl>(), MakeIpAddressWidget(dialog, widget, control.id)};
        break;
    }
    // A kind without a case above leaves `made` empty and is passed over before anything uses its
    // null pointers.
    if (made.widget == nullptr) continue;
    const uint32_t buttonType = control.style & BS_TYPEMASK;
    // The kind is tested first because the same style bits mean other things elsewhere: 4 is
    // BS_RADIOBUTTON in a button and SS_BLACKRECT in a static. Any control that is not a radio
    // button ends the running group, so the next radio button starts a new one even without
    // WS_GROUP.
    if (control.kind != ControlKind::Button || (buttonType != BS_RADIOBUTTON && buttonType != BS_AUTORADIOBUTTON)) {
      radioGroup = nullptr;
    }
    // The template gives a position and a size, the rectangle wants edges: x 10 with cx 50 goes in
    // as left 10 and right 60.
    const Rect place = dialog.MapDialogRect({control.x, control.y, control.x + control.cx, control.y + control.cy});
    // A combo box's template height includes its dropped-down list; the closed box is as high as
    // its font needs.
    const int height = control.kind == ControlKind::ComboBox ? made.widget->sizeHint().height() : place.Height();
    made.widget->setGeometry(place.left, place.top, place.Width(), height);
    made.widget->setEnabled((control.style & WS_DISABLED) == 0);
    // Put behind its siblings, since it would otherwise cover controls made before it and take
    // their clicks.
    if (control.kind == ControlKind::Button && (control.style & BS_TYPEMASK) == BS_GROUPBOX) made.widget->lower();
    // Attached before SetText, so that the window has its widget when the text arrives.
    made.window->Attach(made.widget, control.id);
    {
      // The template's text is the control's starting state, not a change to report.
      const QSignalBlocker quiet(made.widget);
      if (!control.text.empty()) made.window->SetText(control.text);
    }
    // The first control with an id keeps it: of two controls numbered 100, the first goes to
    // `items` and the second to `unnamed`.
    if (control.id != -1 && items.find(control.id) == items.end()) {
      items.emplace(control.id, std::move(made.window));
    } else {
      // Controls without an id (-1) or with a repeated one are shown but not reachable by id.
      unnamed.push_back(std::move(made.window));
    }
  }
}

}  // namespace ui
