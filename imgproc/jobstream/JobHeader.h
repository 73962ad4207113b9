// The job header of a writer: on stream 0 the leading padding, the job-start escape and
// the job records; on every plane-group writer the page header and the compression record.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "jobstream/JobSettings.h"
#include "jobstream/JobStreamWriter.h"
#include "pipeline/PlaneGroup.h"

namespace imgproc {

constexpr size_t kJobStartPadding = 2432;
constexpr size_t kJobNameLimit = 127;

// Writes the job header. `group` is the writer's plane group (null for the thumbnail writer of
// thumbnailMode 1). A failing record does not stop the following ones; the first failure is returned.
int WriteJobHeader(JobStreamWriter* writer, const JobSettings& settings, const PlaneGroup* group);

// The single records, each returning 0 or its own code.
int WriteJobStartEscape(JobStreamWriter* writer, const JobSettings& settings);
int WriteRecord6F(JobStreamWriter* writer, const JobSettings& settings);
int WriteRecord70(JobStreamWriter* writer, const JobSettings& settings);
int WriteRecord71(JobStreamWriter* writer, const JobSettings& settings);
int WriteRecord33(JobStreamWriter* writer, const JobSettings& settings);
int WriteRecord2D(JobStreamWriter* writer, const JobSettings& settings);
int WriteRecord2C(JobStreamWriter* writer, const JobSettings& settings);
int WriteRecord04(JobStreamWriter* writer, const JobSettings& settings);
int WritePlatenNameRecord(JobStreamWriter* writer, const JobSettings& settings);  // 0x34
int WriteRecord2B(JobStreamWriter* writer);
int WriteRecord24(JobStreamWriter* writer, const JobSettings& settings);
int WriteRecord05(JobStreamWriter* writer, const JobSettings& settings);
int WriteJobNameRecord(JobStreamWriter* writer, const JobSettings& settings);  // 0x22
int WriteRecord90(JobStreamWriter* writer, const JobSettings& settings);
int WriteRecord08(JobStreamWriter* writer, const JobSettings& settings);

// The job name as record 0x22 carries it (without the NUL): read up to its first NUL or all 128
// bytes, cut to 127 bytes, moved back to a character boundary only inside a valid UTF-8 sequence.
std::string_view JobNameForRecord(const ZkImgProcessDescriptor& descriptor);

// Flags byte 12 of the job-start escape.
uint8_t JobStartFlags(const JobSettings& settings);

}  // namespace imgproc
