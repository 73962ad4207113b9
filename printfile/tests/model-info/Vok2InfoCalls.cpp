#include <vector>

#include "JobInformation.h"
#include "ModelInfoCalls.h"

namespace modelinfo {

void FillVok2Record(const printfile::CZkpFile& reader) {
  Vok2JobInfoRecord record;
  vok2::FillVok2JobInfo(reader, record);
  vok2::Vok2Background(reader);
}

int RunVok2ExtractData(const std::u16string& path, const std::u16string& png, uint64_t size) {
  // The body writes a failure's message into the path string.
  std::vector<char16_t> writablePath(path.begin(), path.end());
  writablePath.push_back(u'\0');
  Vok2JobInfoRecord record;
  return vok2::ExtractData(writablePath.data(), &record, png.empty() ? nullptr : png.c_str(), size);
}

}  // namespace modelinfo
