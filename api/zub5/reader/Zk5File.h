// CZk5File reads one saved Zub5 print file: it checks every command and reduces the dot rasters of
// each graphics page to a model of 150 cells an inch (a colour plane of C, M, Y, K dot counts, 4
// bytes a cell, and a white plane of 1 byte a cell), then adds the listed pages into a composite.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "ErrorText.h"
#include "File.h"
#include "ParseState.h"
#include "PlaneStore.h"
#include "ReadBuffer.h"

namespace zub5 {

// What the job's commands set.
struct Zk5JobState {
  int planeMode = 0;            // 1 colour only, 2 with white (from the job start's ink byte)
  uint8_t inkSetByte = 0;       // the job start's ink byte itself
  int selectedWhiteChannel = 0;  // white rasters of this channel (and of all four) are counted
  int inkType = 0;              // of the current page: 0 no white, 1 and 3 halved, 2 capped at 64
  int xResolution = 600;
  int yResolution = 600;
  int platenWidth = 14;  // whole inches
  int platenHeight = 16;
  int platenValueA = 0;  // the platen command's two further values, in 1/600 inch
  int platenValueB = 0;
  char jobName[32] = {};     // 31 bytes and a terminator
  char jobComment[32] = {};  // 31 bytes and a terminator
  char platenName[8] = {};   // 7 bytes and a terminator
  bool hasPrintTime = false;
  uint32_t printTime = 0;  // seconds since 1970 (driver settings bytes 2-5)
  uint8_t driverSettings[32] = {};
  int resolutionFlags = 0;  // 1: a page at 600 dpi, 2: a page at 1200 dpi
  uint64_t dotTotal1 = 0;
  uint64_t dotTotal2 = 0;
  int printCount = 0;
  int headMoveMode = 0;
  uint8_t graphicsByte10 = 0;
  uint8_t graphicsByte11 = 0;
  int pageCount = 0;  // the current page's slot
};

class CZk5File {
 public:
  using Planes = printfile::PlaneStore<uint8_t>;
  // Cell caps of the planes.
  static constexpr uint8_t kColourCap = 64;
  static constexpr uint8_t kWhiteCap = 128;

  explicit CZk5File(std::string path);

  // Resets and reads the whole job from an open file: 0 or a negative code with its text.
  int Parse(printfile::File& file, printfile::ErrorText& error);
  // After a successful parse: the composite of the listed pages in the next slot, its index
  // appended to the page list. 0 or -62.
  int ComposePages(printfile::ErrorText& error);
  void Reset();
  // Draws page slot `page` into the preview buffer (stride x rows cells) with the kernel its
  // resolution, planes, the plane mode, the white-shade flag and driver byte 12 choose; `garment`
  // (0x00BBGGRR) is the background of the tinting kernel. False when the page has no colour plane
  // or there is no preview buffer.
  bool RenderPreview(int page, uint32_t garment, bool whiteShade);

  // Test and fuzzing seam: the byte budget of the planes and the preview buffer.
  void SetPlaneBudget(uint64_t bytes) { planes_.SetPlaneBudget(bytes); }

  const std::string& Path() const { return path_; }
  const Zk5JobState& State() const { return state_; }
  // The page slots' planes (ColorPlane/WhitePlane by slot, null when absent), the preview buffer
  // (4 bytes a cell) and its stride and rows.
  const Planes& PlaneSlots() const { return planes_; }
  const std::vector<int>& PageList() const { return pageList_; }

 private:
  // The parse's cursor: started, ended, compressMode, lineNumber (the line position) and direction.
  using Cursor = printfile::ParseState;

  int ReadJobStart(printfile::ReadBuffer& file, Cursor& cursor, printfile::ErrorText& error);
  int ReadSharpCommand(printfile::ReadBuffer& file, Cursor& cursor, printfile::ErrorText& error);
  int ReadGraphicsStart(const uint8_t* payload, Cursor& cursor, printfile::ErrorText& error);
  void FinishPage();
  int ReadRaster(printfile::ReadBuffer& file, uint16_t code, uint32_t length, Cursor& cursor,
                 printfile::ErrorText& error);
  void AddLine(uint32_t plane, uint32_t first, uint32_t end, const Cursor& cursor);
  int ReadDotCount(const uint8_t* payload, printfile::ErrorText& error);

  std::string path_;
  Zk5JobState state_;
  Planes planes_{printfile::PlaneLayout{4, 4}};
  std::vector<int> pageList_;
};

}  // namespace zub5
