/*
 * Mirrors stream bytes into a shared file that is opened anew for each append; no failure reaches
 * the caller.
 */
#include "jobstream/DebugCopy.h"

#include "platform/Directories.h"
#include "platform/SharedFile.h"

namespace imgproc {

std::filesystem::path DebugCopyPath() {
  return platform::CommonAppDataDirectory() / "Quorvel" / "prndata.dat";
}

void AppendToDebugCopy(const uint8_t* first, size_t firstLength, const uint8_t* second, size_t secondLength) {
  platform::SharedAppendFile file(DebugCopyPath());
  if (!file.IsOpen()) return;
  if (firstLength > 0) file.Append(first, firstLength);
  if (secondLength > 0) file.Append(second, secondLength);
  // Both pieces count together: 8 and 5 bytes make 13, the remainder is 1, and 3 zero bytes
  // follow.
  size_t rest = (firstLength + secondLength) % 4;
  if (rest != 0) {
    static const uint8_t kZeros[4] = {};
    file.Append(kZeros, 4 - rest);
  }
}

void DeleteDebugCopy() { platform::RemoveSharedFile(DebugCopyPath()); }

}  // namespace imgproc
