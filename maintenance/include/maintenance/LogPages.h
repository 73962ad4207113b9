// The log procedure: CLog1Page chooses the folder and creates the file, CLog2Page streams the
// printer's log into it on a worker thread and shows the progress.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <thread>

#include "maintenance/ProcedurePages.h"

namespace maintenance {

// `folder` ending in "/" (an empty text stays empty).
std::u16string EnsureTrailingBackslash(std::u16string folder);

// "<folder><prefix>Duvidu_xxxx<serial 5-8>_<%y%m%d_%H%M in UTC>.log": the serial's characters 5
// to 8 (fewer for a shorter serial), each that is not an ASCII letter or digit written "_".
std::u16string MakeLogFileName(std::u16string_view folder, std::u16string_view prefix, std::u16string_view serial,
                               int64_t unixSeconds);

// Creates or empties the file at `path` for writing: never through a link, only a regular file,
// mode 0644. The descriptor, or -1.
int OpenLogFile(const std::u16string& path);

class CLog1Page : public CSheetPage {
 public:
  explicit CLog1Page(CWukeSheet& sheet);
  bool OnInitDialog() override;
  bool OnSetActive() override;
  intptr_t OnWizardBack() override;
  intptr_t OnWizardNext() override;
  void OnCommand(int id, int code) override;
  void OnBrowse();

 private:
  std::u16string folder_;
};

class CLog2Page : public CSheetPage {
 public:
  // The private message of the worker: wParam the result, lParam 0 for a step, 1 for the end.
  static constexpr uint32_t kLogProgressMessage = 0x800A;
  static constexpr int kProgressSteps = 10501;

  explicit CLog2Page(CWukeSheet& sheet);
  ~CLog2Page() override;
  bool OnInitDialog() override;
  bool OnSetActive() override;
  intptr_t OnWizardBack() override;
  intptr_t OnWizardNext() override;
  intptr_t OnMessage(uint32_t message, uintptr_t wParam, intptr_t lParam) override;
  void OnDestroy() override;

  static bool OnLogChunk(void* user, const uint8_t* data, size_t size);
  void OnLogProgress(int32_t result, bool end);

 private:
  void LogThreadProc();
  void JoinWorker();
  void CloseFile();
  void ShowOutcome(bool success);

  int file_ = -1;
  std::thread worker_;
  std::atomic<bool> writeFailed_{false};
};

}  // namespace maintenance
