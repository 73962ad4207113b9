#include "JobInfoFlow.h"

#include <cstring>

#include "JobPicture.h"

namespace printfile {
namespace {

// The reader writes into a buffer of its own; at most this many characters of it are kept.
constexpr size_t kParseTextLength = 260;

void CopyText(const char16_t* text, char16_t* out, size_t outLength) {
  if (out == nullptr || outLength == 0) return;
  size_t n = 0;
  for (; n + 1 < outLength && text[n] != u'\0'; ++n) out[n] = text[n];
  out[n] = u'\0';
}

// The reader's longest message.
constexpr size_t kLongestMessage = 47;

}  // namespace

size_t PathMessageLength(const char16_t* path) {
  if (path == nullptr) return 0;
  size_t n = 0;
  while (n < kLongestMessage && path[n] != u'\0') ++n;
  return n == 0 ? 0 : n + 1;
}

int ExtractJobInfo(JobInfoSource& source, void* record, const JobInfoBuild& build, const char16_t* pngName,
                   uint64_t sizeRequest, char16_t* errorText, size_t errorTextLength) {
  // Without a record there is nothing to fill: refused before the file is opened.
  if (record == nullptr) return kExtractUnreadable;
  char16_t text[kParseTextLength] = {};
  uint32_t background = 0;
  if (source.ParseJob(text, kParseTextLength, background) < 0) {
    CopyText(text, errorText, errorTextLength);
    return kExtractUnreadable;
  }
  if (build.background) background = build.background(background);
  if (!source.DrawJobPage(source.JobImageCount(), background, build.choose)) return kExtractNoPicture;

  std::memset(record, 0, build.recordSize);
  if (build.fillRecord) build.fillRecord(record);
  if (pngName == nullptr) return 0;
  return WriteJobPicture(source.JobPreview(), pngName, sizeRequest);
}

}  // namespace printfile
