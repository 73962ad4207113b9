// The page header 0x50 that opens the page of every plane group.
#pragma once

#include <array>
#include <cstdint>

#include "jobstream/JobSettings.h"
#include "jobstream/JobStreamWriter.h"
#include "pipeline/PlaneGroup.h"

namespace imgproc {

// The 16 payload bytes for a group; `groupIndex` is the writer's stream number minus 1 when
// thumbnailMode is 1.
std::array<uint8_t, 16> PageHeaderPayload(const JobSettings& settings, const PlaneGroup& group,
                                          int groupIndex);

// The white code of byte 1 without the override: 0 no white plane, 1 one plane once, 2 one plane
// twice, 3 two planes.
int WhiteCode(const PlaneGroup& group);

// Resets size A before writing, then on success the byte sum, band-record count and last band line;
// sets the page-open flag and keeps the payload for the plane-group summary.
int WritePageHeader(JobStreamWriter* writer, const JobSettings& settings, const PlaneGroup& group);

}  // namespace imgproc
