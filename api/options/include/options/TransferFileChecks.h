// The checks of a transfer file named in an option record, and of an output name that is a
// folder. They carry no option record and no library's header, so that every API library runs
// them on its own record with its own codes.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace printoptions {

inline constexpr size_t kTransferHeaderSize = 16;
// How a transfer header starts: a "##" record of command 0 whose big-endian length is 8.
inline constexpr std::array<uint8_t, 8> kTransferHeaderStart = {'#', '#', 0, 0, 0, 0, 0, 8};
// Where a transfer header keeps the resolution and the platen the file was made for.
inline constexpr size_t kTransferResolutionByte = 10;
inline constexpr size_t kTransferPlatenByte = 11;

// The codes of CheckTransferFile.
inline constexpr int32_t kTransferFileCannotOpen = -1128;
inline constexpr int32_t kTransferFileShort = -1129;
inline constexpr int32_t kTransferFileBadHeader = -1130;
inline constexpr int32_t kTransferFileOtherResolution = -1131;
inline constexpr int32_t kTransferFileOtherPlaten = -1132;

struct TransferHeaderRead {
  enum class Status { kRead, kCannotOpen, kShort };
  Status status = Status::kCannotOpen;
  std::array<uint8_t, kTransferHeaderSize> bytes{};
};

// The first 16 bytes of the file at `path`. Only a regular file is read: a folder, a FIFO or a
// device cannot be opened (it is opened without waiting), nor can an empty path.
TransferHeaderRead ReadTransferHeader(std::string_view path);

// True when `path` names an existing folder.
bool NamesFolder(std::string_view path);

// 0 when the file at `path` starts with a transfer header made for `platenByte` and, when given,
// for `resolutionByte`; else -1128 (cannot be opened), -1129 (shorter than the header), -1130 (no
// transfer header), -1131 (other resolution, checked first), -1132 (other platen).
int32_t CheckTransferFile(std::string_view path, uint8_t platenByte, std::optional<uint8_t> resolutionByte);

}  // namespace printoptions
