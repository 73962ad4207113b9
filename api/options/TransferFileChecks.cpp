/*
 * Decides whether a named file carries a transfer header that suits a print. CheckTransferFile has
 * ReadTransferHeader fetch the first 16 bytes, then tests them in a fixed order and returns the
 * code of the first mismatch.
 */
#include "options/TransferFileChecks.h"

#include <algorithm>
#include <filesystem>
#include <string>

#include "platform/InputFile.h"

namespace printoptions {
TransferHeaderRead ReadTransferHeader(std::string_view path) {
  TransferHeaderRead read;
  // The status starts as kCannotOpen, so both early returns report that.
  if (path.empty()) return read;
  const platform::InputFile file{std::filesystem::path(std::string(path))};
  if (!file.IsOpen()) return read;
  const size_t have = file.ReadAt(0, read.bytes.data(), read.bytes.size());
  read.status = have < read.bytes.size() ? TransferHeaderRead::Status::kShort : TransferHeaderRead::Status::kRead;
  return read;
}

bool NamesFolder(std::string_view path) {
  // With an error_code the lookup answers false on failure instead of throwing.
  std::error_code ignored;
  return std::filesystem::is_directory(std::filesystem::path(std::string(path)), ignored);
}

int32_t CheckTransferFile(std::string_view path, uint8_t platenByte, std::optional<uint8_t> resolutionByte) {
  const TransferHeaderRead read = ReadTransferHeader(path);
  if (read.status == TransferHeaderRead::Status::kCannotOpen) return kTransferFileCannotOpen;
  if (read.status == TransferHeaderRead::Status::kShort) return kTransferFileShort;
  const auto& header = read.bytes;
  if (!std::equal(kTransferHeaderStart.begin(), kTransferHeaderStart.end(), header.begin())) {
    return kTransferFileBadHeader;
  }
  // An empty resolutionByte skips this test; a given value of 0 is still compared.
  if (resolutionByte && header[kTransferResolutionByte] != *resolutionByte) return kTransferFileOtherResolution;
  if (header[kTransferPlatenByte] != platenByte) return kTransferFileOtherPlaten;
  return 0;
}

}  // namespace printoptions
