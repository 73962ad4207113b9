/*
 * Assembles a job stream in memory by appending to one byte vector. Most methods fill a zeroed
 * payload at fixed offsets and hand it to Record, which adds the header and the padding; the start
 * and end escapes are written directly. Each method returns the builder, so calls chain in stream
 * order. That order is the caller's business: nothing here checks that a start comes first, that a
 * section is closed or that a raster's coding matches the last Compress.
 */
#include "PrintFileBuilder.h"

#include <zlib.h>

#include <stdexcept>

namespace printfile::test {
namespace {

// Overwrites two bytes in place, high byte first. The vector must already reach at + 1, as nothing
// here grows it; the same holds for Be32 and its four bytes.
void Be16(std::vector<uint8_t>& out, size_t at, uint16_t v) {
  out[at] = static_cast<uint8_t>(v >> 8);
  out[at + 1] = static_cast<uint8_t>(v);
}

void Be32(std::vector<uint8_t>& out, size_t at, uint32_t v) {
  for (int i = 0; i < 4; ++i) out[at + i] = static_cast<uint8_t>(v >> (24 - 8 * i));
}

// Puts the two margins, big-endian, in the four bytes before the line's data.
std::vector<uint8_t> RasterPayload(uint16_t left, uint16_t right, const std::vector<uint8_t>& data) {
  std::vector<uint8_t> payload(4);
  Be16(payload, 0, left);
  Be16(payload, 2, right);
  payload.insert(payload.end(), data.begin(), data.end());
  return payload;
}

}  // namespace

DriverSettings& DriverSettings::JobTime(uint32_t seconds) {
  // Low byte first, unlike most fields: 3600 (0x0E10) is stored as 10 0E 00 00.
  for (int i = 0; i < 4; ++i) bytes[2 + i] = static_cast<uint8_t>(seconds >> (8 * i));
  return *this;
}

DriverSettings& DriverSettings::Whiteness(uint16_t percent) {
  // High byte first, unlike the job time in the same record: 300 (0x012C) is stored as 01 2C.
  bytes[23] = static_cast<uint8_t>(percent >> 8);
  bytes[24] = static_cast<uint8_t>(percent);
  return *this;
}

std::vector<uint8_t> StartPayload(const StartCommand& start) {
  // Kind 10 is the short form of 11 bytes; kinds 11 and 12 carry 27.
  std::vector<uint8_t> payload(start.kind == 10 ? 11 : 27);
  // These fields all lie in the first 11 bytes, so they fit both forms. In the long form bytes
  // 11-26 stay 0.
  payload[0] = start.kind;
  payload[1] = start.byte1;
  payload[2] = start.modeByte;
  for (int i = 0; i < 4; ++i) payload[3 + i] = static_cast<uint8_t>(start.jobTime >> (8 * i));
  payload[7] = start.inkSet;
  payload[8] = start.pages;
  payload[9] = start.images;
  payload[10] = start.byte10;
  return payload;
}

std::vector<uint8_t> GraphicsStartPayload(const GraphicsStart& s) {
  // Byte 4 has no field and stays 0.
  std::vector<uint8_t> p(16);
  p[0] = s.color;
  p[1] = s.white;
  p[2] = s.density;
  p[3] = s.images;
  p[5] = s.direction;
  Be16(p, 6, s.xResolution);
  Be16(p, 8, s.yResolution);
  p[10] = s.multiPass;
  p[11] = s.byte11;
  p[12] = s.byte12;
  p[13] = s.depth;
  p[14] = s.flags;
  p[15] = s.byte15;
  return p;
}

std::vector<uint8_t> PlatenPayload(uint16_t width, uint16_t height, uint16_t valueA, uint16_t valueB) {
  std::vector<uint8_t> p(32);
  p[0] = 1;
  Be16(p, 2, width);
  Be16(p, 4, height);
  Be16(p, 6, valueA);
  Be16(p, 8, valueB);
  return p;
}

std::vector<uint8_t> PageTableEntry(const GraphicsStart& start, uint32_t pageBytes, uint16_t firstBand,
                                    uint32_t lfCount) {
  std::vector<uint8_t> entry = GraphicsStartPayload(start);
  // An entry is the 16-byte graphics start payload grown to 32 with zeros. The page's own values
  // go into the second half, where bytes 20-21 and 28-31 stay 0.
  entry.resize(32);
  Be32(entry, 16, pageBytes);
  Be16(entry, 22, firstBand);
  Be32(entry, 24, lfCount);
  return entry;
}

// Codes the line greedily from left to right, taking a run wherever two equal bytes meet and a
// literal otherwise. For example 5 5 5 7 8 becomes 254 5 (257 - 3) and then 1 7 8 (2 - 1, followed
// by the two bytes). An empty line gives empty output.
std::vector<uint8_t> EncodeRunLength(const std::vector<uint8_t>& line) {
  std::vector<uint8_t> out;
  size_t i = 0;
  while (i < line.size()) {
    size_t run = 1;
    while (i + run < line.size() && run < 129 && line[i + run] == line[i]) ++run;
    // A single byte must not be coded as a run: 257 - 1 = 256 would wrap to 0, which is the
    // control of a one-byte literal. The longest run, 129, gives 128, just above the largest
    // literal control, 127.
    if (run >= 2) {
      out.push_back(static_cast<uint8_t>(257 - run));
      out.push_back(line[i]);
      i += run;
      continue;
    }
    // The byte at i starts no run, so it belongs to the literal without a further test.
    size_t literal = 1;
    // The literal stops before a byte that equals its successor, leaving that pair to the next
    // run. 1 2 2 therefore becomes 0 1, then 255 2.
    while (i + literal < line.size() && literal < 128 &&
           !(i + literal + 1 < line.size() && line[i + literal] == line[i + literal + 1])) {
      ++literal;
    }
    out.push_back(static_cast<uint8_t>(literal - 1));
    out.insert(out.end(), line.begin() + static_cast<long>(i), line.begin() + static_cast<long>(i + literal));
    i += literal;
  }
  return out;
}

std::vector<uint8_t> EncodeZlib(const std::vector<uint8_t>& line) {
  // zlib needs room for the worst case up front. compress2 then replaces size with the length
  // actually written, and the vector is cut to that.
  uLongf size = compressBound(static_cast<uLong>(line.size()));
  std::vector<uint8_t> out(size);
  if (compress2(out.data(), &size, line.data(), static_cast<uLong>(line.size()), Z_DEFAULT_COMPRESSION) != Z_OK) {
    throw std::runtime_error("zlib compression failed");
  }
  out.resize(size);
  return out;
}

PrintFileBuilder& PrintFileBuilder::Zeros(size_t count) {
  bytes.insert(bytes.end(), count, 0);
  return *this;
}

PrintFileBuilder& PrintFileBuilder::Append(const std::vector<uint8_t>& raw) {
  bytes.insert(bytes.end(), raw.begin(), raw.end());
  return *this;
}

// Alignment is counted from the start of the whole stream, not of the record. Zeros(3) before a
// 32-byte start escape makes 35 bytes, so one NUL follows.
PrintFileBuilder& PrintFileBuilder::Pad() {
  while (bytes.size() % 4 != 0) bytes.push_back(0);
  return *this;
}

PrintFileBuilder& PrintFileBuilder::Start(const StartCommand& start) {
  Append({0x1B, '|', '1', '0', '@'});
  return Append(StartPayload(start)).Pad();
}

PrintFileBuilder& PrintFileBuilder::End(uint32_t jobTime, uint32_t closingLength) {
  Append({0x1B, '|', '1', '0', '$'});
  std::vector<uint8_t> payload(11);
  // The two values use opposite byte orders: the job time is little-endian in bytes 3-6, the
  // closing length big-endian in bytes 7-10.
  for (int i = 0; i < 4; ++i) payload[3 + i] = static_cast<uint8_t>(jobTime >> (8 * i));
  Be32(payload, 7, closingLength);
  return Append(payload).Pad();
}

// The length is written as stated and never compared with what follows, so a test can announce
// more bytes than it appends. No padding is added.
PrintFileBuilder& PrintFileBuilder::RecordHeader(uint16_t code, uint32_t length) {
  std::vector<uint8_t> head(8);
  head[0] = head[1] = '#';
  Be16(head, 2, code);
  Be32(head, 4, length);
  return Append(head);
}

PrintFileBuilder& PrintFileBuilder::Record(uint16_t code, const std::vector<uint8_t>& payload) {
  // The stated length leaves out the padding: a 3-byte payload states 3 but takes up 4 bytes when
  // the stream was aligned before it.
  RecordHeader(code, static_cast<uint32_t>(payload.size()));
  return Append(payload).Pad();
}

PrintFileBuilder& PrintFileBuilder::Platen(uint16_t width, uint16_t height) {
  return Record(kCodePlaten, PlatenPayload(width, height));
}

PrintFileBuilder& PrintFileBuilder::PrintCount(uint16_t count) {
  std::vector<uint8_t> p(8);
  Be16(p, 0, count);
  return Record(kCodePrintCount, p);
}

PrintFileBuilder& PrintFileBuilder::WithRoll(uint8_t roll, uint8_t byte1) {
  return Record(kCodeWithRoll, {roll, byte1, 0, 0, 0, 0, 0, 0});
}

PrintFileBuilder& PrintFileBuilder::FastMode(uint8_t mode) { return Record(kCodeFastMode, {mode, 0, 0, 0, 0, 0, 0, 0}); }

PrintFileBuilder& PrintFileBuilder::PlatenHeight(uint8_t code) {
  return Record(kCodePlatenHeight, {code, 0, 0, 0, 0, 0, 0, 0});
}

PrintFileBuilder& PrintFileBuilder::HeadMoveMode(uint8_t mode) {
  std::vector<uint8_t> p(8);
  p[0] = mode;
  return Record(kCodeHeadMoveMode, p);
}

PrintFileBuilder& PrintFileBuilder::Compress(uint8_t mode) {
  std::vector<uint8_t> p(8);
  p[0] = mode;
  return Record(kCodeCompress, p);
}

PrintFileBuilder& PrintFileBuilder::JobName(const std::string& name) {
  std::vector<uint8_t> p(name.begin(), name.end());
  // The closing NUL counts towards the record's length, so "ab" states 3. PlatenName writes its
  // text without one.
  p.push_back(0);
  return Record(kCodeJobName, p);
}

PrintFileBuilder& PrintFileBuilder::PlatenName(const std::string& name) {
  return Record(kCodePlatenName, std::vector<uint8_t>(name.begin(), name.end()));
}

PrintFileBuilder& PrintFileBuilder::DriverSettingsRecord(const DriverSettings& settings) {
  return Record(kCodeDriverSettings, std::vector<uint8_t>(settings.bytes.begin(), settings.bytes.end()));
}

PrintFileBuilder& PrintFileBuilder::DriverSettings2(uint8_t qualityMode, uint8_t cutSheetKind, uint8_t rollKind,
                                                    uint8_t printQuality, uint8_t whiteInkVersion) {
  // The other bytes of the 32 stay 0, so a test sees only the five settings it passes.
  std::vector<uint8_t> p(32);
  p[6] = qualityMode;
  p[14] = cutSheetKind;
  p[16] = rollKind;
  p[17] = printQuality;
  p[21] = whiteInkVersion;
  return Record(kCodeDriverSettings2, p);
}

PrintFileBuilder& PrintFileBuilder::GraphicsStartRecord(const GraphicsStart& start) {
  return Record(kCodeGraphicsStart, GraphicsStartPayload(start));
}

PrintFileBuilder& PrintFileBuilder::GraphicsEnd(uint16_t firstBand) {
  std::vector<uint8_t> p(16);
  // The band sits in bytes 2-3 here, but in bytes 0-1 of an Lf record.
  Be16(p, 2, firstBand);
  return Record(kCodeGraphicsEnd, p);
}

PrintFileBuilder& PrintFileBuilder::Lf(uint16_t band) {
  std::vector<uint8_t> p(8);
  Be16(p, 0, band);
  return Record(kCodeLf, p);
}

// Stores the data untouched, so a test can also pass coded bytes that are malformed on purpose.
// The raw, run-length and zlib variants all end here.
PrintFileBuilder& PrintFileBuilder::RasterData(uint16_t code, const std::vector<uint8_t>& data, uint16_t left,
                                               uint16_t right) {
  return Record(code, RasterPayload(left, right, data));
}

PrintFileBuilder& PrintFileBuilder::RasterRaw(uint16_t code, const std::vector<uint8_t>& line, uint16_t left,
                                              uint16_t right) {
  return RasterData(code, line, left, right);
}

// Only the line is coded; the margins stay plain in front of it. The caller must have written the
// Compress record that selects this coding.
PrintFileBuilder& PrintFileBuilder::RasterRunLength(uint16_t code, const std::vector<uint8_t>& line, uint16_t left,
                                                    uint16_t right) {
  return RasterData(code, EncodeRunLength(line), left, right);
}

PrintFileBuilder& PrintFileBuilder::RasterZlib(uint16_t code, const std::vector<uint8_t>& line, uint16_t left,
                                               uint16_t right) {
  return RasterData(code, EncodeZlib(line), left, right);
}

PrintFileBuilder& PrintFileBuilder::DotCount64(const std::vector<DotCountEntry>& entries) {
  std::vector<uint8_t> p(64);
  // Entries past the eighth are dropped, and unused slots stay 0.
  for (size_t i = 0; i < entries.size() && i < 8; ++i) {
    // The selector is little-endian but the count is big-endian. In the second slot, selector
    // 0x0102 is stored as 02 01 at bytes 8-9, and its count at bytes 12-15.
    p[i * 8] = static_cast<uint8_t>(entries[i].selector);
    p[i * 8 + 1] = static_cast<uint8_t>(entries[i].selector >> 8);
    Be32(p, i * 8 + 4, entries[i].count);
  }
  return Record(kCodeDotCount, p);
}

PrintFileBuilder& PrintFileBuilder::DotCount128(const std::vector<DotCountGroup>& groups) {
  std::vector<uint8_t> p(128);
  for (size_t i = 0; i < groups.size() && i < 8; ++i) {
    p[i * 16] = groups[i].ink;
    // The three counts start 4 bytes into the group, so the second group has its ink at byte 16
    // and its counts at 20, 24 and 28.
    for (int k = 0; k < 3; ++k) Be32(p, i * 16 + 4 + 4 * k, groups[i].counts[k]);
  }
  return Record(kCodeDotCount, p);
}

PrintFileBuilder& PrintFileBuilder::DotCount136(const std::vector<DotCountGroup>& groups, uint32_t whiteAmount,
                                                uint32_t colorAmount) {
  std::vector<uint8_t> p(136);
  for (size_t i = 0; i < groups.size() && i < 8; ++i) {
    p[i * 16] = groups[i].ink;
    for (int k = 0; k < 3; ++k) Be32(p, i * 16 + 4 + 4 * k, groups[i].counts[k]);
  }
  // The eight groups end at byte 128, and the two amounts fill the last 8 bytes.
  Be32(p, 128, whiteAmount);
  Be32(p, 132, colorAmount);
  return Record(kCodeDotCount, p);
}

namespace {

// Groups of an ink index and three counts, 16 bytes each, from byte 0 of a payload.
std::vector<uint8_t> GroupPayload(const std::vector<DotCountGroup>& groups, size_t length, size_t maxGroups) {
  std::vector<uint8_t> p(length);
  for (size_t i = 0; i < groups.size() && i < maxGroups; ++i) {
    p[i * 16] = groups[i].ink;
    for (int k = 0; k < 3; ++k) Be32(p, i * 16 + 4 + 4 * k, groups[i].counts[k]);
  }
  return p;
}

}  // namespace

PrintFileBuilder& PrintFileBuilder::ExtraDotCount(const std::vector<DotCountGroup>& groups, uint32_t firstTotal,
                                                  uint32_t secondTotal) {
  // Two groups take 32 of the 40 bytes, which leaves 32-39 for the two totals.
  std::vector<uint8_t> p = GroupPayload(groups, 40, 2);
  Be32(p, 32, firstTotal);
  Be32(p, 36, secondTotal);
  return Record(kCodeExtraDotCount, p);
}

PrintFileBuilder& PrintFileBuilder::Ink15DotCount(const std::vector<DotCountGroup>& groups, uint32_t total) {
  // Four groups take 64 of the 68 bytes, which leaves 64-67 for the single total.
  std::vector<uint8_t> p = GroupPayload(groups, 68, 4);
  Be32(p, 64, total);
  return Record(kCodeInk15DotCount, p);
}

PrintFileBuilder& PrintFileBuilder::PageTable(const std::vector<std::vector<uint8_t>>& entries) {
  std::vector<uint8_t> p;
  // Entries are joined with nothing between them and no size check. Two from PageTableEntry give a
  // 64-byte payload, and an empty list gives a record of length 0.
  for (const auto& entry : entries) p.insert(p.end(), entry.begin(), entry.end());
  return Record(kCodePageTable, p);
}

}  // namespace printfile::test
