// Start-up steps the maintenance programs and the firmware updater share: the program's file
// name, the demonstration-mode test and the single-instance check.
#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace ui {
class SingleInstanceLock;
}

namespace kit {

// The text from the last "/" on, the "/" included (the whole path when there is none), in lower
// case (ASCII letters; other characters stay as they are).
std::u16string LowerCaseFileName(std::u16string_view executablePath);

// Demonstration mode: the lower-cased file name holds "demo", or the lower-cased command line
// holds "-demo". A folder named "demo" further up the path does not count.
bool IsDemoRequested(std::u16string_view lowerCaseFileName, std::u16string_view commandLine);

enum class InstanceCheck {
  Started,          // `held` keeps the program's own name for the life of the process
  OtherProgramRuns, // the other build holds its name; the own name was not created
  AlreadyRunning,   // another copy of this program holds the own name
  Failed,           // the own name could not be made
};

// When another process holds `otherName`, OtherProgramRuns without touching `ownName`; otherwise
// creates `ownName` owned by this process and learns whether it already existed.
InstanceCheck CheckSingleInstance(std::string_view otherName, std::string_view ownName,
                                  std::unique_ptr<ui::SingleInstanceLock>& held);

}  // namespace kit
