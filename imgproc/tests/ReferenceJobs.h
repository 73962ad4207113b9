// The reference jobs of the image-processing tests, shared by every issue's tests: each is a
// descriptor, a parameter block and a page width; RunJob drives one through the exports.
//   A: colour only, 600 dpi, thumbnailMode 0.
//   B: white with a divide row of two groups, thumbnailMode 1, whitePassKey 4, debugCopy 1.
//   C: white with pause (the extra colour group), thumbnailMode 2, platenOffsetX -50, a 128-byte job
//      name without NUL, inkVolumeCode 3, resolutionOption 2, copies 5000.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "CaptureStreams.h"
#include "lumimgproc.h"

namespace imgproc::test {

struct ReferenceJob {
  std::string name;
  ZkImgProcessDescriptor descriptor{};
  ZkImgProcessParams params{};
  int pageWidth = 0;
};

ReferenceJob ReferenceJobA();
ReferenceJob ReferenceJobB();
ReferenceJob ReferenceJobC();
std::vector<ReferenceJob> AllReferenceJobs();

// Copies text into a fixed char field (no NUL added when it fills the field).
template <size_t N>
void SetText(char (&field)[N], const std::string& text) {
  for (size_t i = 0; i < N; ++i) field[i] = i < text.size() ? text[i] : '\0';
}

struct JobRun {
  int openError = 1;
  bool opened = false;
  int endPage = 1;
  int close = 1;
  CaptureStreams capture;
};

// Opens a context for the job, runs `bands` (may be empty) on it, ends the page and closes it. When
// the open fails, nothing else is called.
JobRun RunJob(const ReferenceJob& job, const std::function<void(ZkImgProcessHandle)>& bands = {});

}  // namespace imgproc::test
