/*
 * Reads gamma pairs from a text file and bends the C, M, Y and K curve blocks with them.
 * ApplyGammaFile drives the work: ReadGammaFile parses and checks the whole table first, then each
 * ink's level picks a line and ApplyGamma rewrites that ink's block.
 */
#include "settings/GammaFile.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>
#include <string_view>

#include "settings/SettingFile.h"
#include "settings/SettingFileCodes.h"

namespace imgproc {
namespace {

// A line holds at most 31 characters, its line end included.
constexpr size_t kMaxGammaLineLength = 31;

// One line with its line end; a longer line would have been cut and misread.
enum class LineRead { Line, End, TooLong };

LineRead ReadLine(std::FILE* file, std::string& line) {
  line.clear();
  int c;
  while ((c = std::fgetc(file)) != EOF) {
    line.push_back(static_cast<char>(c));
    if (line.size() > kMaxGammaLineLength) return LineRead::TooLong;
    if (c == '\n') return LineRead::Line;
  }
  // A last line without a line end still counts as a line.
  return line.empty() ? LineRead::End : LineRead::Line;
}

// A decimal number at the start of `text` after blanks, as the C library reads it, in the
// C locale whatever the process has set.
std::optional<float> LeadingNumber(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  // from_chars takes a minus sign but no plus sign, so the plus is dropped first.
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  float value = 0;
  // Parsing stops at the first character that does not belong to the number, so a line end or
  // other text after it does no harm.
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end == text.data()) return std::nullopt;
  return value;
}

bool AcceptableGamma(float value) {
  const float magnitude = std::fabs(value);
  // Both comparisons are false for a NaN, which from_chars can deliver, so it is refused too.
  return magnitude >= 0.1f && magnitude <= 10.0f;
}

size_t LineOfLevel(int32_t level) {
  return static_cast<size_t>(std::clamp(level, kLowestGammaLevel, kHighestGammaLevel) - kLowestGammaLevel);
}

}  // namespace

int ReadGammaFile(const std::string& path, GammaTable& table) {
  FileHandle file = OpenSettingFile(path);
  if (!file) return kCalibrationFileMissing;
  std::string line;
  for (int n = 0; n < kGammaLineCount; ++n) {
    if (ReadLine(file.get(), line) != LineRead::Line) return kCalibrationDataInvalid;
    const std::string_view text(line);
    // Whatever precedes the first comma is skipped unread: lines are matched to levels by position
    // alone.
    const size_t first = text.find(',');
    if (first == std::string_view::npos) return kCalibrationDataInvalid;
    const size_t second = text.find(',', first + 1);
    if (second == std::string_view::npos) return kCalibrationDataInvalid;
    const auto colour = LeadingNumber(text.substr(first + 1, second - first - 1));
    const auto black = LeadingNumber(text.substr(second + 1));
    if (!colour || !black || !AcceptableGamma(*colour) || !AcceptableGamma(*black)) {
      return kCalibrationDataInvalid;
    }
    // Stored line by line, so after a failure the table may be partly filled and must not be used.
    table.colour[static_cast<size_t>(n)] = *colour;
    table.black[static_cast<size_t>(n)] = *black;
  }
  return 0;
}

void ApplyGamma(CurveBlock& block, float gamma) {
  if (gamma == 1.0f) return;
  CurveBlock remapped = block;
  const double exponent = 1.0 / static_cast<double>(gamma);
  for (size_t k = 1; k < 255; ++k) {
    // With gamma 2, entry 64 maps to 255 * sqrt(64 / 255), about 127.7, and takes the old value at
    // 127.
    const double position = 255.0 * std::pow(static_cast<double>(k) / 255.0, exponent);
    // A negative gamma sends positions beyond the curve; they are held at its ends.
    const double index = std::clamp(std::trunc(position), 0.0, 255.0);
    remapped[k] = block[static_cast<size_t>(index)];
  }
  // Each entry becomes the mean of its two neighbours, without its own value. Reading from the
  // copy keeps already smoothed entries out of the mean; entries 0 and 255 stay as they were.
  for (size_t k = 1; k < 255; ++k) {
    block[k] = static_cast<uint16_t>((static_cast<uint32_t>(remapped[k - 1]) + remapped[k + 1]) / 2);
  }
}

int ApplyGammaFile(std::array<CurveBlock, 4>& blocksCmyk, const CalibrationLevels& levels) {
  const auto path = DriverFilePath(kGammaFileName);
  if (!path) return kCalibrationFileMissing;
  GammaTable table;
  // The file is read in full before a block changes, so an error leaves all four uncorrected.
  if (const int code = ReadGammaFile(*path, table); code != 0) return code;
  ApplyGamma(blocksCmyk[0], table.colour[LineOfLevel(levels.cyan)]);
  ApplyGamma(blocksCmyk[1], table.colour[LineOfLevel(levels.magenta)]);
  ApplyGamma(blocksCmyk[2], table.colour[LineOfLevel(levels.yellow)]);
  ApplyGamma(blocksCmyk[3], table.black[LineOfLevel(levels.black)]);
  return 0;
}

}  // namespace imgproc
