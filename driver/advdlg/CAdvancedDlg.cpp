/*
 * Runs the settings dialog on a private copy of the caller's words. OnInitDialog copies the block
 * into words_, loads the colour list and sets the controls from both. While the dialog is open,
 * trackbars, check boxes and the list selection hold their own state, and only a newly chosen
 * custom colour goes into words_ at once. OnAccept reads the controls back into words_ and then
 * fills the caller's block. A custom colour, when there is one, is item 0 of the list and shifts
 * the file's entries by one, which filling, drawing and accepting must all allow for.
 */
#include "CAdvancedDlg.h"

#include <QPainter>
#include <QPen>

#include <algorithm>
#include <cstdio>
#include <string_view>
#include <utility>

#include "AdvancedDlgIds.h"
#include "HelpGroups.h"
#include "platform/Registry.h"
#include "ui/CommonDialogs.h"
#include "ui/Controls.h"
#include "ui/Language.h"
#include "ui/Messages.h"
#include "ui/MouseTracking.h"
#include "ui/OwnerDraw.h"
#include "ui/Painter.h"
#include "ui/Screen.h"
#include "ui/StringTable.h"
#include "ui_modules/AdvancedDlgModule.h"

namespace advdlg {
namespace {

// String-table entries and the controls they are placed on.
constexpr std::pair<int, int> kControlTexts[] = {
    {103, IDC_WHITE_GROUP}, {104, IDC_TRANS_CHECK}, {105, IDC_CUSTOM}, {106, IDC_TOLERANCE_LABEL},
    {107, IDC_CHOKE_LABEL}, {108, IDC_MINWHITE_LABEL}, {109, IDC_NORMAL}, {110, IDC_SPECIAL},
    {112, IDC_PROCESSING_GROUP}, {113, IDC_SATURATION_LABEL}, {114, IDC_BRIGHTNESS_LABEL},
    {115, IDC_CONTRAST_LABEL}, {116, IDC_UNIDIRECTION}, {117, IDC_BALANCE_GROUP}, {118, IDC_CYAN_LABEL},
    {119, IDC_MAGENTA_LABEL}, {120, IDC_YELLOW_LABEL}, {121, IDC_BLACK_LABEL}, {122, IDC_OK}, {123, IDC_CANCEL},
};

// The trackbars whose positions are words of the block, with their ranges.
struct TrackbarWord {
  int id;
  // Index into words_, used both when the trackbar is set on opening and when it is read on OK.
  size_t word;
  int minimum, maximum;
};
// Tolerance and minimum whiteness are left out because they need their own handling: the first is
// stored plus one, the second has a range that changes while the dialog is open.
constexpr TrackbarWord kPlainTrackbars[] = {
    {IDC_CHOKE, kChoke, 0, 10},
    {IDC_SATURATION, kSaturation, 0, 40},     {IDC_BRIGHTNESS, kBrightness, 0, 40},
    {IDC_CONTRAST, kContrast, 0, 40},         {IDC_CYAN, kCyanBalance, -5, 5},
    {IDC_MAGENTA, kMagentaBalance, -5, 5},    {IDC_YELLOW, kYellowBalance, -5, 5},
    {IDC_BLACK, kBlackBalance, -5, 5},
};

// Ids first..last, both included.
struct IdRange {
  int first, last;
};

// "SetupMode" of the tools key: a REG_DWORD of exactly 4 bytes, else 0.
uint32_t ReadSetupMode() {
  // The value is read afresh on each call, so a changed registry value takes effect the next time
  // the range is set.
  const platform::Registry registry;
  const auto value = registry.QueryValue(ui::kToolsKey, "SetupMode");
  if (!value || value->type != platform::RegistryType::Dword || value->data.size() != 4) return 0;
  // The bytes are joined lowest first, whatever the byte order of the machine: 3, 0, 0, 0 gives 3.
  return static_cast<uint32_t>(value->data[0]) | static_cast<uint32_t>(value->data[1]) << 8 |
         static_cast<uint32_t>(value->data[2]) << 16 | static_cast<uint32_t>(value->data[3]) << 24;
}

std::u16string Utf16(std::string_view text) {
  const QString converted = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
  // The text is copied out while `converted` is alive, since utf16() points into that string's own
  // storage.
  return std::u16string(reinterpret_cast<const char16_t*>(converted.utf16()), static_cast<size_t>(converted.size()));
}

std::u16string CustomItemText(ui::COLORREF colour) {
  // The longest text, "Custom (255,255,255)", takes 20 characters and the NUL, so 48 bytes do not
  // cut it.
  char text[48];
  std::snprintf(text, sizeof text, "Custom (%d,%d,%d)", ui::GetRValue(colour), ui::GetGValue(colour),
                ui::GetBValue(colour));
  return Utf16(text);
}

QColor ToQColor(ui::COLORREF colour) { return QColor(ui::GetRValue(colour), ui::GetGValue(colour), ui::GetBValue(colour)); }

ui::Rect Union(const ui::Rect& a, const ui::Rect& b) {
  // An empty `a` is the start of a running union; joining it as it stands would stretch the result
  // to its corner.
  if (a.Width() <= 0 || a.Height() <= 0) return b;
  return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right), std::max(a.bottom, b.bottom)};
}

bool Contains(const ui::Rect& rect, ui::Point point) {
  // Left and top belong to the rectangle, right and bottom do not, so of two rectangles that touch
  // only one holds a point on the shared edge.
  return point.x >= rect.left && point.x < rect.right && point.y >= rect.top && point.y < rect.bottom;
}

}  // namespace

// Only the pointer to the block is kept, so the caller's words must outlive the dialog: they are
// read in OnInitDialog and written in OnAccept.
CAdvancedDlg::CAdvancedDlg(int32_t* block, int32_t languageId, std::filesystem::path listFolder)
    : Dialog(AdvancedDlgModule(), IDD_ADVANCED), block_(block), languageId_(languageId), listFolder_(std::move(listFolder)) {}

bool CAdvancedDlg::OnInitDialog() {
  std::copy(block_, block_ + kBlockWords, words_.begin());
  // After this the stored tolerance is one above the trackbar position: 0 becomes 31, which shows
  // as 30 and is written back as 31 even if the user touches nothing.
  if (words_[kToleranceStored] == 0) words_[kToleranceStored] = kDefaultToleranceStored;

  // Mouse moves over the controls reach OnMouseMove for the help text; the delivery ends with
  // the dialog's window.
  ui::TrackMouseOverChildren(*this);
  SetTexts();
  ComputeHelpAreas();
  FillList();

  // Any nonzero word counts as on; OnAccept writes it back as exactly 1.
  if (auto* check = ItemAs<ui::Button>(IDC_TRANS_CHECK)) check->SetCheck(words_[kTransColorOn] != 0 ? ui::BST_CHECKED : ui::BST_UNCHECKED);
  if (auto* check = ItemAs<ui::Button>(IDC_UNIDIRECTION)) check->SetCheck(words_[kUniDirection] != 0 ? ui::BST_CHECKED : ui::BST_UNCHECKED);

  if (auto* tolerance = ItemAs<ui::Trackbar>(IDC_TOLERANCE)) {
    tolerance->SetRange(0, 50);
    tolerance->SetPos(words_[kToleranceStored] - 1);
    ShowValue(IDC_TOLERANCE);
  }

  // Normal reaches only 2, so a larger stored value has to open with Special: 5 selects Special
  // and its range up to 6.
  const bool special = words_[kMinWhite] > 2;
  if (auto* radio = ItemAs<ui::Button>(special ? IDC_SPECIAL : IDC_NORMAL)) radio->SetCheck(ui::BST_CHECKED);
  if (auto* radio = ItemAs<ui::Button>(special ? IDC_NORMAL : IDC_SPECIAL)) radio->SetCheck(ui::BST_UNCHECKED);
  // The places of the outer labels are taken before SetMinWhiteRange first moves labels; taken
  // later, they would no longer be the template's.
  if (Window* zero = Item(IDC_MINWHITE_SCALE_FIRST)) minWhiteZero_ = {zero->WindowRect().left, zero->WindowRect().top};
  if (Window* six = Item(IDC_MINWHITE_SCALE_LAST)) minWhiteSix_ = {six->WindowRect().left, six->WindowRect().top};
  // Needs the radio buttons and both label places set above. It also puts the position at 1, so
  // the stored value is set after it.
  SetMinWhiteRange();
  if (auto* minWhite = ItemAs<ui::Trackbar>(IDC_MINWHITE)) {
    minWhite->SetPos(words_[kMinWhite]);
    minWhite->SetPageSize(1);
    ShowValue(IDC_MINWHITE);
  }

  for (const TrackbarWord& bar : kPlainTrackbars) {
    auto* trackbar = ItemAs<ui::Trackbar>(bar.id);
    if (trackbar == nullptr) continue;
    trackbar->SetRange(bar.minimum, bar.maximum);
    trackbar->SetPos(words_[bar.word]);
    if (bar.id == IDC_CHOKE) trackbar->SetPageSize(1);
    ShowValue(bar.id);
  }

  // Runs after the check box has been set, because it reads the state from the control and not
  // from words_.
  EnableControls();
  if (Window* list = Item(IDC_TRANS_LIST)) {
    ui::WatchMouseMoves(*list, [this](unsigned, ui::Point) {
      // The test keeps the string from being loaded again on every move while this help is already
      // shown.
      if (shownHelpGroup_ != kTransColorHelpGroup) ShowHelp(kTransColorHelpGroup);
    });
  }
  return true;
}

void CAdvancedDlg::SetTexts() {
  const auto language = static_cast<uint16_t>(languageId_);
  // The string table takes a 16-bit language, and a wider number would be cut to a different one:
  // 66569 would turn into 1033. Such a language leaves the template's texts in place, as does a
  // string that is not found.
  const bool known = languageId_ >= 0 && languageId_ <= 0xFFFF;
  auto place = [&](int stringId, Window* window) {
    if (window == nullptr || !known) return;
    if (auto text = ui::LoadString(GetModule(), static_cast<uint32_t>(stringId), language)) window->SetText(*text);
  };
  place(IDS_CAPTION, this);
  for (const auto& [stringId, controlId] : kControlTexts) place(stringId, Item(controlId));
}

void CAdvancedDlg::ComputeHelpAreas() {
  helpAreas_.clear();
  for (const HelpGroup& group : HelpGroups()) {
    ui::Rect area;
    for (int id : group.controls) {
      if (id == 0) continue;
      if (const Window* control = Item(id)) area = Union(area, control->WindowRect());
    }
    // A group without an area is left out, so the mouse cannot hit it and HelpArea gives an empty
    // rectangle for it. The others keep the order of the table, on which the choice between
    // overlapping areas rests.
    if (area.Width() > 0 && area.Height() > 0) helpAreas_.emplace_back(group.group, area);
  }
}

ui::Rect CAdvancedDlg::HelpArea(int group) const {
  for (const auto& [number, area] : helpAreas_) {
    if (number == group) return area;
  }
  return {};
}

void CAdvancedDlg::FillList() {
  // The result is kept because OnAccept takes a colour from list_ only after a successful load. A
  // failed load leaves list_ empty, but a custom item can still be shown.
  listResult_ = LoadTransColorList(listFolder_, list_);
  auto* combo = ItemAs<ui::ComboBox>(IDC_TRANS_LIST);
  if (combo == nullptr) return;
  combo->ResetContent();
  if (HasCustomItem()) combo->AddString(CustomItemText(static_cast<ui::COLORREF>(words_[kColorCustomTrans])));
  for (const TransColorEntry& entry : list_) combo->AddString(Utf16(entry.text));
  // A selection that names no item leaves the list without one.
  const int selection = words_[kTransColorIndex];
  // With five entries and no custom item, indices 0 to 4 are selected as they are, while 7 or -1
  // gives no selection.
  combo->SetCurSel(selection >= 0 && selection < combo->GetCount() ? selection : -1);
  // Only the copy is cleared; OnAccept works the flag out again from the final selection.
  words_[kCustomTransSelected] = 0;
}

void CAdvancedDlg::SetMinWhiteRange() {
  auto* minWhite = ItemAs<ui::Trackbar>(IDC_MINWHITE);
  const auto* special = ItemAs<ui::Button>(IDC_SPECIAL);
  if (minWhite == nullptr || special == nullptr) return;
  // Bit 1 of the setup mode opens the value 0: modes 2 and 3 give a low end of 0, modes 0 and 1 a
  // low end of 1.
  const int low = (ReadSetupMode() & 2u) != 0 ? 0 : 1;
  const int high = special->GetCheck() == ui::BST_CHECKED ? 6 : 2;
  minWhite->SetRange(low, high, true);
  // Every call resets the position, so a click on Normal or Special drops the value the user had
  // set.
  minWhite->SetPos(1);
  ShowValue(IDC_MINWHITE);
  // The labels of the values in range, spread evenly between the places of "0" and "6".
  const int steps = high - low;
  for (int value = 0; value <= 6; ++value) {
    Window* label = Item(IDC_MINWHITE_SCALE_FIRST + value);
    if (label == nullptr) continue;
    const bool inside = value >= low && value <= high;
    if (inside) {
      // `steps` is at least 1, as low is at most 1 and high at least 2. Multiplying before
      // dividing puts the last label exactly on its place: with low 1, high 6 and places 100 and
      // 200, value 3 is step 2 of 5 and lands at 140.
      const int step = value - low;
      label->MoveTo(minWhiteZero_.x + (minWhiteSix_.x - minWhiteZero_.x) * step / steps, minWhiteZero_.y);
    }
    label->Show(inside);
  }
}

void CAdvancedDlg::EnableControls() {
  const bool w = words_[kWhiteInUse] != 0;
  const bool c = words_[kColourInUse] != 0;
  const bool b = words_[kBlackOnly] != 0;
  const bool k = words_[kBlackBackgroundOff] != 0;
  const auto* check = ItemAs<ui::Button>(IDC_TRANS_CHECK);
  const bool t = check != nullptr && check->GetCheck() == ui::BST_CHECKED;
  // Each row gives control ids and the condition they share. Ids in the gaps between ranges are
  // not touched, and ids without a control are skipped. The last row goes off for black only,
  // while the row before it needs just the colour word.
  const std::pair<std::vector<IdRange>, bool> table[] = {
      {{{1001, 1002}}, w},
      {{{1003, 1012}, {1014, 1014}}, w && t},
      {{{1015, 1023}, {1025, 1025}, {1093, 1094}}, w && c && k},
      {{{1026, 1038}, {1040, 1040}}, w && c},
      {{{1060, 1071}, {1084, 1085}, {1087, 1087}}, c},
      {{{1072, 1073}, {1075, 1077}, {1079, 1081}, {1083, 1083}}, c && !b},
  };
  for (const auto& [ranges, enabled] : table) {
    for (const IdRange& range : ranges) {
      for (int id = range.first; id <= range.last; ++id) {
        if (Window* control = Item(id)) control->Enable(enabled);
      }
    }
  }
}

void CAdvancedDlg::ShowValue(int trackbarId) {
  const auto* trackbar = ItemAs<ui::Trackbar>(trackbarId);
  // The text beside a trackbar is found by a fixed id offset, so a new trackbar needs its value
  // text at that distance; without one nothing is shown.
  Window* text = Item(trackbarId + kValueTextOffset);
  if (trackbar == nullptr || text == nullptr) return;
  const std::string value = std::to_string(trackbar->GetPos());
  text->SetText(std::u16string(value.begin(), value.end()));
}

void CAdvancedDlg::ShowHelp(int group) {
  // Noted before the text is loaded, so a missing string is not looked up again on each mouse move
  // over the same group.
  shownHelpGroup_ = group;
  Window* help = Item(IDC_HELP_TEXT);
  if (help == nullptr || languageId_ < 0 || languageId_ > 0xFFFF) return;
  if (auto text = ui::LoadString(GetModule(), static_cast<uint32_t>(IDS_HELP_BASE + group), static_cast<uint16_t>(languageId_))) {
    help->SetText(*text);
  }
}

void CAdvancedDlg::OnCommand(int id, int code) {
  switch (id) {
    case IDC_OK: OnAccept(); return;
    case IDC_CANCEL: OnCancel(); return;
    case IDC_TRANS_CHECK: EnableControls(); return;
    case IDC_CUSTOM: OnCustom(); return;
    // Both buttons lead to the same call, which reads the check state of Special itself and so
    // relies on it being up to date when the command arrives.
    case IDC_NORMAL:
    case IDC_SPECIAL: SetMinWhiteRange(); return;
    default: Dialog::OnCommand(id, code);
  }
}

void CAdvancedDlg::OnHScroll(int code, int position, ui::Window* bar) {
  (void)code;
  (void)position;
  if (bar == nullptr) return;
  const int id = bar->GetDlgCtrlID();
  // The position is read from the trackbar, not from the message's arguments. A bar without a
  // value text is passed over in ShowValue.
  ShowValue(id);
  if (id == IDC_MINWHITE) EnableControls();
}

void CAdvancedDlg::OnMouseMove(unsigned, ui::Point point) {
  // A point outside all areas changes nothing, so the last help text stays visible.
  for (const auto& [group, area] : helpAreas_) {
    if (!Contains(area, point)) continue;
    if (group != shownHelpGroup_) ShowHelp(group);
    return;
  }
}

void CAdvancedDlg::OnCustom() {
  const auto chosen = ui::ChooseColour(this, ui::RGB(0, 0, 0));
  // Leaving the chooser without a colour returns before anything is changed, so an earlier custom
  // colour and the selection remain.
  if (!chosen) return;
  auto* combo = ItemAs<ui::ComboBox>(IDC_TRANS_LIST);
  words_[kColorCustomTrans] = static_cast<int32_t>(*chosen);
  words_[kHasCustomTrans] = 1;
  if (combo == nullptr) return;
  // The custom item leads the list: the entries are listed again after it.
  combo->ResetContent();
  combo->AddString(CustomItemText(*chosen));
  for (const TransColorEntry& entry : list_) combo->AddString(Utf16(entry.text));
  combo->SetCurSel(0);
  combo->Invalidate();
}

void CAdvancedDlg::OnAccept() {
  const auto* transCheck = ItemAs<ui::Button>(IDC_TRANS_CHECK);
  const auto* uniCheck = ItemAs<ui::Button>(IDC_UNIDIRECTION);
  words_[kTransColorOn] = transCheck != nullptr && transCheck->GetCheck() == ui::BST_CHECKED ? 1 : 0;
  words_[kUniDirection] = uniCheck != nullptr && uniCheck->GetCheck() == ui::BST_CHECKED ? 1 : 0;

  const auto* combo = ItemAs<ui::ComboBox>(IDC_TRANS_LIST);
  // No selection and no list box both give -1, which is written to the block as the index.
  const int selection = combo != nullptr ? combo->GetCurSel() : -1;
  words_[kTransColorIndex] = selection;
  const bool customSelected = HasCustomItem() && selection == 0;
  words_[kCustomTransSelected] = customSelected ? 1 : 0;

  if (const auto* tolerance = ItemAs<ui::Trackbar>(IDC_TOLERANCE)) words_[kToleranceStored] = tolerance->GetPos() + 1;
  if (const auto* minWhite = ItemAs<ui::Trackbar>(IDC_MINWHITE)) words_[kMinWhite] = minWhite->GetPos();
  for (const TrackbarWord& bar : kPlainTrackbars) {
    if (const auto* trackbar = ItemAs<ui::Trackbar>(bar.id)) words_[bar.word] = trackbar->GetPos();
  }

  // The block is written after this call, so the dialog object and the caller's words must still
  // be there when it returns.
  EndDialog(ui::IDOK);

  block_[kTransColorOn] = words_[kTransColorOn];
  block_[kTransColorIndex] = words_[kTransColorIndex];
  // The effective colour: the custom one when it is selected (the list file plays no part in
  // it), else the selected entry of a loaded list; with neither, the word keeps its value.
  const int entry = selection - (HasCustomItem() ? 1 : 0);
  // With a custom item, selection 3 means entry 2 of the file. A selection of -1 gives a negative
  // entry and fails the test below, so the caller's colour stays.
  if (customSelected) {
    block_[kColorTrans] = words_[kColorCustomTrans];
  } else if (listResult_ == kListLoaded && entry >= 0 && entry < static_cast<int>(list_.size())) {
    block_[kColorTrans] = static_cast<int32_t>(list_[static_cast<size_t>(entry)].colour);
  }
  block_[kCustomTransSelected] = words_[kCustomTransSelected];
  block_[kHasCustomTrans] = words_[kHasCustomTrans];
  block_[kColorCustomTrans] = HasCustomItem() ? words_[kColorCustomTrans] : 0;
  // Relies on the words from tolerance to unidirection being consecutive, 10 to 20. Words 0 to 3
  // are input only and are not written back.
  for (size_t word = kToleranceStored; word <= kUniDirection; ++word) block_[word] = words_[word];
}

void CAdvancedDlg::OnDrawItem(int id, ui::DrawItem& item) {
  if (id != IDC_TRANS_LIST || item.painter == nullptr || item.itemIndex < 0) return;
  QPainter& painter = item.painter->Qt();
  const ui::Rect& rect = item.rect;
  const ui::COLORREF windowText = ui::SystemColour(ui::COLOR_WINDOWTEXT);
  const ui::COLORREF background = item.selected ? ui::SystemColour(ui::COLOR_HIGHLIGHT) : ui::SystemColour(ui::COLOR_WINDOW);
  // Selected text takes the inverse of the window text colour: black 0x000000 becomes white
  // 0xFFFFFF. The mask drops the unused top byte.
  const ui::COLORREF textColour = item.selected ? (~windowText & 0xFFFFFFu) : windowText;
  // Painted before the item is looked up, so an index that names no entry still leaves a clean
  // background.
  item.painter->FillRect(rect.left, rect.top, rect.Width(), rect.Height(), background);

  // Which colour and text the item stands for.
  const bool custom = HasCustomItem() && item.itemIndex == 0;
  const int entry = item.itemIndex - (HasCustomItem() ? 1 : 0);
  ui::COLORREF colour = 0;
  std::u16string text;
  if (custom) {
    colour = static_cast<ui::COLORREF>(words_[kColorCustomTrans]);
    text = CustomItemText(colour);
  } else if (entry >= 0 && entry < static_cast<int>(list_.size())) {
    colour = list_[static_cast<size_t>(entry)].colour;
    text = Utf16(list_[static_cast<size_t>(entry)].text);
  } else {
    return;
  }
  if (item.disabled) colour = ui::SystemColour(ui::COLOR_INACTIVECAPTIONTEXT);

  const ui::Rect swatch = SwatchRect(rect);
  if (swatch.Width() > 0 && swatch.Height() > 0) {
    item.painter->FillRect(swatch.left, swatch.top, swatch.Width(), swatch.Height(), colour);
    constexpr ui::COLORREF kFrame = 0x5A5A5A;
    item.painter->FillRect(swatch.left, swatch.top, swatch.Width(), 1, kFrame);
    // Right and bottom lie just outside the rectangle, so the last row and column are one less.
    item.painter->FillRect(swatch.left, swatch.bottom - 1, swatch.Width(), 1, kFrame);
    item.painter->FillRect(swatch.left, swatch.top, 1, swatch.Height(), kFrame);
    item.painter->FillRect(swatch.right - 1, swatch.top, 1, swatch.Height(), kFrame);
  }

  painter.setPen(ToQColor(textColour));
  const int textLeft = swatch.right + 4;
  // In an item too narrow for text the width is held at 0 instead of going negative.
  painter.drawText(QRect(textLeft, rect.top, std::max(rect.right - textLeft, 0), rect.Height()),
                   Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                   QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size())));
  if (item.focused) {
    painter.setPen(QPen(ToQColor(textColour), 1, Qt::DotLine));
    painter.setBrush(Qt::NoBrush);
    // A one-pixel outline drawn by Qt covers one pixel more than the given width and height, hence
    // the minus one.
    painter.drawRect(QRect(rect.left, rect.top, rect.Width() - 1, rect.Height() - 1));
  }
}

ui::Rect CAdvancedDlg::SwatchRect(const ui::Rect& item) {
  // An item 140 wide and 20 high at the origin gives 2, 3, 20, 17, a swatch of 18 by 14. Below a
  // width of 21 or a height of 7 nothing is left, and OnDrawItem then skips the swatch.
  return {item.left + 2, item.top + 3, item.left + item.Width() / 7, item.bottom - 3};
}

}  // namespace advdlg
