#include "ClummsgApp.h"

#include <cstdio>
#include <system_error>

#include "Messenger.h"
#include "platform/NamedEvent.h"
#include "tools/MessengerMessageFile.h"
#include "ui/ProgramStart.h"

bool ClummsgApp::InitInstance() {
  const auto& arguments = Arguments();
  if (arguments.size() > 1 && arguments[1] == u"--stop") {
    try {
      platform::NamedEvent terminal(tools::kTerminalEventName);
      exitCode_ = terminal.Set() ? 0 : 1;
    } catch (const std::system_error& error) {
      std::fprintf(stderr, "lummsg: %s\n", error.what());
      exitCode_ = 1;
    }
    return false;
  }
  // Resident only with a window to show its messages in.
  if (!ui::WindowsAvailable("lummsg")) {
    exitCode_ = ui::kNoWindowExitCode;
    return false;
  }
  // Both ends of the loop (another messenger resident, or the terminal event) are normal ends.
  messenger::MessengerLoop();
  exitCode_ = 0;
  return false;
}

int ClummsgApp::ExitInstance() { return exitCode_; }
