// The job-information export body of the Vok8-family libraries over the shared flow.
#include "JobInfoFlow.h"
#include "Vok8ZkpFile.h"
#include "vok8family/JobInformation.h"

namespace vok8family {

uint32_t JobInfoBackground(const CZkpFile& reader, uint32_t readerBackground) {
  const KeptSettings& kept = reader.Kept();
  if ((kept.inkByte & 0x0F) != 0 && kept.driver16 != 0) return kept.backgroundColour;
  return readerBackground;
}

int ExtractData(char16_t* path, void* record, const char16_t* png, uint64_t size, const JobInfoBuild& build) {
  const size_t messageLength = printfile::PathMessageLength(path);
  if (messageLength == 0 || record == nullptr) return printfile::kExtractUnreadable;
  CZkpFile reader(path, build.reader());
  reader.SetJobPreviewInks(build.previewInks);
  printfile::JobInfoBuild flow;
  flow.recordSize = build.recordSize;
  flow.fillRecord = [&reader, &build](void* out) { FillJobInfo(reader, build, static_cast<uint8_t*>(out)); };
  flow.background = [&reader](uint32_t background) { return JobInfoBackground(reader, background); };
  // The failure text goes no further than the caller's own string: its characters and its NUL.
  return printfile::ExtractJobInfo(reader, record, flow, png, size, path, messageLength);
}

}  // namespace vok8family
