/*
 * Lays out printer check pictures as plain lists of filled rectangles. The pattern builders work
 * out positions in pixels and append through Fill. Their labels go through DrawText, which looks
 * up a glyph and appends one square for each set font pixel. List order matters: the alignment
 * builders add the light inner square after the colour square it lies on. AllPatternJobs and
 * RollPatternJobs only choose ids, names, colours and dimensions for the builders, and no state is
 * carried from one job to the next.
 */
#include "TestPatterns.h"

#include <array>
#include <string>

namespace maintenance::patterns {
namespace {

// 5 x 7 glyphs, one row a byte, bit 4 the leftmost pixel.
struct Glyph {
  char letter;
  // Top row first. In 'F', 0x1F sets all five columns, 0x10 only the leftmost and 0x1E the left
  // four.
  std::array<uint8_t, 7> rows;
};

// A label may use only characters listed here; a new one needs an entry, or DrawText leaves a
// blank in its place. The order is free, as the search compares letters.
constexpr Glyph kFont[] = {
    {'0', {0x0E, 0x11, 0x13, 0x15, 0x19, 0x11, 0x0E}}, {'1', {0x04, 0x0C, 0x04, 0x04, 0x04, 0x04, 0x0E}},
    {'2', {0x0E, 0x11, 0x01, 0x02, 0x04, 0x08, 0x1F}}, {'3', {0x1F, 0x02, 0x04, 0x02, 0x01, 0x11, 0x0E}},
    {'4', {0x02, 0x06, 0x0A, 0x12, 0x1F, 0x02, 0x02}}, {'5', {0x1F, 0x10, 0x1E, 0x01, 0x01, 0x11, 0x0E}},
    {'6', {0x06, 0x08, 0x10, 0x1E, 0x11, 0x11, 0x0E}}, {'7', {0x1F, 0x01, 0x02, 0x04, 0x08, 0x08, 0x08}},
    {'8', {0x0E, 0x11, 0x11, 0x0E, 0x11, 0x11, 0x0E}}, {'9', {0x0E, 0x11, 0x11, 0x0F, 0x01, 0x02, 0x0C}},
    {'+', {0x00, 0x04, 0x04, 0x1F, 0x04, 0x04, 0x00}}, {'-', {0x00, 0x00, 0x00, 0x1F, 0x00, 0x00, 0x00}},
    {'[', {0x0E, 0x08, 0x08, 0x08, 0x08, 0x08, 0x0E}}, {']', {0x0E, 0x02, 0x02, 0x02, 0x02, 0x02, 0x0E}},
    {'A', {0x0E, 0x11, 0x11, 0x1F, 0x11, 0x11, 0x11}}, {'D', {0x1E, 0x11, 0x11, 0x11, 0x11, 0x11, 0x1E}},
    {'F', {0x1F, 0x10, 0x10, 0x1E, 0x10, 0x10, 0x10}}, {'R', {0x1E, 0x11, 0x11, 0x1E, 0x14, 0x12, 0x11}},
    {'S', {0x0F, 0x10, 0x10, 0x0E, 0x01, 0x01, 0x1E}}, {'V', {0x11, 0x11, 0x11, 0x11, 0x11, 0x0A, 0x04}},
    {'W', {0x11, 0x11, 0x11, 0x15, 0x15, 0x15, 0x0A}},
};

const Glyph* FindGlyph(char letter) {
  for (const Glyph& glyph : kFont) {
    if (glyph.letter == letter) return &glyph;
  }
  return nullptr;
}

// A Rect used as a colour only: position and size stay 0 until Fill sets them.
Rect Colour(uint8_t red, uint8_t green, uint8_t blue) {
  Rect rect;
  rect.red = red;
  rect.green = green;
  rect.blue = blue;
  return rect;
}

const Rect kCyan = Colour(0, 255, 255);
const Rect kMagenta = Colour(255, 0, 255);
const Rect kYellow = Colour(255, 255, 0);
const Rect kBlack = Colour(0, 0, 0);
// A light grey: in a white-only job the lighter a pixel, the more white ink; paper white has none.
const Rect kWhiteInk = Colour(224, 224, 224);
const Rect kLight = Colour(236, 236, 236);

// The colour comes in by value, so writing the geometry into it leaves the shared colour constants
// unchanged.
void Fill(std::vector<Rect>& rects, int x, int y, int width, int height, Rect colour) {
  colour.x = x;
  colour.y = y;
  colour.width = width;
  colour.height = height;
  rects.push_back(colour);
}

// Zero gets no sign and negative values bring their own: 3 gives "+3", 0 gives "0", -3 gives "-3".
std::string Signed(int value) {
  if (value > 0) return "+" + std::to_string(value);
  return std::to_string(value);
}

void DrawCentred(std::vector<Rect>& rects, std::string_view text, int centreX, int y, int scale, Rect colour) {
  DrawText(rects, text, centreX - TextWidth(text, scale) / 2, y, scale, colour);
}

// Firing check: per row an "A" reference line, then nine numbered blocks of fine vertical lines
// whose lower half is shifted against the upper half by the block's step (-4 ... +4 pixels).
PatternJob Firing(int id, std::string name, int ink, const std::vector<Rect>& rowColours) {
  // The last block starts at 60 + 8 * 250 = 2060 and its lines end at 2256 with the largest shift,
  // inside the width of 2320. A row's ink ends 230 below its top, which leaves 30 before the next
  // row.
  PatternJob job{id, std::move(name), ink, 2320, static_cast<int>(rowColours.size()) * 260, {}};
  for (size_t row = 0; row < rowColours.size(); ++row) {
    const Rect colour = rowColours[row];
    const int top = static_cast<int>(row) * 260;
    DrawText(job.rects, "A", 0, top, 4, colour);
    Fill(job.rects, 40, top + 12, job.width - 40, 4, colour);
    for (int block = 1; block <= 9; ++block) {
      const int left = 60 + (block - 1) * 250;
      DrawCentred(job.rects, std::to_string(block), left + 100, top + 40, 4, colour);
      // Block 5 is the unshifted one. Lines repeat every 6 pixels, so a shift of at most 4 cannot
      // bring a lower line under the neighbouring upper one and look aligned.
      const int shift = block - 5;
      for (int line = 0; line < 32; ++line) {
        Fill(job.rects, left + 4 + line * 6, top + 80, 2, 75, colour);
        Fill(job.rects, left + 4 + line * 6 + shift, top + 155, 2, 75, colour);
      }
    }
  }
  return job;
}

// White/colour alignment: a 13 x 13 matrix of colour squares, each with a light inner square (laid
// in white over the colour) moved by twice the cell's offsets; labelled -6 ... 6 on both axes.
PatternJob Alignment(int id, Rect colour) {
  PatternJob job{id, "ALIGN CHK", 2, 1400, 1360, {}};
  for (int i = 0; i < 13; ++i) {
    const std::string label = Signed(i - 6);
    DrawCentred(job.rects, label, 150 + i * 100, 10, 4, kBlack);
    // Right-aligned: each label ends at x = 96, 14 pixels before the squares. At scale 4 it is 28
    // high, so starting at 86 centres it on the first square, which spans 60 to 140.
    DrawText(job.rects, label, 96 - TextWidth(label, 4), 86 + i * 100, 4, kBlack);
  }
  for (int row = 0; row < 13; ++row) {
    for (int column = 0; column < 13; ++column) {
      const int left = 110 + column * 100;
      const int top = 60 + row * 100;
      Fill(job.rects, left, top, 80, 80, colour);
      // The inner square has a margin of 20 and moves by at most 6 * 2 = 12, so it stays at least
      // 8 pixels inside the colour. Row 0, column 12 moves it 12 up and 12 right.
      Fill(job.rects, left + 20 + (column - 6) * 2, top + 20 + (row - 6) * 2, 40, 40, kLight);
    }
  }
  return job;
}

// Feeding check: per labelled row, bands of two halves whose gap is the band's value in pixels
// (negative values overlap), numbered above.
PatternJob Feeding(int id, std::string name, const std::vector<std::string>& rows, int count, int pitch, int step) {
  // An odd count puts 0 in the middle: 21 bands run from -10 to +10, 29 from -14 to +14.
  const int half = count / 2;
  PatternJob job{id, std::move(name), 0, 110 + count * pitch, static_cast<int>(rows.size()) * 420, {}};
  for (size_t row = 0; row < rows.size(); ++row) {
    const int top = static_cast<int>(row) * 420;
    DrawText(job.rects, rows[row], 0, top + 160, 4, kBlack);
    for (int band = 0; band < count; ++band) {
      const int value = band - half;
      const int left = 110 + band * pitch;
      DrawCentred(job.rects, Signed(value), left + (pitch - 20) / 2, top, 3, kBlack);
      Fill(job.rects, left, top + 40, pitch - 20, 150, kBlack);
      // The upper half ends at top + 190, so the label times the step is the distance between the
      // halves. With step 2, +3 leaves a gap of 6 pixels and -3 overlaps by 6.
      Fill(job.rects, left, top + 190 + value * step, pitch - 20, 150, kBlack);
    }
  }
  return job;
}

// The roll build's alignment check: four 13 x 13 matrices side by side, rows [1] to [4], each
// with the inner squares moved by a row-dependent share of the cell's offsets.
PatternJob RollAlignment(int id, std::string name, Rect colour) {
  PatternJob job{id, std::move(name), 2, 4 * 1400 + 3 * 100, 1460, {}};
  for (int matrix = 0; matrix < 4; ++matrix) {
    // Each matrix is 1400 wide with 100 between neighbours. The inner squares' shift comes from
    // row and column alone, so the matrices differ only in position and heading.
    const int originX = matrix * 1500;
    DrawCentred(job.rects, "[" + std::to_string(matrix + 1) + "]", originX + 750, 0, 5, kBlack);
    for (int i = 0; i < 13; ++i) {
      const std::string label = Signed(i - 6);
      DrawCentred(job.rects, label, originX + 150 + i * 100, 110, 4, kBlack);
      DrawText(job.rects, label, originX + 96 - TextWidth(label, 4), 186 + i * 100, 4, kBlack);
    }
    for (int row = 0; row < 13; ++row) {
      for (int column = 0; column < 13; ++column) {
        const int left = originX + 110 + column * 100;
        const int top = 160 + row * 100;
        Fill(job.rects, left, top, 80, 80, colour);
        Fill(job.rects, left + 20 + (column - 6) * 2, top + 20 + (row - 6) * 2, 40, 40, kLight);
      }
    }
  }
  return job;
}

}  // namespace

// A character takes five columns and one of spacing, and the last spacing is dropped: "+6" at
// scale 4 is 2 * 24 - 4 = 44. Without the test for empty text the result would be -scale.
int TextWidth(std::string_view text, int scale) {
  return text.empty() ? 0 : static_cast<int>(text.size()) * 6 * scale - scale;
}

void DrawText(std::vector<Rect>& rects, std::string_view text, int x, int y, int scale, Rect colour) {
  for (size_t i = 0; i < text.size(); ++i) {
    const Glyph* glyph = FindGlyph(text[i]);
    // The position comes from the index, so a character without a glyph still takes its width and
    // TextWidth stays right.
    if (glyph == nullptr) continue;
    const int left = x + static_cast<int>(i) * 6 * scale;
    for (int row = 0; row < 7; ++row) {
      for (int column = 0; column < 5; ++column) {
        // The shift binds tighter than the mask: column 0 tests bit 4, column 4 tests bit 0.
        if ((glyph->rows[static_cast<size_t>(row)] >> (4 - column) & 1) != 0) {
          Fill(rects, left + column * scale, y + row * scale, scale, scale, colour);
        }
      }
    }
  }
}

// Job names repeat, so the id is what tells jobs apart: 287 and 300 share name and layout and
// differ only in the step, 2 against 1.
std::vector<PatternJob> AllPatternJobs() {
  std::vector<PatternJob> jobs;
  jobs.push_back(Firing(210, "FIRING CHK COLOR", 0, {kCyan, kMagenta, kYellow, kBlack}));
  jobs.push_back(Firing(211, "FIRING CHK COLOR", 0, {kBlack}));
  jobs.push_back(Firing(212, "FIRING CHK WHITE", 1, {kWhiteInk, kWhiteInk, kWhiteInk, kWhiteInk}));
  jobs.push_back(Alignment(214, kMagenta));
  jobs.push_back(Feeding(267, "FEEDING PATTERN(1)", {"FWD", "RVS"}, 21, 110, 2));
  jobs.push_back(Feeding(287, "FEEDING PATTERN(2)", {"[1]", "[2]", "[3]", "[4]"}, 29, 84, 2));
  jobs.push_back(Feeding(300, "FEEDING PATTERN(2)", {"[1]", "[2]", "[3]", "[4]"}, 29, 84, 1));
  jobs.push_back(Alignment(301, kCyan));
  return jobs;
}

// Ids shared with AllPatternJobs need not mean the same picture: 214 and 301 hold four matrices
// here.
std::vector<PatternJob> RollPatternJobs() {
  std::vector<PatternJob> jobs;
  jobs.push_back(Firing(210, "FIRING CHK COLOR", 0, {kCyan, kMagenta, kYellow, kBlack}));
  jobs.push_back(Firing(212, "FIRING CHK WHITE_Roll", 1, {kWhiteInk, kWhiteInk, kWhiteInk, kWhiteInk}));
  jobs.push_back(RollAlignment(214, "ALIGN CHK1", kMagenta));
  jobs.push_back(Feeding(267, "FEEDING PATTERN(1)_Roll", {"FWD", "RVS"}, 21, 110, 2));
  jobs.push_back(Feeding(287, "FEEDING PATTERN(2)", {"[1]", "[2]", "[3]", "[4]"}, 29, 84, 2));
  jobs.push_back(RollAlignment(301, "ALIGN CHK2", kCyan));
  return jobs;
}

}  // namespace maintenance::patterns
