// The transparent-colour list file "Duvidu.zkt": a count line, then lines "red,green,blue,name".
#pragma once

#include <cstdint>
#include <filesystem>
#include <istream>
#include <string_view>
#include <vector>

namespace advdlg {

inline constexpr char kTransColorListFile[] = "Duvidu.zkt";

// Characters of one line that are read; the rest of a longer line is passed over.
inline constexpr size_t kMaxLineCharacters = 99;
// Bytes of a display text, its terminating NUL included.
inline constexpr size_t kDisplayTextBytes = 32;

struct TransColorEntry {
  uint32_t colour = 0;               // 0x00BBGGRR
  char text[kDisplayTextBytes] = {};  // "name (r,g,b)", UTF-8, cut to 31 bytes, NUL-terminated
};

// Results of loading the list.
inline constexpr int kListLoaded = 0;
inline constexpr int kListBadCount = -2;  // the first line is not a positive number
inline constexpr int kListNoMemory = -3;
inline constexpr int kListMissing = -4;

// Reads a list from `in` into `entries` (emptied first). The count line bounds how many entries
// are taken; lines with a missing field or a colour outside 0..255 are passed over. On any error
// `entries` is left empty.
int ReadTransColorList(std::istream& in, std::vector<TransColorEntry>& entries);
// The same for the file "Duvidu.zkt" of `folder`; kListMissing when it cannot be opened.
int LoadTransColorList(const std::filesystem::path& folder, std::vector<TransColorEntry>& entries);

// `text` cut to at most `maxBytes` bytes without splitting a UTF-8 character.
std::string_view CutUtf8(std::string_view text, size_t maxBytes);

}  // namespace advdlg
