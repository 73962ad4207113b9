// The body of the job-information export.
#include "ExtractData.h"

#include "JobPicture.h"
#include "ZkpFile.h"

namespace printfile {

int ExtractDataImpl(const char16_t* printFile, JobInfoRecord* record, const char16_t* pngName, uint64_t sizeRequest,
                    char16_t* errorText, size_t errorTextLength) {
  // Without a record there is nothing to fill: refused before the file is opened.
  if (record == nullptr) return kExtractUnreadable;
  CZkpFile reader(printFile);
  // The reader always gets a text buffer of its own; the caller's, when given, receives a copy.
  char16_t text[CZkpFile::kPathLength] = {};
  uint32_t background = 0;
  const int parsed = reader.ParseFile(text, CZkpFile::kPathLength, 0, &background, 0, 0, 0);
  if (errorText != nullptr && errorTextLength > 0) {
    size_t n = 0;
    for (; n + 1 < errorTextLength && text[n] != u'\0'; ++n) errorText[n] = text[n];
    errorText[n] = u'\0';
  }
  if (parsed < 0) return kExtractUnreadable;

  // The reader reports white (0xFFFFFF) for a colour-only job; a transparent colour of a job
  // with colour ink takes its place.
  if ((reader.inkSet & 0x0F) != 0 && reader.transColorOn != 0) background = reader.transColor;
  if (reader.DecodePage(reader.GetImageCount(), 0, background) == 0) return kExtractNoPicture;

  FillJobInfoRecord(reader, *record);
  if (pngName == nullptr) return 0;
  return WriteJobPicture(reader, pngName, sizeRequest);
}

}  // namespace printfile
