// The printer's clock (CLocalTimeSetting1Page) and the white-ink circulation schedule
// (CCirculationSchedule1Page, CCirculationSchedule2Page).
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "maintenance/ProcedurePages.h"

namespace maintenance {

class CLocalTimeSetting1Page : public CSheetPage {
 public:
  static constexpr uintptr_t kTimerId = 1267;

  explicit CLocalTimeSetting1Page(CWukeSheet& sheet);
  bool OnInitDialog() override;
  bool OnSetActive() override;
  intptr_t OnWizardBack() override;
  intptr_t OnWizardNext() override;
  void OnTimer(uintptr_t id) override;
  bool OnCtlColorStatic(ui::Window& control, ui::StaticColours& colours) override;
  void UpdateCurrentTime();

 private:
  std::u16string currentTime_ = u"--:--";
};

class CCirculationSchedule1Page : public CSheetPage {
 public:
  explicit CCirculationSchedule1Page(CWukeSheet& sheet);
  bool OnInitDialog() override;
  bool OnSetActive() override;
  intptr_t OnWizardBack() override;
  intptr_t OnWizardNext() override;
  void OnCommand(int id, int code) override;
  void DoDataExchange(ui::DataExchange& exchange) override;

 private:
  int choice_ = 0;  // 0 set the schedule, 1 cancel it
};

class CCirculationSchedule2Page : public CSheetPage {
 public:
  static constexpr uintptr_t kTimerId = 1277;
  static constexpr size_t kEntries = 8;
  using Entries = std::array<std::u16string, kEntries>;

  explicit CCirculationSchedule2Page(CWukeSheet& sheet);
  bool OnInitDialog() override;
  bool OnSetActive() override;
  intptr_t OnWizardBack() override;
  intptr_t OnWizardNext() override;
  void OnCommand(int id, int code) override;
  void OnTimer(uintptr_t id) override;
  bool OnCtlColorStatic(ui::Window& control, ui::StaticColours& colours) override;
  bool PreTranslateMessage(ui::MSG& message) override;
  void DoDataExchange(ui::DataExchange& exchange) override;

  // minute + 256 x hour; -1 out of range, -2 a character other than a digit or ":", -3 not two
  // parts around one ":", -4 empty.
  static int32_t ParseScheduleTime(std::u16string_view text);
  // Both texts read as times and `to` (a day later when earlier) lies 1 to 6 hours after `from`.
  static bool IsIntervalValid(std::u16string_view from, std::u16string_view to);
  // The sorted, repeat-free non-empty entries, and the text of the entry whose radio is checked
  // ("*" when none is; `checkedRadio` -1).
  static void CollectStartTimes(const Entries& entries, int checkedRadio, std::vector<std::u16string>& startTimes,
                                std::u16string& markedTime);

  void UpdateCurrentTime();
  bool FormatScheduleTime(size_t entry);
  bool ReformatAllTimes();
  void CollectStartTimes();
  void OnTimeChanged(int id);
  void UpdateNextButton();

 private:
  // Writes the members into the controls without treating the texts as typed.
  void ShowMembers();
  void ReadMembers();
  // The entry of a window of this page, or -1.
  int EntryOf(ui::HWND handle) const;

  bool loaded_ = false;
  bool writing_ = false;
  std::vector<std::u16string> startTimes_;
  std::u16string markedTime_ = u"*";
  std::u16string currentTime_ = u"--:--";
  Entries entries_{};
  int radio_ = -1;
};

}  // namespace maintenance
