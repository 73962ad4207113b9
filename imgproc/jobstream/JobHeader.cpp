/*
 * Writes the records that open a job and, where due, the header of its page. WriteJobHeader fixes
 * their order; each writer below fills a zeroed or prefilled payload from the settings and sends
 * it through the framing functions with its own failure code. A failed record does not stop the
 * later ones, and the first failure is what the caller gets. The writer also keeps the job's start
 * time, set when the start escape is written.
 */
#include "jobstream/JobHeader.h"

#include <cstring>

#include "jobstream/Framing.h"
#include "jobstream/PageHeader.h"
#include "jobstream/PageRecords.h"
#include "jobstream/WireBytes.h"
#include "platform/Clock.h"
#include "platform/TextConversion.h"

namespace imgproc {
namespace {

constexpr size_t kPlatenNameField = sizeof(ZkImgProcessDescriptor::platenName);
constexpr size_t kPlatenNameLimit = 32;
constexpr int kNoInkVolume = 254;

// Keeps the low 8 bits, so -1 goes out as 255 and 256 as 0.
uint8_t Low(int32_t v) { return static_cast<uint8_t>(v); }
uint8_t Flag(int32_t v) { return v != 0 ? 1 : 0; }

uint32_t NowSeconds() { return static_cast<uint32_t>(platform::UnixSeconds()); }

}  // namespace

// Gives 0x10 without white, 0x14 for white with colours and 0x04 for white alone. Colour mode 3
// counts only when white ink is on, but the descriptor's override forces 0x04 whatever the
// parameters say.
uint8_t JobStartFlags(const JobSettings& s) {
  bool white = s.params.whiteInk != 0;
  bool whiteOnly = white && s.params.colourMode == 3;
  if (s.descriptor.whiteGroupOverride != 0) white = whiteOnly = true;
  return static_cast<uint8_t>((white ? 0x04 : 0x00) | (whiteOnly ? 0x00 : 0x10));
}

// This block goes out without the "##" record header. Bytes 16..31 stay zero, and its 32 bytes are
// already a multiple of 4.
int WriteJobStartEscape(JobStreamWriter* writer, const JobSettings& s) {
  uint8_t bytes[32] = {0x1B, 0x7C, 0x31, 0x30, 0x40, 0x0C, 0x50, 0x00};
  // Kept in the writer as well as sent, so the job's time stays available after this call; it is
  // set even if the send fails.
  writer->jobTime = NowSeconds();
  StoreLe32(bytes + 8, writer->jobTime);
  bytes[12] = JobStartFlags(s);
  bytes[13] = Low(s.groupCount);
  bytes[14] = Low(s.colourGroupCount);
  bytes[15] = Low(s.params.thumbnailMode);
  if (writer->Send(bytes, sizeof bytes, 1) < 0) return ZK_E_JOB_START_WRITE;
  return writer->AccountRecord({bytes, sizeof bytes});
}

int WriteRecord6F(JobStreamWriter* writer, const JobSettings& s) {
  // Mode 1 alone gives 1 here, whereas the start escape carries the mode's low byte itself.
  uint8_t p[4] = {Low(s.params.thumbnailMode == 1 ? 1 : 0)};
  return WriteFixedRecord(writer, 0x6F, p, sizeof p, ZK_E_RECORD_6F_WRITE);
}

int WriteRecord70(JobStreamWriter* writer, const JobSettings& s) {
  const ZkHostInformation& host = s.params.hostInformation;
  uint8_t p[16] = {host.kind};
  StoreBe32(p + 4, host.versions[0]);
  StoreBe32(p + 8, host.versions[1]);
  StoreBe32(p + 12, host.versions[2]);
  return WriteFixedRecord(writer, 0x70, p, sizeof p, ZK_E_RECORD_70_WRITE);
}

int WriteRecord71(JobStreamWriter* writer, const JobSettings& s) {
  const ZkHostInformation& host = s.params.hostInformation;
  uint8_t p[64] = {};
  // These two fields are copied byte for byte and fill bytes 0..51; the numbers after them are
  // stored big-endian.
  std::memcpy(p, host.value1804, 4);
  std::memcpy(p + 4, host.text1808, 48);
  StoreBe16(p + 52, host.value1856);
  StoreBe16(p + 54, host.value1858);
  StoreBe16(p + 56, static_cast<uint16_t>(host.value1860));
  p[58] = 1;
  return WriteFixedRecord(writer, 0x71, p, sizeof p, ZK_E_RECORD_71_WRITE);
}

int WriteRecord33(JobStreamWriter* writer, const JobSettings& s) {
  uint8_t p[32] = {Flag(s.descriptor.uniDirection), Flag(writer->headerFlag()), 1};
  return WriteFixedRecord(writer, 0x33, p, sizeof p, ZK_E_RECORD_33_WRITE);
}

int WriteRecord2D(JobStreamWriter* writer, const JobSettings& s) {
  const ZkImgProcessDescriptor& d = s.descriptor;
  const ZkImgProcessParams& q = s.params;
  // Some bytes below are read at fixed offsets in the parameter structure, so moving or resizing
  // its fields changes what is sent without any compile error.
  const auto* raw = reinterpret_cast<const uint8_t*>(&q);
  uint8_t p[32] = {0x00, 0x07};
  // The clock is read again here, so this time can be later than the one in the start escape.
  StoreLe32(p + 2, NowSeconds());
  p[6] = Low(q.saturation);
  p[7] = Low(q.contrast);
  // The scale is turned round: level 3 goes out as 7. A level above 10 would wrap, 11 becoming
  // 255.
  p[8] = Low(10 - q.maskLevel);
  p[9] = Low(q.pageOption);
  p[10] = Low(d.uniDirection);
  p[11] = d.materialBlack == 0 ? 1 : 0;
  // Two independent bits: bit 0 for white off, bit 1 for ink set 3, so both together give 3.
  p[12] = static_cast<uint8_t>((q.whiteOff != 0 ? 1 : 0) | (d.inkSet == 3 ? 2 : 0));
  p[13] = raw[56];
  p[14] = raw[60];
  p[15] = raw[64];
  p[16] = Low(q.transparentColourOn);
  p[17] = q.transparentColour[0];
  p[18] = q.transparentColour[1];
  p[19] = q.transparentColour[2];
  // Sent one lower than the setting: 1 becomes 0, and 0 wraps to 255.
  p[20] = Low(q.transparentTolerance - 1);
  p[21] = raw[40];
  p[22] = Low(d.configKey + 1);
  StoreBe16Signed(p + 23, q.whiteAmount);
  p[25] = Low(q.cyanBalance);
  p[26] = Low(q.magentaBalance);
  p[27] = Low(q.yellowBalance);
  p[28] = Low(q.brightness);
  p[29] = raw[84];
  // Without eco mode the value is 1 with or without the white scale, since that bit is already
  // set. With eco mode it is 2, or 3 with the white scale.
  p[30] = static_cast<uint8_t>((q.ecoMode == 0 ? 1 : 2) | (q.whiteEcoScale != 0 ? 1 : 0));
  p[31] = Low(q.blackBalance);
  return WriteFixedRecord(writer, 0x2D, p, sizeof p, ZK_E_RECORD_2C_2D_WRITE);
}

int WriteRecord2C(JobStreamWriter* writer, const JobSettings& s) {
  const ZkImgProcessDescriptor& d = s.descriptor;
  const ZkImgProcessParams& q = s.params;
  uint8_t p[32];
  // Bytes that nothing below sets, such as 7, 8, 15 and 22..31, go out as 0xFE and not as zero.
  std::memset(p, 0xFE, sizeof p);
  p[0] = Low(q.divideOn);
  p[1] = Low(q.divideSpan);
  p[2] = Low(q.pauseOn);
  p[3] = Low(q.pauseSpan);
  p[4] = d.multiple != 0 && d.printMethod != 1 ? 1 : 0;
  // Print methods 1 and 2 both suppress fast mode, while the multiple flag above is suppressed by
  // method 1 alone.
  p[5] = q.fastMode != 0 && d.printMethod != 1 && d.printMethod != 2 ? 1 : 0;
  p[6] = Low(q.qualityCode);
  p[9] = Low(d.whiteEnhance);
  StoreBe16(p + 10, static_cast<uint16_t>(HorizontalDpi(q)));
  StoreBe16(p + 12, static_cast<uint16_t>(VerticalDpi(q)));
  // Bytes 14 and 16 form a pair: for methods 1 and 2 one holds 2 and the other 0xFE, and for other
  // methods both are 0.
  if (d.printMethod == 1) {
    p[14] = 0xFE;
    p[16] = 2;
  } else if (d.printMethod == 2) {
    p[14] = 2;
    p[16] = 0xFE;
  } else {
    p[14] = 0;
    p[16] = 0;
  }
  p[17] = Low(d.inkVolumeCode);
  p[21] = q.resolutionOption;
  return WriteFixedRecord(writer, 0x2C, p, sizeof p, ZK_E_RECORD_2C_2D_WRITE);
}

int WriteRecord04(JobStreamWriter* writer, const JobSettings& s) {
  const ZkImgProcessDescriptor& d = s.descriptor;
  uint8_t p[32] = {1, 0};
  // The platen values are sent times 6, so a width of 100 becomes 600. The signed store lets an
  // offset of -10 go out as -60.
  StoreBe16Signed(p + 2, 6 * d.platenWidth);
  StoreBe16Signed(p + 4, 6 * d.platenHeight);
  StoreBe16Signed(p + 6, 6 * d.platenOffsetX);
  StoreBe16Signed(p + 8, 6 * d.platenOffsetY);
  return WriteFixedRecord(writer, 0x04, p, sizeof p, ZK_E_RECORD_04_WRITE);
}

int WritePlatenNameRecord(JobStreamWriter* writer, const JobSettings& s) {
  const char* name = s.descriptor.platenName;
  size_t length = strnlen(name, kPlatenNameField);
  if (length > kPlatenNameLimit) return ZK_E_PLATEN_NAME;  // also a name with no NUL in its field
  // An empty name writes no record and is no failure. Otherwise the text goes out without a
  // closing NUL, unlike the job name.
  if (length == 0) return 0;
  return WriteSplitRecord(writer, 0x34, nullptr, 0, reinterpret_cast<const uint8_t*>(name), length,
                          ZK_E_PLATEN_NAME, ZK_E_PLATEN_NAME_TEXT_WRITE);
}

int WriteRecord2B(JobStreamWriter* writer) {
  uint8_t p[8] = {1, 1};
  return WriteFixedRecord(writer, 0x2B, p, sizeof p, ZK_E_RECORD_2B_WRITE);
}

int WriteRecord24(JobStreamWriter* writer, const JobSettings& s) {
  uint8_t p[2] = {4, s.params.resolutionOption};
  return WriteFixedRecord(writer, 0x24, p, sizeof p, ZK_E_RECORD_24_WRITE);
}

int WriteRecord05(JobStreamWriter* writer, const JobSettings& s) {
  uint8_t p[8] = {};
  // Larger counts are sent as 999, so 1200 copies become 999.
  int32_t copies = s.descriptor.copies < 999 ? s.descriptor.copies : 999;
  StoreBe16Signed(p, copies);
  return WriteFixedRecord(writer, 0x05, p, sizeof p, ZK_E_RECORD_05_WRITE);
}

// The result points into the descriptor, which must outlive it. The search for the NUL stops at
// the field's end, so a name that fills the whole field is still read within bounds.
std::string_view JobNameForRecord(const ZkImgProcessDescriptor& d) {
  std::string_view name(d.jobName, strnlen(d.jobName, sizeof d.jobName));
  return name.substr(0, platform::Utf8SafePrefixLength(name, kJobNameLimit));
}

int WriteJobNameRecord(JobStreamWriter* writer, const JobSettings& s) {
  std::string_view name = JobNameForRecord(s.descriptor);
  if (name.empty()) return 0;
  // The extra zero byte ends the name and is sent with it: a 3-byte name gives a payload of 4. The
  // copy relies on JobNameForRecord keeping to kJobNameLimit.
  uint8_t payload[kJobNameLimit + 1] = {};
  std::memcpy(payload, name.data(), name.size());
  return WriteSplitRecord(writer, 0x22, nullptr, 0, payload, name.size() + 1, ZK_E_JOB_NAME,
                          ZK_E_JOB_NAME_TEXT_WRITE);
}

int WriteRecord90(JobStreamWriter* writer, const JobSettings& s) {
  uint8_t p[8] = {};
  // Ink set 1 always sends 1. For set 2, the other one WriteJobHeader writes this record for, fast
  // mode decides.
  p[0] = s.descriptor.inkSet == 1 ? 1 : Flag(s.params.fastMode);
  return WriteFixedRecord(writer, 0x90, p, sizeof p, ZK_E_RECORD_90_WRITE);
}

int WriteRecord08(JobStreamWriter* writer, const JobSettings& s) {
  int32_t value = s.descriptor.option08Value;
  // Other values are refused, not cut to a byte: the record is left out and the code returned.
  if (value != 0 && value != 1) return ZK_E_OPTION_08_VALUE;
  uint8_t p[8] = {Low(value)};
  return WriteFixedRecord(writer, 0x08, p, sizeof p, ZK_E_RECORD_08_WRITE);
}

int WriteJobHeader(JobStreamWriter* writer, const JobSettings& s, const PlaneGroup* group) {
  if (!IsValidWriter(writer)) return ZK_E_JOB_HEADER_INVALID_WRITER;
  // Comes before the first send, ahead of the padding and records that are then accounted.
  writer->StartDebugCopy();
  int first = 0;
  // Keeps the earliest failure: if records 0x70 and 0x05 both fail, the result is the code of
  // 0x70, and the records between them were still attempted.
  auto note = [&first](int result) {
    if (result < 0 && first == 0) first = result;
  };
  const ZkImgProcessDescriptor& d = s.descriptor;
  // Only stream 0 carries the job records; any other stream begins with the page header.
  if (writer->stream() == 0) {
    note(WritePadding(writer, kJobStartPadding));
    note(WriteJobStartEscape(writer, s));
    note(WriteRecord6F(writer, s));
    note(WriteRecord70(writer, s));
    note(WriteRecord71(writer, s));
    note(WriteRecord33(writer, s));
    note(WriteRecord2D(writer, s));
    note(WriteRecord2C(writer, s));
    note(WriteRecord04(writer, s));
    note(WritePlatenNameRecord(writer, s));
    if (d.inkVolumeCode != kNoInkVolume) note(WriteRecord2B(writer));
    if (s.params.resolutionOption != 0) note(WriteRecord24(writer, s));
    note(WriteRecord05(writer, s));
    note(WriteJobNameRecord(writer, s));
    if (d.inkSet == 1 || d.inkSet == 2) note(WriteRecord90(writer, s));
    note(WriteRecord08(writer, s));
  }
  // Stream 0 in thumbnail mode 1 ends after the job records, with no page header or compression
  // record.
  if (writer->stream() != 0 || s.params.thumbnailMode != 1) {
    // A missing group counts as a failure here, but the compression record is still written after
    // it.
    note(group != nullptr ? WritePageHeader(writer, s, *group) : ZK_E_PAGE_HEADER_INVALID_WRITER);
    note(WriteCompressionRecord(writer, d.compression));
  }
  return first;
}

}  // namespace imgproc
