/*
 * Builds the 16-byte page header from the job settings and one plane group, then resets the
 * writer's per-page state. PageHeaderPayload fills the bytes in a fixed order in which later rules
 * overwrite earlier ones, so its blocks can't be reordered freely. WritePageHeader keeps the
 * payload in the writer, where WriteGroupSummaries later reads it.
 */
#include "jobstream/PageHeader.h"

#include "jobstream/Framing.h"
#include "jobstream/WireBytes.h"

namespace imgproc {
namespace {

uint8_t Low(int32_t v) { return static_cast<uint8_t>(v); }

uint8_t PageMode(const JobSettings& s, const PlaneGroup& group) {
  const ZkImgProcessDescriptor& d = s.descriptor;
  const ZkImgProcessParams& q = s.params;
  bool printsWithMultiple = (group.colour != 0 || d.inkSet == 1) && d.multiple != 0;
  if (d.printMethod == 2) {
    uint8_t mode = printsWithMultiple ? 3 : 0;
    // Both cases need multiple to be 0, so they never replace the 3 chosen above.
    if (q.qualityCode == 2 && d.multiple == 0) {
      mode = 10;
    } else if (q.qualityCode == 0 && d.multiple == 0) {
      mode = 2;
    }
    return mode;
  }
  if (d.printMethod == 1) {
    switch (d.inkVolumeCode) {
      case 2:
        return 2;
      case 3:
        return 10;
      case 4:
        return 3;
      default:
        return 0;
    }
  }
  return printsWithMultiple ? 2 : Low(q.pageOption);
}

}  // namespace

int WhiteCode(const PlaneGroup& group) {
  if (group.whitePlaneA == kNoPlane) return 0;
  if (group.whitePlaneB != kNoPlane) return 3;
  return group.doubleMode == 2 ? 2 : 1;
}

std::array<uint8_t, 16> PageHeaderPayload(const JobSettings& s, const PlaneGroup& group, int groupIndex) {
  static constexpr uint8_t kPassKey4Codes[5] = {0x00, 0x0B, 0x08, 0x0C, 0x09};
  static constexpr uint8_t kPassKey3Steps[5] = {0, 5, 2, 3, 4};
  static constexpr uint8_t kWhiteEnhanceSpans[3] = {20, 45, 70};
  const ZkImgProcessDescriptor& d = s.descriptor;
  const ZkImgProcessParams& q = s.params;
  // A pass index outside 0 to 4 falls back to 0, which keeps both five-entry table lookups in
  // range.
  int pass = group.passIndex >= 0 && group.passIndex < 5 ? group.passIndex : 0;

  std::array<uint8_t, 16> p{};
  p[0] = Low(group.colour);
  // The override forces colour 0 and white code 1, whatever planes the group has; the later tests
  // of p[1] then treat it as a white group.
  if (d.whiteGroupOverride != 0) {
    p[0] = 0;
    p[1] = 1;
  } else if (q.whiteInk != 0) {
    p[1] = static_cast<uint8_t>(WhiteCode(group));
  }
  if (p[1] != 0 && q.whitePassKey == 4) p[2] = kPassKey4Codes[pass];
  // Replaces a pass code stored just above.
  if ((d.printMethod == 2 && q.qualityCode == 1 && d.multiple == 0) ||
      (d.printMethod == 1 && d.inkVolumeCode == 0)) {
    p[2] = 0x3B;
  }
  p[3] = Low(group.weight);
  p[4] = d.compression == 1 ? 1 : 0;
  StoreBe16(p.data() + 6, static_cast<uint16_t>(HorizontalDpi(q)));
  StoreBe16(p.data() + 8, static_cast<uint16_t>(VerticalDpi(q)));
  p[10] = PageMode(s, group);
  // Pause takes precedence over divide, as both use bytes 11 and 12. Divide skips group 0, so it
  // starts with the second group.
  if (q.pauseOn != 0 && group.colour != 0) {
    p[11] = 1;
    p[12] = Low(q.pauseSpan);
  } else if (q.divideOn != 0 && p[1] != 0 && groupIndex > 0) {
    p[11] = 1;
    p[12] = Low(q.divideSpan);
  }
  if (q.halftoneMode == 5) {
    p[13] = 1;
  } else if (q.halftoneMode == 3 || q.halftoneMode == 4) {
    p[13] = 5;
  }
  // Replaces a pause or divide span set above: whiteEnhance 2 stores 45 in byte 12.
  if ((d.inkSet == 0 || d.inkSet == 3) && d.whiteEnhance >= 1 && d.whiteEnhance <= 3) {
    p[12] = kWhiteEnhanceSpans[d.whiteEnhance - 1];
    p[14] = 1;
    p[11] = 1;
  }
  // Must come after the block above, whose 1 in byte 14 it replaces: pass 1 gives 2 * 5 = 10, pass
  // 0 gives 0.
  if (p[1] != 0 && q.whitePassKey == 3) p[14] = static_cast<uint8_t>(2 * kPassKey3Steps[pass]);
  return p;
}

int WritePageHeader(JobStreamWriter* writer, const JobSettings& s, const PlaneGroup& group) {
  if (!IsValidWriter(writer)) return ZK_E_PAGE_HEADER_INVALID_WRITER;
  int groupIndex = writer->stream() - (s.params.thumbnailMode == 1 ? 1 : 0);
  std::array<uint8_t, 16> payload = PageHeaderPayload(s, group, groupIndex);
  // Cleared before the write, so what the write adds to size A stays counted; the byte sum is
  // cleared after it and starts at 0 behind the header.
  writer->sizeA = 0;
  int result = WriteFixedRecord(writer, 0x50, payload.data(), payload.size(), ZK_E_PAGE_HEADER_WRITE);
  writer->byteSum = 0;
  writer->bandRecordCount = 0;
  writer->lastBandLine = 0;
  writer->pageOpen = true;
  writer->lastPageHeader = payload;
  return result;
}

}  // namespace imgproc
