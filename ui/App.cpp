/*
 * Runs a program's life cycle and keeps its command line. Run stores the arguments before it calls
 * InitInstance, then returns ExitInstance's result whatever InitInstance answered. App objects
 * nest through previous_: the newest is the current one, and destroying the current one brings
 * back the one before.
 */
#include "ui/App.h"

#include <unistd.h>

#include <climits>

#include "platform/TextConversion.h"

namespace ui {
namespace {

App* current = nullptr;

constexpr size_t kExecutablePathCapacity = 520;

}  // namespace

App::App() : previous_(current) { current = this; }

App::~App() {
  if (current == this) current = previous_;
}

App* App::Current() { return current; }

int App::Run(int argc, char** argv) {
  SetCommandLine(argc, argv);
  InitInstance();
  return ExitInstance();
}

bool App::InitInstance() { return false; }

int App::ExitInstance() { return 0; }

std::u16string App::ExecutablePath() {
  char buffer[PATH_MAX];
  const ssize_t length = ::readlink("/proc/self/exe", buffer, sizeof buffer);
  // readlink adds no NUL and cuts a long target without an error, so a full buffer counts as a
  // failure.
  if (length <= 0 || static_cast<size_t>(length) >= sizeof buffer) return {};
  std::u16string path = platform::Utf8ToUtf16Lossy(std::string_view(buffer, static_cast<size_t>(length)));
  // The path and its NUL must fit the 520 characters the programs keep it in.
  if (path.size() >= kExecutablePathCapacity) return {};
  return path;
}

void App::SetCommandLine(int argc, char** argv) {
  arguments_.clear();
  commandLine_.clear();
  for (int index = 0; index < argc; ++index) {
    std::u16string argument = platform::Utf8ToUtf16Lossy(argv[index] != nullptr ? argv[index] : "");
    if (!commandLine_.empty()) commandLine_ += u' ';
    // Empty arguments are quoted too, so they stay visible in the joined line.
    const bool quote = argument.empty() || argument.find_first_of(u" \t") != std::u16string::npos;
    commandLine_ += quote ? u"\"" + argument + u"\"" : argument;
    arguments_.push_back(std::move(argument));
  }
}

}  // namespace ui
