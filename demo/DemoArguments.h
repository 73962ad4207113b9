// The demo's command line: duvidu-demo [--help] [OUTPUT]
#pragma once

#include <filesystem>
#include <string>

inline constexpr const char* kDemoUsage =
    "usage: duvidu-demo [--help] [OUTPUT]\n"
    "Turns a picture into a white-and-colour job stream, writes it to OUTPUT (default\n"
    "$TMPDIR/duvidu-demo.zkxp) and its thumbnail beside it (OUTPUT with the extension .png), prints\n"
    "the job on a simulated printer through the local spooler and shows what the printer received\n"
    "and the status it reports. The setting files are read from DUVIDU_DRIVER_DIR\n"
    "(default /usr/lib/duvidu/drivers).\n";

struct DemoArguments {
  enum class Action { Run, Help, UsageError };
  Action action = Action::Run;
  std::filesystem::path output;  // the job stream file, for Run
  std::string error;             // what is wrong, for UsageError
};

DemoArguments ParseDemoArguments(int argc, const char* const* argv);
