// The maintenance program's application object: demonstration mode, the UI language and the
// start-up that runs the wizard sheet.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "kit/StartUp.h"
#include "ui/App.h"

namespace ui {
class SingleInstanceLock;
}

namespace maintenance {

struct Variant;

class CWukeToolApp : public ui::App {
 public:
  explicit CWukeToolApp(const Variant& variant);
  ~CWukeToolApp() override;

  // The object of this process, or null.
  static CWukeToolApp* Current();

  bool IsDemoMode() const { return demo_; }
  // Demonstration mode for the rest of the run; there is no way back.
  void EnableDemoMode() { demo_ = true; }
  uint16_t GetUiLanguage() const { return language_; }
  const Variant& GetVariant() const { return variant_; }

  // Start-up steps 1-6: the file name, demonstration mode, the language and the texts, the
  // single-instance check (showing its message). False when the program must end now.
  bool StartUp();
  // StartUp, then the wizard sheet run modally; always false, so the program ends after it.
  bool InitInstance() override;

  // The running program's path unless a test gives another.
  void SetExecutablePath(std::u16string path) { executablePath_ = std::move(path); }
  kit::InstanceCheck LastInstanceCheck() const { return instanceCheck_; }

 private:
  const Variant& variant_;
  bool demo_ = false;
  uint16_t language_ = 1033;
  std::u16string executablePath_;
  std::unique_ptr<ui::SingleInstanceLock> instanceLock_;
  kit::InstanceCheck instanceCheck_ = kit::InstanceCheck::Failed;
};

}  // namespace maintenance
