// The maintenance program's check patterns as pictures: filled rectangles at 600 dpi, the
// lettering drawn with a built-in pixel font. make-test-patterns turns each into a print job.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace maintenance::patterns {

// Lines of the page above the picture.
inline constexpr int kTopMargin = 600;

struct Rect {
  int x = 0, y = 0, width = 0, height = 0;
  uint8_t red = 0, green = 0, blue = 0;
};

struct PatternJob {
  int id = 0;
  std::string jobName;
  int ink = 0;  // 0 colour, 1 white, 2 colour with white
  int width = 0, height = 0;
  std::vector<Rect> rects;
};

// Every job of the program, by resource id: 210, 211, 212, 214, 267, 287, 300, 301.
std::vector<PatternJob> AllPatternJobs();
// Every job of the roll-to-roll build: 210, 212, 214, 267, 287, 301.
std::vector<PatternJob> RollPatternJobs();

// The rectangles of `text` (digits, "+", "-", "[", "]" and the capitals A D F R S V W) at (x, y),
// each font pixel `scale` x `scale`; the text is 6 x scale wide per character, 7 x scale high.
void DrawText(std::vector<Rect>& rects, std::string_view text, int x, int y, int scale, Rect colour);
int TextWidth(std::string_view text, int scale);

}  // namespace maintenance::patterns
