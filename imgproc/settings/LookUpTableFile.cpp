/*
 * Loads the colour table into memory in one read, then decodes and range-checks each value, so
 * later lookups can use the amounts as curve indices. The white-ink choice fixes both the header
 * kind required and the number of values per node.
 */
#include "settings/LookUpTableFile.h"

#include <new>

#include "settings/SettingFileCodes.h"

namespace imgproc {

Loaded<LookUpTableData> LoadLookUpTable(const std::string& path, bool whiteInk) {
  std::unique_ptr<LookUpTableData> table(new (std::nothrow) LookUpTableData());
  if (!table) return {kLookUpTableNoMemory, nullptr};
  FileHandle file = OpenSettingFile(path);
  if (!file) return {kLookUpTableFileMissing, nullptr};
  const auto header = ReadSettingFileHeader(file.get());
  const int32_t kind = whiteInk ? kLookUpTableKindWithWhite : kLookUpTableKindFourInks;
  if (!header || header->kindText != kLookUpTableKindText || header->kindCode != kind) {
    return {kLookUpTableHeaderInvalid, nullptr};
  }
  table->kind = kind;
  table->bitDepth = header->secondCode;
  table->valuesPerNode = whiteInk ? 5 : 4;
  // 4913 nodes give 19652 values (39304 bytes) with four inks, or 24565 values (49130 bytes) with
  // white.
  const size_t count = kLookUpTableNodes * table->valuesPerNode;
  std::vector<uint8_t> bytes;
  // The vectors report exhausted memory by throwing, unlike the nothrow new above; the handler
  // turns that into a return code.
  try {
    bytes.resize(2 * count);
    table->values.resize(count);
  } catch (const std::bad_alloc&) {
    return {kLookUpTableDataNoMemory, nullptr};
  }
  if (std::fread(bytes.data(), 1, bytes.size(), file.get()) != bytes.size()) {
    return {kLookUpTableDataInvalid, nullptr};
  }
  for (size_t i = 0; i < count; ++i) {
    const uint16_t value = ReadUint16Le(bytes.data() + 2 * i);
    // The amounts index 4081-entry curves; a larger one would read past them.
    if (value > kLargestInkAmount) return {kLookUpTableDataInvalid, nullptr};
    table->values[i] = value;
  }
  return {0, std::move(table)};
}

}  // namespace imgproc
