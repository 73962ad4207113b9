// Fuzz target of the installer's PPD scan, which decides which files of the driver directory are
// its own earlier copies and are removed: the marker test takes any bytes, and a text whose first
// line is no "*%" comment is recognised once marked, with nothing of it lost or changed.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "Installer.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  (void)lumsetup::IsMarkedPpd(text);

  const std::string marked = lumsetup::MarkedPpd(text);
  const size_t firstEnd = text.find('\n');
  const std::string firstLine = text.substr(0, firstEnd);
  if (firstLine.rfind("*%", 0) != 0 && !lumsetup::IsMarkedPpd(marked)) std::abort();
  // The marker line sits right behind the first line; the rest follows unchanged.
  const std::string head = firstEnd == std::string::npos ? text + "\n" : text.substr(0, firstEnd + 1);
  const size_t markerAt = head.size();
  const std::string marker = lumsetup::kPpdMarkerLine;
  if (marked.compare(0, head.size(), head) != 0 || marked.compare(markerAt, marker.size(), marker) != 0) {
    std::abort();
  }
  const size_t lineEnd = marked.find('\n', markerAt);
  if (lineEnd == std::string::npos || lineEnd - markerAt > marker.size() + 1) std::abort();
  const std::string rest = firstEnd == std::string::npos ? std::string() : text.substr(firstEnd + 1);
  if (marked.substr(lineEnd + 1) != rest) std::abort();
  return 0;
}
