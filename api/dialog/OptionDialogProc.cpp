/*
 * Shows a print record in the dialog's controls, keeps the controls consistent while the user
 * works, and reads them back into the caller's record on OK. InitOptionDialog fills lists and
 * ranges, then SetOptionDialog shows the record and UpdateOptionDialog(0) runs every dependent
 * step. Later clicks and scrolls pass UpdateOptionDialog the id of what changed, so that only the
 * steps depending on it run. The controls themselves hold the values being edited, except the
 * transparent colour, which lives in the process-wide state beside the record pointer, the
 * language and the custom colours.
 */
#include "OptionDialogProc.h"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <string>

#include "DerivedTexts.h"
#include "DialogControls.h"
#include "NumberEditText.h"
#include "OptionDialogIds.h"
#include "ResourceStrings.h"
#include "VisibilityTable.h"
#include "options/PrintOptions.h"
#include "toolsregistry/ToolsRegistry.h"
#include "ui/CommonDialogs.h"
#include "ui/Controls.h"
#include "ui/Messages.h"
#include "ui/OwnerDraw.h"
#include "ui_modules/DuviduApiModule.h"

namespace optiondialog {
namespace {

using printoptions::kInkBlack;
using printoptions::kInkColour;
using printoptions::kInkColourAndWhite;
using printoptions::kInkWhite;
using printoptions::kMethodDtfCutSheet;
using printoptions::kMethodDtfRoll;

// Control texts set at initialisation: control id, string id.
constexpr std::pair<int, int> kControlTexts[] = {
    {1002, 1202}, {1003, 1203}, {1004, 1204}, {1179, 1241}, {1007, 1207}, {1073, 1254}, {1074, 1255},
    {1075, 1256}, {1076, 1257}, {1009, 1208}, {1083, 1262}, {1070, 1243}, {1071, 1244}, {1072, 1245},
    {1077, 1258}, {1078, 1259}, {1079, 1260}, {1080, 1261}, {1081, 1264}, {1082, 1265}, {1013, 1212},
    {1014, 1263}, {1015, 1213}, {1016, 1214}, {1095, 1216}, {1017, 1218}, {1097, 1222}, {1087, 1215},
    {1088, 1217}, {1040, 1219}, {1048, 1220}, {1050, 1221}, {1182, 1252}, {1139, 1249}, {1054, 1250},
    {1138, 1231}, {1052, 1251}, {1053, 1223}, {1055, 1225}, {1102, 1226}, {1104, 1227}, {1105, 1228},
    {1124, 1230}, {1121, 1229}, {1093, 1246}, {1094, 1247}, {1145, 1232}, {1148, 1233}, {1151, 1234},
    {1165, 1235}, {1168, 1236}, {1171, 1237}, {1174, 1238}, {1177, 1239}, {1178, 1240},
};

// The sixteen trackbars: id, value label, range (the minimum-whiteness range follows the method
// and the Normal/Special choice, and is set by UpdateOptionDialog).
struct TrackbarRow {
  int id;
  int valueLabel;
  int minimum, maximum;
};
// The highlight gets its widest range here, so a record's 13 fits when it is first shown;
// UpdateOptionDialog then lowers the maximum to 9 where 13 does not apply.
constexpr TrackbarRow kTrackbars[] = {
    {kInkVolume, kInkVolumeValue, 1, 10},       {kDoublePrint, kDoublePrintValue, 0, 3},
    {kHighlight, kHighlightValue, 1, 13},       {kMask, kMaskValue, 1, 5},
    {kDivideSpan, kDivideSpanValue, 0, 60},     {kPauseSpan, kPauseSpanValue, 0, 60},
    {kTolerance, kToleranceValue, 0, 50},       {kMinWhite, kMinWhiteValue, 0, 6},
    {kChoke, kChokeValue, 0, 10},               {kSaturation, kSaturationValue, 0, 40},
    {kBrightness, kBrightnessValue, 0, 40},     {kContrast, kContrastValue, 0, 40},
    {kCyanBalance, kCyanBalanceValue, -5, 5},   {kMagentaBalance, kMagentaBalanceValue, -5, 5},
    {kYellowBalance, kYellowBalanceValue, -5, 5}, {kBlackBalance, kBlackBalanceValue, -5, 5},
};

// Null for an id that is no trackbar of the table. OnHScroll and ShowValue rely on this to pass
// over other controls.
const TrackbarRow* FindTrackbar(int id) {
  for (const TrackbarRow& row : kTrackbars) {
    if (row.id == id) return &row;
  }
  return nullptr;
}

constexpr const char16_t* kPlatenNames[] = {u"16x21", u"16x18", u"14x16", u"10x12", u"7x8"};

// The ink list's entries stand for these byInk values, and back.
constexpr uint8_t kInkOfEntry[] = {kInkColourAndWhite, kInkWhite, kInkColour, kInkBlack};
// An ink outside the table shows as entry 0, colour and white. The table's order must match the
// strings in FillInkList, since an entry's index is all that links text and value.
int EntryOfInk(uint8_t ink) {
  for (int entry = 0; entry < 4; ++entry) {
    if (kInkOfEntry[entry] == ink) return entry;
  }
  return 0;
}

// Resolution radios and the byResolution values they stand for; the remembered choice is the
// radio's index.
constexpr int kResolutionRadios[] = {kResolutionPq, kResolutionHq, kResolutionPlain};
// Runs index for index with kResolutionRadios. SetOptionDialog spells out the reverse (5 to 0, 4
// to 1, anything else to 2), so a change here needs one there.
constexpr uint8_t kResolutionValues[] = {5, 4, 1};

// Controls of the groups that are enabled together.
constexpr int kInkVolumeGroup[] = {1095, 1017, 1038, 1027, 1028, 1029, 1030, 1031, 1032, 1033, 1034, 1035, 1036, 1096};
constexpr int kDoublePrintGroup[] = {1097, 1101, 1056, 1057, 1058, 1059, 1098};

// Whether a step of UpdateOptionDialog has to run for the changed id; 0 stands for "everything
// changed" and matches each list.
bool Among(int id, std::initializer_list<int> ids) {
  return id == 0 || std::find(ids.begin(), ids.end(), id) != ids.end();
}

}  // namespace

OptionDialogState& ProcessDialogState() {
  // Lives as long as the library: the custom colours are still there at the next dialog.
  static OptionDialogState state;
  return state;
}

OptionDialogProc::OptionDialogProc(OptionDialogState& state, ui::Window* owner)
    : Dialog(DuviduApiModule(), kTemplateId, owner), state_(state) {}

bool OptionDialogProc::OnInitDialog() {
  InitOptionDialog();
  return true;
}

// Uses the language that InitOptionDialog reads first; called before that, it would take the one
// left in the state.
std::u16string OptionDialogProc::Text(int stringId) const {
  return ResourceText(static_cast<uint32_t>(stringId), state_.language, DuviduResourceContext());
}

bool OptionDialogProc::Checked(int id) const { return IsChecked(*this, id); }
void OptionDialogProc::Check(int id, bool checked) { SetChecked(*this, id, checked); }

// Sets every button of the range, so the ids must be consecutive. A `checked` outside the range
// leaves all of them off, and the readers then fall back to their default.
void OptionDialogProc::CheckRadio(int first, int last, int checked) {
  for (int id = first; id <= last; ++id) Check(id, id == checked);
}

// Ids without a control are passed over, so a range may have gaps.
void OptionDialogProc::EnableRange(int first, int last, bool enabled) {
  for (int id = first; id <= last; ++id) {
    if (Window* control = Item(id)) control->Enable(enabled);
  }
}

void OptionDialogProc::EnableIds(std::initializer_list<int> ids, bool enabled) {
  for (int id : ids) EnableRange(id, id, enabled);
}

void OptionDialogProc::InitOptionDialog() {
  state_.language = ReadSetupLanguage();
  // A text the language lacks leaves the template's text in place.
  SetResourceWindowText(Handle(), kStringCaption, state_.language);
  for (const auto& [controlId, stringId] : kControlTexts) {
    if (Window* control = Item(controlId)) SetResourceWindowText(control->Handle(), static_cast<uint32_t>(stringId), state_.language);
  }

  if (auto* platen = ItemAs<ui::ComboBox>(kPlatenList)) {
    platen->ResetContent();
    for (const char16_t* name : kPlatenNames) platen->AddString(name);
  }
  // Nothing is selected yet, so this leaves entry 0 selected until SetOptionDialog chooses the
  // record's ink.
  FillInkList(4);
  if (auto* version = ItemAs<ui::ComboBox>(kWhiteInkVersionList)) {
    version->ResetContent();
    version->AddString(u"0");
    version->AddString(u"1");
  }
  for (const TrackbarRow& row : kTrackbars) {
    if (auto* trackbar = ItemAs<ui::Trackbar>(row.id)) trackbar->SetRange(row.minimum, row.maximum);
  }
  if (auto* copies = ItemAs<ui::NumberEdit>(kCopies)) copies->SetRange(1, 999);
  if (Window* layer = Item(kTransLayer)) layer->Show(false);
  // The template's places of "0" and "6" must be taken before UpdateOptionDialog runs, because
  // SetMinWhiteRange moves these labels and later measures from the places kept here.
  if (Window* zero = Item(kMinWhiteTickFirst)) minWhiteZero_ = {zero->WindowRect().left, zero->WindowRect().top};
  if (Window* six = Item(kMinWhiteTickLast)) minWhiteSix_ = {six->WindowRect().left, six->WindowRect().top};

  // A DTG-only caller gets method 0 in its record at once, also when the dialog is cancelled.
  if ((state_.record->uiReserved1 & printoptions::kDtgOnlyBit) != 0) {
    // Has to come before SetOptionDialog, which checks the method radio from this field.
    state_.record->byPrintMethod = printoptions::kMethodDtg;
    for (int id = kMethodLabel; id <= kMethodCutSheet; ++id) {
      if (Window* control = Item(id)) control->Show(false);
    }
  }
  // The order matters: UpdateOptionDialog looks at the controls and not at the record, so they
  // must hold the record's values first.
  SetOptionDialog(*state_.record);
  UpdateOptionDialog(0);
}

// Rebuilds the list with its first `entries` inks and keeps the selection by index, which works
// because the short list is the start of the long one. Going from four entries to two, white only
// (1) stays selected, while colour only (2) falls back to 0.
void OptionDialogProc::FillInkList(int entries) {
  auto* list = ItemAs<ui::ComboBox>(kInkList);
  if (list == nullptr) return;
  const int selection = list->GetCurSel();
  const int strings[] = {kStringColourAndWhite, kStringWhiteOnly, kStringColourOnly, kStringBlackOnly};
  list->ResetContent();
  for (int entry = 0; entry < entries; ++entry) list->AddString(Text(strings[entry]));
  list->SetCurSel(selection >= 0 && selection < entries ? selection : 0);
}

// Shows a record, the caller's or the defaults, without changing it. It does not run the dependent
// steps, so the callers follow it with UpdateOptionDialog(0). The transparent colour goes into the
// state, since no control holds it.
void OptionDialogProc::SetOptionDialog(const PrintOption& record) {
  if (auto* copies = ItemAs<ui::NumberEdit>(kCopies)) copies->SetPos(static_cast<int>(record.uiCopies));
  // A method above 2 is shown as the last radio: 1074 + 2 = 1076, the cut sheet.
  const int method = std::min<int>(record.byPrintMethod, 2);
  CheckRadio(kMethodDtg, kMethodCutSheet, kMethodDtg + method);
  if (auto* platen = ItemAs<ui::ComboBox>(kPlatenList)) platen->SetCurSel(record.byPlatenSize);

  const int entry = EntryOfInk(record.byInk);
  if (auto* ink = ItemAs<ui::ComboBox>(kInkList)) {
    // A film method may have left two entries; the record's ink needs all four to be shown.
    if (entry >= ink->GetCount()) FillInkList(4);
    ink->SetCurSel(entry);
  }
  if (auto* version = ItemAs<ui::ComboBox>(kWhiteInkVersionList)) version->SetCurSel(record.byWhiteInkVer);

  const int choice = record.byResolution == 5 ? 0 : record.byResolution == 4 ? 1 : 2;
  CheckRadio(kResolutionPq, kResolutionPlain, kResolutionRadios[choice]);
  // Keeps the record's choice on the plain radio, because methods other than the cut sheet force
  // the plain resolution. Step 2 of UpdateOptionDialog takes it from here when the cut sheet is in
  // use.
  if (Window* plain = Item(kResolutionPlain)) plain->SetUserData(choice);

  CheckRadio(kEcoNormal, kEcoMode, record.bEcoMode != 0 ? kEcoMode : kEcoNormal);
  // The quality is the radio's offset from the first: 0 checks 1078 and 4 checks 1082.
  CheckRadio(kQualityFirst, kQualityLast, kQualityFirst + record.byQuality);

  auto setPos = [this](int id, int position) {
    if (auto* trackbar = ItemAs<ui::Trackbar>(id)) trackbar->SetPos(position);
  };
  setPos(kInkVolume, record.byInkVolume);
  setPos(kDoublePrint, record.byDoublePrint);
  setPos(kHighlight, record.byHighlight);
  if (Window* highlight = Item(kHighlight)) highlight->SetUserData(record.byHighlight);
  setPos(kMask, record.byMask);
  setPos(kDivideSpan, record.byDivideSpan);
  setPos(kPauseSpan, record.byPauseSpan);
  setPos(kTolerance, record.byTolerance);
  setPos(kChoke, record.byChoke);
  setPos(kSaturation, record.bySaturation);
  setPos(kBrightness, record.byBrightness);
  setPos(kContrast, record.byContrast);
  setPos(kCyanBalance, record.iCyanBalance);
  setPos(kMagentaBalance, record.iMagentaBalance);
  setPos(kYellowBalance, record.iYellowBalance);
  setPos(kBlackBalance, record.iBlackBalance);

  Check(kFastMode, record.bFastMode != 0);
  Check(kDivide, record.bDivide != 0);
  Check(kPause, record.bPause != 0);
  Check(kMaterialBlack, record.bMaterialBlack != 0);
  Check(kMultiple, record.bMultiple != 0);
  Check(kTransColor, record.bTransColor != 0);
  Check(kUniDirection, record.bUniDirection != 0);
  Check(kTransLayer, record.byTransLayer != 0);

  // Normal reaches up to 2 and Special up to 6, so 3 or more needs Special. SetMinWhiteRange takes
  // its upper end from this radio, so it has to match the value shown.
  const bool special = record.byMinWhite > 2;
  CheckRadio(kMinWhiteNormal, kMinWhiteSpecial, special ? kMinWhiteSpecial : kMinWhiteNormal);
  setPos(kMinWhite, record.byMinWhite);

  state_.colour = record.colorTrans;
  state_.swatchBrush = record.colorTrans;
  if (Window* swatch = Item(kSwatch)) swatch->Invalidate();
}

// With neither film radio checked, or no radios at all, the method is DTG.
uint8_t OptionDialogProc::Method() const {
  if (Checked(kMethodRoll)) return kMethodDtfRoll;
  if (Checked(kMethodCutSheet)) return kMethodDtfCutSheet;
  return printoptions::kMethodDtg;
}

// A missing list or an empty selection counts as entry 0, colour and white, so the table is not
// indexed out of range.
uint8_t OptionDialogProc::Ink() const {
  const auto* list = ItemAs<ui::ComboBox>(kInkList);
  const int entry = list != nullptr ? list->GetCurSel() : 0;
  return kInkOfEntry[entry >= 0 && entry < 4 ? entry : 0];
}

// Writes the controls' values into `record` and changes nothing else, so ShowDerivedValues can use
// it on a scratch record as well as OK on the caller's. Without their control, the copies, platen
// and white-ink version keep the record's value, while trackbar fields become 0.
void OptionDialogProc::ReadOptionDialog(PrintOption& record) const {
  if (const auto* copies = ItemAs<ui::NumberEdit>(kCopies)) record.uiCopies = static_cast<uint32_t>(copies->GetPos());
  record.byPrintMethod = Method();
  // A list without a selection reports a negative index; cast directly, -1 would become 255.
  if (const auto* platen = ItemAs<ui::ComboBox>(kPlatenList)) record.byPlatenSize = static_cast<uint8_t>(std::max(platen->GetCurSel(), 0));
  record.byInk = Ink();
  if (const auto* version = ItemAs<ui::ComboBox>(kWhiteInkVersionList)) {
    record.byWhiteInkVer = static_cast<uint8_t>(std::max(version->GetCurSel(), 0));
  }
  // The plain resolution (1) stands unless a checked radio replaces it below.
  record.byResolution = kResolutionValues[2];
  for (int choice = 0; choice < 3; ++choice) {
    if (Checked(kResolutionRadios[choice])) record.byResolution = kResolutionValues[choice];
  }
  record.bEcoMode = Checked(kEcoMode) ? 1 : 0;
  record.byQuality = 0;
  for (int id = kQualityFirst; id <= kQualityLast; ++id) {
    if (Checked(id)) record.byQuality = static_cast<uint8_t>(id - kQualityFirst);
  }

  auto pos = [this](int id) {
    const auto* trackbar = ItemAs<ui::Trackbar>(id);
    return trackbar != nullptr ? trackbar->GetPos() : 0;
  };
  record.byInkVolume = static_cast<uint8_t>(pos(kInkVolume));
  record.byDoublePrint = static_cast<uint8_t>(pos(kDoublePrint));
  record.byHighlight = static_cast<uint8_t>(pos(kHighlight));
  record.byMask = static_cast<uint8_t>(pos(kMask));
  record.bFastMode = Checked(kFastMode) ? 1 : 0;
  record.bDivide = Checked(kDivide) ? 1 : 0;
  record.byDivideSpan = static_cast<uint8_t>(pos(kDivideSpan));
  record.bPause = Checked(kPause) ? 1 : 0;
  record.byPauseSpan = static_cast<uint8_t>(pos(kPauseSpan));
  record.bMaterialBlack = Checked(kMaterialBlack) ? 1 : 0;
  record.bMultiple = Checked(kMultiple) ? 1 : 0;
  // Counts only with an ink that includes white, even while the box is still ticked. It needs
  // byInk, so the ink has to be read before this line.
  record.bTransColor = Checked(kTransColor) && (record.byInk == kInkWhite || record.byInk == kInkColourAndWhite) ? 1 : 0;
  record.colorTrans = state_.colour;
  record.byTolerance = static_cast<uint8_t>(pos(kTolerance));
  record.byMinWhite = static_cast<uint8_t>(pos(kMinWhite));
  record.byChoke = static_cast<uint8_t>(pos(kChoke));
  record.bySaturation = static_cast<uint8_t>(pos(kSaturation));
  record.byBrightness = static_cast<uint8_t>(pos(kBrightness));
  record.byContrast = static_cast<uint8_t>(pos(kContrast));
  // The four balances run from -5 to 5 and are stored as signed numbers, so they are not narrowed
  // to a byte like the other positions.
  record.iCyanBalance = pos(kCyanBalance);
  record.iMagentaBalance = pos(kMagentaBalance);
  record.iYellowBalance = pos(kYellowBalance);
  record.iBlackBalance = pos(kBlackBalance);
  record.bUniDirection = Checked(kUniDirection) ? 1 : 0;
  // The hidden check says only whether a transfer layer is in use: a record that uses the
  // transfer file's mask (2) keeps that mode rather than turning into making transfer data (1).
  record.byTransLayer = Checked(kTransLayer) ? (record.byTransLayer != 0 ? record.byTransLayer : 1) : 0;
}

// The two functions take the id and the notification in opposite order.
void OptionDialogProc::OnCommand(int id, int code) { OnOptionDialogCommand(code, id); }

// Enter and the plain OK command run the OK button's check; Escape and the close box cancel.
void OptionDialogProc::OnOK() { OnOptionDialogCommand(ui::BN_CLICKED, ui::IDOK); }
void OptionDialogProc::OnCancel() { OnOptionDialogCommand(ui::BN_CLICKED, ui::IDCANCEL); }

// The buttons and the ink list are handled in the switch; whatever gets past it matters only as a
// click. Clicks on a radio are reported to UpdateOptionDialog under the id of its group.
void OptionDialogProc::OnOptionDialogCommand(int notification, int id) {
  switch (id) {
    case ui::IDOK:
    case kOk: {
      auto* copies = ItemAs<ui::NumberEdit>(kCopies);
      // Starts as true so that a template without the copies edit is refused like a bad number.
      bool error = true;
      const int position = copies != nullptr ? copies->GetPos(&error) : 0;
      if (!error && position >= 1 && position <= 999) {
        // The dialog's values reach the caller's record only here, after the copies have passed. A
        // refused number leaves both the record and the dialog as they were.
        ReadOptionDialog(*state_.record);
        EndDialog(1);
        return;
      }
      ShowResourceMessage(Handle(), kStringCopiesRange, ui::MB_OK, state_.language);
      if (copies != nullptr) {
        copies->SetFocus();
        SelectWholeText(*copies);
      }
      return;
    }
    case ui::IDCANCEL:
    case kCancel:
      EndDialog(0);
      return;
    case kDefault: {
      // The caller's record stays as it is until OK.
      SetOptionDialog(printoptions::DefaultPrintOption());
      UpdateOptionDialog(0);
      return;
    }
    case kInkList:
      // Other notifications of the list, such as opening it, change no value.
      if (notification == ui::CBN_SELCHANGE) UpdateOptionDialog(kInkList);
      return;
    default:
      break;
  }
  if (notification != ui::BN_CLICKED) return;
  if (id >= kResolutionPq && id <= kResolutionPlain) {
    // The group's label id stands for all its radios: a click on 1014, 1015 or 1016 is passed on
    // as 1013, the id the steps test for.
    UpdateOptionDialog(kResolutionGroup);
  } else if (id >= kMethodDtg && id <= kMethodCutSheet) {
    UpdateOptionDialog(kMethodLabel);
  } else if (id >= kQualityFirst && id <= kQualityLast) {
    UpdateOptionDialog(kQualityGroup);
  } else if (id == kMaterialBlack || id == kMultiple || id == kTransColor || id == kPause || id == kDivide ||
             id == kUniDirection || id == kFastMode) {
    UpdateOptionDialog(id);
  } else if (id == kMinWhiteNormal || id == kMinWhiteSpecial) {
    // Position 1 lies within every range SetMinWhiteRange can set (from 0 or 1, up to 2 or 6). It
    // is set before the update so that the value label shows it.
    if (auto* minWhite = ItemAs<ui::Trackbar>(kMinWhite)) minWhite->SetPos(1);
    UpdateOptionDialog(kMinWhiteGroup);
  } else if (id == kChooseColour) {
    ChooseColour();
  }
}

// Cancelling the chooser changes nothing. A chosen colour goes into the state and the swatch at
// once, but into the record only with OK.
void OptionDialogProc::ChooseColour() {
  const auto chosen = ui::ChooseColour(this, state_.colour, state_.customColours, true);
  if (!chosen) return;
  state_.colour = *chosen;
  state_.swatchBrush = *chosen;
  if (Window* swatch = Item(kSwatch)) swatch->Invalidate();
}

void OptionDialogProc::OnHScroll(int, int, ui::Window* bar) {
  // The bar's own id is passed on, so moving the highlight or the ink volume also refreshes the
  // derived values, while the saturation only updates its label.
  if (bar != nullptr && FindTrackbar(bar->GetDlgCtrlID()) != nullptr) UpdateOptionDialog(bar->GetDlgCtrlID());
}

bool OptionDialogProc::OnCtlColorStatic(ui::Window& control, ui::StaticColours& colours) {
  // False leaves the usual colours: for other controls, for a swatch disabled because the
  // transparent colour is off, and once OnDestroy has dropped the brush.
  if (control.GetDlgCtrlID() != kSwatch || !control.IsEnabled() || !state_.swatchBrush) return false;
  colours.background = *state_.swatchBrush;
  return true;
}

// Only the brush ends with the window; the custom colours in the same state have to outlast it.
void OptionDialogProc::OnDestroy() { state_.swatchBrush.reset(); }

// Does nothing for an id that is no trackbar, so UpdateOptionDialog can pass whatever id it was
// given, group ids included.
void OptionDialogProc::ShowValue(int trackbarId) {
  const TrackbarRow* row = FindTrackbar(trackbarId);
  const auto* trackbar = ItemAs<ui::Trackbar>(trackbarId);
  Window* label = row != nullptr ? Item(row->valueLabel) : nullptr;
  if (trackbar == nullptr || label == nullptr) return;
  const std::string value = std::to_string(trackbar->GetPos());
  label->SetText(std::u16string(value.begin(), value.end()));
}

void OptionDialogProc::ApplyVisibility(uint8_t ink, uint8_t method) {
  for (const VisibilityRow& row : VisibilityRows()) {
    const bool shown = IsShown(row.rule, ink, method);
    // Rows apply in table order, so an id covered by two rows follows the later one. Showing is
    // separate from enabling, which the steps of UpdateOptionDialog decide.
    for (int id = row.first; id <= row.last; ++id) {
      if (Window* control = Item(id)) control->Show(shown);
    }
  }
}

// Sets the range from the method, the setup mode and the Normal/Special radio, then lays the tick
// labels out to match. It reads that radio, so UpdateOptionDialog resets it for film before
// calling here.
void OptionDialogProc::SetMinWhiteRange(bool film, uint8_t ink) {
  auto* minWhite = ItemAs<ui::Trackbar>(kMinWhite);
  if (minWhite == nullptr) return;
  const bool relaxed = (toolsregistry::GetSetupModeOfModel(toolsregistry::kVokProModelBit) & 2u) != 0;
  // Zero is allowed for film, or for any method when the setup mode has bit 2 set; otherwise the
  // range starts at 1.
  const int low = film || relaxed ? 0 : 1;
  const int high = Checked(kMinWhiteSpecial) ? 6 : 2;
  minWhite->SetRange(low, high, true);
  // Follows SetRange, so the label shows the position as it stands under the new range.
  ShowValue(kMinWhite);
  // The labels of the values in range, spread evenly from the place of "0" to the place of "6".
  for (int value = 0; value <= 6; ++value) {
    Window* label = Item(kMinWhiteTickFirst + value);
    if (label == nullptr) continue;
    const bool inside = value >= low && value <= high;
    if (inside) {
      // With "0" at x = 100 and "6" at x = 160, the range 1 to 6 puts the label 2 at 100 + 60 * 1
      // / 5 = 112. Multiplying before dividing keeps the integer result close. The divisor is at
      // least 1, as `low` is at most 1 and `high` at least 2.
      label->MoveTo(minWhiteZero_.x + (minWhiteSix_.x - minWhiteZero_.x) * (value - low) / (high - low), minWhiteZero_.y);
    }
    // The ticks show only for colour and white ink; all seven are visited so that those outside
    // the range get hidden.
    label->Show(inside && ink == kInkColourAndWhite);
  }
}

// Computes both texts from a scratch record, because the caller's must not change before OK.
// Normalising also touches only the scratch record, so the controls keep what the user set.
void OptionDialogProc::ShowDerivedValues() {
  PrintOption record{};
  ReadOptionDialog(record);
  printoptions::NormalizeOption(record);
  const uint8_t method = Method();
  const uint8_t ink = Ink();
  if (Window* multiple = Item(kMultiple)) {
    // Always available for the cut sheet, never for the roll; DTG allows it unless the ink is
    // white only.
    multiple->Enable(method == kMethodDtfCutSheet || (method != kMethodDtfRoll && ink != kInkWhite));
  }
  if (Window* whiteness = Item(kWhitenessText)) {
    whiteness->SetText(WhitenessText(Text(kStringWhitenessFormat), printoptions::CalcWhiteness(record)));
  }
  if (Window* printTime = Item(kPrintTimeText)) printTime->SetText(PrintTimeText(printoptions::CalcPrintTime(record)));
}

// Brings the controls that depend on control or group `id` up to date; 0 runs every step. Each
// step lists the ids it depends on, so a new dependency must be added to its list. The steps run
// in order because later ones read what earlier ones set: step 1 can change the ink list and the
// Normal radio, which steps 2, 6 and 10 use.
void OptionDialogProc::UpdateOptionDialog(int id) {
  const uint8_t method = Method();
  const bool roll = method == kMethodDtfRoll;
  const bool cutSheet = method == kMethodDtfCutSheet;
  const bool film = roll || cutSheet;

  // 1. The method.
  if (Among(id, {kMethodLabel})) {
    if (auto* platen = ItemAs<ui::ComboBox>(kPlatenList)) {
      platen->Enable(!roll);
      // The roll has no platen choice: the first entry, "16x21", is selected and the list
      // disabled.
      if (roll) platen->SetCurSel(0);
    }
    EnableIds({kMaterialBlack}, !cutSheet);
    auto* inkList = ItemAs<ui::ComboBox>(kInkList);
    if (film) {
      // Film has only the Normal range; step 5 disables both radios, so the choice has to be made
      // here.
      CheckRadio(kMinWhiteNormal, kMinWhiteSpecial, kMinWhiteNormal);
      // Film offers only the two inks with white. The counts are tested so that the list is
      // rebuilt only when it really changes between film and DTG.
      if (inkList != nullptr && inkList->GetCount() > 2) FillInkList(2);
    } else if (inkList != nullptr && inkList->GetCount() == 2) {
      FillInkList(4);
    }
    EnableIds({kFastMode}, !film);
  }

  // Read after step 1, which may have shortened the ink list and moved its selection.
  const uint8_t ink = Ink();
  const bool colourOrBlack = ink == kInkColour || ink == kInkBlack;

  // 2. The ink and the method: what is shown, the resolution, ink volume and double printing.
  if (Among(id, {kInkList, kMethodLabel})) {
    ApplyVisibility(ink, method);
    for (int radio : kResolutionRadios) EnableIds({radio}, cutSheet);
    if (cutSheet) {
      const Window* plain = Item(kResolutionPlain);
      // Takes back the choice SetOptionDialog stored; a missing control or a number outside 0 to 2
      // gives the plain radio.
      const intptr_t choice = plain != nullptr ? plain->GetUserData() : 2;
      CheckRadio(kResolutionPq, kResolutionPlain, kResolutionRadios[choice >= 0 && choice < 3 ? choice : 2]);
    } else {
      CheckRadio(kResolutionPq, kResolutionPlain, kResolutionPlain);
    }
    for (int control : kInkVolumeGroup) EnableIds({control}, colourOrBlack || film);
    // Step 1 leaves film with white inks only, so double printing is off there, while the ink
    // volume stays available for film.
    for (int control : kDoublePrintGroup) EnableIds({control}, colourOrBlack);
  }

  // 3. Two white layers and their interval.
  if (Among(id, {kMethodLabel, kDivide})) {
    EnableIds({kDivide}, !film);
    // A tick made under DTG stays in the box when film is chosen, so the method is tested as well;
    // the interval comes back with DTG.
    const bool interval = Checked(kDivide) && !film;
    EnableIds({1054, kDivideSpan, kDivideSpanValue}, interval);
    EnableRange(1194, 1200, interval);
  }

  // 4. The white/colour pause and its interval.
  if (Among(id, {kMethodLabel, kPause})) {
    EnableIds({kPause}, !film);
    // Follows the same rule as step 3, with the pause's own box and interval.
    const bool interval = Checked(kPause) && !film;
    EnableIds({1052, kPauseSpan, kPauseSpanValue}, interval);
    EnableRange(1187, 1193, interval);
  }

  // 5. The black garment: the minimum whiteness applies only without it.
  if (Among(id, {kMaterialBlack, kMethodLabel})) {
    const bool plainGarment = !Checked(kMaterialBlack);
    EnableIds({kMinWhiteGroup, kMinWhite, kMinWhiteValue}, plainGarment);
    EnableRange(kMinWhiteTickFirst, kMinWhiteTickLast, plainGarment);
    // These two need more than the slider does: film keeps the slider but is fixed to Normal.
    EnableIds({kMinWhiteNormal, kMinWhiteSpecial}, plainGarment && !film);
    // Only a click on the box resets the mask to 3. Opening the dialog or changing the method also
    // runs this step and must keep the mask that is set.
    if (id == kMaterialBlack) {
      if (auto* mask = ItemAs<ui::Trackbar>(kMask)) mask->SetPos(3);
      ShowValue(kMask);
    }
  }

  // 6. The minimum-whiteness range and its tick labels.
  if (Among(id, {kInkList, kMethodLabel, kMinWhiteGroup})) SetMinWhiteRange(film, ink);

  // 7. The transparent colour.
  if (Among(id, {kTransColor})) {
    // Depends on the box alone. The swatch is redrawn because OnCtlColorStatic colours it only
    // while it is enabled.
    const bool on = Checked(kTransColor);
    EnableIds({kSwatch, kChooseColour, 1105, kTolerance, kToleranceValue}, on);
    EnableRange(1106, 1111, on);
    if (Window* swatch = Item(kSwatch)) swatch->Invalidate();
  }

  // 8. The highlight's maximum.
  if (Among(id, {kHighlight, kMethodLabel, kDivide})) {
    if (auto* highlight = ItemAs<ui::Trackbar>(kHighlight)) {
      // Values above 9 need two white layers, which film does not have. With a position of 11,
      // clearing the box lowers the maximum to 9, moves the slider to 9 and disables the ticks 11
      // and 13.
      const int maximum = Checked(kDivide) && !film ? 13 : 9;
      highlight->SetRange(1, maximum, true);
      if (highlight->GetPos() > maximum) highlight->SetPos(maximum);
      EnableIds({kHighlightTick11}, maximum > 10);
      EnableIds({kHighlightTick13}, maximum > 12);
      ShowValue(kHighlight);
    }
  }

  // 9. The value labels.
  if (id == 0) {
    for (const TrackbarRow& row : kTrackbars) ShowValue(row.id);
  } else {
    ShowValue(id);
  }

  // 10. The derived values.
  if (Among(id, {kResolutionGroup, kHighlight, kInkVolume, kMultiple, kInkList, kMethodLabel, kQualityGroup, kPause,
                 kDivide, kUniDirection, kFastMode})) {
    // Comes last because it reads back the controls the steps above may have changed.
    ShowDerivedValues();
  }
}

}  // namespace optiondialog
