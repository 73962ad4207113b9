// The job-information flow every model build runs over its reader: parse, find the entry of the
// whole job, draw it, fill the build's record, and write the picture when one is asked for.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>

#include "JobInfoSource.h"

namespace printfile {

// Results besides 0 and the picture's codes (JobPicture.h).
constexpr int kExtractUnreadable = -2201;  // the print file cannot be read
constexpr int kExtractNoPicture = -2202;   // no picture could be rendered for the whole job

// What a build adds to the flow.
struct JobInfoBuild {
  size_t recordSize = 0;                           // bytes cleared before the record is filled
  std::function<void(void* record)> fillRecord;    // from the parsed reader
  std::function<uint32_t(uint32_t)> background;    // from the reader's background: the colour drawn over
  RendererChooser choose = &ChooseApiRenderer;
};

// The error-text length for an export that writes a parse failure's message into the caller's
// path string: the string's characters and its NUL, and no more than the longest message (47
// characters) with its NUL. 0 for a null or empty path.
size_t PathMessageLength(const char16_t* path);

// Runs the flow; a null record gives -2201 before the file is opened. A parse failure's text is
// copied to `errorText` when the caller gives one, cut to `errorTextLength` characters with its
// terminator (an export writing into the caller's path passes the path's length + 1). Returns 0,
// -2201, -2202, -2303, -2304 or -2305; with the last three the record has been filled.
int ExtractJobInfo(JobInfoSource& source, void* record, const JobInfoBuild& build, const char16_t* pngName,
                   uint64_t sizeRequest, char16_t* errorText, size_t errorTextLength);

}  // namespace printfile
