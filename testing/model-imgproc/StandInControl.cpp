/*
 * Gives tests a plain C surface over the journal, the faults and the count of open contexts by
 * forwarding to model_imgproc functions.
 */
#include "model_imgproc/StandIn.h"

#include <cstring>
#include <string>

#include "EntryBodies.h"
#include "Faults.h"
#include "Journal.h"

#define STANDIN_EXPORT extern "C" __attribute__((visibility("default")))

STANDIN_EXPORT const char* StandInModelName(void) { return model_imgproc::ThisRow().name; }

STANDIN_EXPORT size_t StandInJournal(char* buffer, size_t size) {
  const std::string text = model_imgproc::JournalText();
  if (buffer != nullptr && size > 0) {
    // One byte is kept for the NUL: with size 4 and a 10-byte text, 3 bytes are copied and
    // buffer[3] ends them.
    const size_t copied = text.size() < size - 1 ? text.size() : size - 1;
    std::memcpy(buffer, text.data(), copied);
    buffer[copied] = '\0';
  }
  // Not the copied count, so a larger result tells the caller its text was cut.
  return text.size();
}

STANDIN_EXPORT int StandInOpenContexts(void) { return model_imgproc::OpenContextCount(); }

STANDIN_EXPORT void StandInReset(void) {
  model_imgproc::JournalClear();
  model_imgproc::ClearFaults();
}

STANDIN_EXPORT void StandInSetFault(const char* entry, int result, int status, int afterCalls) {
  if (entry == nullptr) return;
  model_imgproc::SetFault(entry, model_imgproc::Fault{result, status, afterCalls});
}

STANDIN_EXPORT void StandInSetFlushFault(int stream) { model_imgproc::SetFlushFault(stream); }
