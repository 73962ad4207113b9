// The firmware updater's application object: demonstration mode, the UI language and the start-up
// that runs the wizard sheet while the program holds its single-instance name.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "ui/App.h"

namespace ui {
class SingleInstanceLock;
struct Module;
}  // namespace ui

namespace firmware {

// The name only one running updater holds, and the title of its message boxes.
inline constexpr char kInstanceName[] = "DuviduUPDATE";
inline constexpr char16_t kMessageTitle[] = u"Vok pro Firmware Update";
inline constexpr char16_t kSheetCaption[] = u"Vok pro Update";

class CZubFirmUpApp : public ui::App {
 public:
  CZubFirmUpApp();
  ~CZubFirmUpApp() override;

  // The object of this process, or null.
  static CZubFirmUpApp* Current();

  int32_t IsDemoMode() const { return m_demoMode; }
  // Demonstration mode for the rest of the run; nothing turns it off.
  void SetDemoMode() { m_demoMode = 1; }
  uint16_t GetUiLanguage() const { return m_uiLanguage; }
  // Ctrl and Shift both held at the moment of the call.
  static bool IsCtrlShiftDown();

  // Start-up steps 2-5: demonstration mode, the language and the texts, the single-instance
  // name (showing string 137 when another updater holds it). False when the program must end.
  bool StartUp();
  // StartUp, then the sheet in wizard mode as the main window, run modally; always false, so the
  // program ends after it.
  bool InitInstance() override;

  // The running program's path unless a test gives another.
  void SetExecutablePath(std::u16string path) { executablePath_ = std::move(path); }

  int32_t m_demoMode = 0;
  uint16_t m_uiLanguage = 1033;

 private:
  std::u16string executablePath_;
  std::unique_ptr<ui::SingleInstanceLock> instanceLock_;
};

// The program's resources.
const ui::Module& Resources();

}  // namespace firmware
