/*
 * Checks that a window can be opened before an App runs; if not, it prints the reason to stderr
 * and returns kNoWindowExitCode instead.
 */
#include "ui/ProgramStart.h"

#include <cstdio>
#include <string>

#include "ui/App.h"

namespace ui {

bool WindowsAvailable(const char* program) {
  const std::string reason = WhyNoGui();
  if (reason.empty()) return true;
  std::fprintf(stderr, "%s: cannot open a window: %s\n", program, reason.c_str());
  return false;
}

int RunWindowedProgram(App& app, const char* program, int argc, char** argv) {
  if (!WindowsAvailable(program)) return kNoWindowExitCode;
  return app.Run(argc, argv);
}

}  // namespace ui
