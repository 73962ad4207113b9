// The platen table "Duvidu.zkpi" of the driver directory: the platens the printer description
// offers, each with its identifier (200 plus the paper form's index), its name, size and offsets.
// The rendering plug-in and the settings page both read it.
//
// The file is UTF-8 text: a first line that is ignored; after blanks (space, tab, CR, LF) a line
// "Num:" with the number of platens, 1 to 999; then one LF-separated line per platen with exactly
// five commas: identifier, name (at most 31 bytes), width, height, x offset and y offset in
// 1/100 inch. Blank runs between lines are skipped. The file is valid only with exactly Num
// lines of six fields.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string_view>
#include <vector>

#include "DuviduPrintOption.h"

namespace driver {

inline constexpr std::string_view kPlatenTableFileName = "Duvidu.zkpi";
inline constexpr int kPlatenTableInvalid = -5;  // missing, unreadable or invalid
inline constexpr int kPlatenTableNoMemory = -6;

struct PlatenTable {
  std::vector<PlatenEntry> entries;   // name (NUL-terminated) and the four integers
  std::vector<int32_t> identifiers;   // one per entry, in file order
};

// 0, or kPlatenTableInvalid / kPlatenTableNoMemory; `table` is emptied first and filled only on
// success.
int ParsePlatenTable(std::string_view text, PlatenTable& table);
int ReadPlatenTable(const std::filesystem::path& file, PlatenTable& table);

// The first entry of `identifier`, or null.
const PlatenEntry* FindPlaten(const PlatenTable& table, int32_t identifier);

}  // namespace driver
