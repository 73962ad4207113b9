// The viewer library's application object: one for the life of the library. It keeps the
// user-interface language that every string lookup of the viewer uses, and while the export runs
// it names the running main dialog as its main window (the owner of message boxes).
#pragma once

#include <cstdint>

#include "ui/App.h"

namespace viewer {

class ClumviewdlgApp : public ui::App {
 public:
  // A 16-bit language identifier kept in 32 bits.
  uint32_t Language() const { return language_; }
  void SetLanguage(uint32_t language) { language_ = language; }

 private:
  uint32_t language_ = 1033;
};

// The library's one application object, made on first use.
ClumviewdlgApp& TheViewerApp();

}  // namespace viewer
