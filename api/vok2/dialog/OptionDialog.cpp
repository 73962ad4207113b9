/*
 * Runs the print-settings dialog as a thin view over an OptionModel. Opening it reads the
 * language, builds the model from the caller's record and fills the lists; a click, list choice or
 * trackbar move then edits the model, and ShowModel sets the controls again from it, so that rules
 * tying settings together show at once. The copies field stands apart and is read when the user
 * confirms. The record pointer and the swatch colour live in the shared DialogState, whose record
 * must be set before the dialog opens. The record changes through OptionModel::Write in OnConfirm.
 */
#include "OptionDialog.h"

#include <algorithm>
#include <array>
#include <string>
#include <utility>

#include "DerivedTexts.h"
#include "DialogControls.h"
#include "DialogIds.h"
#include "DialogLanguage.h"
#include "OptionCheck.h"
#include "ResourceStrings.h"
#include "toolsregistry/ToolsRegistry.h"
#include "ui/CommonDialogs.h"
#include "ui/Controls.h"
#include "ui/Messages.h"
#include "ui/OwnerDraw.h"
#include "ui_modules/Vok2ApiModule.h"

namespace vok2dialog {
namespace {

// Control texts set at the start: control id, string id. The heading and the labels of the two
// shared rows follow the ink.
constexpr std::pair<int, int> kControlTexts[] = {
    {1002, 1202}, {1003, 1203}, {1004, 1204}, {1005, 1205}, {1007, 1207}, {1009, 1208}, {1083, 1262},
    {1013, 1212}, {1014, 1214}, {1015, 1206}, {1070, 1243}, {1071, 1244}, {1072, 1245}, {1048, 1220},
    {1050, 1221}, {1139, 1249}, {1054, 1250}, {1138, 1231}, {1052, 1251}, {1053, 1223}, {1055, 1225},
    {1102, 1226}, {1104, 1224}, {1105, 1228}, {1121, 1229}, {1093, 1246}, {1094, 1247}, {1124, 1230},
    {1145, 1232}, {1148, 1233}, {1151, 1234}, {1165, 1235}, {1168, 1236}, {1171, 1237}, {1174, 1238},
    {1177, 1239}, {1178, 1240}, {1179, 1241},
};

// The trackbars: id, the number beside it, the setting it edits, its range (the highlight's and
// the minimum whiteness's come from the model) and whether the number shows its sign.
struct TrackbarRow {
  int id;
  int valueLabel;
  // A pointer to member lets ShowModel read and OnHScroll write a row's setting without a case for
  // each trackbar.
  int Settings::*setting;
  int low, high;
  bool isSigned;
};
constexpr TrackbarRow kTrackbars[] = {
    {kHighlight, kHighlightValue, &Settings::highlight, 1, 13, false},
    {kMask, kMaskValue, &Settings::mask, 1, 5, false},
    {kInkVolume, kInkVolumeValue, &Settings::inkVolume, 1, 10, false},
    {kDoublePrint, kDoublePrintValue, &Settings::doublePrint, 0, 3, false},
    {kDivideSpan, kDivideSpanValue, &Settings::divideSpan, 0, 60, false},
    {kPauseSpan, kPauseSpanValue, &Settings::pauseSpan, 0, 60, false},
    {kTolerance, kToleranceValue, &Settings::tolerance, 0, 50, false},
    {kMinWhite, kMinWhiteValue, &Settings::minWhite, 0, 6, false},
    {kChoke, kChokeValue, &Settings::choke, 0, 10, false},
    {kSaturation, kSaturationValue, &Settings::saturation, 0, 40, false},
    {kBrightness, kBrightnessValue, &Settings::brightness, 0, 40, false},
    {kContrast, kContrastValue, &Settings::contrast, 0, 40, false},
    {kCyanBalance, kCyanBalanceValue, &Settings::cyanBalance, -5, 5, true},
    {kMagentaBalance, kMagentaBalanceValue, &Settings::magentaBalance, -5, 5, true},
    {kYellowBalance, kYellowBalanceValue, &Settings::yellowBalance, -5, 5, true},
    {kBlackBalance, kBlackBalanceValue, &Settings::blackBalance, -5, 5, true},
};

// Gives null for an id outside the table, which OnHScroll takes as a bar that edits no setting.
const TrackbarRow* FindTrackbar(int id) {
  for (const TrackbarRow& row : kTrackbars) {
    if (row.id == id) return &row;
  }
  return nullptr;
}

// The boxes whose tick is a setting without rules of its own.
constexpr std::pair<int, bool Settings::*> kPlainBoxes[] = {
    {kPause, &Settings::pause},         {kUniDirection, &Settings::uniDirection},
    {kTransLayer, &Settings::transLayer}, {kTransColor, &Settings::transColour},
};

// The index is the platen number the model stores: 0 is 16x21 and 4 is 7x8. FillLists may leave
// out index 0, and a list entry is then one lower than its platen number.
constexpr const char16_t* kPlatenNames[] = {u"16x21", u"16x18", u"14x16", u"10x12", u"7x8"};
// Must keep the order of kInkOfEntry in OptionModel.cpp, because the list entry goes to the model
// as it is: entry 2 means colour only in both.
constexpr int kInkStrings[] = {kStringColourAndWhite, kStringWhiteOnly, kStringColourOnly, kStringBlackOnly};

// Signed values above zero get a plus: 3 gives "+3", 0 gives "0" and -3 gives "-3". The text is
// plain ASCII, so widening it character by character is enough.
std::u16string Number(int value, bool isSigned) {
  const std::string text = isSigned && value > 0 ? "+" + std::to_string(value) : std::to_string(value);
  return std::u16string(text.begin(), text.end());
}

}  // namespace

// The state is built on the first call and lasts until the process ends, so what one dialog leaves
// in it is still there for the next.
DialogState& ProcessDialogState() {
  static DialogState state;
  return state;
}

// Keeps a reference to the state, which must outlive the dialog. The model stays empty until
// OnInitDialog, so the handlers that read it depend on that having run.
OptionDialog::OptionDialog(DialogState& state, ui::Window* owner)
    : Dialog(Vok2ApiModule(), kTemplateId, owner), state_(state) {}

std::u16string OptionDialog::Text(int stringId) const {
  return optiondialog::ResourceText(static_cast<uint32_t>(stringId), state_.language, Vok2ResourceContext());
}

bool OptionDialog::Checked(int id) const { return optiondialog::IsChecked(*this, id); }
void OptionDialog::Check(int id, bool checked) { optiondialog::SetChecked(*this, id, checked); }
void OptionDialog::Enable(int id, bool enabled) { optiondialog::EnableControl(*this, id, enabled); }

// Both ends are included, so the ids from first to last must belong to controls that are meant to
// switch together.
void OptionDialog::EnableRange(int first, int last, bool enabled) {
  for (int id = first; id <= last; ++id) Enable(id, enabled);
}

void OptionDialog::SetTrackbar(int id, int low, int high, int position) {
  if (auto* trackbar = ItemAs<ui::Trackbar>(id)) {
    // The range goes first, so that the position is set against the new limits and not the earlier
    // ones.
    trackbar->SetRange(low, high, true);
    trackbar->SetPos(position);
  }
}

void OptionDialog::SetLabel(int id, int stringId) {
  if (Window* label = Item(id)) {
    optiondialog::SetResourceWindowText(label->Handle(), static_cast<uint32_t>(stringId), state_.language,
                                        Vok2ResourceContext());
  }
}

// The order matters: the texts need the language, FillLists asks the model whether the first
// platen is hidden, and ShowModel selects entries in lists that must already be filled.
bool OptionDialog::OnInitDialog() {
  state_.language = optiondialog::ReadSetupLanguage(Vok2ResourceContext());
  // The model copies the record's values, so Cancel has nothing to undo in the caller's record.
  model_.emplace(*state_.record, toolsregistry::GetSetupModeOfModel(vok2::kVok2ModelBit));
  state_.swatchBrush = model_->Current().colour;
  SetTexts();
  FillLists();
  // The places are read before ShowModel runs, because ShowMinWhiteScale moves these labels and
  // the template's own places would then be lost.
  if (Window* zero = Item(kMinWhiteTickFirst)) minWhiteZero_ = {zero->WindowRect().left, zero->WindowRect().top};
  if (Window* six = Item(kMinWhiteTickFirst + 6)) minWhiteSix_ = {six->WindowRect().left, six->WindowRect().top};
  ShowCopies();
  ShowModel();
  return true;
}

void OptionDialog::SetTexts() {
  optiondialog::SetDialogTexts(*this, kStringCaption, kControlTexts, state_.language, Vok2ResourceContext());
}

void OptionDialog::FillLists() {
  if (auto* machines = ItemAs<ui::ComboBox>(kMachineList)) {
    machines->ResetContent();
    machines->AddString(u"Vok-222");
    machines->SetCurSel(0);
  }
  if (auto* platens = ItemAs<ui::ComboBox>(kPlatenList)) {
    platens->ResetContent();
    // With the first platen hidden, entry 0 is 16x18; PlatenEntry and ChoosePlatenEntry in the
    // model shift by the same one.
    const size_t first = model_->Current().hideFirstPlaten ? 1 : 0;
    for (size_t i = first; i < std::size(kPlatenNames); ++i) platens->AddString(kPlatenNames[i]);
  }
  if (auto* inks = ItemAs<ui::ComboBox>(kInkList)) {
    inks->ResetContent();
    for (int stringId : kInkStrings) inks->AddString(Text(stringId));
  }
  if (auto* versions = ItemAs<ui::ComboBox>(kWhiteInkVersionList)) {
    versions->ResetContent();
    versions->AddString(u"0");
    versions->AddString(u"1");
  }
  // The same limits are tested again in OnConfirm and in OptionModel::Write; change them together.
  if (auto* copies = ItemAs<ui::NumberEdit>(kCopies)) copies->SetRange(1, 999);
}

void OptionDialog::ShowCopies() {
  if (auto* copies = ItemAs<ui::NumberEdit>(kCopies)) copies->SetPos(static_cast<int>(model_->Current().copies));
}

// Rewrites the controls from the model instead of following single changes, since one edit can
// alter others: ticking two-layer white, for example, can raise the highlight, enable its interval
// and release the multiple-pass box.
void OptionDialog::ShowModel() {
  const OptionModel& model = *model_;
  const Settings& s = model.Current();
  if (auto* platens = ItemAs<ui::ComboBox>(kPlatenList)) platens->SetCurSel(model.PlatenEntry());
  if (auto* inks = ItemAs<ui::ComboBox>(kInkList)) inks->SetCurSel(s.inkEntry);
  if (auto* versions = ItemAs<ui::ComboBox>(kWhiteInkVersionList)) versions->SetCurSel(s.whiteInkVersion);

  // Resolution: white ink prints at 1200 dpi; 600 dpi only where the tools key offers it.
  Check(kResolution1200, model.At1200());
  Check(kResolution600, !model.At1200());
  Enable(kResolution600, model.Offers600() && !model.WhiteInUse());
  Check(kModeNormal, !s.eco);
  Check(kModeEco, s.eco);

  const RowLabels labels = model.Labels();
  SetLabel(kSettingsHeading, labels.heading);
  SetLabel(kFirstRowLabel, labels.first);
  SetLabel(kSecondRowLabel, labels.second);

  // Trackbars and the numbers beside them.
  const Range highlight = model.HighlightRange();
  const Range minWhite = model.MinWhiteRange();
  for (const TrackbarRow& row : kTrackbars) {
    // The highlight's scale stays 1-13 under its marks; the model holds it within its range.
    Range range{row.low, row.high};
    if (row.id == kMinWhite) range = minWhite;
    // The clamp concerns the display alone; the setting in the model is not changed here.
    const int position = std::clamp(s.*row.setting, range.low, range.high);
    SetTrackbar(row.id, range.low, range.high, position);
    if (Window* value = Item(row.valueLabel)) value->SetText(Number(position, row.isSigned));
  }
  // The marks 11 and 13 belong to two-layer white, as do the interval's controls.
  Enable(kHighlightTick11, highlight.high >= 11);
  // The range ends at 9 or at 13, so the marks 11 and 13 are enabled and disabled together.
  Enable(kHighlightTick13, highlight.high >= 13);
  EnableRange(kDivideSpanLabel, kDivideSpanLabel, s.divide);
  EnableRange(kDivideSpan, kDivideSpanValue, s.divide);
  EnableRange(kDivideTickFirst, kDivideTickFirst + 6, s.divide);
  EnableRange(kPauseSpanLabel, kPauseSpanLabel, s.pause);
  EnableRange(kPauseSpan, kPauseSpanValue, s.pause);
  EnableRange(kPauseTickFirst, kPauseTickFirst + 6, s.pause);

  for (const auto& [id, setting] : kPlainBoxes) Check(id, s.*setting);
  Check(kDivide, s.divide);
  Check(kMaterialBlack, s.materialBlack);

  // Background black takes the minimum whiteness out of play.
  Check(kMinWhiteNormal, !s.specialMinWhite);
  Check(kMinWhiteSpecial, s.specialMinWhite);
  EnableRange(kMinWhiteLabel, kMinWhiteValue, !s.materialBlack);
  EnableRange(kMinWhiteNormal, kMinWhiteSpecial, !s.materialBlack);
  EnableRange(kMinWhiteTickFirst, kMinWhiteTickFirst + 6, !s.materialBlack);

  EnableRange(kSwatch, kToleranceValue, s.transColour);
  // OnCtlColorStatic gives the colour only while the swatch is enabled, so a change of that state
  // needs a repaint.
  if (Window* swatch = Item(kSwatch)) swatch->Invalidate();

  // A forced box appears ticked and disabled, while the user's own choice stays in the model for
  // when the rule no longer applies.
  Check(kMultiple, model.MultipleShown());
  Enable(kMultiple, !model.MultipleForced());

  if (Window* whiteness = Item(kWhitenessText)) {
    whiteness->SetText(optiondialog::WhitenessText(Text(kStringWhitenessFormat), model.Whiteness()));
  }
  if (Window* printTime = Item(kPrintTimeText)) printTime->SetText(model.PrintTime());
  ShowVisibility();
}

void OptionDialog::ShowVisibility() {
  for (const optiondialog::VisibilityRow& row : Vok2VisibilityRows()) {
    const bool shown = model_->Shown(row.rule);
    for (int id = row.first; id <= row.last; ++id) {
      if (Window* control = Item(id)) control->Show(shown);
    }
  }
  if (Window* res600 = Item(kResolution600)) res600->Show(model_->Offers600());
  // Comes after the table's rows, so that none of them can show a scale label again that lies
  // outside the range.
  ShowMinWhiteScale(model_->Shown(optiondialog::kShowColourAndWhite));
}

// Multiplies before dividing to keep the whole-pixel steps even. With "0" at x 100 and "6" at x
// 220, the range 1 to 6 puts label 3 at 100 + 120 * 2 / 5 = 148, and the range 1 to 2 puts label 2
// at 220. MinWhiteRange starts at 0 or 1 and ends at 2 or 6, so the divisor is at least 1.
void OptionDialog::ShowMinWhiteScale(bool shown) {
  // The labels of the values in range, spread evenly from the place of "0" to the place of "6".
  const Range range = model_->MinWhiteRange();
  for (int value = 0; value <= 6; ++value) {
    Window* label = Item(kMinWhiteTickFirst + value);
    if (label == nullptr) continue;
    const bool inside = value >= range.low && value <= range.high;
    if (inside) {
      label->MoveTo(minWhiteZero_.x + (minWhiteSix_.x - minWhiteZero_.x) * (value - range.low) / (range.high - range.low),
                    minWhiteZero_.y);
    }
    label->Show(inside && shown);
  }
}

// The first switch deals with the buttons and lists, which return by themselves. What is left must
// be a click on a box or radio button; it edits the model and then reaches the ShowModel at the
// end.
void OptionDialog::OnCommand(int id, int code) {
  OptionModel& model = *model_;
  switch (id) {
    case ui::IDOK:
    case kOk:
      OnConfirm();
      return;
    case ui::IDCANCEL:
    case kCancel:
      EndDialog(0);
      return;
    case kDefault:
      // The record is only read here, so Cancel after Default still leaves it as it was.
      // ShowCopies is called as well because ShowModel does not touch the copies field.
      model.SetDefaults(*state_.record);
      state_.swatchBrush = model.Current().colour;
      ShowCopies();
      ShowModel();
      return;
    case kChooseColour:
      if (code == ui::BN_CLICKED) ChooseColour();
      return;
    case kPlatenList:
    case kInkList:
    case kWhiteInkVersionList:
      // Lists also report events such as opening and closing, which must not count as a choice.
      if (code != ui::CBN_SELCHANGE) return;
      // A list without a selection reports a negative entry, which must not reach the model.
      if (const auto* list = ItemAs<ui::ComboBox>(id); list != nullptr && list->GetCurSel() >= 0) {
        const int entry = list->GetCurSel();
        if (id == kPlatenList) model.ChoosePlatenEntry(entry);
        if (id == kInkList) model.ChooseInk(entry);
        if (id == kWhiteInkVersionList) model.Edit().whiteInkVersion = static_cast<uint8_t>(entry);
      }
      ShowModel();
      return;
    default:
      break;
  }
  if (code != ui::BN_CLICKED) return;
  const bool checked = Checked(id);
  switch (id) {
    case kResolution1200:
    case kResolution600:
      // Asking one button of the pair is enough, whichever of the two was clicked.
      model.ChooseResolution(Checked(kResolution1200));
      break;
    case kModeNormal:
    case kModeEco:
      model.Edit().eco = Checked(kModeEco);
      break;
    case kDivide:
      model.SetDivide(checked);
      break;
    case kMaterialBlack:
      model.SetMaterialBlack(checked);
      break;
    case kMinWhiteNormal:
    case kMinWhiteSpecial:
      model.ChooseMinWhiteKind(Checked(kMinWhiteSpecial));
      break;
    case kMultiple:
      model.ChooseMultiple(checked);
      break;
    default: {
      const auto* box = std::find_if(std::begin(kPlainBoxes), std::end(kPlainBoxes),
                                     [id](const auto& entry) { return entry.first == id; });
      // An id that is no known box changes nothing, so the controls are not refreshed either.
      if (box == std::end(kPlainBoxes)) return;
      model.Edit().*(box->second) = checked;
      break;
    }
  }
  ShowModel();
}

// Enter runs the OK button's check; Escape and the close box cancel.
void OptionDialog::OnOK() { OnCommand(kOk, ui::BN_CLICKED); }
void OptionDialog::OnCancel() { OnCommand(kCancel, ui::BN_CLICKED); }

// Reads the copies into the model and lets Write decide. On refusal the dialog stays open and the
// record is untouched.
void OptionDialog::OnConfirm() {
  auto* copies = ItemAs<ui::NumberEdit>(kCopies);
  // Starts as true, so that a missing copies field counts as a failed read.
  bool error = true;
  const int count = copies != nullptr ? copies->GetPos(&error) : 0;
  // Bad input becomes 0, a count that Write refuses: 1000 or an unreadable text is stored as 0,
  // while 999 passes.
  model_->Edit().copies = !error && count >= 1 && count <= 999 ? static_cast<uint32_t>(count) : 0;
  if (model_->Write(*state_.record)) {
    EndDialog(1);
    return;
  }
  optiondialog::RefuseCopies(*this, kCopies, kStringCopiesRange, state_.language, Vok2ResourceContext());
}

// Painting takes the colour from the state and Write takes it from the model, so both must change
// together. No other control depends on the colour, and a repaint of the swatch is enough.
// Cancelling the colour dialog leaves both as they were.
void OptionDialog::ChooseColour() {
  const auto chosen = ui::ChooseColour(this, model_->Current().colour, true);
  if (!chosen) return;
  model_->Edit().colour = *chosen;
  state_.swatchBrush = *chosen;
  if (Window* swatch = Item(kSwatch)) swatch->Invalidate();
}

void OptionDialog::OnHScroll(int code, int position, ui::Window* bar) {
  if (bar == nullptr) return;
  const TrackbarRow* row = FindTrackbar(bar->GetDlgCtrlID());
  const auto* trackbar = ItemAs<ui::Trackbar>(bar->GetDlgCtrlID());
  if (row == nullptr || trackbar == nullptr) return;
  // While the thumb is dragged the notification carries the place it is dragged to.
  const int value = code == ui::SB_THUMBTRACK || code == ui::SB_THUMBPOSITION ? position : trackbar->GetPos();
  // The highlight needs its own method because its trackbar runs to 13 even when the model allows
  // 9. Dragging to 11 without two-layer white stores 9, and ShowModel then puts the thumb back
  // there.
  if (row->id == kHighlight) {
    model_->ChooseHighlight(value);
  } else {
    model_->Edit().*(row->setting) = value;
  }
  ShowModel();
}

// Returning false leaves the control its usual colours; this holds for other controls and for the
// swatch while it is disabled.
bool OptionDialog::OnCtlColorStatic(ui::Window& control, ui::StaticColours& colours) {
  if (control.GetDlgCtrlID() != kSwatch || !control.IsEnabled() || !state_.swatchBrush) return false;
  colours.background = *state_.swatchBrush;
  return true;
}

// The state outlives the dialog, so the colour is cleared here and does not pass to the next one.
void OptionDialog::OnDestroy() { state_.swatchBrush.reset(); }

}  // namespace vok2dialog
