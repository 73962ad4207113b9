/*
 * Moves a print record into controls, keeps those controls consistent while the user works, and
 * moves them back on OK. OnInitDialog prepares language, texts, lists and record, then runs
 * RefreshZub5Settings; later clicks and scrolls reach that same method through OnCommand and
 * OnHScroll with the id of what changed. Between events the controls hold the settings, except the
 * transparent colour, which sits in the shared DialogState. Two memories are window user data: the
 * last machine class on the machine list, and the wish for multiple passes on its check box.
 */
#include "OptionDialog.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

#include "DialogControls.h"
#include "DialogIds.h"
#include "DialogLanguage.h"
#include "ImgRecords.h"
#include "InkVisibility.h"
#include "DialogControls.h"
#include "PlatenCount.h"
#include "PrintTime.h"
#include "ResourceStrings.h"
#include "platform/TextConversion.h"
#include "ui/CommonDialogs.h"
#include "ui/Controls.h"
#include "ui/Messages.h"
#include "ui/OwnerDraw.h"
#include "ui_modules/Zub5ApiModule.h"

namespace zub5dialog {
namespace {

// Control texts set at the start: control id, string id. Labels 1018 and 1019 follow the ink.
constexpr std::pair<int, int> kControlTexts[] = {
    {1002, 1202}, {1003, 1203}, {1004, 1204}, {1005, 1205}, {1007, 1206}, {1009, 1207}, {1011, 1208},
    {1012, 1209}, {1013, 1210}, {1014, 1211}, {1015, 1212}, {1016, 1213}, {1017, 1214}, {1034, 1219},
    {1043, 1220}, {1046, 1221}, {1049, 1222}, {1050, 1223}, {1051, 1224}, {1101, 1225}, {1103, 1226},
    {1104, 1227}, {1114, 1228}, {1128, 1229}, {1041, 1230}, {1053, 1231}, {1045, 1232}, {1098, 1233},
    {1141, 1234}, {1144, 1235},
};

// The eight trackbars: id, range and the box that shows the position.
struct TrackbarRow {
  int id;
  int minimum, maximum;
  int valueBox;
};
// The first two rows share kLevelValue, so step 5 of the refresh treats them apart from the rest.
// A bar missing here gets no range, and OnHScroll ignores it.
constexpr TrackbarRow kTrackbars[] = {
    {kHighlight, 1, 10, kLevelValue},         {kInkVolume, 1, 10, kLevelValue},
    {kMask, 1, 5, kMaskValue},                {kTolerance, 0, 50, kToleranceValue},
    {kChoke, 0, 10, kChokeValue},             {kSaturation, 0, 40, kSaturationValue},
    {kBrightness, 0, 40, kBrightnessValue},   {kContrast, 0, 40, kContrastValue},
};

const TrackbarRow* FindTrackbar(int id) {
  for (const TrackbarRow& row : kTrackbars) {
    if (row.id == id) return &row;
  }
  return nullptr;
}

// The list index is stored unchanged as byMachineMode, so the order of these names is part of the
// record's meaning.
constexpr const char16_t* kMachineNames[] = {u"Zub-541", u"Zub-561", u"Zub-581"};
// The index is stored as byPlatenSize; the optional platen stands last so that leaving it out
// shifts no other index.
constexpr const char16_t* kPlatenNames[] = {u"14x16", u"10x12", u"7x8", u"16x18"};

// The controls the transparent-colour box enables.
constexpr int kTransColourGroup[] = {kSwatch, kChooseColour, kToleranceLabel, kTolerance, 1105, 1106, 1107,
                                     1109, 1110, 1111, kToleranceValue};

// The ids whose change moves the print time.
constexpr int kPrintTimeInputs[] = {kMachineList, kResolutionLabel, kHighlight, kInkVolume, kMultiple, kPause};

// The remembered machine class on the machine list.
constexpr intptr_t kLastShowedZub541 = 1;

// Counts characters, while the record counts UTF-8 bytes: 30 letters of two bytes each pass this
// limit, and ReadRecord then keeps 15 of them.
constexpr int kCommentCharacters = 30;

// Id 0 matches every list, which is how a full refresh enters each step.
bool Among(int id, std::initializer_list<int> ids) {
  return id == 0 || std::find(ids.begin(), ids.end(), id) != ids.end();
}

}  // namespace

// The state is held by reference and must outlive the dialog; its record must be set before the
// dialog opens, because OnInitDialog dereferences it.
OptionDialog::OptionDialog(DialogState& state, ui::Window* owner)
    : Dialog(Zub5ApiModule(), kTemplateId, owner), state_(state) {}

std::u16string OptionDialog::Text(int stringId) const {
  return optiondialog::ResourceText(static_cast<uint32_t>(stringId), state_.language, Zub5ResourceContext());
}

bool OptionDialog::Checked(int id) const { return optiondialog::IsChecked(*this, id); }
void OptionDialog::Check(int id, bool checked) { optiondialog::SetChecked(*this, id, checked); }
void OptionDialog::Enable(int id, bool enabled) { optiondialog::EnableControl(*this, id, enabled); }
int OptionDialog::Position(int trackbarId) const { return optiondialog::TrackbarPosition(*this, trackbarId); }
void OptionDialog::SetPosition(int trackbarId, int position) {
  optiondialog::SetTrackbarPosition(*this, trackbarId, position);
}
void OptionDialog::ShowNumber(int labelId, int value) { optiondialog::ShowNumber(*this, labelId, value); }

// No selection reads as a negative index and becomes 0, so the cast to a byte in ReadRecord cannot
// turn it into 255.
int OptionDialog::Machine() const {
  const auto* list = ItemAs<ui::ComboBox>(kMachineList);
  return list != nullptr ? std::max(list->GetCurSel(), 0) : 0;
}

int OptionDialog::InkValue() const {
  if (Checked(kInkColourAndWhite)) return kInkValueBoth;
  if (Checked(kInkWhiteOnly)) return kInkValueWhite;
  return kInkValueColour;
}

// Sets all three buttons because automatic radio buttons clear each other only on a user's click.
// An unknown value clears all three, which InkValue then reads as colour.
void OptionDialog::CheckInk(int inkValue) {
  Check(kInkColourAndWhite, inkValue == kInkValueBoth);
  Check(kInkWhiteOnly, inkValue == kInkValueWhite);
  Check(kInkColourOnly, inkValue == kInkValueColour);
}

void OptionDialog::SetLabel(int id, int stringId) {
  if (Window* label = Item(id)) {
    optiondialog::SetResourceWindowText(label->Handle(), static_cast<uint32_t>(stringId), state_.language,
                                        Zub5ResourceContext());
  }
}

// Keeps the colour twice: one copy goes into the record on OK, the other paints the swatch and is
// dropped when the dialog closes.
void OptionDialog::SetColour(ui::COLORREF colour) {
  state_.colour = colour;
  state_.swatchBrush = colour;
  if (Window* swatch = Item(kSwatch)) swatch->Invalidate();
}

// The order matters: texts need the language, selections need filled lists, positions need their
// ranges, and the refresh reads what ShowRecord has put into the controls.
bool OptionDialog::OnInitDialog() {
  state_.language = optiondialog::ReadSetupLanguage(Zub5ResourceContext());
  SetTexts();
  FillLists();
  ShowRecord(*state_.record);
  RefreshZub5Settings(0);
  return true;
}

void OptionDialog::SetTexts() {
  optiondialog::SetDialogTexts(*this, kStringCaption, kControlTexts, state_.language, Zub5ResourceContext());
}

void OptionDialog::FillLists() {
  if (auto* machines = ItemAs<ui::ComboBox>(kMachineList)) {
    machines->ResetContent();
    for (const char16_t* name : kMachineNames) machines->AddString(name);
  }
  if (auto* platens = ItemAs<ui::ComboBox>(kPlatenList)) {
    platens->ResetContent();
    // The fourth platen only where the driver offers four.
    const int count = zub5::GetPlatenNum() == 4 ? 4 : 3;
    for (int i = 0; i < count; ++i) platens->AddString(kPlatenNames[i]);
  }
  if (auto* comment = ItemAs<ui::Edit>(kCommentEdit)) comment->SetLimitText(kCommentCharacters);
  for (const TrackbarRow& row : kTrackbars) {
    if (auto* trackbar = ItemAs<ui::Trackbar>(row.id)) trackbar->SetRange(row.minimum, row.maximum);
  }
  if (auto* copies = ItemAs<ui::NumberEdit>(kCopies)) copies->SetRange(1, 999);
  // Hidden but still in use: ShowRecord and ReadRecord carry the layer setting through its check
  // mark.
  if (Window* layer = Item(kTransLayer)) layer->Show(false);
}

void OptionDialog::ShowRecord(const Zub5PrintOption& record) {
  if (auto* machines = ItemAs<ui::ComboBox>(kMachineList)) machines->SetCurSel(record.byMachineMode);
  // The length is bounded by the array, so a comment that fills it without a terminator is not
  // read past its end.
  const size_t commentLength = strnlen(record.szJobComment, sizeof record.szJobComment);
  if (Window* comment = Item(kCommentEdit)) {
    comment->SetText(platform::Utf8ToUtf16Lossy(std::string_view(record.szJobComment, commentLength)));
  }
  if (auto* platens = ItemAs<ui::ComboBox>(kPlatenList)) platens->SetCurSel(record.byPlatenSize);
  Check(kResolution1200, record.byResolution == 1);
  Check(kResolution600, record.byResolution != 1);
  CheckInk(record.byInk);

  SetPosition(kInkVolume, record.byInkVolume);
  SetPosition(kHighlight, record.byHighlight);
  SetPosition(kMask, record.byMask);
  SetPosition(kTolerance, record.byTolerance);
  SetPosition(kChoke, record.byChoke);
  SetPosition(kSaturation, record.bySaturation);
  SetPosition(kBrightness, record.byBrightness);
  SetPosition(kContrast, record.byContrast);

  Check(kBlackInk, record.bBlackInk != 0);
  Check(kCmyGray, record.bCMYGray != 0);
  Check(kMultiple, record.bMultiple != 0);
  Check(kTransColor, record.bTransColor != 0);
  Check(kPause, record.bPause != 0);
  Check(kUniDirection, record.bUniDirection != 0);
  Check(kTransLayer, record.byTransLayer != 0);
  SetColour(record.colorTrans);
  // The wish is kept apart from the check mark because the refresh overwrites the mark whenever
  // the box is disabled.
  if (Window* multiple = Item(kMultiple)) multiple->SetUserData(record.bMultipleMemo != 0 ? 1 : 0);
  // Clamping before the cast keeps huge unsigned counts from turning negative; 5000 shows as 999.
  if (auto* copies = ItemAs<ui::NumberEdit>(kCopies)) copies->SetPos(static_cast<int>(std::min<uint32_t>(record.uiCopies, 999)));
}

// Changes the controls and the shared colour but not the record, so Cancel after Default still
// leaves the caller's settings as they were.
void OptionDialog::ShowDefaults() {
  if (Window* comment = Item(kCommentEdit)) comment->SetText(u"");
  if (auto* platens = ItemAs<ui::ComboBox>(kPlatenList)) platens->SetCurSel(0);
  Check(kResolution1200, true);
  Check(kResolution600, false);
  // The machine keeps its selection; its inks follow it.
  CheckInk(Machine() == kMachineZub541 ? kInkValueColour : kInkValueBoth);
  SetPosition(kInkVolume, 10);
  SetPosition(kHighlight, 5);
  SetPosition(kMask, 3);
  Check(kBlackInk, true);
  Check(kCmyGray, true);
  Check(kMultiple, false);
  Check(kTransColor, false);
  Check(kPause, false);
  Check(kUniDirection, false);
  SetColour(0xFFFFFF);
  SetPosition(kTolerance, 30);
  SetPosition(kChoke, 2);
  SetPosition(kSaturation, 5);
  SetPosition(kBrightness, 0);
  SetPosition(kContrast, 5);
  // Taken from the record rather than a default, since the user cannot see this box to set it
  // again.
  Check(kTransLayer, state_.record->byTransLayer != 0);
  if (Window* multiple = Item(kMultiple)) multiple->SetUserData(0);
  if (auto* copies = ItemAs<ui::NumberEdit>(kCopies)) copies->SetPos(1);
  RefreshZub5Settings(0);
}

// The record passed in must already hold the caller's values: byTransLayer is worked out from its
// old value, and the platen and copies stay as they are if their control is missing.
void OptionDialog::ReadRecord(Zub5PrintOption& record) const {
  record.byMachineMode = static_cast<uint8_t>(Machine());
  // At most 30 bytes of whole characters and the terminator.
  std::string comment;
  if (const Window* edit = Item(kCommentEdit)) comment = platform::Utf16ToUtf8Lossy(edit->GetText());
  comment.resize(platform::Utf8SafePrefixLength(comment, sizeof record.szJobComment - 1));
  // Clearing the whole field removes the tail of a longer earlier comment and supplies the
  // terminator, as the copy is at least one byte shorter than the array.
  std::memset(record.szJobComment, 0, sizeof record.szJobComment);
  std::memcpy(record.szJobComment, comment.data(), comment.size());
  if (const auto* platens = ItemAs<ui::ComboBox>(kPlatenList)) {
    record.byPlatenSize = static_cast<uint8_t>(std::max(platens->GetCurSel(), 0));
  }
  record.byResolution = Checked(kResolution1200) ? 1 : 0;
  record.byInk = static_cast<uint8_t>(InkValue());
  record.byInkVolume = static_cast<uint8_t>(Position(kInkVolume));
  record.byHighlight = static_cast<uint8_t>(Position(kHighlight));
  record.byMask = static_cast<uint8_t>(Position(kMask));
  record.bBlackInk = Checked(kBlackInk) ? 1 : 0;
  record.bCMYGray = Checked(kCmyGray) ? 1 : 0;
  record.bMultiple = Checked(kMultiple) ? 1 : 0;
  // With colour ink the box is hidden but may still be checked, so the ink decides too. This reads
  // record.byInk, which must be assigned first.
  record.bTransColor = record.byInk != kInkValueColour && Checked(kTransColor) ? 1 : 0;
  record.colorTrans = state_.colour;
  record.byTolerance = static_cast<uint8_t>(Position(kTolerance));
  record.byChoke = static_cast<uint8_t>(Position(kChoke));
  record.bPause = Checked(kPause) ? 1 : 0;
  record.bySaturation = static_cast<uint8_t>(Position(kSaturation));
  record.byBrightness = static_cast<uint8_t>(Position(kBrightness));
  record.byContrast = static_cast<uint8_t>(Position(kContrast));
  record.bUniDirection = Checked(kUniDirection) ? 1 : 0;
  // The hidden box says only whether a layer is in use: a colour pass that reads its layer file
  // (2) stays one rather than turning into the mask pass that writes it (1).
  record.byTransLayer = Checked(kTransLayer) ? (record.byTransLayer != 0 ? record.byTransLayer : 1) : 0;
  const Window* multiple = Item(kMultiple);
  record.bMultipleMemo = multiple != nullptr && multiple->GetUserData() != 0 ? 1 : 0;
  if (const auto* copies = ItemAs<ui::NumberEdit>(kCopies)) record.uiCopies = static_cast<uint32_t>(copies->GetPos());
}

void OptionDialog::OnCommand(int id, int code) {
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
      ShowDefaults();
      return;
    case kMachineList:
      if (code == ui::CBN_SELCHANGE) RefreshZub5Settings(kMachineList);
      return;
    default:
      break;
  }
  // Past this point only clicks count, so notifications such as typing in the comment cause no
  // refresh.
  if (code != ui::BN_CLICKED) return;
  if (id == kResolution1200 || id == kResolution600) {
    // A label's id stands for its whole group of radio buttons, so the refresh needs one id for
    // whichever button was clicked.
    RefreshZub5Settings(kResolutionLabel);
  } else if (id == kInkColourAndWhite || id == kInkWhiteOnly || id == kInkColourOnly) {
    RefreshZub5Settings(kInkLabel);
  } else if (id == kBlackInk || id == kMultiple || id == kTransColor || id == kPause) {
    RefreshZub5Settings(id);
  } else if (id == kChooseColour) {
    ChooseColour();
  }
}

// Enter runs the OK button's check; Escape and the close box cancel.
void OptionDialog::OnOK() { OnCommand(kOk, ui::BN_CLICKED); }
void OptionDialog::OnCancel() { OnCommand(kCancel, ui::BN_CLICKED); }

void OptionDialog::OnConfirm() {
  auto* copies = ItemAs<ui::NumberEdit>(kCopies);
  // Starts as true so that a missing copies control is refused like a bad number. Counts of 0 or
  // 1000 are refused too, leaving the record untouched and the dialog open.
  bool error = true;
  const int count = copies != nullptr ? copies->GetPos(&error) : 0;
  if (!error && count >= 1 && count <= 999) {
    ReadRecord(*state_.record);
    EndDialog(1);
    return;
  }
  optiondialog::RefuseCopies(*this, kCopies, kStringCopiesRange, state_.language, Zub5ResourceContext());
}

void OptionDialog::ChooseColour() {
  const auto chosen = ui::ChooseColour(this, state_.colour, state_.customColours, true);
  if (chosen) SetColour(*chosen);
}

// The position is read from the bar during the refresh, not from the arguments. A null bar, or one
// outside kTrackbars, is ignored.
void OptionDialog::OnHScroll(int, int, ui::Window* bar) {
  if (bar != nullptr && FindTrackbar(bar->GetDlgCtrlID()) != nullptr) RefreshZub5Settings(bar->GetDlgCtrlID());
}

bool OptionDialog::OnCtlColorStatic(ui::Window& control, ui::StaticColours& colours) {
  // A disabled swatch falls back to the default background, so the colour disappears while the
  // transparent colour is off.
  if (control.GetDlgCtrlID() != kSwatch || !control.IsEnabled() || !state_.swatchBrush) return false;
  colours.background = *state_.swatchBrush;
  return true;
}

void OptionDialog::OnDestroy() { state_.swatchBrush.reset(); }

// Steps run in order because id is rewritten on the way down. Changing from Zub-561 to Zub-541
// enters as kMachineList, becomes kInkLabel in step 1 and kInkVolume in step 2, and so still
// reaches the level box and the print time. From Zub-561 to Zub-581 the id stays kMachineList and
// only the print time is refreshed.
void OptionDialog::RefreshZub5Settings(int id) {
  // 1. The machine: a change between "Zub-541" and another machine chooses the inks.
  if (Among(id, {kMachineList})) {
    const bool zub541 = Machine() == kMachineZub541;
    Window* machines = Item(kMachineList);
    const bool wasZub541 = machines != nullptr && machines->GetUserData() == kLastShowedZub541;
    if (zub541 != wasZub541) {
      CheckInk(zub541 ? kInkValueColour : kInkValueBoth);
      // A full refresh shows the ink anyway; a single change goes on as an ink change.
      if (id != 0) id = kInkLabel;
    }
    Enable(kInkColourAndWhite, !zub541);
    Enable(kInkWhiteOnly, !zub541);
    if (machines != nullptr) machines->SetUserData(zub541 ? kLastShowedZub541 : 0);
  }

  // Read after step 1, which may just have changed the ink.
  const int ink = InkValue();
  const bool colourOnly = ink == kInkValueColour;

  // 2. The ink: the controls it shows and the labels of its settings.
  if (Among(id, {kInkLabel})) {
    const uint8_t bit = InkBit(ink);
    for (const VisibilityRow& row : InkVisibilityRows()) {
      if (Window* control = Item(row.id)) control->Show((row.inks & bit) != 0);
    }
    SetLabel(kGroupLabel, colourOnly ? kStringColourSettings : kStringWhiteSettings);
    SetLabel(kLevelLabel, colourOnly ? kStringInkVolume : kStringHighlight);
    if (id != 0) id = colourOnly ? kInkVolume : kHighlight;
  }

  // 3. Black ink: CMY gray only without it; switching it resets the mask.
  if (Among(id, {kBlackInk})) {
    Enable(kCmyGray, !Checked(kBlackInk));
    // Only a click resets the mask; a full refresh must keep the position from the record. The
    // early return skips step 5, so the box is written here.
    if (id == kBlackInk) {
      SetPosition(kMask, 3);
      ShowNumber(kMaskValue, Position(kMask));
      return;
    }
  }

  // 4. The transparent colour.
  if (Among(id, {kTransColor})) {
    const bool on = Checked(kTransColor);
    for (int control : kTransColourGroup) Enable(control, on);
    if (Window* swatch = Item(kSwatch)) swatch->Invalidate();
  }

  // 5. The value boxes; the level box shows the trackbar the ink shows.
  if (id == 0) {
    ShowNumber(kLevelValue, Position(colourOnly ? kInkVolume : kHighlight));
  } else if (id == kInkVolume || id == kHighlight) {
    ShowNumber(kLevelValue, Position(id));
  }
  for (const TrackbarRow& row : kTrackbars) {
    // Without the kLevelValue test a full refresh would write both level bars into one box, and
    // the later row, ink volume, would win whatever the ink.
    if (row.valueBox != kLevelValue && Among(id, {row.id})) ShowNumber(row.valueBox, Position(row.id));
  }
  if (Among(id, {kHighlight})) ShowNumber(kWhitenessValue, zub5::WhitenessOfHighlight(static_cast<uint8_t>(Position(kHighlight))));

  // 6. Multiple passes and the print time.
  if (id == 0 || std::find(std::begin(kPrintTimeInputs), std::end(kPrintTimeInputs), id) != std::end(kPrintTimeInputs)) {
    // The time takes the highlight and not the ink volume, yet kInkVolume counts as an input
    // because a change to colour ink arrives here under that id.
    Window* multiple = Item(kMultiple);
    // Only the user's own click changes the wish; marks set below must not.
    if (id == kMultiple && multiple != nullptr) multiple->SetUserData(Checked(kMultiple) ? 1 : 0);
    const auto machine = static_cast<uint8_t>(Machine());
    const uint8_t resolution = Checked(kResolution1200) ? 1 : 0;
    const auto inkValue = static_cast<uint8_t>(ink);
    const auto highlight = static_cast<uint8_t>(Position(kHighlight));
    const bool pause = Checked(kPause);
    const int32_t single = zub5::CalcPrintTime(machine, resolution, inkValue, highlight, false, false);
    // Multiple passes are a choice only if colour is printed and either a pause is set or the
    // single-pass time is 2 at 1200 dpi or 1 at 600 dpi. With colour ink at 1200 dpi, a time of 3
    // disables the box unless the pause is on.
    const bool enabled = ink != kInkValueWhite && (single == (resolution == 1 ? 2 : 1) || pause);
    Enable(kMultiple, enabled);
    if (enabled) {
      Check(kMultiple, multiple != nullptr && multiple->GetUserData() != 0);
    } else {
      // The disabled box shows a fixed answer, on for inks with colour and off for white only; the
      // stored wish returns once the box is enabled again.
      Check(kMultiple, ink != kInkValueWhite);
    }
    // Runs after the mark is settled, so the time shown matches the passes that ReadRecord would
    // store.
    ShowNumber(kPrintTimeValue, zub5::CalcPrintTime(machine, resolution, inkValue, highlight, Checked(kMultiple), pause));
  }
}

}  // namespace zub5dialog
