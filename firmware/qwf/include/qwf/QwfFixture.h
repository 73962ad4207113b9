// Firmware files for tests and for trying the updater: valid ones of either header, with chosen
// part versions and sizes, and broken ones, one for each check a file must pass. Written from the
// file's published layout alone, with a CRC of its own.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace qwf {

// One row of a part layout: the part id and the indexes of its version, offset and length words.
struct LayoutRow {
  uint8_t partId;
  uint32_t versionWord;
  uint32_t offsetWord;
  uint32_t lengthWord;
};

// The updater's seven parts, and the addon's eight (its second row differs, part 9 is added).
inline constexpr std::array<LayoutRow, 7> kSevenPartLayout{{
    {1, 104, 151, 162}, {2, 109, 168, 173}, {3, 121, 179, 184}, {5, 132, 189, 204},
    {6, 139, 215, 224}, {7, 145, 229, 239}, {8, 147, 242, 248},
}};
inline constexpr std::array<LayoutRow, 8> kEightPartLayout{{
    {1, 104, 151, 162}, {2, 111, 160, 190}, {3, 121, 179, 184}, {5, 132, 189, 204},
    {6, 139, 215, 224}, {7, 145, 229, 239}, {8, 147, 242, 248}, {9, 109, 168, 173},
}};

// Where the CRC-covered data area lies.
enum class DataArea {
  Parts,           // from the first part's byte to the last part's end
  AllButLastByte,  // byte 0 up to the file's last byte, left out
  Custom,          // Content::dataOffset and Content::dataLength
};

struct Content {
  bool roll = false;              // "Vok-2f" in place of "Vok-2a"
  bool secondModelCode = false;   // "VTRN452K" in place of "VTRN451K"
  std::span<const LayoutRow> layout = kSevenPartLayout;
  std::vector<uint32_t> versions;   // per row; rows left out get DefaultVersion
  std::vector<uint32_t> partSizes;  // per row; rows left out get kDefaultPartSize bytes
  DataArea area = DataArea::Parts;
  uint32_t dataOffset = 0;
  uint32_t dataLength = 0;
  uint32_t seed = 1;                // decides the parts' bytes
};

inline constexpr uint32_t kDefaultPartSize = 64;
// 1.02.0003 for the main part (row 0), 1.00.000r for row r.
uint32_t DefaultVersion(size_t row);

// A broken form, one for each check of the file.
enum class Defect {
  None,
  SecondModelCode,     // the second model code under the standard header
  HeaderCase,          // the header text in upper case
  MarkerSwapped,       // bytes 114-115 = 00 04
  LengthEqualsSize,    // the data area is the whole file, its CRC right
  CrcOffByOne,         // the stored CRC one more than the right one
  DataPastEnd,         // the data area reaches one byte past the end
  CutBeforeCheckWord,  // the file ends at byte 384, before word 96
  PartPastEnd,         // the last part's length reaches past the end (the data area is sound)
};
inline constexpr std::array kAllDefects = {
    Defect::SecondModelCode, Defect::HeaderCase, Defect::MarkerSwapped, Defect::LengthEqualsSize,
    Defect::CrcOffByOne,     Defect::DataPastEnd, Defect::CutBeforeCheckWord, Defect::PartPastEnd,
};
std::string_view DefectName(Defect defect);
std::optional<Defect> DefectFromName(std::string_view name);

// The size of the header block; the first part starts there.
inline constexpr uint32_t kHeaderSize = 1024;

std::vector<uint8_t> Build(const Content& content, Defect defect = Defect::None);

// Where row `row`'s bytes lie in a file that Build made without a defect.
struct PartPlace {
  uint32_t offset;
  uint32_t length;
};
PartPlace PlaceOfPart(const Content& content, size_t row);

// CRC-16/GENIBUS computed bit by bit.
uint16_t Crc16(std::span<const uint8_t> bytes);

// Writes the bytes to a new file renamed over `path`; throws std::runtime_error on failure, and when
// `path` exists and is not a regular file or is a symbolic link (it is then left as it was).
void WriteFile(const std::filesystem::path& path, std::span<const uint8_t> bytes);

}  // namespace qwf
