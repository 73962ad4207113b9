/*
 * Ends a page and later the job on the job streams. WritePageEnd finishes the page for each plane
 * group, asks for the temporary streams to be flushed, then adds the group summaries and the ink
 * estimate to stream 0. WriteJobEnd ends stream 0 and pads the job; in thumbnailMode 2 it relies
 * on the thumbnail size that the page end left in the context.
 */
#include "context/PageEnd.h"

#include "jobstream/Framing.h"
#include "jobstream/InkEstimate.h"
#include "jobstream/PageRecords.h"
#include "jobstream/WireBytes.h"
#include "pipeline/ContextStages.h"

namespace imgproc {
namespace {

int WriteThumbnail(ImageContext& c) {
  std::vector<uint8_t> png;
  if (int result = EncodeThumbnail(c, png); result < 0) return result;
  // The size is kept in the context because WriteJobEnd adds it to its escape value in
  // thumbnailMode 2.
  return WriteThumbnailRecord(c.StreamZeroWriter(), png, &c.thumbnailRecordSize);
}

int WriteInkEstimate(ImageContext& c, int alternateChannels) {
  std::vector<GroupDots> groups;
  for (int i = 0; i < c.groupCount; ++i) {
    const RasterOutput& output = *c.rasterOutputs[static_cast<size_t>(i)];
    groups.push_back(GroupDots{output.group.weight, output.group.passIndex, output.dots});
  }
  InkEstimate estimate = EstimateInk(groups, c.params.horizontalResolution, c.params.whiteEcoScale != 0);
  auto payload = InkRecordPayload(estimate, alternateChannels != 0);
  return WriteInkRecord(c.StreamZeroWriter(), payload.data(), payload.size());
}

}  // namespace

int WritePageEnd(ImageContext& c, int alternateChannels) {
  const int n = c.groupCount;
  const int thumbnailMode = c.params.thumbnailMode;
  int result = 0;
  if (thumbnailMode == 1 && n > 0) result = WriteThumbnail(c);
  for (int i = 0; i < n && result >= 0; ++i) {
    result = WriteEmptyPageLine(c, *c.rasterOutputs[static_cast<size_t>(i)]);
  }
  for (int i = 0; i < n && result >= 0; ++i) result = WritePageEndRecord(c.GroupWriter(i));
  // Every writer after the first holds a temporary stream that the caller appends now, in order.
  const int lastFlushed = thumbnailMode == 1 ? n : n - 1;
  // With n = 2 this flushes writers 1 and 2 in thumbnailMode 1, where the groups start at writer
  // 1, else writer 1 alone.
  for (int k = 1; k <= lastFlushed && result >= 0; ++k) {
    result = WriteFlushRequest(
        static_cast<size_t>(k) < c.writers.size() ? c.writers[static_cast<size_t>(k)].get() : nullptr);
  }
  if (n > 0 && result >= 0) {
    std::vector<const JobStreamWriter*> groupWriters;
    for (int i = 0; i < n; ++i) groupWriters.push_back(c.GroupWriter(i));
    result = WriteGroupSummaries(c.StreamZeroWriter(), groupWriters);
  }
  if (n > 0 && result >= 0) result = WriteInkEstimate(c, alternateChannels);
  if (n > 0 && thumbnailMode == 2 && result >= 0) result = WriteThumbnail(c);
  return result < 0 ? result : 0;
}

int WriteJobEnd(ImageContext& c) {
  JobStreamWriter* writer = c.StreamZeroWriter();
  int32_t t = 32 * c.groupCount + 152;
  if (c.params.thumbnailMode == 2) t += static_cast<int32_t>(RoundUpTo4(c.thumbnailRecordSize));
  if (int result = WriteJobEndEscape(writer, t); result < 0) return result;
  uint64_t total = 0;
  // Summed before the padding goes out, so the first 2048 bytes are added by hand below: a total
  // of 9000 gives 11048 % 10240 = 808 and a second padding of 9432 bytes.
  for (const auto& w : c.writers) total += w->sizeB;
  if (int result = WritePadding(writer, kJobEndPadding); result < 0) return result;
  uint64_t rest = (total + kJobEndPadding) % kJobBlock;
  if (rest > 0) return WritePadding(writer, kJobBlock - rest);
  return 0;
}

}  // namespace imgproc
