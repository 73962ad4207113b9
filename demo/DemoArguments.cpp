/*
 * Turns the command line into one DemoArguments value in a single left-to-right pass that ends at
 * the first help request or error. The caller has to look at action first, because output counts
 * for Run only and error for UsageError only. Without an output argument the path falls back to a
 * file in the temporary directory.
 */
#include "DemoArguments.h"

#include <algorithm>
#include <cctype>
#include <string_view>

#include "platform/Directories.h"

namespace {

// The thumbnail is written as the output with the extension .png, so an output of that name
// would be overwritten by its own thumbnail.
bool EndsWithPng(std::string_view path) {
  constexpr std::string_view kPng = ".png";
  if (path.size() < kPng.size()) return false;
  // Only the path's characters are lowered, so kPng has to stay in lower case; "A.PNG" matches.
  return std::equal(kPng.begin(), kPng.end(), path.end() - static_cast<std::ptrdiff_t>(kPng.size()),
                    [](char a, char b) { return std::tolower(static_cast<unsigned char>(b)) == a; });
}

DemoArguments Refuse(std::string error) {
  DemoArguments out;
  out.action = DemoArguments::Action::UsageError;
  out.error = std::move(error);
  return out;
}

}  // namespace

DemoArguments ParseDemoArguments(int argc, const char* const* argv) {
  DemoArguments out;
  bool haveOutput = false;
  bool optionsEnded = false;
  for (int i = 1; i < argc; ++i) {
    const std::string_view argument = argv[i];
    if (!optionsEnded && (argument == "--help" || argument == "-h")) {
      out.action = DemoArguments::Action::Help;
      return out;
    }
    if (!optionsEnded && argument == "--") {
      optionsEnded = true;
      continue;
    }
    // A lone "-" has size 1 and passes as an output name, as does "-x" after "--".
    if (!optionsEnded && argument.size() > 1 && argument[0] == '-') {
      return Refuse("unknown option: " + std::string(argument));
    }
    if (haveOutput) return Refuse("unexpected argument: " + std::string(argument));
    if (argument.empty()) return Refuse("the output file name is empty");
    if (EndsWithPng(argument)) {
      return Refuse("the output file may not end in .png: the thumbnail is written beside it under that name");
    }
    out.output = argument;
    haveOutput = true;
  }
  if (!haveOutput) out.output = platform::TempDirectory() / "duvidu-demo.zkxp";
  return out;
}
