/*
 * Turns resolution, eco flag and level into a file name, then reads that text file into a table
 * with one column per data line. The loader skips the header, then passes each line through
 * ReadLine, IsBlank and ParseFields before storing it. Breakpoints must rise strictly from line to
 * line. A failure returns its code with a null table, so a half-filled one never reaches the
 * caller.
 */
#include "settings/WhiteFactorFile.h"

#include <algorithm>
#include <climits>
#include <new>
#include <string>

#include "settings/SettingFileCodes.h"

namespace imgproc {
namespace {

// A data line, its line end included, fits in 99 bytes; a longer one would be misread as two.
constexpr size_t kMaxWhiteFactorLineLength = 99;

// Rows are normal, high and high with eco; columns are levels 1 to 9. Without eco, levels 1 to 5
// share one file.
constexpr std::string_view kNames[3][9] = {
    {"Duvidu.zkw5", "Duvidu.zkw5", "Duvidu.zkw5", "Duvidu.zkw5", "Duvidu.zkw5", "Duvidu.zkw6", "Duvidu.zkw7",
     "Duvidu.zkw8", "Duvidu.zkw9"},
    {"Duvidu_HR.zkw5", "Duvidu_HR.zkw5", "Duvidu_HR.zkw5", "Duvidu_HR.zkw5", "Duvidu_HR.zkw5", "Duvidu_HR.zkw6",
     "Duvidu_HR.zkw7", "Duvidu_HR.zkw8", "Duvidu_HR.zkw9"},
    {"Duvidu_HR_ECO.zkw1", "Duvidu_HR_ECO.zkw2", "Duvidu_HR_ECO.zkw3", "Duvidu_HR_ECO.zkw4", "Duvidu_HR_ECO.zkw5",
     "Duvidu_HR_ECO.zkw6", "Duvidu_HR_ECO.zkw7", "Duvidu_HR_ECO.zkw8", "Duvidu_HR_ECO.zkw9"},
};

enum class LineRead { Line, End, TooLong };

LineRead ReadLine(std::FILE* file, std::string& line, size_t limit) {
  line.clear();
  int c;
  while ((c = std::fgetc(file)) != EOF) {
    if (c == '\n') return LineRead::Line;
    line.push_back(static_cast<char>(c));
    // Counts the line end still to come: 98 characters pass, and the 99th gives 99 + 1 > 99. A
    // carriage return counts as a character.
    if (line.size() + 1 > limit) return LineRead::TooLong;
  }
  // A last line without a line end still counts as a line; End means nothing was left to read.
  return line.empty() ? LineRead::End : LineRead::Line;
}

void SkipLine(std::FILE* file) {
  int c;
  while ((c = std::fgetc(file)) != EOF && c != '\n') {
  }
}

// As atoi reads a number, held within the range of int.
int LeadingInteger(std::string_view text) {
  size_t i = 0;
  while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  long long value = 0;
  for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
    // Growth stops once the value reaches INT_MAX, so the long long cannot overflow however many
    // digits follow; the clamp below then brings it back into range.
    if (value < INT_MAX) value = value * 10 + (text[i] - '0');
  }
  if (value > INT_MAX) value = INT_MAX;
  return static_cast<int>(negative ? -value : value);
}

bool IsBlank(std::string_view line) {
  return line.find_first_not_of(" \t\r") == std::string_view::npos;
}

// Fields 0..12 end at the next comma from their second character on; field 13 is the rest.
std::array<uint8_t, kWhiteFactorFields> ParseFields(std::string_view line) {
  std::array<uint8_t, kWhiteFactorFields> fields{};
  std::string_view rest = line;
  for (size_t f = 0; f < kWhiteFactorFields; ++f) {
    const size_t comma = f + 1 < kWhiteFactorFields ? rest.find(',', 1) : std::string_view::npos;
    const std::string_view field = rest.substr(0, comma);
    fields[f] = static_cast<uint8_t>(LeadingInteger(field));
    // On a line with too few commas the rest becomes empty, and the remaining fields read as 0.
    rest = comma == std::string_view::npos ? std::string_view() : rest.substr(comma + 1);
  }
  return fields;
}

}  // namespace

std::optional<std::string_view> WhiteFactorFileName(int32_t horizontalResolution, int32_t ecoMode, int32_t level) {
  if (level < 1 || level > 13) return std::nullopt;
  const size_t row = horizontalResolution != 3 ? 0 : (ecoMode != 0 ? 2 : 1);
  // Levels 10 to 13 share the file of level 9: level 12 gives min(12, 9) - 1 = 8, the last column.
  return kNames[row][static_cast<size_t>(std::min(level, 9) - 1)];
}

Loaded<WhiteFactorTable> LoadWhiteFactorTable(int32_t horizontalResolution, int32_t ecoMode, int32_t level) {
  const auto name = WhiteFactorFileName(horizontalResolution, ecoMode, level);
  if (!name) return {kWhiteFactorFileMissing, nullptr};
  const auto path = DriverFilePath(*name);
  if (!path) return {kWhiteFactorFileMissing, nullptr};
  FileHandle file = OpenSettingFile(*path);
  if (!file) return {kWhiteFactorFileMissing, nullptr};
  std::unique_ptr<WhiteFactorTable> table(new (std::nothrow) WhiteFactorTable());
  if (!table) return {kWhiteFactorNoMemory, nullptr};

  SkipLine(file.get());  // the header line
  std::string line;
  // Reading stops at 64 stored lines, which keeps n inside the arrays; later lines are not looked
  // at.
  while (table->lineCount < kWhiteFactorMaxLines) {
    const LineRead read = ReadLine(file.get(), line, kMaxWhiteFactorLineLength);
    if (read == LineRead::End) break;
    if (read == LineRead::TooLong) return {kWhiteFactorFileInvalid, nullptr};
    // Skipped before lineCount is read, so blank lines take no column and do not break the
    // comparison with the previous breakpoint.
    if (IsBlank(line)) continue;
    const auto fields = ParseFields(line);
    // Column n is the new line and n - 1 the last one stored. An equal breakpoint is refused too:
    // 40 after 40 fails, 41 passes.
    const size_t n = table->lineCount;
    // The lightness segments are found by walking rising breakpoints.
    if (n > 0 && fields[0] <= table->fields[0][n - 1]) return {kWhiteFactorFileInvalid, nullptr};
    for (size_t f = 0; f < kWhiteFactorFields; ++f) table->fields[f][n] = fields[f];
    table->fields[14][n] = fields[2];
    ++table->lineCount;
  }
  // A file with nothing after its header also ends here, with code 0 and lineCount 0.
  return {0, std::move(table)};
}

}  // namespace imgproc
