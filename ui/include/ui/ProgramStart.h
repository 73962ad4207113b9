// The start of a program made of windows. A program that cannot open its window (no display, no
// usable Qt platform plug-in) says so in one line on standard error, naming itself and the
// reason, and ends with a failure, rather than ending as if it had run.
#pragma once

#include <string>

namespace ui {

class App;

// Empty when EnsureGui succeeds; otherwise why windows cannot be shown ("no display (DISPLAY is
// not set)", a platform plug-in that is not installed, ...), as one line.
std::string WhyNoGui();

// The status a program ends with when it cannot open its window.
constexpr int kNoWindowExitCode = 1;

// True when windows can be shown; otherwise writes "<program>: cannot open a window: <reason>"
// to standard error and returns false.
bool WindowsAvailable(const char* program);

// Runs the program as App::Run does once windows can be shown; otherwise the line above and
// kNoWindowExitCode.
int RunWindowedProgram(App& app, const char* program, int argc, char** argv);

}  // namespace ui
