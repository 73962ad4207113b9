/*
 * Writes the records that follow a page header, plus the summaries and the escape that close the
 * job. Page records go through the shared framing helpers, while summaries, ink record and job end
 * call Send and then AccountDebugOnly, which leaves word sums, byte sum and size A alone. Band
 * starts update the line and count that the page end and group summaries later report.
 */
#include "jobstream/PageRecords.h"

#include "jobstream/Framing.h"
#include "jobstream/WireBytes.h"

namespace imgproc {

int WriteCompressionRecord(JobStreamWriter* writer, int method) {
  if (!IsValidWriter(writer)) return ZK_E_COMPRESSION_SWITCH_INVALID_WRITER;
  if (method < 0 || method > 2) return ZK_E_UNKNOWN_COMPRESSION;
  uint8_t p[8] = {static_cast<uint8_t>(method)};
  return WriteFixedRecord(writer, 0x0B, p, sizeof p,
                          method == 0 ? ZK_E_RECORD_0B_NONE_WRITE : ZK_E_RECORD_0B_COMPRESSED_WRITE);
}

int WriteBandStart(JobStreamWriter* writer, int32_t line) {
  if (!IsValidWriter(writer)) return ZK_E_BAND_START_INVALID_WRITER;
  uint8_t p[8] = {};
  StoreBe16Signed(p, line);
  int result = WriteFixedRecord(writer, 0x56, p, sizeof p, ZK_E_BAND_START_WRITE);
  // Only this one code leaves the band uncounted; any other result, even another negative one,
  // still updates the line and count.
  if (result != ZK_E_BAND_START_WRITE) {
    writer->lastBandLine = line;
    ++writer->bandRecordCount;
  }
  return result;
}

int WriteRasterRecord(JobStreamWriter* writer, uint16_t code, int32_t leftBlank, int32_t rightBlank,
                      const uint8_t* data, size_t length) {
  if (!IsValidWriter(writer)) return ZK_E_RASTER_RECORD_INVALID_WRITER;
  uint8_t blanks[4];
  StoreBe16Signed(blanks, leftBlank);
  StoreBe16Signed(blanks + 2, rightBlank);
  // The two blanks and the line data form one record in two pieces, so the data need not be copied
  // behind the blanks.
  return WriteSplitRecord(writer, code, blanks, sizeof blanks, data, length, ZK_E_RASTER_RECORD_WRITE,
                          ZK_E_RASTER_RECORD_WRITE);
}

int WritePageEndRecord(JobStreamWriter* writer) {
  if (!IsValidWriter(writer)) return ZK_E_PAGE_END_INVALID_WRITER;
  uint8_t p[16] = {};
  // Holds 0 when no band start followed the page header, which resets the line.
  StoreBe16Signed(p + 2, writer->lastBandLine);
  return WriteFixedRecord(writer, 0x51, p, sizeof p, ZK_E_PAGE_END_WRITE);
}

int WriteThumbnailRecord(JobStreamWriter* writer, const std::vector<uint8_t>& png, size_t* recordSize) {
  if (!IsValidWriter(writer)) return ZK_E_THUMBNAIL_INVALID_WRITER;
  int result = WriteSplitRecord(writer, 0x65, nullptr, 0, png.data(), png.size(), ZK_E_THUMBNAIL_WRITE,
                                ZK_E_THUMBNAIL_WRITE);
  // Set even when the write failed, and without any padding.
  if (recordSize != nullptr) *recordSize = kRecordHeaderSize + png.size();
  return result;
}

int WriteFlushRequest(JobStreamWriter* writer) {
  if (!IsValidWriter(writer)) return ZK_E_GROUP_SUMMARY_WRITE;
  return writer->SendFlush() < 0 ? ZK_E_GROUP_SUMMARY_WRITE : 0;
}

int WriteGroupSummaries(JobStreamWriter* writer, const std::vector<const JobStreamWriter*>& groupWriters) {
  if (!IsValidWriter(writer)) return ZK_E_INK_RECORDS_INVALID_WRITER;
  uint8_t header[kRecordHeaderSize];
  // The length covers all summaries at 32 bytes each, so four groups announce 128.
  StoreRecordHeader(header, 0x54, static_cast<uint32_t>(32 * groupWriters.size()));
  if (writer->Send(header, sizeof header, 0) < 0) return ZK_E_INK_RECORDS_WRITE;
  writer->AccountDebugOnly({header, sizeof header});
  for (const JobStreamWriter* group : groupWriters) {
    if (!IsValidWriter(group)) return ZK_E_GROUP_SUMMARY_INVALID_WRITER;
    uint8_t s[32] = {};
    // Reads the group writers' live state, so their pages must be finished and no new page header
    // written, since that would reset these values. Bytes 20, 21 and 28 to 31 stay zero.
    for (size_t i = 0; i < 16; ++i) s[i] = group->lastPageHeader[i];
    StoreBe32(s + 16, group->sizeA);
    StoreBe16Signed(s + 22, group->lastBandLine);
    StoreBe32(s + 24, group->bandRecordCount);
    if (writer->Send(s, sizeof s, 1) < 0) return ZK_E_GROUP_SUMMARY_WRITE;
    writer->AccountDebugOnly({s, sizeof s});
  }
  return 0;
}

int WriteInkRecord(JobStreamWriter* writer, const uint8_t* payload, size_t length) {
  if (!IsValidWriter(writer)) return ZK_E_INK_RECORDS_INVALID_WRITER;
  uint8_t record[kRecordHeaderSize + 136];
  // The length must match exactly, because the record buffer and the announced length are both
  // fixed at 136.
  if (length != 136) return ZK_E_INK_RECORDS_WRITE;
  StoreRecordHeader(record, 0x53, 136);
  for (size_t i = 0; i < length; ++i) record[kRecordHeaderSize + i] = payload[i];
  if (writer->Send(record, sizeof record, 1) < 0) return ZK_E_INK_RECORDS_WRITE;
  writer->AccountDebugOnly({record, sizeof record});
  return 0;
}

int WriteJobEndEscape(JobStreamWriter* writer, int32_t t) {
  if (!IsValidWriter(writer)) return ZK_E_JOB_END_INVALID_WRITER;
  uint8_t bytes[16] = {0x1B, 0x7C, 0x31, 0x30, 0x24, 0x00, 0x00, 0x00};
  // The time is stored little-endian, unlike t below: 0x01020304 becomes 04 03 02 01, while a t of
  // 300 becomes 01 2C.
  StoreLe32(bytes + 8, writer->jobTime);
  StoreBe16Signed(bytes + 14, t);
  if (writer->Send(bytes, sizeof bytes, 1) < 0) return ZK_E_JOB_END_WRITE;
  writer->AccountDebugOnly({bytes, sizeof bytes});
  return 0;
}

}  // namespace imgproc
