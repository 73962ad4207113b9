/*
 * Runs the main window, which loads a print file, shows its job texts and preview, and sends it to
 * a printer; in saving mode it previews one given file and returns the user's choice as the dialog
 * result. Start-up, browsing and dropping all go through LoadPrintFile, which parses into a new
 * reader, swaps it in on success, then refills the texts, the layer list and the column. The texts
 * reach the controls only with UpdateData(false), so that call has to follow a load. Two timers
 * put off the layout after a resize and the return of the Send button.
 */
#include "PUXQuickDlg.h"

#include <algorithm>
#include <array>
#include <chrono>

#include "AboutDlg.h"
#include "DetailDlg.h"
#include "InfoRows.h"
#include "JobInfoText.h"
#include "Printer.h"
#include "ViewerApp.h"
#include "ViewerIds.h"
#include "ViewerTexts.h"
#include "ZkpFile.h"
#include "ui/Bitmap.h"
#include "ui/CommonDialogs.h"
#include "ui/Controls.h"
#include "ui/DataExchange.h"
#include "ui/Messages.h"
#include "ui/Screen.h"
#include "ui/SystemMenu.h"
#include "ui_modules/LumviewcoreModule.h"

namespace viewer {
namespace {

constexpr uintptr_t kLayoutTimer = 1;
constexpr uintptr_t kSendTimer = 2;
constexpr unsigned kSendDelay = 50;  // ms the Send button stays disabled after a send
constexpr unsigned kLayoutDelay = 100;

// The longest dropped name the dialog takes.
constexpr size_t kMaxDroppedName = 360;

// Pairs of a shown name and its patterns, parted by "|" and closed by "||".
constexpr char16_t kOpenFilter[] = u"ZKXPFile (*.zkxpr;*.zkxp;*.zkx2)|*.zkxpr;*.zkxp;*.zkx2|All files (*.*)|*.*||";

// While this holds no value, InitViewMode uses the application's own arguments. An empty vector is
// different: it stands for a start without a file name.
std::optional<std::vector<std::u16string>>& ArgumentsForTesting() {
  static std::optional<std::vector<std::u16string>> arguments;
  return arguments;
}

std::u16string Entry(int id) {
  std::u16string text;
  LoadViewerString(static_cast<uint32_t>(id), text);
  return text;
}

// The entry's "%d" replaced by `value` and "%%" by "%".
std::u16string FormatNumber(int id, int value) {
  const std::u16string format = Entry(id);
  std::u16string text;
  for (size_t i = 0; i < format.size(); ++i) {
    if (format[i] == u'%' && i + 1 < format.size() && format[i + 1] == u'd') {
      // std::to_string gives only digits and a minus sign, so each char becomes one UTF-16 unit.
      for (char c : std::to_string(value)) text.push_back(static_cast<char16_t>(c));
      ++i;
    } else if (format[i] == u'%' && i + 1 < format.size() && format[i + 1] == u'%') {
      text.push_back(u'%');
      ++i;
    } else {
      text.push_back(format[i]);
    }
  }
  return text;
}

std::u16string Lower(std::u16string text) {
  for (char16_t& c : text) {
    // Only A to Z are changed, so the result does not depend on the locale.
    if (c >= u'A' && c <= u'Z') c = static_cast<char16_t>(c - u'A' + u'a');
  }
  return text;
}

bool HasPrintFileExtension(const std::u16string& path) {
  const size_t dot = path.rfind(u'.');
  if (dot == std::u16string::npos) return false;
  // The last dot may belong to a folder: "a.b/file" yields ".b/file", which matches none of the
  // three extensions.
  const std::u16string extension = Lower(path.substr(dot));
  return extension == u".zkxpr" || extension == u".zkxp" || extension == u".zkx2";
}

// The text of a layer-list entry's image kind.
std::u16string KindText(int kind) {
  switch (kind) {
    case 1: return u"CMYK";
    case 2: return u"W";
    case 3: return u"W+CMYK";
    default: return u"";
  }
}

// Milliseconds of the steady clock, never 0 (0 means no re-layout is pending).
uint32_t ResizeStampNow() {
  const auto now = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch());
  const auto stamp = static_cast<uint32_t>(now.count());
  // The count is cut to 32 bits and wraps about every 49.7 days, so it can really come out as 0.
  return stamp != 0 ? stamp : 1;
}

// The labels' texts: control and string entry.
constexpr std::array<std::pair<int, int>, 26> kLabelTexts = {{
    {kJobNameLabel, kStrJobName},
    {kDateLabel, kStrDate},
    {kPlatenLabel, kStrPlatenSize},
    {kMethodLabel, kStrPrintingMethod},
    {kInkLabel, kStrSelectInk},
    {kWhiteVersionLabel, kStrWhiteInkVersion},
    {kHighlightLabel, kStrHighlight},
    {kMaskLabel, kStrMask},
    {kPrintTimeLabel, kStrPrintTime},
    {kWhitenessLabel, kStrWhiteness},
    {kInkVolumeLabel, kStrColorInkVolume},
    {kDoublePrintingLabel, kStrDoublePrinting},
    {kBackgroundBlackLabel, kStrBackgroundBlack},
    {kMultiPassLabel, kStrColorMultiPass},
    {kQualityLabel, kStrPrintQuality},
    {kDetailsButton, kStrDetailsButton},
    {kColorInkLabel, kStrColorInk},
    {kWhiteInkLabel, kStrWhiteInk},
    {kPrintLabel, kStrPrint},
    {kSendButton, kStrSendToPrinter},
    {kBrowseButton, kStrBrowse},
    {ui::IDCANCEL, kStrCloseButton},
    {kLayerLabel, kStrPresentLayer},
    {kWhiteDataCheck, kStrWhiteData},
    {kBackgroundLabel, kStrBackgroundColor},
    {kChangeButton, kStrChange},
}};

// The value controls of the 19 texts, in the order of the member table.
constexpr std::array<int, 19> kValueControls = {
    kJobNameValue,    kDateValue,       kCommentValue,    kPlatenValue,         kMethodValue,
    kInkValue,        kWhiteVersionValue, kHighlightValue, kMaskValue,          kPrintTimeValue,
    kWhitenessValue,  kInkVolumeValue,  kDoublePrintingValue, kBackgroundBlackValue, kMultiPassValue,
    kQualityValue,    kColorInkValue,   kWhiteInkValue,   kPrintValue,
};

}  // namespace

// Gives the string entry for a category from ClassifyReadError; whatever is not listed is reported
// as a data error.
int ReadErrorMessage(int category) {
  switch (category) {
    case 2: return kStrInternalError;
    case 3: return kStrOpenFileError;
    case 4: return kStrMemoryError;
    case 5: return kStrBlankFile;
    default: return kStrDataError;
  }
}

void SetViewerArgumentsForTesting(std::optional<std::vector<std::u16string>> arguments) {
  ArgumentsForTesting() = std::move(arguments);
}

CPUXQuickDlg::CPUXQuickDlg(ui::Window* parent) : ui::Dialog(LumviewcoreModule(), kMainTemplate, parent) {
  // FillJobInfo fills these pairs by position, so kValueControls and the array of values there
  // must keep the same order; index 5, for example, is the ink selection in both.
  for (int control : kValueControls) texts_.emplace_back(control, std::u16string());
}

CPUXQuickDlg::~CPUXQuickDlg() = default;

bool CPUXQuickDlg::OnInitDialog() {
  ui::Dialog::OnInitDialog();
  AddAboutMenuItem();
  ui::SetWindowIcons(*this, LumviewcoreModule(), kProgramIcon);
  SetLabelTexts();
  HidePlaneRadios();
  // The anchor line only marks where the preview area begins.
  if (ui::Window* anchor = Item(kViewAnchor)) anchor->Show(false);
  // Read before either mode starts, because LayoutInfoRows multiplies the row offsets by it.
  scale_ = static_cast<float>(ui::ScreenScale());
  if (mode_ == kSavingMode) {
    // On false the dialog has already been ended, so there is nothing left to put into the
    // controls.
    if (!InitSaveMode()) return true;
  } else {
    InitViewMode();
  }
  UpdateData(false);
  return true;
}

void CPUXQuickDlg::AddAboutMenuItem() {
  if (mode_ == kSavingMode) RemoveMinimizeBox();
  const std::u16string text = Entry(kStrAboutMenuItem);
  // An empty entry would add a blank line to the menu, so the item is left out.
  if (!text.empty()) ui::AppendSystemMenuItem(*this, kAboutCommand, text);
}

void CPUXQuickDlg::SetLabelTexts() {
  for (const auto& [control, id] : kLabelTexts) SetControlText(Item(control), static_cast<uint32_t>(id));
  if (ui::Window* low = Item(kZoomMinLabel)) low->SetText(FormatNumber(kStrPercent, 100));
  if (ui::Window* high = Item(kZoomMaxLabel)) high->SetText(FormatNumber(kStrPercent, 600));
}

void CPUXQuickDlg::HidePlaneRadios() {
  for (int id : {kRadioC, kRadioM, kRadioY, kRadioK}) {
    auto* radio = ItemAs<ui::Button>(id);
    if (radio == nullptr) continue;
    radio->SetCheck(id == kRadioC ? ui::BST_CHECKED : ui::BST_UNCHECKED);
    radio->Show(false);
  }
}

void CPUXQuickDlg::InitViewMode() {
  // Puts the column in order even if no file gets loaded; a successful load lays it out again.
  LayoutInfoRows();
  const std::vector<std::u16string> arguments =
      ArgumentsForTesting() ? *ArgumentsForTesting() : TheViewerApp().Arguments();
  // The file name is the second argument, after the program's own. Without one the user is asked
  // for a file at once.
  if (arguments.size() < 2) {
    SetSendText(0);
    OnBrowse();
    return;
  }
  // The path is taken over only after a successful load, so after a failure it does not name a
  // file that is not on display. OnPlaneRadio loads from it again.
  if (LoadPrintFile(arguments[1], 0, true)) currentPath_ = arguments[1];
}

bool CPUXQuickDlg::InitSaveMode() {
  // LoadPrintFile shows its error box only in viewing mode, so here the caller learns of a failure
  // from the IDCANCEL result alone.
  if (!LoadPrintFile(savePath_, 0, true)) {
    EndDialog(ui::IDCANCEL);
    return false;
  }
  currentPath_ = savePath_;
  if (ui::Window* send = Item(kSendButton)) send->Show(false);
  SetControlText(Item(kBrowseButton), kStrSave);
  SetTopmost(true);
  CenterOnDesktop();
  Show(true);
  BringToForeground();
  return true;
}

// With `reset` the file counts as newly opened, and the texts, zoom, colour and view start over;
// without it they carry on from the file on display. On failure it returns false and the previous
// reader stays in use.
bool CPUXQuickDlg::LoadPrintFile(const std::u16string& path, int passThrough, bool reset) {
  SetSendText(kStrLoading);
  const ui::WaitCursor wait;

  char16_t detail[1024] = {};
  // ParseFile gets the address and may change the colour. The changed value is kept only for a
  // newly opened file; on a reload it is dropped.
  uint32_t background = reset ? 0 : backgroundColour_;
  // The reader refuses a name too long for it as a file it cannot open.
  auto reader = std::make_unique<printfile::CZkpFile>(path.c_str(), printfile::ViewerPreviewRenderers());
  const int result =
      reader->ParseFile(detail, std::size(detail), SelectedPlane(), &background, 0, passThrough, reset ? 1 : 0);
  if (result < 0) {
    if (mode_ == kViewingMode) {
      ShowViewerErrorDetail(this, static_cast<uint32_t>(ReadErrorMessage(printfile::ClassifyReadError(result))), result,
                            std::u16string(detail));
    }
    // If an earlier file is still loaded the button gets its usual text back, else it goes blank.
    SetSendText(reader_ ? kStrSendToPrinter : 0);
    return false;
  }

  // The old reader is given up only now that the parse has succeeded.
  reader_ = std::move(reader);
  if (reset) {
    // This sets the background colour to 0, so the colour from the parse has to be stored after
    // it.
    ResetJobInfo();
    backgroundColour_ = background;
  }

  // Drawing is held back while the list, the column and the preview change; the window is then
  // redrawn once at the end.
  SetRedraw(false);
  if (auto* list = ItemAs<ui::ComboBox>(kLayerList)) {
    list->ResetContent();
    const int count = reader_->GetImageCount();
    for (int i = 0; i < count; ++i) {
      std::u16string text;
      for (char c : std::to_string(i + 1)) text.push_back(static_cast<char16_t>(c));
      list->AddString(text + u"  " + KindText(reader_->GetImageKind(i)));
    }
    // Several images get a further entry for the total, and the last entry is then selected: three
    // images give four entries and index 3. A single image is selected itself.
    if (count > 1) list->AddString(Entry(kStrTotal));
    list->SetCurSel(list->GetCount() - 1);
  }
  // This sets the layer kind and the roll flag that LayoutInfoRows uses to choose the rows, so the
  // two calls cannot change places.
  FillJobInfo();
  LayoutInfoRows();
  if (reset) {
    ResetView();
    LayoutViewControls();
    UpdateScrollRanges();
  }
  RenderPreview();

  SetText(mode_ == kViewingMode ? path : Entry(kStrPreviewCaption));
  SetSendText(kStrSendToPrinter);
  SetRedraw(true);
  Invalidate(true);
  return true;
}

void CPUXQuickDlg::FillJobInfo() {
  // For a newly opened file without a preview image the texts stay empty and the layer kind 0, as
  // ResetJobInfo left them.
  if (!reader_ || reader_->previewImage == nullptr) return;
  const JobInfoText info(*reader_);
  SetControlText(Item(kMultiPassLabel), static_cast<uint32_t>(info.MultiPassLabelId()));
  layerKind_ = reader_->mode;
  rollFlag_ = info.IsRoll() ? 1 : 0;
  const std::array<std::u16string, 19> values = {
      info.JobName(),        info.Date(),           info.JobComment(),     info.PlatenName(),
      info.PrintingMethod(), info.InkSelection(),   info.WhiteInkVersion(), info.Highlight(),
      info.Mask(),           info.PrintTime(),      info.Whiteness(),      info.ColorInkVolume(),
      info.DoublePrinting(), info.BackgroundBlack(), info.MultiPass(),     info.PrintQuality(),
      info.ColorInkAmount(), info.WhiteInkAmount(), info.PrintCount(),
  };
  for (size_t i = 0; i < values.size(); ++i) texts_[i].second = values[i];
  if (ui::Window* send = Item(kSendButton)) {
    // OnSend tests the ink amounts again, which matters because OnTimer enables the button without
    // looking at the job.
    send->Enable(reader_->colorInkAmount != 0 || reader_->whiteInkAmount != 0);
  }
}

void CPUXQuickDlg::ResetJobInfo() {
  for (auto& text : texts_) text.second.clear();
  zoom_ = 100;
  layerKind_ = 0;
  backgroundColour_ = 0;
  whiteData_ = 0;
  resizeStamp_ = 0;
  dragging_ = 0;
}

int CPUXQuickDlg::SelectedPlane() const {
  // The four radios stay hidden with "C" selected.
  return 0;
}

// The tops are built up from the job-name label, which is not itself in the row table and so is
// not moved here. Running this again therefore gives the same places and the column does not
// drift.
void CPUXQuickDlg::LayoutInfoRows() {
  ui::Window* reference = Item(kJobNameLabel);
  if (reference == nullptr) return;
  // A control that does not exist gives an empty rectangle. Its row still counts towards the tops
  // of the rows below it, and the loop then skips it.
  const auto current = [this](int id) {
    const ui::Window* control = Item(id);
    return control != nullptr ? control->WindowRect() : ui::Rect{};
  };
  for (const InfoRowPlace& place :
       LayoutInfoRowPlaces(reference->WindowRect(), current, layerKind_, rollFlag_ != 0, scale_)) {
    ui::Window* control = Item(place.control);
    if (control == nullptr) continue;
    // A hidden control keeps its old rectangle; its place is worked out when it is next shown.
    if (place.visible) control->Move(place.rect);
    control->Show(place.visible);
  }
}

// Does not call the base class, so an OK command leaves the window open.
void CPUXQuickDlg::OnOK() {}

// True marks the message as handled, so Escape is swallowed before the dialog can take it as
// Cancel.
bool CPUXQuickDlg::PreTranslateMessage(ui::MSG& message) {
  return message.message == ui::WM_KEYDOWN && message.wParam == ui::VK_ESCAPE;
}

// Serves both directions: UpdateData(false) writes the members into the controls, UpdateData(true)
// reads the controls back into the members.
void CPUXQuickDlg::DoDataExchange(ui::DataExchange& exchange) {
  for (auto& [control, text] : texts_) ui::DDX_Text(exchange, control, text);
  ui::DDX_Check(exchange, kWhiteDataCheck, whiteData_);
}

void CPUXQuickDlg::OnCommand(int id, int code) {
  if (id == kLayerList) {
    // The combo box has notification codes of its own, so it is dealt with before the click test
    // below, which would drop them.
    if (code == ui::CBN_SELCHANGE) OnLayerChanged();
    return;
  }
  if (code != ui::BN_CLICKED) return;
  switch (id) {
    case kBrowseButton: OnBrowse(); break;
    case kDetailsButton: OnDetails(); break;
    case kSendButton: OnSend(); break;
    case kChangeButton: OnChangeColour(); break;
    case kWhiteDataCheck: OnWhiteData(); break;
    case kRadioC:
    case kRadioM:
    case kRadioY:
    case kRadioK: OnPlaneRadio(); break;
    default: ui::Dialog::OnCommand(id, code); break;
  }
}

void CPUXQuickDlg::OnBrowse() {
  if (mode_ == kSavingMode) {
    // In saving mode this button reads as Save, and the dialog result tells the caller which
    // format fits the job: the roll one or the other.
    EndDialog(rollFlag_ != 0 ? kSaveAsZkxpr : kSaveAsZkxp);
    return;
  }
  ui::FileDialogOptions options;
  options.open = true;
  options.filter = kOpenFilter;
  options.defaultExtension = u"zkxp";
  if (const std::optional<std::u16string> path = ui::FileDialog(options)) {
    if (LoadPrintFile(*path, 0, true)) currentPath_ = *path;
  }
  UpdateData(false);
  Invalidate(true);
}

void CPUXQuickDlg::OnSend() {
  if (!reader_) return;
  if (reader_->colorInkAmount == 0 && reader_->whiteInkAmount == 0) {
    ShowViewerError(this, kStrBlankFile, 0);
    return;
  }
  CPrinter printer(this);
  const int r = printer.SelectPrinter(rollFlag_, reader_->isZkx2);
  // The cancel result is a string entry too, so it has to be caught before the test for r > 0,
  // which would show it as an error. A negative result ends the send without a message.
  if (r == kStrCloseButton) return;  // the user cancelled the selection
  if (r != 0) {
    if (r > 0) ShowViewerError(this, static_cast<uint32_t>(r), 0);
    return;
  }
  SetSendText(kStrSending);
  int code = 0;
  const int e = printer.SendFile(rollFlag_, std::u16string_view(reader_->filePath), code);
  // The result is the string entry to show, and `code` is the number that SendFile filled in to go
  // with it.
  if (e != 0) ShowViewerError(this, static_cast<uint32_t>(e), code);
  SetSendText(kStrSendToPrinter);
  // Done after a failed send as well; OnTimer enables the button again when kSendTimer fires.
  if (ui::Window* send = Item(kSendButton)) send->Enable(false);
  SetTimer(kSendTimer, kSendDelay);
}

void CPUXQuickDlg::OnDetails() {
  // The reader may be null, which the dialog accepts. It is only lent, so reader_ must not be
  // replaced until DoModal returns.
  CDetailDlg details(this, reader_.get());
  details.DoModal();
}

void CPUXQuickDlg::OnChangeColour() {
  const std::optional<ui::COLORREF> colour = ui::ChooseColour(this, 0);
  if (!colour) return;
  // The choice lasts until another file is opened, when LoadPrintFile stores the colour from the
  // parse.
  backgroundColour_ = *colour;
  if (reader_) RenderPreview();
}

void CPUXQuickDlg::OnLayerChanged() {
  auto* list = ItemAs<ui::ComboBox>(kLayerList);
  if (!reader_ || list == nullptr) return;
  // With the total entry selected the index equals GetImageCount(), one past the last image.
  const int kind = reader_->GetImageKind(list->GetCurSel());
  // A layer with white alone (kind 2) ticks the box, and only kind 3, which has white and colour,
  // lets the user change it. UpdateData(false) then shows the new state.
  whiteData_ = kind == 2 ? 1 : 0;
  if (ui::Window* check = Item(kWhiteDataCheck)) check->Enable(kind == 3);
  UpdateData(false);
  RenderPreview();
}

void CPUXQuickDlg::OnWhiteData() {
  // The tick has to be read first, since whiteData_ still holds the state from before the click.
  UpdateData(true);
  if (reader_) RenderPreview();
  UpdateData(false);
}

void CPUXQuickDlg::OnPlaneRadio() {
  if (!reader_) return;
  // The plane is an argument of ParseFile, so the file is read again and not just redrawn.
  LoadPrintFile(currentPath_, 0, false);
  UpdateData(false);
}

void CPUXQuickDlg::OnDropFiles(const std::u16string& firstFile) {
  if (mode_ == kSavingMode) return;
  // The platform hands over at most 360 characters; a longer name is not cut into another one.
  if (firstFile.size() > kMaxDroppedName || !HasPrintFileExtension(firstFile)) {
    ShowViewerError(this, kStrDataError, 0);
    return;
  }
  if (LoadPrintFile(firstFile, 0, true)) currentPath_ = firstFile;
  UpdateData(false);
}

void CPUXQuickDlg::OnSysCommand(unsigned command) {
  // The system uses the low bits of a system command for itself, so they are masked off before the
  // comparison.
  if ((command & ui::kSystemMenuCommandMask) == kAboutCommand) {
    CAboutDlg about(this);
    about.DoModal();
    return;
  }
  ui::Dialog::OnSysCommand(command);
}

void CPUXQuickDlg::OnPaint(ui::Painter& painter) {
  PaintPreview(painter);
}

void CPUXQuickDlg::OnSize(int type, int cx, int cy) {
  ui::Dialog::OnSize(type, cx, cy);
  // While a layout is pending, further size changes do not restart the timer, so a run of them
  // within 100 ms ends in one layout.
  if (resizeStamp_ != 0) return;
  SetTimer(kLayoutTimer, kLayoutDelay);
  resizeStamp_ = ResizeStampNow();
}

void CPUXQuickDlg::OnTimer(uintptr_t id) {
  if (id == kLayoutTimer) {
    // A timer keeps firing until it is killed, so stopping it first makes it fire once per
    // request.
    KillTimer(kLayoutTimer);
    // Without this OnSize would take a layout as still pending and not start the timer again.
    resizeStamp_ = 0;
    Invalidate(true);
    LayoutViewControls();
  } else if (id == kSendTimer) {
    KillTimer(kSendTimer);
    if (ui::Window* send = Item(kSendButton)) send->Enable(true);
  }
}

void CPUXQuickDlg::OnActivateApp(bool active) {
  ui::Dialog::OnActivateApp(active);
  Invalidate(true);
}

void CPUXQuickDlg::OnDestroy() {
  ui::Dialog::OnDestroy();
  // The print file is let go with the window, even if the dialog object lives on.
  reader_.reset();
}

void CPUXQuickDlg::SetSendText(int id) {
  ui::Window* send = Item(kSendButton);
  if (send == nullptr) return;
  // Here 0 is not a string entry but asks for a blank button.
  if (id == 0) {
    send->SetText(u"");
  } else {
    SetControlText(send, static_cast<uint32_t>(id));
  }
}

}  // namespace viewer
