/*
 * Saves the printer's log to a file in two wizard pages. The first takes a folder, builds a file
 * name from the serial number and the UTC time, and tries whether the file can be opened. The
 * second opens it again and starts a worker thread, which writes the chunks and posts a message
 * for each; the last message carries the result. The page then joins the worker, closes the file
 * and shows the outcome. The file and the write-failure flag are used by both threads, so the page
 * touches them only before the worker starts or after it is joined.
 */
#include "maintenance/LogPages.h"

#include <unistd.h>

#include <array>
#include <cerrno>
#include <chrono>
#include <ctime>
#include <optional>

#include "kit/UiTexts.h"
#include "maintenance/ResourceIds.h"
#include "maintenance/Variant.h"
#include "maintenance/WukeSheet.h"
#include "platform/Clock.h"
#include "platform/OutputFile.h"
#include "platform/TextConversion.h"
#include "ui/CommonDialogs.h"
#include "ui/Controls.h"
#include "ui/Messages.h"

namespace maintenance {
namespace {

constexpr uint32_t kBackAndNext = ui::PSWIZB_BACK | ui::PSWIZB_NEXT;
constexpr uint32_t kCannotMakeLogString = 133;
constexpr uint32_t kLogDoneString = 154;
constexpr uint32_t kLogFailedString = 163;
constexpr uint32_t kReadingLogString = 189;
constexpr uint32_t kBrowseTitleString = 207;
// Demonstration mode rests 1 ms after every 32nd step.
constexpr int kDemoRestEvery = 32;

constexpr std::array<std::pair<int, int>, 4> kFolderTexts = {{
    {kLogFolderStep, 192}, {kLogFolderTitle, 186}, {kLogFolderText, 187}, {kLogBrowseButton, 190}}};
constexpr std::array<std::pair<int, int>, 2> kTransferTexts = {{{kLogTransferStep, 193}, {kLogTransferTitle, 188}}};

bool IsAsciiLetterOrDigit(char16_t c) {
  return (c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z');
}

// Widens byte by byte, which is correct only for ASCII text such as the time stamp.
std::u16string Ascii(const char* text) { return std::u16string(text, text + std::char_traits<char>::length(text)); }

// Writes all of `size` bytes, going on after a short write or an interruption.
bool WriteAll(int file, const uint8_t* data, size_t size) {
  while (size > 0) {
    const ssize_t written = ::write(file, data, size);
    // An interrupted call has written nothing, so it is simply repeated. A result of 0 counts as
    // failure below, since the loop could otherwise run forever.
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return false;
    data += written;
    size -= static_cast<size_t>(written);
  }
  return true;
}

}  // namespace

// The separator added is a slash: "/tmp" becomes "/tmp/", while "/tmp/" stays as it is. An empty
// folder stays empty, which CLog1Page::OnWizardNext relies on to refuse it.
std::u16string EnsureTrailingBackslash(std::u16string folder) {
  if (!folder.empty() && folder.back() != u'/') folder += u'/';
  return folder;
}

// The folder must already end in a separator. Folder "/tmp/", prefix "P", serial "ABCD12-4Z" and
// time 0 give "/tmp/PDuvidu_xxxx12_4_700101_0000.log": characters 5 to 8 of the serial are used,
// with others than ASCII letters and digits turned into underscores. A shorter serial contributes
// fewer characters or none. The stamp ends at the minute, so two logs of one printer within the
// same minute share a name.
std::u16string MakeLogFileName(std::u16string_view folder, std::u16string_view prefix, std::u16string_view serial,
                               int64_t unixSeconds) {
  std::u16string part;
  for (size_t i = 4; i < 8 && i < serial.size(); ++i) part += IsAsciiLetterOrDigit(serial[i]) ? serial[i] : u'_';
  const std::time_t seconds = static_cast<std::time_t>(unixSeconds);
  std::tm utc{};
  gmtime_r(&seconds, &utc);
  char stamp[32] = {};
  std::strftime(stamp, sizeof stamp, "%y%m%d_%H%M", &utc);
  std::u16string name(folder);
  name += prefix;
  name += u"Duvidu_xxxx";
  name += part;
  name += u'_';
  name += Ascii(stamp);
  name += u".log";
  return name;
}

// Returns a descriptor that the caller must close, or a negative value on failure; a path that
// converts to nothing is refused here.
int OpenLogFile(const std::u16string& path) {
  const std::string bytes = platform::Utf16ToUtf8Lossy(path);
  if (bytes.empty()) return -1;
  // Written in place as the log arrives; a link, a FIFO, a device or a folder at the name is
  // refused without being opened or emptied.
  return platform::OpenOutputInPlace(bytes, false, 0644);
}

CLog1Page::CLog1Page(CWukeSheet& sheet) : CSheetPage(sheet, kLogFolderTemplate) {}

bool CLog1Page::OnInitDialog() {
  CSheetPage::OnInitDialog();
  SetTexts(kFolderTexts);
  SetSemibold(kLogFolderStep);
  return true;
}

bool CLog1Page::OnSetActive() {
  sheet_.SetWizardButtonsDeferred(kBackAndNext);
  folder_ = !sheet_.logFolder.empty() ? sheet_.logFolder : ui::DocumentsFolder();
  SetItemText(kLogFolderEdit, folder_);
  return true;
}

void CLog1Page::OnCommand(int id, int code) {
  if (id == kLogBrowseButton && code == ui::BN_CLICKED) {
    OnBrowse();
  } else {
    CSheetPage::OnCommand(id, code);
  }
}

// The folder dialog opens at the current text, so no callback is needed to select it.
void CLog1Page::OnBrowse() {
  // Takes over what was typed, so the dialog opens there. On cancel, the field and the sheet's
  // folder stay as they were.
  folder_ = ItemText(kLogFolderEdit);
  std::u16string title;
  kit::LoadUiString(kBrowseTitleString, title);
  const std::optional<std::u16string> chosen = ui::BrowseForFolder(this, title, folder_);
  if (!chosen) return;
  folder_ = EnsureTrailingBackslash(*chosen);
  sheet_.logFolder = folder_;
  SetItemText(kLogFolderEdit, folder_);
}

intptr_t CLog1Page::OnWizardBack() {
  sheet_.SetReturnPage(kLogFolderTemplate);
  return kMainPageTemplate;
}

intptr_t CLog1Page::OnWizardNext() {
  std::u16string code, serial, mac;
  // Comes first because the serial number becomes part of the file name.
  if (const int32_t result = sheet_.FetchIdentifiers(code, serial, mac); result != 0) {
    CWukeSheet::ShowPrinterError(result);
    return -1;
  }
  // A typed folder is used but not remembered; only the browser keeps one in the sheet.
  folder_ = EnsureTrailingBackslash(ItemText(kLogFolderEdit));
  if (folder_.empty()) {
    kit::ShowInfoMessage(kCannotMakeLogString, this);
    return -1;
  }
  const std::u16string path =
      MakeLogFileName(folder_, sheet_.GetVariant().logFilePrefix, serial, platform::UnixSeconds());
  // The second page opens the file by this stored path, so both pages use the same name even if
  // the minute changes in between.
  sheet_.SetLogFilePath(path);
  if (!sheet_.IsDemoMode()) {
    // A trial only: a folder that can't be written to is reported while the user can still change
    // it. The descriptor is closed at once. Demonstration mode creates no file.
    const int file = OpenLogFile(path);
    if (file < 0) {
      kit::ShowInfoMessage(kCannotMakeLogString, this);
      return -1;
    }
    ::close(file);
  }
  return kLogTransferTemplate;
}

CLog2Page::CLog2Page(CWukeSheet& sheet) : CSheetPage(sheet, kLogTransferTemplate) {}

// Destroying a std::thread that is still joinable ends the program, hence the join. It comes
// before the close because the worker writes to the file.
CLog2Page::~CLog2Page() {
  JoinWorker();
  CloseFile();
}

bool CLog2Page::OnInitDialog() {
  CSheetPage::OnInitDialog();
  SetTexts(kTransferTexts);
  SetSemibold(kLogTransferStep);
  return true;
}

// Every activation starts a new transfer, so whatever an earlier one left behind is finished and
// closed first.
bool CLog2Page::OnSetActive() {
  JoinWorker();
  CloseFile();
  // Leaves no wizard button or Cancel to press during the transfer; ShowOutcome gives them back on
  // success and failure alike.
  sheet_.SetWizardButtonsDeferred(0);
  sheet_.EnableCancel(false);
  kit::SetControlText(Item(kLogStatus), kReadingLogString);
  auto* bar = ItemAs<ui::ProgressBar>(kLogProgress);
  if (bar != nullptr) {
    bar->SetRange(0, kProgressSteps);
    bar->SetPos(0);
  }
  // Must be reset before the thread starts, since from then on the worker may set it.
  writeFailed_ = false;
  if (!sheet_.IsDemoMode()) {
    file_ = OpenLogFile(sheet_.GetLogFilePath());
    if (file_ < 0) {
      // Nothing to write into: no transfer starts, and the page says it failed.
      ShowOutcome(false);
      return true;
    }
  }
  worker_ = std::thread([this] { LogThreadProc(); });
  return true;
}

void CLog2Page::LogThreadProc() {
  int32_t result = 0;
  // An open file means a real transfer. Without one only demonstration mode gets this far, as
  // OnSetActive starts no worker after a failed open.
  if (file_ >= 0) {
    result = sheet_.FetchLog(&CLog2Page::OnLogChunk, this);
  } else {
    for (int step = 0; step < kProgressSteps; ++step) {
      PostMessage(kLogProgressMessage, 0, 0);
      if (step % kDemoRestEvery == 0) platform::SleepFor(std::chrono::milliseconds(1));
    }
  }
  // The worker's last act; an lParam of 1 marks the end. The result passes through uint32_t so
  // that a negative code keeps its 32 bits: -1 travels as 4294967295, and OnMessage turns it back
  // into -1.
  PostMessage(kLogProgressMessage, static_cast<uintptr_t>(static_cast<uint32_t>(result)), 1);
}

// Runs on the worker: the chunk goes into the file and the page hears of it by a posted step.
// After a failed write nothing more is written, and the end reports the failure.
bool CLog2Page::OnLogChunk(void* user, const uint8_t* data, size_t size) {
  auto* page = static_cast<CLog2Page*>(user);
  if (page->writeFailed_) return false;
  // An empty chunk writes nothing but still counts as a step.
  if (size > 0 && !WriteAll(page->file_, data, size)) {
    page->writeFailed_ = true;
    return false;
  }
  page->PostMessage(kLogProgressMessage, 0, 0);
  return true;
}

intptr_t CLog2Page::OnMessage(uint32_t message, uintptr_t wParam, intptr_t lParam) {
  if (message == kLogProgressMessage) {
    OnLogProgress(static_cast<int32_t>(static_cast<uint32_t>(wParam)), lParam != 0);
    return 0;
  }
  return CSheetPage::OnMessage(message, wParam, lParam);
}

void CLog2Page::OnLogProgress(int32_t result, bool end) {
  auto* bar = ItemAs<ui::ProgressBar>(kLogProgress);
  if (!end) {
    if (bar != nullptr) bar->OffsetPos(1);
    return;
  }
  // Joining first makes it certain that the worker has finished with the file and the flag. The
  // wait is short, because the end message is the last thing it sends. A failed write counts as
  // failure even if the transfer itself returned 0.
  JoinWorker();
  CloseFile();
  ShowOutcome(result == 0 && !writeFailed_);
}

void CLog2Page::ShowOutcome(bool success) {
  sheet_.SetWizardButtonsDeferred(kBackAndNext);
  sheet_.EnableCancel(true);
  auto* bar = ItemAs<ui::ProgressBar>(kLogProgress);
  if (!success) {
    if (bar != nullptr) bar->SetPos(0);
    kit::SetControlText(Item(kLogStatus), kLogFailedString);
    return;
  }
  // The number of chunks needn't match the range of the bar, so it is set to full explicitly.
  if (bar != nullptr) bar->SetPos(kProgressSteps);
  std::u16string done;
  kit::LoadUiString(kLogDoneString, done);
  SetItemText(kLogStatus, sheet_.GetLogFilePath() + done);
}

intptr_t CLog2Page::OnWizardBack() {
  sheet_.SetReturnPage(kLogTransferTemplate);
  return kLogFolderTemplate;
}

intptr_t CLog2Page::OnWizardNext() { return kMainPageTemplate; }

// If the transfer is still running, this waits for it to end, so the worker neither posts to a
// destroyed page nor writes to a closed file.
void CLog2Page::OnDestroy() {
  JoinWorker();
  CloseFile();
  CSheetPage::OnDestroy();
}

// Does nothing if no worker was started or it was joined already, so the several clean-up paths
// can all call it.
void CLog2Page::JoinWorker() {
  if (worker_.joinable()) worker_.join();
}

// Call only after JoinWorker. The -1 makes a second call harmless; otherwise it could close a
// descriptor number that has since been given to another file.
void CLog2Page::CloseFile() {
  if (file_ >= 0) ::close(file_);
  file_ = -1;
}

}  // namespace maintenance
