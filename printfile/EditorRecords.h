// Reading the records an editing core needs: the end of an input where a record is due is a
// failure (-208 in the first input, -50 in a second), and errors of a second input are reported
// 50 lower.
#pragma once

#include "JobStreamFile.h"

namespace printfile {

constexpr int kEditorInputEnded = -208;
constexpr int kEditorSecondInputEnded = -50;
// Largest band number: a page whose graphics end was read.
constexpr int64_t kBandEnd = 0x7FFFFFFF;

inline int ReadNeeded(JobStreamFile& input, bool second) {
  const int result = input.ReadCommand();
  if (result == 0) return second ? kEditorSecondInputEnded : kEditorInputEnded;
  if (result < 0) return second ? result - 50 : result;
  return result;
}

}  // namespace printfile
