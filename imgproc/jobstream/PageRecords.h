// The records of a page after its header: compression switch, band start, raster
// records, page end, thumbnail, plane-group summaries, ink estimate, flush requests, job end.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "jobstream/JobStreamWriter.h"

namespace imgproc {

// 0x0B with the compression in use (0, 1 or 2); -460 for an unknown method.
int WriteCompressionRecord(JobStreamWriter* writer, int method);

// 0x56 band start with the plane group's output line number; counts band records.
int WriteBandStart(JobStreamWriter* writer, int32_t line);

// A raster record: code, left and right blank in pixels, the line data.
int WriteRasterRecord(JobStreamWriter* writer, uint16_t code, int32_t leftBlank, int32_t rightBlank,
                      const uint8_t* data, size_t length);

// 0x51 page end with the line number of the last band record.
int WritePageEndRecord(JobStreamWriter* writer);

// 0x65 with the PNG image; returns its code, and its byte size (header and PNG) in *recordSize.
int WriteThumbnailRecord(JobStreamWriter* writer, const std::vector<uint8_t>& png, size_t* recordSize);

// The flush request for the writer's temporary stream.
int WriteFlushRequest(JobStreamWriter* writer);

// 0x54 on the stream-0 writer, then one plane-group summary per group writer, in group order.
int WriteGroupSummaries(JobStreamWriter* writer, const std::vector<const JobStreamWriter*>& groupWriters);

// 0x53 with its 136 payload bytes (see InkEstimate.h).
int WriteInkRecord(JobStreamWriter* writer, const uint8_t* payload, size_t length);

// The 16-byte job-end escape with t, the byte size of what follows the group data on stream 0.
int WriteJobEndEscape(JobStreamWriter* writer, int32_t t);

}  // namespace imgproc
