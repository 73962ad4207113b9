/*
 * Derives the start-up choices from the program path and command line, and claims the
 * single-instance lock.
 */
#include "kit/StartUp.h"

#include "ui/SingleInstance.h"

namespace kit {
namespace {

std::u16string AsciiLower(std::u16string_view text) {
  std::u16string lower(text);
  for (char16_t& c : lower) {
    if (c >= u'A' && c <= u'Z') c = static_cast<char16_t>(c - u'A' + u'a');
  }
  return lower;
}

}  // namespace

std::u16string LowerCaseFileName(std::u16string_view executablePath) {
  // The slash stays in the result: "/opt/LumDemo" gives "/lumdemo". Without a slash the whole text
  // is used.
  const size_t slash = executablePath.rfind(u'/');
  return AsciiLower(slash == std::u16string_view::npos ? executablePath : executablePath.substr(slash));
}

bool IsDemoRequested(std::u16string_view lowerCaseFileName, std::u16string_view commandLine) {
  return lowerCaseFileName.find(u"demo") != std::u16string_view::npos ||
         AsciiLower(commandLine).find(u"-demo") != std::u16string::npos;
}

InstanceCheck CheckSingleInstance(std::string_view otherName, std::string_view ownName,
                                  std::unique_ptr<ui::SingleInstanceLock>& held) {
  // Dropping an earlier lock first means that every result but Started leaves `held` empty.
  held.reset();
  // The other name is tested first, so it decides the result when both names are in use.
  if (ui::IsHeldElsewhere(otherName)) return InstanceCheck::OtherProgramRuns;
  auto lock = std::make_unique<ui::SingleInstanceLock>(ownName);
  if (lock->Failed()) return InstanceCheck::Failed;
  if (lock->AlreadyExisted()) return InstanceCheck::AlreadyRunning;
  // The caller must keep `held` alive for as long as the name is to stay taken.
  held = std::move(lock);
  return InstanceCheck::Started;
}

}  // namespace kit
