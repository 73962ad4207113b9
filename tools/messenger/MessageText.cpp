/*
 * Cuts a message area into strings with one running offset: a read starts where the one before it
 * ended, so the order of reads decides which field gets which text.
 */
#include "MessageText.h"

#include <cstring>

namespace messenger {
namespace {

// The text at `offset`, and the offset behind its NUL.
std::string TextAt(std::span<const char> area, size_t& offset) {
  if (offset >= area.size()) return {};
  const char* start = area.data() + offset;
  const size_t length = ::strnlen(start, area.size() - offset);
  // Without a NUL the offset lands one past the area's end, and the next read returns empty.
  offset += length + 1;
  return std::string(start, length);
}

}  // namespace

std::string TextOfArea(std::span<const char> area) {
  size_t offset = 0;
  return TextAt(area, offset);
}

SaveRequest SplitSaveRequest(std::span<const char> area) {
  size_t offset = 0;
  SaveRequest request;
  for (std::string* text : {&request.temporaryFile, &request.documentName, &request.viewerMissingText,
                            &request.copyFailedText, &request.deleteFailedText, &request.dialogFailedText}) {
    *text = TextAt(area, offset);
  }
  return request;
}

}  // namespace messenger
