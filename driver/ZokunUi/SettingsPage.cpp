/*
 * Runs the print settings page: it loads the private device mode into the controls, keeps the
 * controls consistent while the user changes them, and writes them back. OnInitDialog must first
 * bind param_; until then the command, scroll, mouse, Apply and Leave handlers leave the device
 * mode alone. Changes in the controls go through Refresh, which ends in UpdateEstimate and there
 * works on a copy of the device mode. Apply stores the controls for good, and Leave stores the
 * platen separately. Values without a control on this page travel in block_, which the advanced
 * dialog receives.
 */
#include "SettingsPage.h"

#include <dlfcn.h>

#include <QString>
#include <QWidget>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <initializer_list>
#include <memory>
#include <span>

#include "EngineeringDialog.h"
#include "SettingsPageIds.h"
#include "UiText.h"
#include "ZokunUiIds.h"
#include "driver/DevmodePrintOption.h"
#include "driver/PlatenTable.h"
#include "options/PrintOptions.h"
#include "platform/Directories.h"
#include "ui/Controls.h"
#include "ui/DialogTemplate.h"
#include "ui/Messages.h"
#include "ui/MouseTracking.h"
#include "ui/Screen.h"
#include "ui_modules/ZokunUiModule.h"

namespace zokunui {
namespace {

using driver::OemPrivateDevmode;

constexpr size_t kMaxText = 600;
constexpr size_t kMaxPlatens = 11;
constexpr size_t kMaxPlatenName = 31;
constexpr uint32_t kUserDefaultFlag = 0x1;
// The private device mode must report exactly this size before OnEngineering marks its override
// block as present.
constexpr uint32_t kDevmodeSize = 2512;
constexpr const char* kAdvancedLibraryName = "liblumadvui.so";

struct IdText {
  int control;
  int string;
};
// The texts that do not depend on the ink choice. The settings and level labels are absent because
// Refresh picks their strings.
constexpr IdText kControlTexts[] = {
    {IDC_PLATEN_LABEL, IDS_PLATEN},   {IDC_INK_LABEL, IDS_SELECT_INK}, {IDC_INKVER_LABEL, IDS_INK_VERSION},
    {IDC_MODE_LABEL, IDS_MODE},       {IDC_MODE_NORMAL, IDS_NORMAL},   {IDC_MODE_ECO, IDS_ECO},
    {IDC_MASK_LABEL, IDS_MASK},       {IDC_DOUBLE_LABEL, IDS_DOUBLE},  {IDC_TIME_LABEL, IDS_PRINT_TIME},
    {IDC_WHITENESS_LABEL, IDS_WHITENESS}, {IDC_FAST, IDS_FAST},        {IDC_DIVIDE, IDS_DIVIDE},
    {IDC_DIVIDE_LABEL, IDS_DIVIDE_SPAN}, {IDC_PAUSE, IDS_PAUSE},       {IDC_PAUSE_LABEL, IDS_PAUSE_SPAN},
    {IDC_BLACK_BACKGROUND, IDS_BLACK_BACKGROUND}, {IDC_MULTIPLE, IDS_MULTIPLE}, {IDC_ADVANCED, IDS_ADVANCED},
    {IDC_DEFAULT, IDS_DEFAULT},
};

// Help areas: the controls whose rectangles, joined, form the area.
struct HelpAreaControls {
  // Numbered from 1 and stored at index area - 1. Numbers the table leaves out, such as 4, keep an
  // empty rectangle that OnMouseMove passes over.
  int area;
  std::initializer_list<int> controls;
};
// An initializer_list does not own its elements; these last because the braces directly initialise
// a namespace-scope object.
const HelpAreaControls kHelpAreas[] = {
    {2, {IDC_PLATEN_LABEL, IDC_PLATEN_LIST}},
    {3, {IDC_MODE_LABEL, IDC_MODE_ECO}},
    {5, {IDC_INK_LABEL, IDC_INK_LIST}},
    {6, {IDC_ADVANCED}},
    {7, {IDC_DEFAULT}},
    {8, {IDC_INKVER_LABEL, IDC_INKVER_LIST}},
    {11, {IDC_MULTIPLE}},
    {12, {IDC_SETTINGS_LABEL}},
    {13, {IDC_LEVEL_LABEL, IDC_VOLUME_SCALE_LAST, IDC_HIGHLIGHT_AREA}},
    {14, {IDC_MASK_LABEL, IDC_MASK_AREA}},
    {15, {IDC_TIME_LABEL, IDC_TIME_AREA}},
    {16, {IDC_WHITENESS_LABEL, IDC_WHITENESS_AREA}},
    {17, {IDC_DIVIDE}},
    {18, {IDC_DIVIDE_LABEL, IDC_DIVIDE_AREA, IDC_DIVIDE_SCALE_FIRST}},
    {19, {IDC_FAST}},
    {20, {IDC_PAUSE}},
    {21, {IDC_PAUSE_LABEL, IDC_PAUSE_AREA, IDC_PAUSE_SCALE_FIRST}},
    {22, {IDC_BLACK_BACKGROUND}},
};

// Both ends are included, and a single control is written as a range of one. Refresh skips ids in
// a range that have no control.
struct IdRange {
  int first, last;
};
// Shown while white is used.
constexpr IdRange kWhiteControls[] = {
    {IDC_HIGHLIGHT, IDC_HIGHLIGHT},
    {IDC_HIGHLIGHT_SCALE_FIRST, IDC_HIGHLIGHT_SCALE_LAST},
    {IDC_MASK, IDC_MASK},
    {IDC_MASK_SCALE_FIRST, IDC_MASK_SCALE_LAST},
    {IDC_MASK_LABEL, IDC_MASK_LABEL},
    {IDC_TIME_LABEL, IDC_TIME_LABEL},
    {IDC_TIME_VALUE, IDC_TIME_VALUE},
    {IDC_WHITENESS_LABEL, IDC_WHITENESS_LABEL},
    {IDC_WHITENESS_VALUE, IDC_WHITENESS_VALUE},
    {IDC_DIVIDE, IDC_DIVIDE},
    {IDC_DIVIDE_LABEL, IDC_DIVIDE_LABEL},
    {IDC_DIVIDE_SPAN, IDC_DIVIDE_SPAN},
    {IDC_DIVIDE_VALUE, IDC_DIVIDE_VALUE},
    {IDC_DIVIDE_SCALE_FIRST, IDC_DIVIDE_SCALE_LAST},
};
// Shown while white is not used.
constexpr IdRange kColourControls[] = {
    {IDC_VOLUME, IDC_VOLUME},
    {IDC_VOLUME_SCALE_FIRST, IDC_VOLUME_SCALE_LAST},
    {IDC_DOUBLE, IDC_DOUBLE},
    {IDC_DOUBLE_SCALE_FIRST, IDC_DOUBLE_SCALE_LAST},
    {IDC_DOUBLE_LABEL, IDC_DOUBLE_LABEL},
};
// These controls are also in kWhiteControls: that table decides whether they are visible, this one
// whether they are enabled.
constexpr IdRange kDivideInterval[] = {{IDC_DIVIDE_LABEL, IDC_DIVIDE_LABEL},
                                       {IDC_DIVIDE_SPAN, IDC_DIVIDE_SPAN},
                                       {IDC_DIVIDE_VALUE, IDC_DIVIDE_VALUE},
                                       {IDC_DIVIDE_SCALE_FIRST, IDC_DIVIDE_SCALE_LAST}};
// Used twice by Refresh: the ink choice shows or hides these controls, and the pause box enables
// or disables them.
constexpr IdRange kPauseInterval[] = {{IDC_PAUSE_LABEL, IDC_PAUSE_LABEL},
                                      {IDC_PAUSE_SPAN, IDC_PAUSE_SPAN},
                                      {IDC_PAUSE_VALUE, IDC_PAUSE_VALUE},
                                      {IDC_PAUSE_SCALE_FIRST, IDC_PAUSE_SCALE_LAST}};

struct TrackbarRange {
  int id, minimum, maximum;
};
// StoreControls reads these positions back as stored values, so a changed range also changes what
// can reach the device mode.
constexpr TrackbarRange kTrackbars[] = {{IDC_HIGHLIGHT, 1, 13}, {IDC_VOLUME, 1, 10},     {IDC_MASK, 1, 5},
                                        {IDC_DOUBLE, 0, 3},     {IDC_DIVIDE_SPAN, 0, 60}, {IDC_PAUSE_SPAN, 0, 60}};

// A rectangle without extent counts as nothing, so ComputeHelpAreas can start from an empty area
// without stretching the result towards the origin.
ui::Rect Union(const ui::Rect& a, const ui::Rect& b) {
  if (a.Width() <= 0 || a.Height() <= 0) return b;
  if (b.Width() <= 0 || b.Height() <= 0) return a;
  return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right), std::max(a.bottom, b.bottom)};
}

// The right and bottom edges are outside, so a point on the border of two touching rectangles
// belongs to just one of them.
bool Contains(const ui::Rect& rect, ui::Point point) {
  return point.x >= rect.left && point.x < rect.right && point.y >= rect.top && point.y < rect.bottom;
}

// Widens byte by byte, which is right for ASCII only; the callers pass numbers and fixed English
// text. UTF-8 text needs a real conversion.
std::u16string Ascii(const std::string& text) { return std::u16string(text.begin(), text.end()); }

// The limit counts UTF-16 units, not characters.
std::u16string Cut(std::u16string text) {
  if (text.size() > kMaxText) text.resize(kMaxText);
  return text;
}

// A library of the driver directory, unloaded when the holder goes.
struct LibraryCloser {
  void operator()(void* handle) const {
    if (handle != nullptr) ::dlclose(handle);
  }
};
using Library = std::unique_ptr<void, LibraryCloser>;

// The full path keeps dlopen from searching the system's library folders. RTLD_NOW makes a library
// with unresolved functions fail here and not in the middle of a call, and RTLD_LOCAL keeps its
// symbols from serving libraries loaded later. The result is empty on failure.
Library OpenDriverLibrary(const char* name) {
  const std::string path = (platform::DriverDirectory() / name).string();
  return Library(::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL));
}

}  // namespace

// The factor is in hundredths and is shown with no more decimals than it needs: 100 gives "1", 150
// gives "1.5" and 125 gives "1.25".
std::string FormatTimeFactor(int32_t factor) {
  const char* format = factor % 100 == 0 ? "%1.0f" : factor % 10 == 0 ? "%3.1f" : "%4.2f";
  char text[64];
  std::snprintf(text, sizeof text, format, factor / 100.0);
  return text;
}

CSettingsPage::CSettingsPage(const driver::ComPropSheetFunctions* sheet, void* sheetHandle)
    : Dialog(ZokunUiModule(), kSettingsPageTemplate), sheet_(sheet), sheetHandle_(sheetHandle) {}

// Only direct children of the host's page are searched. Widgets without a window of the ui layer,
// or with one of another class, fail the cast and are passed over; null means that no settings
// page is there.
CSettingsPage* CSettingsPage::FromHostPage(void* hDlg) {
  auto* host = static_cast<QWidget*>(hDlg);
  if (host == nullptr) return nullptr;
  for (QWidget* child : host->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    if (auto* page = dynamic_cast<CSettingsPage*>(ui::Window::FromWidget(child))) return page;
  }
  return nullptr;
}

// A language id outside 1 to 65535 would not survive the cast to 16 bits, so 1033 is used in its
// place.
uint16_t CSettingsPage::Language() const {
  const int32_t language = Dm().wLangId;
  return language > 0 && language <= 0xFFFF ? static_cast<uint16_t>(language) : 1033;
}

// A missing control or string changes nothing, so the control keeps the text it had.
void CSettingsPage::ShowString(int controlId, int stringId) {
  Window* control = Item(controlId);
  if (control == nullptr) return;
  if (auto text = PluginString(stringId, Language())) control->SetText(Cut(std::move(*text)));
}

// A control that is missing or is not a trackbar reads as 0.
int CSettingsPage::Pos(int id) const {
  const auto* trackbar = ItemAs<ui::Trackbar>(id);
  return trackbar != nullptr ? trackbar->GetPos() : 0;
}

void CSettingsPage::SetPos(int id, int position) {
  if (auto* trackbar = ItemAs<ui::Trackbar>(id)) trackbar->SetPos(position);
}

bool CSettingsPage::IsChecked(int id) const {
  const auto* button = ItemAs<ui::Button>(id);
  return button != nullptr && button->GetCheck() == ui::BST_CHECKED;
}

void CSettingsPage::SetChecked(int id, bool checked) {
  if (auto* button = ItemAs<ui::Button>(id)) button->SetCheck(checked ? ui::BST_CHECKED : ui::BST_UNCHECKED);
}

// No selection, or one outside the four entries, counts as 0. The index is compared directly with
// the ink constants, so the order in which SetTexts adds the entries must match them.
int CSettingsPage::InkSelection() const {
  const auto* list = ItemAs<ui::ComboBox>(IDC_INK_LIST);
  const int selection = list != nullptr ? list->GetCurSel() : 0;
  return selection >= 0 && selection <= 3 ? selection : 0;
}

bool CSettingsPage::OnInitDialog() {
  // Each control's widget is named by its id, so that the host's tools and tests can find it.
  if (const ui::DialogTemplate* page = Template()) {
    for (const ui::ControlTemplate& control : page->controls) {
      if (Window* window = Item(control.id); window != nullptr && window->Widget() != nullptr) {
        window->Widget()->setObjectName(QString("id%1").arg(control.id));
      }
    }
  }
  // Each early return from here on leaves param_ null: the page still opens, but its handlers stay
  // inactive.
  if (sheet_ == nullptr || sheet_->call == nullptr) return true;
  auto* param = reinterpret_cast<driver::OEMUIPSPARAM*>(sheet_->call(sheetHandle_, driver::CPSFUNC_QUERY_DATABLOCK, 1, 0));
  // The size check makes sure that host and plug-in agree on the layout before any other field is
  // used.
  if (param == nullptr || param->cbSize != sizeof(driver::OEMUIPSPARAM) || param->pOEMDM == nullptr) return true;
  param_ = param;
  OemPrivateDevmode& dm = Dm();
  userDefault_ = (dm.dwCallerFlags & kUserDefaultFlag) != 0;

  SetTexts();
  ComputeHelpAreas();
  if (Window* position = Item(IDC_MOUSE_POSITION)) position->Show(false);

  // Slots 4 to 20 mirror device-mode fields, and StoreControls writes them back by the same
  // numbers, so both lists must change together. OnAdvanced fills slots 0 to 3 just before its
  // call. The colours are cast because the block holds signed 32-bit values.
  block_[4] = dm.bTransColor;
  block_[5] = dm.iTransColorIndex;
  block_[6] = static_cast<int32_t>(dm.colorTrans);
  block_[7] = dm.bCustomTransSelected;
  block_[8] = dm.bHasCustomTrans;
  block_[9] = static_cast<int32_t>(dm.colorCustomTrans);
  block_[10] = dm.iToleranceStored;
  block_[11] = dm.iChoke;
  block_[12] = dm.iMinWhite;
  block_[13] = dm.iSaturation;
  block_[14] = dm.iBrightness;
  block_[15] = dm.iContrast;
  block_[16] = dm.iCyanBalance;
  block_[17] = dm.iMagentaBalance;
  block_[18] = dm.iYellowBalance;
  block_[19] = dm.iBlackBalance;
  block_[20] = dm.bUniDirection;

  // The core driver's form item gives the platen the sheet opened with.
  dm.iPlatenForm = 0;
  // The device mode carries the tree's address as an integer. Without a tree, or without a form
  // item in it, the platen form stays 0.
  if (const auto* tree = reinterpret_cast<const driver::OEMCUIPPARAM*>(static_cast<uintptr_t>(dm.pCommonUiParam))) {
    for (uint32_t i = 0; tree->pDrvOptItems != nullptr && i < tree->cDrvOptItems; ++i) {
      if (tree->pDrvOptItems[i].DMPubID == driver::DMPUB_FORMNAME) {
        dm.iPlatenForm = tree->pDrvOptItems[i].Sel;
        break;
      }
    }
  }
  // The order matters: FillPlatens looks up the form found above, and Refresh reads the controls
  // that SetControls has just set.
  FillPlatens();
  SetControls();
  Refresh();
  // Mouse moves over the controls reach OnMouseMove for the help text; the delivery ends with
  // the page's window.
  ui::TrackMouseOverChildren(*this);
  return true;
}

void CSettingsPage::SetTexts() {
  for (const IdText& entry : kControlTexts) ShowString(entry.control, entry.string);
  if (auto* ink = ItemAs<ui::ComboBox>(IDC_INK_LIST)) {
    // Emptied first, so that setting the texts again does not double the entries.
    ink->ResetContent();
    for (int id : {IDS_INK_COLOUR_WHITE, IDS_INK_WHITE, IDS_INK_COLOUR, IDS_INK_BLACK}) {
      // A missing string still adds an empty entry; leaving it out would shift the later entries
      // and change which ink an index means.
      ink->AddString(Cut(PluginString(id, Language()).value_or(u"")));
    }
  }
  if (auto* version = ItemAs<ui::ComboBox>(IDC_INKVER_LIST)) {
    version->ResetContent();
    version->AddString(u"0");
    version->AddString(u"1");
  }
}

void CSettingsPage::ComputeHelpAreas() {
  // Areas without a table entry, and those whose controls are all missing, must end up empty so
  // that no point falls into them.
  areas_.fill({});
  for (const HelpAreaControls& entry : kHelpAreas) {
    ui::Rect area;
    for (int id : entry.controls) {
      if (const Window* control = Item(id)) area = Union(area, control->WindowRect());
    }
    areas_[static_cast<size_t>(entry.area - 1)] = area;
  }
}

// Fills the list and platenIds_ side by side, so that a row number finds its identifier. If the
// table cannot be read both stay empty, and Leave then keeps the stored platen.
void CSettingsPage::FillPlatens() {
  auto* list = ItemAs<ui::ComboBox>(IDC_PLATEN_LIST);
  if (list == nullptr) return;
  list->ResetContent();
  platenIds_.clear();
  driver::PlatenTable table;
  if (driver::ReadPlatenTable(platform::DriverDirectory() / driver::kPlatenTableFileName, table) != 0) return;
  // The smallest of the three counts is taken, so each row shown has both a name and an
  // identifier.
  const size_t count = std::min({table.entries.size(), table.identifiers.size(), kMaxPlatens});
  for (size_t i = 0; i < count; ++i) {
    const char* name = table.entries[i].name;
    // The length is bounded because a name may fill its field without a terminating zero.
    const size_t length = ::strnlen(name, std::min(sizeof table.entries[i].name, kMaxPlatenName));
    list->AddString(QString::fromUtf8(name, static_cast<qsizetype>(length)).toStdU16String());
    platenIds_.push_back(table.identifiers[i]);
  }
  // Identifiers are the form number plus 200, so form 3 looks for 203; Leave subtracts the 200
  // again. Without a match no row is selected.
  const auto found = std::find(platenIds_.begin(), platenIds_.end(), Dm().iPlatenForm + 200);
  list->SetCurSel(found != platenIds_.end() ? static_cast<int>(found - platenIds_.begin()) : -1);
}

void CSettingsPage::SetControls() {
  OemPrivateDevmode& dm = Dm();
  // White-only is tested first and wins over the other flags. Black-only counts only together with
  // colour-only, which is why StoreControls sets both flags for black.
  int ink = kColourAndWhite;
  if (dm.bWhiteInkOnly != 0) {
    ink = kWhiteOnly;
  } else if (dm.bColorInkOnly != 0) {
    ink = dm.bBlackInkOnly != 0 ? kBlackOnly : kColourOnly;
  }
  if (auto* list = ItemAs<ui::ComboBox>(IDC_INK_LIST)) list->SetCurSel(ink);
  // Any version other than 0 is shown as 1, and is stored as 1 when the controls are written back.
  if (auto* list = ItemAs<ui::ComboBox>(IDC_INKVER_LIST)) list->SetCurSel(dm.byInkVer == 0 ? 0 : 1);
  SetChecked(IDC_MODE_ECO, dm.bEcoMode != 0);
  SetChecked(IDC_MODE_NORMAL, dm.bEcoMode == 0);
  SetChecked(IDC_FAST, dm.bFastMode != 0);
  SetChecked(IDC_DIVIDE, dm.bDivide != 0);
  SetChecked(IDC_PAUSE, dm.bPause != 0);
  SetChecked(IDC_BLACK_BACKGROUND, dm.bMaterialBlack != 0);
  SetChecked(IDC_MULTIPLE, dm.bMultiple != 0);
  // Ranges are set before the positions below, so that each position is placed on its bar's final
  // scale.
  for (const TrackbarRange& bar : kTrackbars) {
    if (auto* trackbar = ItemAs<ui::Trackbar>(bar.id)) {
      trackbar->SetRange(bar.minimum, bar.maximum);
      // The spans of 0 to 60 move by 10 with a mark at every 5; the short bars, such as 1 to 13,
      // go step by step.
      trackbar->SetPageSize(bar.maximum - bar.minimum > 20 ? 10 : 1);
      trackbar->SetTicFreq(bar.maximum - bar.minimum > 20 ? 5 : 1);
    }
  }
  // This changes the device mode itself, not just the display: a locked ink volume loses its cut
  // as soon as the controls are set.
  if (dm.bInkVolumeLocked == 1) dm.iInkVolumeCut = 0;
  SetPos(IDC_HIGHLIGHT, dm.iHighlight);
  // The device mode stores how much is cut while the bar shows what is left: a cut of 3 puts the
  // bar at 7, and StoreControls turns 7 back into 3.
  SetPos(IDC_VOLUME, 10 - dm.iInkVolumeCut);
  // A mask of 0 lies below the bar's range of 1 to 5, so it is shown as 3, and later stored as 3.
  SetPos(IDC_MASK, dm.iMask == 0 ? 3 : dm.iMask);
  SetPos(IDC_DOUBLE, dm.iDoublePrint);
  SetPos(IDC_DIVIDE_SPAN, dm.iDivideSpan);
  SetPos(IDC_PAUSE_SPAN, dm.iPauseSpan);
  highlightMemo_ = dm.iHighlightMemo;
  multipleShown_ = dm.bMultipleShown != 0;
}

// Brings visibility, enabled states, labels and figures in line with the ink choice and the check
// boxes. Handlers set their controls first and call this last, since it works from what the
// controls hold at that moment.
void CSettingsPage::Refresh() {
  const int ink = InkSelection();
  const bool white = ink == kColourAndWhite || ink == kWhiteOnly;
  const auto each = [this](std::span<const IdRange> ranges, auto&& action) {
    for (const IdRange& range : ranges) {
      for (int id = range.first; id <= range.last; ++id) {
        if (Window* control = Item(id)) action(*control);
      }
    }
  };
  each(kWhiteControls, [&](Window& control) { control.Show(white); });
  each(kColourControls, [&](Window& control) { control.Show(!white); });
  for (int id : {IDC_INKVER_LABEL, IDC_INKVER_LIST}) {
    if (Window* control = Item(id)) control->Enable(white);
  }
  for (int id : {IDC_MODE_LABEL, IDC_MODE_NORMAL, IDC_MODE_ECO}) {
    if (Window* control = Item(id)) control->Enable(ink == kColourAndWhite);
  }
  for (int id : {IDC_FAST, IDC_PAUSE, IDC_BLACK_BACKGROUND}) {
    if (Window* control = Item(id)) control->Show(ink == kColourAndWhite);
  }
  each(kPauseInterval, [&](Window& control) { control.Show(ink == kColourAndWhite); });
  if (Window* control = Item(IDC_MULTIPLE)) control->Show(ink != kWhiteOnly);
  const bool divide = IsChecked(IDC_DIVIDE);
  const bool pause = IsChecked(IDC_PAUSE);
  each(kDivideInterval, [&](Window& control) { control.Enable(divide); });
  each(kPauseInterval, [&](Window& control) { control.Enable(pause); });
  // Highlight levels from 10 up are available only with divide on, so 12 becomes 9 here.
  // highlightMemo_ keeps the 12, so OnCommand can bring it back when divide is ticked again.
  if (!divide && Pos(IDC_HIGHLIGHT) >= 10) SetPos(IDC_HIGHLIGHT, 9);
  ShowString(IDC_SETTINGS_LABEL, white ? IDS_WHITE_SETTINGS : IDS_COLOUR_SETTINGS);
  ShowString(IDC_LEVEL_LABEL, white ? IDS_HIGHLIGHT : IDS_VOLUME);
  // Comes after the limit above, so that the figures and the estimate use the lowered highlight.
  ShowLevelValues();
  UpdateEstimate();
}

// The first two value fields serve two bars each, so they follow the bar that the ink choice makes
// visible: highlight or volume, and mask or double.
void CSettingsPage::ShowLevelValues() {
  const int ink = InkSelection();
  const bool white = ink == kColourAndWhite || ink == kWhiteOnly;
  const auto show = [this](int id, int value) {
    if (Window* text = Item(id)) text->SetText(Ascii(std::to_string(value)));
  };
  show(IDC_LEVEL_VALUE, Pos(white ? IDC_HIGHLIGHT : IDC_VOLUME));
  show(IDC_SECOND_VALUE, Pos(white ? IDC_MASK : IDC_DOUBLE));
  show(IDC_DIVIDE_VALUE, Pos(IDC_DIVIDE_SPAN));
  show(IDC_PAUSE_VALUE, Pos(IDC_PAUSE_SPAN));
}

// Writes to the device mode it is given: UpdateEstimate passes a copy, Apply the real one. The
// platen is not among the stored fields; Leave handles it.
void CSettingsPage::StoreControls(OemPrivateDevmode& dm) const {
  const int ink = InkSelection();
  dm.bBlackInkOnly = ink == kBlackOnly;
  // Black sets this flag too, because SetControls recognises black only when both flags are on.
  dm.bColorInkOnly = ink == kColourOnly || ink == kBlackOnly;
  dm.bWhiteInkOnly = ink == kWhiteOnly;
  dm.bEcoMode = IsChecked(IDC_MODE_ECO);
  dm.bFastMode = IsChecked(IDC_FAST);
  dm.bDivide = IsChecked(IDC_DIVIDE);
  dm.iDivideSpan = Pos(IDC_DIVIDE_SPAN);
  dm.bPause = IsChecked(IDC_PAUSE);
  dm.iPauseSpan = Pos(IDC_PAUSE_SPAN);
  dm.bMaterialBlack = IsChecked(IDC_BLACK_BACKGROUND);
  dm.bMultiple = IsChecked(IDC_MULTIPLE);
  dm.bMultipleShown = multipleShown_;
  dm.iMask = Pos(IDC_MASK);
  dm.iHighlight = Pos(IDC_HIGHLIGHT);
  dm.iHighlightMemo = highlightMemo_;
  dm.iInkVolumeCut = 10 - Pos(IDC_VOLUME);
  dm.iDoublePrint = Pos(IDC_DOUBLE);
  // With no version selected the stored one stays, since -1 would otherwise be cast to 255.
  if (const auto* version = ItemAs<ui::ComboBox>(IDC_INKVER_LIST); version != nullptr && version->GetCurSel() >= 0) {
    dm.byInkVer = static_cast<uint8_t>(version->GetCurSel());
  }
  dm.bTransColor = block_[4];
  dm.iTransColorIndex = block_[5];
  dm.colorTrans = static_cast<uint32_t>(block_[6]);
  dm.bCustomTransSelected = block_[7];
  dm.bHasCustomTrans = block_[8];
  dm.colorCustomTrans = static_cast<uint32_t>(block_[9]);
  dm.iToleranceStored = block_[10];
  dm.iChoke = block_[11];
  dm.iMinWhite = block_[12];
  dm.iSaturation = block_[13];
  dm.iBrightness = block_[14];
  dm.iContrast = block_[15];
  dm.iCyanBalance = block_[16];
  dm.iMagentaBalance = block_[17];
  dm.iYellowBalance = block_[18];
  dm.iBlackBalance = block_[19];
  dm.bUniDirection = block_[20];
}

// Works out the time factor and whiteness for the controls as they stand. The device mode is
// copied, so the stored settings do not change while the user tries things out. option_ and
// whiteness_ keep the results for Apply and OnEngineering.
void CSettingsPage::UpdateEstimate() {
  OemPrivateDevmode dm = Dm();
  StoreControls(dm);
  PrintOption option = driver::PrintOptionFromDevmode(dm, "");
  // What the page shows differs from the job's record: the platen the user is looking at, the
  // stored tolerance as it stands, the garment method, and the override mode's quality as soon as
  // the override block is present and its first switch is on.
  const auto* platens = ItemAs<ui::ComboBox>(IDC_PLATEN_LIST);
  // This is the row in the list, not the form number; no selection, -1, counts as row 0.
  option.byPlatenSize = static_cast<uint8_t>(std::max(platens != nullptr ? platens->GetCurSel() : 0, 0));
  option.byTolerance = static_cast<uint8_t>(dm.iToleranceStored);
  option.byPrintMethod = 0;
  option.byQuality = dm.dwOverrideSize == driver::kOverrideBlockSize && dm.overrides.bEnable1 != 0
                         ? driver::OverrideModeQuality(dm)
                         : 0;
  // Must come before the calculations below, which take the normalised option.
  printoptions::NormalizeOption(option);
  option_ = option;
  whiteness_ = printoptions::CalcWhiteness(option_);

  const std::u16string factor = Ascii(FormatTimeFactor(printoptions::CalcPrintTime(option_)));
  if (Window* time = Item(IDC_TIME_VALUE)) {
    if (auto prefix = PluginString(IDS_TIME_FACTOR, Language())) time->SetText(Cut(*prefix + factor));
  }
  if (Window* whiteness = Item(IDC_WHITENESS_VALUE)) {
    if (auto format = PluginString(IDS_WHITENESS_VALUE, Language())) {
      // The format's one %d takes the whiteness and %% gives a percent sign.
      std::u16string text;
      for (size_t i = 0; i < format->size(); ++i) {
        if ((*format)[i] == u'%' && i + 1 < format->size()) {
          const char16_t next = (*format)[i + 1];
          if (next == u'd') {
            text += Ascii(std::to_string(whiteness_));
            ++i;
            continue;
          }
          if (next == u'%') {
            text += u'%';
            ++i;
            continue;
          }
        }
        // A percent sign followed by anything else, or at the very end, is copied unchanged. With
        // a whiteness of 80, "%d%%" becomes "80%".
        text += (*format)[i];
      }
      whiteness->SetText(Cut(std::move(text)));
    }
  }
}

intptr_t CSettingsPage::Apply() {
  if (param_ == nullptr) return driver::CPSUICB_ACTION_NONE;
  OemPrivateDevmode& dm = Dm();
  // Run first, so that the whiteness and pass count stored below are worked out from the same
  // control positions that StoreControls writes.
  UpdateEstimate();
  StoreControls(dm);
  dm.reserved660 = 1;
  dm.reserved668 = 1;
  dm.iResolution = 1;
  dm.iWhiteness = whiteness_;
  dm.iPassCount = printoptions::CalcPassCount(option_);
  return driver::CPSUICB_ACTION_ITEMS_APPLIED;
}

// Stores only the platen, turning the selected row into an identifier and then into a form number:
// 203 is stored as 3.
void CSettingsPage::Leave() {
  if (param_ == nullptr) return;
  const auto* list = ItemAs<ui::ComboBox>(IDC_PLATEN_LIST);
  const int selection = list != nullptr ? list->GetCurSel() : -1;
  // Without a selected platen (no platen table) the stored platen stays.
  if (selection >= 0 && static_cast<size_t>(selection) < platenIds_.size()) Dm().iPlatenForm = platenIds_[static_cast<size_t>(selection)] - 200;
}

void CSettingsPage::OnCommand(int id, int code) {
  if (param_ == nullptr) {
    Dialog::OnCommand(id, code);
    return;
  }
  switch (id) {
    case IDC_BLACK_BACKGROUND:
      // Switching the black background either way sets the mask back to 3, dropping the user's own
      // choice.
      SetPos(IDC_MASK, 3);
      Refresh();
      return;
    case IDC_DIVIDE:
      // Puts back the level the user last chose; if divide has just been switched off, Refresh
      // lowers it to 9 where needed.
      SetPos(IDC_HIGHLIGHT, highlightMemo_);
      Refresh();
      return;
    case IDC_MULTIPLE:
      multipleShown_ = IsChecked(IDC_MULTIPLE);
      Refresh();
      return;
    case IDC_INK_LIST:
    case IDC_PLATEN_LIST:
    case IDC_INKVER_LIST:
      // Other notifications from these lists, such as opening one, do not change the selection and
      // need no refresh.
      if (code == ui::CBN_SELCHANGE) Refresh();
      return;
    case IDC_FAST:
    case IDC_PAUSE:
    case IDC_MODE_NORMAL:
    case IDC_MODE_ECO:
      Refresh();
      return;
    case IDC_DEFAULT:
      if (ui::IsKeyDown(ui::VK_SHIFT) && ui::IsKeyDown(ui::VK_CONTROL)) {
        OnEngineering();
      } else {
        OnDefault();
      }
      return;
    case IDC_ADVANCED:
      OnAdvanced();
      return;
    default:
      Dialog::OnCommand(id, code);
  }
}

void CSettingsPage::OnHScroll(int code, int position, ui::Window* bar) {
  (void)code;
  (void)position;
  if (param_ == nullptr || bar == nullptr) return;
  // Remembered before Refresh can lower it: dragging to 12 with divide off shows 9 but keeps 12
  // for when divide is ticked.
  if (bar->GetDlgCtrlID() == IDC_HIGHLIGHT) highlightMemo_ = Pos(IDC_HIGHLIGHT);
  Refresh();
}

// Finds the help area under the mouse and shows its text. The first match wins, so where areas
// overlap the lower number is used.
void CSettingsPage::OnMouseMove(unsigned, ui::Point point) {
  if (param_ == nullptr) return;
  int area = kNoHelpArea;
  for (int number = 1; number <= kHelpAreaCount; ++number) {
    const ui::Rect& rect = areas_[static_cast<size_t>(number - 1)];
    if (rect.Width() > 0 && rect.Height() > 0 && Contains(rect, point)) {
      area = number;
      break;
    }
  }
  const int ink = InkSelection();
  // With white only, Refresh hides the multiple, fast, pause and black background controls, so
  // their areas must not give help.
  if (ink == kWhiteOnly && (area == 11 || area >= 19)) {
    area = kNoHelpArea;
  } else if ((ink == kColourOnly || ink == kBlackOnly) && area > 11 && area != kNoHelpArea) {
    // Without white the same places hold other controls, so their help comes from a second run of
    // strings 12 further on: area 13, the level, uses 25 for volume where white would use 13 for
    // highlight.
    area += 12;
  }
  // The string is looked up only when the area changes, not at each mouse move. Numbers from
  // kHelpAreaCount up load nothing, so the last help text stays.
  if (area != hoveredArea_) {
    hoveredArea_ = area;
    if (area < kHelpAreaCount) ShowString(IDC_HELP_TEXT, IDS_HELP_BASE + area);
  }
  if (Window* position = Item(IDC_MOUSE_POSITION)) {
    position->SetText(Ascii("X = " + std::to_string(point.x) + "\nY = " + std::to_string(point.y)));
  }
}

// Resets the controls, the block and the override settings. The controls and block reach the
// device mode through Apply, but the override part is cleared in it at once.
void CSettingsPage::OnDefault() {
  // Row 2 is the third platen; a shorter list keeps its selection.
  if (auto* list = ItemAs<ui::ComboBox>(IDC_PLATEN_LIST); list != nullptr && list->GetCount() > 2) list->SetCurSel(2);
  if (auto* list = ItemAs<ui::ComboBox>(IDC_INK_LIST)) list->SetCurSel(0);
  if (auto* list = ItemAs<ui::ComboBox>(IDC_INKVER_LIST)) list->SetCurSel(1);
  SetChecked(IDC_MODE_NORMAL, true);
  SetChecked(IDC_MODE_ECO, false);
  for (int id : {IDC_FAST, IDC_DIVIDE, IDC_PAUSE, IDC_BLACK_BACKGROUND, IDC_MULTIPLE}) SetChecked(id, false);
  multipleShown_ = false;
  SetPos(IDC_HIGHLIGHT, 5);
  highlightMemo_ = 5;
  SetPos(IDC_VOLUME, 10);
  SetPos(IDC_DOUBLE, 1);
  SetPos(IDC_DIVIDE_SPAN, 20);
  SetPos(IDC_PAUSE_SPAN, 20);
  SetPos(IDC_MASK, 3);
  // Slots 0 to 3 are left alone because OnAdvanced sets them anew before each use.
  std::fill(block_.begin() + 4, block_.end(), 0);
  // The settings whose default is not zero: tolerance 31, choke 2, minimum white 1, and 5 each for
  // saturation, brightness and contrast.
  block_[10] = 31;
  block_[11] = 2;
  block_[12] = 1;
  block_[13] = block_[14] = block_[15] = 5;
  OemPrivateDevmode& dm = Dm();
  auto* from = reinterpret_cast<uint8_t*>(&dm.dwOverrideSize);
  // Clears everything from dwOverrideSize up to, but not including, byInkVer. The range depends on
  // the order of the members, so a field added between them is cleared too. With the size at 0,
  // UpdateEstimate takes quality 0.
  std::memset(from, 0, static_cast<size_t>(reinterpret_cast<uint8_t*>(&dm.byInkVer) - from));
  Refresh();
}

// Lends block_ to the advanced dialog, which can change it in place; the values reach the device
// mode with the next Apply. If the library or its function is missing, the page stays as it was.
void CSettingsPage::OnAdvanced() {
  const int ink = InkSelection();
  block_[0] = ink == kColourAndWhite || ink == kWhiteOnly;
  block_[1] = ink != kWhiteOnly;
  block_[2] = ink == kBlackOnly;
  // This slot is the opposite of the check box: 1 means no black background.
  block_[3] = !IsChecked(IDC_BLACK_BACKGROUND);
  Library library = OpenDriverLibrary(kAdvancedLibraryName);
  if (!library) return;
  using AdvancedDlgFunction = void (*)(int32_t*, int32_t);
  const auto advanced = reinterpret_cast<AdvancedDlgFunction>(::dlsym(library.get(), "AdvancedDlg"));
  if (advanced == nullptr) return;
  advanced(block_.data(), Language());
  // The function pointer is invalid from here on; Refresh needs only the values left in block_.
  library.reset();
  Refresh();
}

void CSettingsPage::OnEngineering() {
  OemPrivateDevmode& dm = Dm();
  // The block is announced only in a device mode of the full expected size, so that a different
  // layout is not taken to contain it.
  if (dm.dmOEMExtra.dwSize == kDevmodeSize) dm.dwOverrideSize = driver::kOverrideBlockSize;
  Library library = OpenDriverLibrary(kEngineeringLibraryName);
  if (!library) return;
  const auto engineering = reinterpret_cast<EngineeringDialogFunction>(::dlsym(library.get(), kEngineeringExport));
  if (engineering == nullptr) return;
  const int ink = InkSelection();
  EngineeringPageState state{};
  state.whiteUsed = ink == kColourAndWhite || ink == kWhiteOnly;
  state.whiteOnly = ink == kWhiteOnly;
  state.blackBackground = IsChecked(IDC_BLACK_BACKGROUND);
  // The option and whiteness come from the last UpdateEstimate, which each Refresh runs, so they
  // match the controls.
  state.option = option_;
  state.whiteness = whiteness_;
  state.transColor = block_[4];
  state.colorTrans = static_cast<uint32_t>(block_[6]);
  state.toleranceStored = block_[10];
  state.choke = block_[11];
  // The library gets the device mode's own override block, so its changes there take effect
  // without Apply. The state is a local copy and is not read back.
  const int32_t answer = engineering(&dm.dwOverrideSize, &state);
  library.reset();
  // Only the figures need updating, since the override block has no control on this page.
  if (answer != 0) UpdateEstimate();
}

}  // namespace zokunui
