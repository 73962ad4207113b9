// Reading the texts of a message record's 2020-byte area: every text ends at its NUL or at the
// end of the area, and texts that start past the area's end are empty.
#pragma once

#include <array>
#include <span>
#include <string>

namespace messenger {

// The one text of a type-1 message.
std::string TextOfArea(std::span<const char> area);

// The six strings of a type-2 message, in their order: temporary print file, document name, and
// the texts for a missing viewer library, a failed copy, a failed deletion and a failed dialog.
struct SaveRequest {
  std::string temporaryFile, documentName;
  std::string viewerMissingText, copyFailedText, deleteFailedText, dialogFailedText;
};
SaveRequest SplitSaveRequest(std::span<const char> area);

}  // namespace messenger
