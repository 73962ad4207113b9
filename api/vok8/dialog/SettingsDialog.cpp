#include "vok8dialog/SettingsDialog.h"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include "DerivedTexts.h"
#include "DialogControls.h"
#include "NumberEditText.h"
#include "toolsregistry/ToolsRegistry.h"
#include "ui/CommonDialogs.h"
#include "ui/Controls.h"
#include "ui/Messages.h"
#include "ui/OwnerDraw.h"
#include "vok8dialog/SettingsDialogIds.h"
#include "vok8family/OptionRules.h"

namespace vok8dialog {
namespace {

using vok8family::Options;

// The caller's uiReserved1 bit that fixes the print method to DTG.
constexpr uint32_t kDtgOnlyBit = vok8family::kDtgOnlyBit;

// The highlight tick labels 3, 5, ... 13 and the limit each needs.
constexpr std::pair<int, int> kHighlightTicks[] = {{1021, 3}, {1022, 5}, {1023, 7}, {1024, 9}, {1025, 11}, {1027, 13}};
// The white enhance's tick labels "2" to "12" and the cap each needs to be above.
constexpr std::pair<int, int> kWhiteEnhanceTicks[] = {{1066, 0}, {1067, 4}, {1068, 8}, {1096, 12}, {1097, 16}, {1098, 20}};
// The white/colour border's highest position.
constexpr int kBorderHighest = 3;

bool Runs(int id, std::initializer_list<int> ids) {
  return id == 0 || std::find(ids.begin(), ids.end(), id) != ids.end();
}

bool UsesWhite(uint8_t ink) { return ink == vok8family::kInkWhite || ink == vok8family::kInkColourAndWhite; }

uint8_t InkBit(uint8_t ink) {
  switch (ink) {
    case vok8family::kInkBlack: return kShowBlackOnly;
    case vok8family::kInkColour: return kShowColourOnly;
    case vok8family::kInkWhite: return kShowWhiteOnly;
    default: return kShowColourAndWhite;
  }
}

// The list position of a record value in a value table; `fallback` when the table lacks it.
int PositionOf(std::span<const uint8_t> values, int value, int fallback) {
  const auto found = std::find(values.begin(), values.end(), value);
  return found != values.end() ? static_cast<int>(found - values.begin()) : fallback;
}

}  // namespace

SettingsDialog::SettingsDialog(const SettingsDialogProfile& profile, SettingsDialogState& state, ui::Window* owner)
    : Dialog(profile.resources.module, kTemplateId, owner), profile_(profile), state_(state) {}

// Controls.

std::u16string SettingsDialog::Text(int stringId) const {
  return optiondialog::ResourceText(static_cast<uint32_t>(stringId), state_.language, profile_.resources);
}

bool SettingsDialog::Checked(int id) const { return optiondialog::IsChecked(*this, id); }
void SettingsDialog::Check(int id, bool checked) { optiondialog::SetChecked(*this, id, checked); }

int SettingsDialog::ResolutionRadioCount() const { return static_cast<int>(profile_.resolutionKinds.size()); }

void SettingsDialog::CheckResolution(int offset) {
  for (int radio = 0; radio < ResolutionRadioCount(); ++radio) Check(kResolutionFirst + radio, radio == offset);
}

int SettingsDialog::ResolutionOffsetOf(ResolutionKind kind) const {
  const auto& kinds = profile_.resolutionKinds;
  const auto found = std::find(kinds.begin(), kinds.end(), kind);
  return found != kinds.end() ? static_cast<int>(found - kinds.begin()) : -1;
}

std::optional<ResolutionKind> SettingsDialog::KindAt(int offset) const {
  if (offset < 0 || offset >= ResolutionRadioCount()) return std::nullopt;
  return profile_.resolutionKinds[static_cast<size_t>(offset)];
}

int SettingsDialog::PlainResolutionId() const { return kResolutionFirst + ResolutionOffsetOf(ResolutionKind::k1200); }

void SettingsDialog::EnableResolution(ResolutionKind kind, bool enabled) {
  const int offset = ResolutionOffsetOf(kind);
  if (offset >= 0) Enable(kResolutionFirst + offset, enabled);
}

void SettingsDialog::Enable(int id, bool enabled) { optiondialog::EnableControl(*this, id, enabled); }

void SettingsDialog::EnableRange(int first, int last, bool enabled) {
  for (int id = first; id <= last; ++id) Enable(id, enabled);
}

void SettingsDialog::Show(int id, bool shown) {
  if (Window* control = Item(id)) control->Show(shown);
}

int SettingsDialog::Position(int trackbarId) const { return optiondialog::TrackbarPosition(*this, trackbarId); }
void SettingsDialog::SetPosition(int trackbarId, int position) {
  optiondialog::SetTrackbarPosition(*this, trackbarId, position);
}
void SettingsDialog::ShowNumber(int boxId, int value) { optiondialog::ShowNumber(*this, boxId, value); }

int SettingsDialog::Selection(int listId) const {
  const auto* list = ItemAs<ui::ComboBox>(listId);
  return list != nullptr ? list->GetCurSel() : ui::CB_ERR;
}

int SettingsDialog::ResolutionOffset() const {
  for (int radio = 0; radio < ResolutionRadioCount(); ++radio) {
    if (Checked(kResolutionFirst + radio)) return radio;
  }
  return -1;
}

bool SettingsDialog::HasExtraInks() const { return profile_.build.record.byExtraColor.has_value(); }
bool SettingsDialog::HasWhiteEnhance() const { return profile_.build.record.byWhiteEnhance.has_value(); }
bool SettingsDialog::HasFinishingFluid() const { return profile_.build.record.byFFVolume.has_value(); }

// The trackbars whose moves refresh the dialog: the highlight, the value-box trackbars and the
// white enhance.
bool SettingsDialog::IsRefreshingTrackbar(int id) const {
  if (id == kHighlight || (HasWhiteEnhance() && id == kWhiteEnhance)) return true;
  const auto& boxes = profile_.valueBoxes;
  return std::any_of(boxes.begin(), boxes.end(), [id](const ValueBox& row) { return row.trackbar == id; });
}

bool SettingsDialog::Dtf() const { return Checked(profile_.ids.methodDtf); }

uint8_t SettingsDialog::Ink() const {
  const int position = Selection(kInkList);
  const auto& values = profile_.inkValues;
  return values[position >= 0 && static_cast<size_t>(position) < values.size() ? static_cast<size_t>(position) : 0];
}

void SettingsDialog::SetColour(ui::COLORREF colour) {
  state_.colour = colour;
  // The swatch's brush is replaced by one of the new colour.
  state_.swatchBrush = colour;
  if (Window* swatch = Item(kSwatch)) swatch->Invalidate();
}

Options SettingsDialog::ZeroOptions() const {
  // Loaded from zero bytes, so that the fields of the build's record are there, all zero.
  const std::vector<uint8_t> zero(profile_.build.record.size, 0);
  return vok8family::LoadOptions(profile_.build.record, zero);
}

uint16_t SettingsDialog::ReadSetupLanguage() const { return optiondialog::ReadSetupLanguage(profile_.resources); }

// Messages.

bool SettingsDialog::OnInitDialog() {
  InitSettingsDialog();
  return true;
}

void SettingsDialog::OnCommand(int id, int code) { OnSettingsCommand(code, id); }

// Enter runs the OK button's check; Escape and the close box cancel.
void SettingsDialog::OnOK() { OnSettingsCommand(ui::BN_CLICKED, ui::IDOK); }
void SettingsDialog::OnCancel() { OnSettingsCommand(ui::BN_CLICKED, ui::IDCANCEL); }

void SettingsDialog::OnHScroll(int, int, ui::Window* bar) {
  if (bar != nullptr && IsRefreshingTrackbar(bar->GetDlgCtrlID())) RefreshSettingsControls(bar->GetDlgCtrlID());
}

bool SettingsDialog::OnCtlColorStatic(ui::Window& control, ui::StaticColours& colours) {
  if (control.GetDlgCtrlID() != kSwatch || !control.IsEnabled() || !state_.swatchBrush) return false;
  colours.background = *state_.swatchBrush;
  return true;
}

void SettingsDialog::OnDestroy() { state_.swatchBrush.reset(); }

// The start.

void SettingsDialog::InitSettingsDialog() {
  const optiondialog::ResourceContext& resources = profile_.resources;
  state_.language = ReadSetupLanguage();
  // A text the language lacks leaves the template's text in place.
  optiondialog::SetResourceWindowText(Handle(), kStringCaption, state_.language, resources);
  for (const ControlText& text : profile_.controlTexts) {
    if (Window* control = Item(text.control)) {
      optiondialog::SetResourceWindowText(control->Handle(), static_cast<uint32_t>(text.string), state_.language,
                                          resources);
    }
  }
  if (auto* copies = ItemAs<ui::NumberEdit>(kCopies)) copies->SetRange(1, 999);

  if (auto* platens = ItemAs<ui::ComboBox>(kPlatenList)) {
    platens->ResetContent();
    for (const char16_t* name : profile_.platenNames) platens->AddString(name);
  }
  if (auto* heights = ItemAs<ui::ComboBox>(kPlatenHeightList)) {
    heights->ResetContent();
    heights->AddString(Text(kStringUnspecified));
    // Every few characters of the text are one item.
    const std::u16string letters = Text(kStringPlatenHeights);
    const size_t length = profile_.platenHeightItemLength;
    for (size_t at = 0; at + length <= letters.size(); at += length) heights->AddString(letters.substr(at, length));
  }
  if (auto* inks = ItemAs<ui::ComboBox>(kInkList)) {
    inks->ResetContent();
    for (int id : {1209, 1210, kStringColourOnly, kStringBlackOnly}) inks->AddString(Text(id));
  }
  if (auto* versions = ItemAs<ui::ComboBox>(kWhiteInkVersionList)) {
    versions->ResetContent();
    versions->AddString(u"0");
    versions->AddString(u"1");
  }
  for (const TrackbarRange& range : profile_.trackbarRanges) {
    if (auto* trackbar = ItemAs<ui::Trackbar>(range.id)) trackbar->SetRange(range.minimum, range.maximum);
  }
  Show(kTransLayer, false);

  const vok8family::RecordLayout& layout = profile_.build.record;
  Options caller = vok8family::LoadOptions(layout, state_.record);
  // A DTG-only caller gets method 0 in its record at once, also when the dialog is cancelled.
  if ((caller.uiReserved1 & kDtgOnlyBit) != 0) {
    state_.record[layout.byPrintMethod] = vok8family::kMethodDtg;
    caller.byPrintMethod = vok8family::kMethodDtg;
    for (int id : {profile_.ids.methodLabel, profile_.ids.methodDtg, profile_.ids.methodDtf}) Show(id, false);
  }
  FillSettingsControls(caller);
  RefreshSettingsControls(0);
}

// Record to controls and back.

void SettingsDialog::FillSettingsControls(const Options& o) {
  if (auto* copies = ItemAs<ui::NumberEdit>(kCopies)) copies->SetPos(static_cast<int>(std::min<uint32_t>(o.uiCopies, 999)));
  Check(profile_.ids.methodDtf, o.byPrintMethod != 0);
  Check(profile_.ids.methodDtg, o.byPrintMethod == 0);
  if (auto* platens = ItemAs<ui::ComboBox>(kPlatenList)) platens->SetCurSel(PositionOf(profile_.platenValues, o.byPlatenSize, 0));
  if (auto* heights = ItemAs<ui::ComboBox>(kPlatenHeightList)) {
    heights->SetCurSel(o.bPlatenHeight != 0 ? PositionOf(profile_.platenHeightValues, o.byPlatenHeight, -1) + 1 : 0);
  }
  if (auto* inks = ItemAs<ui::ComboBox>(kInkList)) inks->SetCurSel(PositionOf(profile_.inkValues, o.byInk, 0));
  if (auto* versions = ItemAs<ui::ComboBox>(kWhiteInkVersionList)) versions->SetCurSel(o.byWhiteInkVer.value_or(0));
  Check(kEcoMode, o.bEcoMode != 0);
  Check(kEcoNormal, o.bEcoMode == 0);
  if (HasExtraInks()) {
    Check(kExtraColour, o.byExtraColor.value_or(0) != 0);
    // A colour mode other than 1 is "Vibrant", the value the normalisation gives it.
    const bool natural = o.byColorMode.value_or(0) == 1;
    Check(kColourModeNatural, natural);
    Check(kColourModeVibrant, !natural);
    Check(kBleedReduce, o.bBleedReduce.value_or(0) != 0);
    SetPosition(kOrangeBalance, o.iOrangeBalance.value_or(0));
    SetPosition(kGreenBalance, o.iGreenBalance.value_or(0));
  }

  if (HasFinishingFluid()) SetPosition(kFfVolume, o.byFFVolume.value_or(0));
  if (HasWhiteEnhance()) {
    SetPosition(kWhiteEnhance, o.byWhiteEnhance.value_or(0));
    SetPosition(kBorder, o.byWhiteEnhanceNonBleed.value_or(0));
  }

  const auto& offsets = profile_.resolutionOffsets;
  const int offset = o.byResolution < offsets.size() ? offsets[o.byResolution] : ResolutionOffsetOf(ResolutionKind::k1200);
  CheckResolution(offset);
  if (Window* plain = Item(PlainResolutionId())) plain->SetUserData(offset);

  SetPosition(kInkVolume, o.byInkVolume);
  SetPosition(kDoublePrint, o.byDoublePrint);
  SetPosition(kHighlight, o.byHighlight);
  if (Window* highlight = Item(kHighlight)) highlight->SetUserData(o.byHighlight);
  SetPosition(kMask, o.byMask);
  SetPosition(kDivideSpan, o.byDivideSpan);
  SetPosition(kPauseSpan, o.byPauseSpan);
  SetPosition(kTolerance, o.byTolerance);
  SetPosition(kChoke, o.byChoke);
  SetPosition(kSaturation, o.bySaturation);
  SetPosition(kBrightness, o.byBrightness);
  SetPosition(kContrast, o.byContrast);
  SetPosition(kCyanBalance, o.iCyanBalance);
  SetPosition(kMagentaBalance, o.iMagentaBalance);
  SetPosition(kYellowBalance, o.iYellowBalance);
  SetPosition(kBlackBalance, o.iBlackBalance);

  Check(kDivide, o.bDivide != 0);
  Check(kPause, o.bPause != 0);
  Check(kMaterialBlack, o.bMaterialBlack != 0);
  Check(kMultiple, o.bMultiple != 0);
  Check(kTransColor, o.bTransColor != 0);
  Check(kUniDirection, o.bUniDirection != 0);
  Check(kTransLayer, o.byTransLayer != 0);

  const bool special = o.byMinWhite > 2;
  Check(kMinWhiteSpecial, special);
  Check(kMinWhiteNormal, !special);
  SetPosition(kMinWhite, o.byMinWhite);

  SetColour(o.colorTrans);
}

void SettingsDialog::ReadSettingsControls(Options& o) const {
  if (const auto* copies = ItemAs<ui::NumberEdit>(kCopies)) o.uiCopies = static_cast<uint32_t>(copies->GetPos());
  o.byPrintMethod = Checked(profile_.ids.methodDtg) ? vok8family::kMethodDtg : vok8family::kMethodDtfCutSheet;
  const int platen = Selection(kPlatenList);
  o.byPlatenSize = profile_.platenValues[platen >= 0 && static_cast<size_t>(platen) < profile_.platenValues.size()
                                             ? static_cast<size_t>(platen)
                                             : 0];
  const int height = Selection(kPlatenHeightList);
  const bool heightGiven = height > 0 && static_cast<size_t>(height) <= profile_.platenHeightValues.size();
  o.bPlatenHeight = heightGiven ? 1 : 0;
  o.byPlatenHeight = heightGiven ? profile_.platenHeightValues[static_cast<size_t>(height) - 1] : 0;
  o.byInk = Ink();
  if (o.byWhiteInkVer) o.byWhiteInkVer = static_cast<uint8_t>(std::max(Selection(kWhiteInkVersionList), 0));
  o.bEcoMode = Checked(kEcoMode) ? 1 : 0;
  if (HasExtraInks()) {
    o.byExtraColor = Checked(kExtraColour) ? 1 : 0;
    o.byColorMode = Checked(kColourModeNatural) ? 1 : 0;
    o.bBleedReduce = Checked(kBleedReduce) ? 1 : 0;
    o.iOrangeBalance = Position(kOrangeBalance);
    o.iGreenBalance = Position(kGreenBalance);
  }
  if (HasFinishingFluid()) o.byFFVolume = static_cast<uint8_t>(Position(kFfVolume));
  if (HasWhiteEnhance()) {
    o.byWhiteEnhance = static_cast<uint8_t>(Position(kWhiteEnhance));
    o.byWhiteEnhanceNonBleed = static_cast<uint8_t>(Position(kBorder));
  }
  const int offset = ResolutionOffset();
  o.byResolution =
      profile_.resolutionValues[static_cast<size_t>(offset >= 0 ? offset : ResolutionOffsetOf(ResolutionKind::k1200))];

  o.byInkVolume = static_cast<uint8_t>(Position(kInkVolume));
  o.byDoublePrint = static_cast<uint8_t>(Position(kDoublePrint));
  o.byHighlight = static_cast<uint8_t>(Position(kHighlight));
  o.byMask = static_cast<uint8_t>(Position(kMask));
  o.bDivide = Checked(kDivide) ? 1 : 0;
  o.byDivideSpan = static_cast<uint8_t>(Position(kDivideSpan));
  o.bPause = Checked(kPause) ? 1 : 0;
  o.byPauseSpan = static_cast<uint8_t>(Position(kPauseSpan));
  o.bMaterialBlack = Checked(kMaterialBlack) ? 1 : 0;
  o.bMultiple = Checked(kMultiple) ? 1 : 0;
  o.bTransColor = UsesWhite(o.byInk) && Checked(kTransColor) ? 1 : 0;
  o.colorTrans = state_.colour;
  o.byTolerance = static_cast<uint8_t>(Position(kTolerance));
  o.byMinWhite = static_cast<uint8_t>(Position(kMinWhite));
  o.byChoke = static_cast<uint8_t>(Position(kChoke));
  o.bySaturation = static_cast<uint8_t>(Position(kSaturation));
  o.byBrightness = static_cast<uint8_t>(Position(kBrightness));
  o.byContrast = static_cast<uint8_t>(Position(kContrast));
  o.iCyanBalance = Position(kCyanBalance);
  o.iMagentaBalance = Position(kMagentaBalance);
  o.iYellowBalance = Position(kYellowBalance);
  o.iBlackBalance = Position(kBlackBalance);
  o.bUniDirection = Checked(kUniDirection) ? 1 : 0;
  // The hidden box says only whether a transfer layer is in use: a print that uses the transfer
  // file's mask (2) stays one rather than turning into making the transfer file (1).
  o.byTransLayer = Checked(kTransLayer) ? (o.byTransLayer != 0 ? o.byTransLayer : 1) : 0;
}

// Commands.

void SettingsDialog::OnSettingsCommand(int code, int id) {
  switch (id) {
    case ui::IDOK:
    case kOk:
      Confirm();
      return;
    case ui::IDCANCEL:
    case kCancel:
      EndDialog(0);
      return;
    case kDefault:
      // The caller's record stays as it is until OK.
      FillSettingsControls(profile_.build.defaults);
      RefreshSettingsControls(0);
      return;
    case kChooseColour:
      ChooseColour();
      return;
    case kMinWhiteNormal:
    case kMinWhiteSpecial:
      SetPosition(kMinWhite, 1);
      if (code == ui::BN_CLICKED) RefreshSettingsControls(kMinWhiteLabel);
      return;
    case kInkList:
    case kPlatenHeightList:
      if (code == ui::CBN_SELCHANGE) RefreshSettingsControls(id);
      return;
    default:
      break;
  }
  if (code != ui::BN_CLICKED) return;
  if (id >= kResolutionFirst && id < kResolutionFirst + ResolutionRadioCount()) {
    RefreshSettingsControls(kResolutionLabel);
  } else if (id == profile_.ids.methodDtg || id == profile_.ids.methodDtf) {
    RefreshSettingsControls(profile_.ids.methodLabel);
  } else if (HasExtraInks() && (id == kEcoNormal || id == kEcoMode)) {
    RefreshSettingsControls(kEcoLabel);
  } else if (HasExtraInks() && id == kExtraColour) {
    RefreshSettingsControls(kExtraColour);
  } else if (id == kMaterialBlack || id == kMultiple || id == kTransColor || id == kPause || id == kDivide ||
             id == kUniDirection) {
    RefreshSettingsControls(id);
  }
}

void SettingsDialog::Confirm() {
  auto* copies = ItemAs<ui::NumberEdit>(kCopies);
  bool error = true;
  const int count = copies != nullptr ? copies->GetPos(&error) : 0;
  if (!error && count >= 1 && count <= 999) {
    // Only the fields with controls change; everything else goes back as it came.
    const vok8family::RecordLayout& layout = profile_.build.record;
    Options options = vok8family::LoadOptions(layout, state_.record);
    ReadSettingsControls(options);
    vok8family::StoreOptions(layout, options, state_.record);
    EndDialog(1);
    return;
  }
  optiondialog::ShowResourceMessage(Handle(), kStringCopiesRange, ui::MB_OK, state_.language, profile_.resources);
  if (copies != nullptr) {
    copies->SetFocus();
    optiondialog::SelectWholeText(*copies);
  }
}

void SettingsDialog::ChooseColour() {
  // A cancelled chooser leaves the colour as it was.
  if (const auto chosen = ui::ChooseColour(this, state_.colour, state_.customColours, true)) SetColour(*chosen);
}

// The refresh.

void SettingsDialog::RefreshSettingsControls(int id) {
  const int methodLabel = profile_.ids.methodLabel;
  // 1. The print method: what the lists hold.
  if (Runs(id, {methodLabel})) RefreshMethod();

  // 1a. The white mode: the extra inks' bleeding reduction goes with "Normal".
  if (HasExtraInks() && Runs(id, {kEcoLabel})) {
    Enable(kBleedReduce, Checked(kEcoNormal));
    if (id == kEcoLabel) return;
  }

  const bool dtf = Dtf();
  const uint8_t ink = Ink();
  const bool white = UsesWhite(ink);

  // 2. The ink and the method: what is shown and which resolutions are offered. A change of
  // either goes on as a refresh of everything.
  if (Runs(id, {kInkList, methodLabel}) || (HasExtraInks() && id == kExtraColour)) {
    RefreshInkAndResolution(ink, dtf);
    id = 0;
  }

  // 1200 x 1200 in any of its forms.
  const int offset = ResolutionOffset();
  const std::optional<ResolutionKind> kind = KindAt(offset);
  const bool full = kind == ResolutionKind::k1200Pq || kind == ResolutionKind::k1200Hq || kind == ResolutionKind::k1200;

  // 3. Colour ink.
  if (Runs(id, {kResolutionLabel, kMinWhiteLabel})) {
    if (id == kResolutionLabel) {
      if (Window* plain = Item(PlainResolutionId())) plain->SetUserData(offset);
    }
    const RenumberedControls& ids = profile_.ids;
    const bool volume = !white || dtf;
    for (int control : {ids.colourInkLabel, 1019, kInkVolume, ids.inkVolumeValue}) Enable(control, volume);
    EnableRange(1028, 1037, volume);
    const bool doublePrint = full && !white;
    for (int control : {ids.doublePrintLabel, kDoublePrint, ids.doublePrintValue}) Enable(control, doublePrint);
    EnableRange(1058, 1061, doublePrint);
    Enable(kUniDirection, full);
  }

  // 4. Two layers of white.
  if (Runs(id, {kResolutionLabel, kDivide})) {
    const bool allowed = full && !dtf;
    Enable(kDivide, allowed);
    const bool interval = allowed && Checked(kDivide);
    EnableRange(1194, 1200, interval);
    for (int control : {1056, kDivideSpan, kDivideSpanValue}) Enable(control, interval);
  }

  // 5. The pause between white and colour.
  if (Runs(id, {kResolutionLabel, kPause})) {
    const bool allowed = (kind == ResolutionKind::k1200Hq || kind == ResolutionKind::k1200) && !dtf;
    Enable(kPause, allowed);
    const bool interval = allowed && Checked(kPause);
    EnableRange(1187, 1193, interval);
    for (int control : {1053, kPauseSpan, kPauseSpanValue}) Enable(control, interval);
  }

  // 6. The black garment: the minimum whiteness applies only without it.
  if (Runs(id, {kMaterialBlack})) {
    const bool plainGarment = !Checked(kMaterialBlack);
    for (int control : {kMinWhiteLabel, kMinWhite, kMinWhiteValue}) Enable(control, plainGarment);
    EnableRange(kMinWhiteTickFirst, kMinWhiteTickLast, plainGarment);
    Enable(kMinWhiteNormal, plainGarment && !dtf);
    Enable(kMinWhiteSpecial, plainGarment && !dtf);
    if (id == kMaterialBlack) {
      SetPosition(kMask, 3);
      ShowNumber(kMaskValue, Position(kMask));
      return;
    }
  }

  // 7. The minimum-whiteness range and its tick labels.
  if (Runs(id, {kMinWhiteLabel})) {
    RefreshMinWhiteRange(ink, dtf);
    if (id == kMinWhiteLabel) {
      ShowNumber(kMinWhiteValue, Position(kMinWhite));
      return;
    }
  }

  // 8. The transparent colour.
  if (Runs(id, {kTransColor})) {
    const bool on = Checked(kTransColor);
    for (int control : {kSwatch, kChooseColour, 1105, kTolerance, kToleranceValue}) Enable(control, on);
    EnableRange(1106, 1111, on);
  }

  // 9. The highlight's limit.
  if (Runs(id, {kResolutionLabel, kHighlight, kDivide})) RefreshHighlightLimit(id, dtf);

  // 9a. The white enhance, which the highlight's headroom caps, and the border it allows.
  if (HasWhiteEnhance() && Runs(id, {kResolutionLabel, kHighlight, kWhiteEnhance, kDivide, kBorder})) {
    RefreshWhiteEnhance(dtf);
  }

  // 10. The value boxes.
  RefreshValueBoxes(id);

  // 11. The figures.
  if (Runs(id, {kResolutionLabel, kHighlight, kInkVolume, kMultiple, kPause, kDivide, kUniDirection}) ||
      (HasWhiteEnhance() && id == kWhiteEnhance) || (HasFinishingFluid() && id == kFfVolume)) {
    RefreshFigures(ink, dtf);
  }
}

void SettingsDialog::RefreshMethod() {
  const bool dtf = Dtf();
  for (int id : profile_.dtgOnlyByMethod) Enable(id, !dtf);
  if (HasExtraInks()) Enable(kBleedReduce, !dtf);
  auto* inks = ItemAs<ui::ComboBox>(kInkList);
  // The height list changes with the method only where its last item is for DTF alone.
  auto* heights = profile_.platenHeightLastForDtfOnly ? ItemAs<ui::ComboBox>(kPlatenHeightList) : nullptr;
  const int dtgHeights = static_cast<int>(profile_.platenHeightValues.size());
  if (!dtf) {
    // DTG offers the inks without white again, and not the DTF height.
    if (inks != nullptr && inks->GetCount() == 2) {
      inks->AddString(Text(kStringColourOnly));
      inks->AddString(Text(kStringBlackOnly));
    }
    if (heights != nullptr && heights->GetCount() == dtgHeights + 1) {
      if (heights->GetCurSel() == dtgHeights) heights->SetCurSel(0);
      heights->DeleteString(dtgHeights);
    }
    return;
  }
  Check(kMinWhiteNormal, true);
  Check(kMinWhiteSpecial, false);
  if (inks != nullptr && inks->GetCount() == 4) {
    if (inks->GetCurSel() > 1) inks->SetCurSel(0);
    inks->DeleteString(3);
    inks->DeleteString(2);
  }
  if (heights != nullptr && heights->GetCount() == dtgHeights) {
    const std::u16string letters = Text(kStringPlatenHeights);
    const size_t length = profile_.platenHeightItemLength;
    if (letters.size() >= length) heights->AddString(letters.substr(letters.size() - length));
  }
}

void SettingsDialog::RefreshInkAndResolution(uint8_t ink, bool dtf) {
  uint8_t bits = InkBit(ink);
  if (HasExtraInks() && Checked(kExtraColour)) {
    if (ink == vok8family::kInkColour) bits |= kShowColourOnlyExtra;
    if (ink == vok8family::kInkColourAndWhite) bits |= kShowColourAndWhiteExtra;
  }
  for (const VisibilityPair& pair : profile_.visibility) {
    if (pair.id == -1) break;
    Show(pair.id, (pair.inks & bits) != 0);
  }
  using enum ResolutionKind;
  const bool white = UsesWhite(ink);
  const int plainOffset = ResolutionOffsetOf(k1200);
  const Window* plain = Item(PlainResolutionId());
  const auto remembered = static_cast<int>(plain != nullptr ? plain->GetUserData() : plainOffset);
  const std::optional<ResolutionKind> selected = KindAt(ResolutionOffset());
  if ((!dtf && selected == k1200Pq) || (dtf && (selected == k900 || selected == k600)) ||
      (!white && selected == k1200Hq)) {
    CheckResolution(plainOffset);
  }
  // The user's own choice comes back where it is offered again.
  const std::optional<ResolutionKind> chosen = KindAt(remembered);
  if ((!dtf && (chosen == k1200 || chosen == k900 || chosen == k600)) || (dtf && chosen == k1200Pq) ||
      (white && chosen == k1200Hq)) {
    CheckResolution(remembered);
  }
  EnableResolution(k1200Pq, white && dtf);
  EnableResolution(k1200Hq, white);
  EnableResolution(k900, !dtf);
  EnableResolution(k600, !dtf);
  for (int id : profile_.dtgOnlyWithResolutions) Enable(id, !dtf);
}

void SettingsDialog::RefreshMinWhiteRange(uint8_t ink, bool dtf) {
  const vok8family::Build& build = profile_.build;
  const bool relaxed = (toolsregistry::GetSetupModeOfModel(build.modelBit) & vok8family::kSetupMinWhiteZero) != 0;
  // A build whose minimum whiteness goes down to 0 by "SetupMode" only keeps 1 under DTF too.
  const bool floored = !relaxed && (!dtf || build.rules.minWhiteZeroBySetupModeOnly);
  const int lower = floored ? 1 : 0;
  const int upper = Checked(kMinWhiteSpecial) ? 6 : 2;
  if (auto* minWhite = ItemAs<ui::Trackbar>(kMinWhite)) minWhite->SetRange(lower, upper, true);
  // The labels of the values in range spread evenly from the place of "0" to the place of "6".
  const Window* zero = Item(kMinWhiteTickFirst);
  const Window* six = Item(kMinWhiteTickLast);
  if (zero == nullptr || six == nullptr) return;
  const int x0 = zero->WindowRect().left;
  const int x6 = six->WindowRect().left;
  const int y = six->WindowRect().top;
  for (int j = 0; j <= 6; ++j) {
    Window* label = Item(kMinWhiteTickFirst + j);
    if (label == nullptr) continue;
    const bool inside = j >= lower && j <= upper;
    if (inside) label->MoveTo(x0 + (j - lower) * (x6 - x0) / (upper - lower), y);
    label->Show(inside && ink == vok8family::kInkColourAndWhite);
  }
}

int SettingsDialog::HighlightLimit(bool dtf) const {
  if (dtf) return profile_.dtfHighlightLimit;
  switch (KindAt(ResolutionOffset()).value_or(ResolutionKind::k600)) {
    case ResolutionKind::k1200: return Checked(kDivide) ? 13 : 9;
    case ResolutionKind::k1200Pq:
    case ResolutionKind::k1200Hq: return 5;
    case ResolutionKind::k900: return 3;
    case ResolutionKind::k600: return 1;
  }
  return 1;
}

void SettingsDialog::RefreshHighlightLimit(int id, bool dtf) {
  const int limit = HighlightLimit(dtf);
  for (const auto& [tick, needs] : kHighlightTicks) Enable(tick, limit >= needs);
  Window* highlight = Item(kHighlight);
  if (highlight == nullptr) return;
  // The user's highlight comes back as far as the limit allows.
  if (id == kResolutionLabel || id == kDivide) SetPosition(kHighlight, static_cast<int>(highlight->GetUserData()));
  if (Position(kHighlight) > limit) SetPosition(kHighlight, limit);
  if (id == kHighlight) highlight->SetUserData(Position(kHighlight));
  ShowNumber(profile_.ids.highlightValue, Position(kHighlight));
}

void SettingsDialog::RefreshWhiteEnhance(bool dtf) {
  // The white enhance may use twice the highlight levels left above the highlight.
  const int cap = std::max(0, 2 * (HighlightLimit(dtf) - Position(kHighlight)));
  for (const auto& [tick, above] : kWhiteEnhanceTicks) Enable(tick, !dtf && cap > above);
  for (int id : {kWhiteEnhanceTickZero, kWhiteEnhanceLabel, kWhiteEnhance, kWhiteEnhanceValue}) Enable(id, !dtf);
  if (!dtf && Position(kWhiteEnhance) > cap) SetPosition(kWhiteEnhance, cap);
  // The position counts half levels.
  const int enhance = Position(kWhiteEnhance);
  if (Window* box = Item(kWhiteEnhanceValue)) {
    // Whole levels show as whole numbers, half levels with one decimal: 7 shows as 3.5.
    box->SetText(optiondialog::FormatShortText(enhance % 2 == 0 ? "%.0f" : "%.1f", enhance / 2.0));
  }
  // The border needs as many levels of white enhance as its own.
  for (int id : {kBorderTickFirst, kBorderTickFirst + 1, kBorderLabel, kBorder, kBorderValue}) {
    Enable(id, !dtf && enhance >= 1);
  }
  Enable(kBorderTickFirst + 2, !dtf && enhance >= 2);
  Enable(kBorderTickFirst + 3, !dtf && enhance >= 3);
  const int borderCap = std::min(enhance, kBorderHighest);
  if (!dtf && Position(kBorder) > borderCap) {
    SetPosition(kBorder, borderCap);
    ShowNumber(kBorderValue, Position(kBorder));
  }
}

void SettingsDialog::RefreshValueBoxes(int id) {
  for (const ValueBox& row : profile_.valueBoxes) {
    if (id == 0 || id == row.trackbar) ShowNumber(row.box, Position(row.trackbar));
  }
}

void SettingsDialog::RefreshFigures(uint8_t ink, bool dtf) {
  Options scratch = ZeroOptions();
  ReadSettingsControls(scratch);
  const vok8family::Build& build = profile_.build;
  vok8family::NormalizeOptions(build, scratch);
  const bool fullResolution = scratch.byResolution == 1 || scratch.byResolution == 4 || scratch.byResolution == 5;
  Enable(kMultiple, dtf || (ink != vok8family::kInkWhite && fullResolution));
  if (Window* whiteness = Item(kWhitenessValue)) {
    whiteness->SetText(optiondialog::WhitenessText(Text(kStringWhitenessFormat),
                                                   vok8family::CalcWhitenessPercent(build, scratch)));
  }
  if (Window* printTime = Item(kPrintTimeValue)) {
    printTime->SetText(optiondialog::PrintTimeText(vok8family::CalcPrintTimeFactor(build, scratch)));
  }
}

int RunSettingsDialog(const SettingsDialogProfile& profile, SettingsDialogState& state, ui::Window* owner,
                      std::span<uint8_t> record) {
  if (record.size() != profile.build.record.size) return -1;
  // The caller's record is the dialog's only while it runs, however it ends.
  struct RecordInState {
    SettingsDialogState& state;
    ~RecordInState() { state.record = {}; }
  } inState{state};
  state.record = record;
  SettingsDialog dialog(profile, state, owner);
  return dialog.DoModal();
}

}  // namespace vok8dialog
