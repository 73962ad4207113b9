// Fuzz target of the messenger's message file: any bytes make a record (type from the first four
// bytes, the text area from the rest), and the texts read from its area, the text shown, the six
// strings of a save request and the name the Save dialog proposes, stay inside the area and
// within the lengths they are allowed.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <span>
#include <string>

#include "MessageText.h"
#include "Messenger.h"
#include "SaveName.h"
#include "platform/TextConversion.h"

namespace {

// A text read from the area: no longer than the area, and without a NUL.
void CheckText(const std::string& text, std::span<const char> area) {
  if (text.size() > area.size() || text.find('\0') != std::string::npos) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const tools::MessengerMessageFile record =
      messenger::MessageRecordOfBytes(std::span(reinterpret_cast<const char*>(data), size));
  uint8_t type[4] = {};
  if (size > 0) std::memcpy(type, data, std::min<size_t>(size, 4));
  if (record.type != static_cast<int32_t>(type[0] | type[1] << 8 | type[2] << 16 | uint32_t{type[3]} << 24)) {
    std::abort();
  }
  const std::span<const char> area(record.text);

  const std::string shown = messenger::TextOfArea(area);
  CheckText(shown, area);
  if (shown.compare(0, shown.size(), record.text, shown.size()) != 0) std::abort();
  (void)platform::Utf8ToUtf16Lossy(shown);

  const messenger::SaveRequest request = messenger::SplitSaveRequest(area);
  size_t used = 0;
  for (const std::string* text : {&request.temporaryFile, &request.documentName, &request.viewerMissingText,
                                  &request.copyFailedText, &request.deleteFailedText, &request.dialogFailedText}) {
    CheckText(*text, area);
    used += text->size();
  }
  if (used > area.size()) std::abort();
  if (request.temporaryFile != shown) std::abort();
  for (const messenger::PrintFileKind kind : {messenger::PrintFileKind::Ordinary, messenger::PrintFileKind::Roll}) {
    const std::string name = messenger::DefaultSaveName(request.documentName, kind);
    const std::string_view extension = messenger::ExtensionOf(kind);
    if (name.size() > 255 || name.size() < extension.size() ||
        name.compare(name.size() - extension.size(), extension.size(), extension) != 0) {
      std::abort();
    }
  }
  return 0;
}
