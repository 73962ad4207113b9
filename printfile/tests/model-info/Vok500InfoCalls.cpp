#include <vector>

#include "JobInformation.h"
#include "ModelInfoCalls.h"

namespace modelinfo {

void FillVok500Record(const printfile::CZkpFile& reader) {
  Vok500JobInfoRecord record;
  vok500::FillVok500JobInfo(reader, record);
}

int RunVok500ExtractData(const std::u16string& path, const std::u16string& png, uint64_t size) {
  // The body writes a failure's message into the path string.
  std::vector<char16_t> writablePath(path.begin(), path.end());
  writablePath.push_back(u'\0');
  Vok500JobInfoRecord record;
  return vok500::ExtractData(writablePath.data(), &record, png.empty() ? nullptr : png.c_str(), size);
}

}  // namespace modelinfo
