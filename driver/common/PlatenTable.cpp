/*
 * Parses a platen table into two parallel vectors, where the same position in entries and
 * identifiers belongs to the same platen. The text has a first line that is skipped, a "Num:" line
 * with the count, and then exactly that many lines of six fields. ReadPlatenTable fetches the text
 * and passes it to ParsePlatenTable, which empties the table again when the text is refused.
 * FindPlaten searches the result by identifier.
 */
#include "driver/PlatenTable.h"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <new>
#include <optional>
#include <string>

#include "platform/InputFile.h"

namespace driver {
namespace {

// A table of 999 platens is far below this; a larger file is not a platen table.
constexpr size_t kLargestFile = 1 << 20;
constexpr size_t kLongestName = 31;
constexpr int kMostPlatens = 999;

// Counts LF as blank, so that skipping blanks also passes over empty lines; IsSpace leaves it out
// because it trims within one line.
bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }
bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r'; }

std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && IsSpace(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsSpace(text.back())) text.remove_suffix(1);
  return text;
}

// A whole field as a decimal integer, blanks around it allowed.
bool ParseInteger(std::string_view field, int32_t& value) {
  field = Trimmed(field);
  if (field.empty()) return false;
  const char* end = field.data() + field.size();
  const auto [stop, error] = std::from_chars(field.data(), end, value);
  // Both tests are needed: "12x" converts to 12 without an error but stops early, while
  // 99999999999 overflows int32_t and gives an error.
  return error == std::errc() && stop == end;
}

// Walks through the text without owning it; position_ never passes the text's size, which keeps
// the substr in Line valid.
class Cursor {
 public:
  explicit Cursor(std::string_view text) : text_(text) {}
  bool AtEnd() const { return position_ >= text_.size(); }
  void SkipBlanks() {
    while (!AtEnd() && IsBlank(text_[position_])) ++position_;
  }
  // The rest of the current line, without its LF; the cursor moves behind the LF.
  std::string_view Line() {
    // Without a further LF, find gives npos and min turns it into the end of the text.
    const size_t end = std::min(text_.find('\n', position_), text_.size());
    const std::string_view line = text_.substr(position_, end - position_);
    position_ = end < text_.size() ? end + 1 : end;
    return line;
  }

 private:
  std::string_view text_;
  size_t position_ = 0;
};

// Takes identifier, name, width, height, x offset and y offset, in that order. A failure can leave
// entry and identifier partly filled, so the caller must drop them.
bool ParsePlatenLine(std::string_view line, PlatenEntry& entry, int32_t& identifier) {
  std::string_view fields[6];
  size_t count = 0;
  for (;;) {
    const size_t comma = line.find(',');
    if (count == 5) {
      if (comma != std::string_view::npos) return false;  // a sixth comma
      fields[count++] = line;
      break;
    }
    if (comma == std::string_view::npos) return false;  // fewer than five commas
    fields[count++] = line.substr(0, comma);
    line.remove_prefix(comma + 1);
  }
  const std::string_view name = Trimmed(fields[1]);
  if (name.size() > kLongestName) return false;
  // Clearing the entry supplies the NUL behind the name, as the memcpy copies only the name's own
  // bytes.
  entry = PlatenEntry{};
  std::memcpy(entry.name, name.data(), name.size());
  return ParseInteger(fields[0], identifier) && ParseInteger(fields[2], entry.width) &&
         ParseInteger(fields[3], entry.height) && ParseInteger(fields[4], entry.xOffset) &&
         ParseInteger(fields[5], entry.yOffset);
}

int Parse(std::string_view text, PlatenTable& table) {
  Cursor cursor(text);
  if (text.find('\n') == std::string_view::npos) return kPlatenTableInvalid;
  (void)cursor.Line();  // the first line says what the file is; nothing reads it
  cursor.SkipBlanks();
  std::string_view head = Trimmed(cursor.Line());
  if (head.substr(0, 4) != "Num:") return kPlatenTableInvalid;
  int32_t count = 0;
  // The count is checked before the reserves, so a file's number can ask for room for at most 999
  // entries.
  if (!ParseInteger(head.substr(4), count) || count < 1 || count > kMostPlatens) return kPlatenTableInvalid;
  table.entries.reserve(static_cast<size_t>(count));
  table.identifiers.reserve(static_cast<size_t>(count));
  for (int32_t i = 0; i < count; ++i) {
    cursor.SkipBlanks();
    if (cursor.AtEnd()) return kPlatenTableInvalid;  // fewer platens than Num says
    PlatenEntry entry{};
    int32_t identifier = 0;
    if (!ParsePlatenLine(cursor.Line(), entry, identifier)) return kPlatenTableInvalid;
    table.entries.push_back(entry);
    table.identifiers.push_back(identifier);
  }
  cursor.SkipBlanks();
  // Blank lines at the end are accepted.
  return cursor.AtEnd() ? 0 : kPlatenTableInvalid;  // more fields than Num × 6
}

}  // namespace

int ParsePlatenTable(std::string_view text, PlatenTable& table) {
  table = PlatenTable{};
  try {
    const int result = Parse(text, table);
    if (result != 0) table = PlatenTable{};
    return result;
  } catch (const std::bad_alloc&) {
    // Memory may run out after some platens were added, so the table is emptied here too.
    table = PlatenTable{};
    return kPlatenTableNoMemory;
  }
}

int ReadPlatenTable(const std::filesystem::path& file, PlatenTable& table) {
  // Cleared here as well, because a failed read never reaches ParsePlatenTable.
  table = PlatenTable{};
  try {
    const std::optional<std::string> text = platform::ReadInputFileText(file, kLargestFile);
    return text ? ParsePlatenTable(*text, table) : kPlatenTableInvalid;
  } catch (const std::bad_alloc&) {
    return kPlatenTableNoMemory;
  }
}

// Parsing does not refuse repeated identifiers; the first match wins. The pointer leads into
// table.entries and holds only until that vector changes.
const PlatenEntry* FindPlaten(const PlatenTable& table, int32_t identifier) {
  for (size_t i = 0; i < table.identifiers.size() && i < table.entries.size(); ++i) {
    if (table.identifiers[i] == identifier) return &table.entries[i];
  }
  return nullptr;
}

}  // namespace driver
