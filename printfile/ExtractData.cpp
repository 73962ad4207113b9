// The DuviduApi body of the job-information export.
#include "ExtractData.h"

#include "ZkpFile.h"

namespace printfile {

JobInfoBuild CanonicalJobInfoBuild(CZkpFile& reader) {
  JobInfoBuild build;
  build.recordSize = sizeof(JobInfoRecord);
  build.fillRecord = [&reader](void* out) { FillJobInfoRecord(reader, *static_cast<JobInfoRecord*>(out)); };
  // The reader reports white (0xFFFFFF) for a colour-only job; a transparent colour of a job
  // with colour ink takes its place.
  build.background = [&reader](uint32_t parsed) {
    return (reader.inkSet & 0x0F) != 0 && reader.transColorOn != 0 ? reader.transColor : parsed;
  };
  return build;
}

int ExtractDataImpl(const char16_t* printFile, JobInfoRecord* record, const char16_t* pngName, uint64_t sizeRequest,
                    char16_t* errorText, size_t errorTextLength) {
  CZkpFile reader(printFile);
  return ExtractJobInfo(reader, record, CanonicalJobInfoBuild(reader), pngName, sizeRequest, errorText,
                        errorTextLength);
}

}  // namespace printfile
