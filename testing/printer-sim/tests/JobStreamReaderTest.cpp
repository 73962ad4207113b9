// The printer's reader of print jobs: what it counts in a well-formed job and where it stops in a
// malformed one.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "printer_sim/JobStreamReader.h"

namespace {

using Bytes = std::vector<uint8_t>;

// A start escape takes 32 bytes and an end escape 16; they share the first four marker bytes and
// differ in the fifth, 0x40 or 0x24.
Bytes Escape(bool start) {
  Bytes b(start ? 32 : 16, 0);
  const uint8_t marker[] = {0x1B, 0x7C, 0x31, 0x30, static_cast<uint8_t>(start ? 0x40 : 0x24)};
  std::copy(std::begin(marker), std::end(marker), b.begin());
  if (start) {
    b[8] = 0x78;  // job time 0x12345678, little-endian
    b[9] = 0x56;
    b[10] = 0x34;
    b[11] = 0x12;
    b[13] = 2;  // plane groups
  } else {
    b[15] = 216;
  }
  return b;
}

// A record with its payload, padded with zeros to four bytes.
Bytes Record(uint16_t code, Bytes payload) {
  // The header is eight bytes: two '#', the code and the payload length, both big-endian. The
  // length leaves out the padding, so a reader has to work that out itself.
  Bytes b{'#', '#', static_cast<uint8_t>(code >> 8), static_cast<uint8_t>(code)};
  const auto n = static_cast<uint32_t>(payload.size());
  for (int shift = 24; shift >= 0; shift -= 8) b.push_back(static_cast<uint8_t>(n >> shift));
  b.insert(b.end(), payload.begin(), payload.end());
  // Rounds the whole record up to a multiple of four. As the header is eight bytes, this pads the
  // payload alike: five payload bytes make 13, which grow to 16 with three zeros.
  b.resize((b.size() + 3) & ~size_t{3}, 0);
  return b;
}

Bytes Join(std::initializer_list<Bytes> parts) {
  Bytes out;
  for (const Bytes& part : parts) out.insert(out.end(), part.begin(), part.end());
  return out;
}

// One page printed in two plane groups: two page headers, one ink estimate.
Bytes TwoGroupPage() {
  // Seven records. Code 0x50 opens each plane group, while the one 0x53 at the end is what makes
  // this a single page.
  return Join({Record(0x50, Bytes(16, 1)), Record(0x57, {0, 0, 0, 0, 0xFF}), Record(0x51, Bytes(16)),
               Record(0x50, Bytes(16, 2)), Record(0x63, {0, 0, 0, 0, 0xF0, 0x0F}), Record(0x51, Bytes(16)),
               Record(0x53, Bytes(136))});
}

TEST(JobStreamReader, CountsPagesRecordsAndBytesOfAWellFormedJob) {
  // One 0x22 record and two pages of seven give the 15 records expected below. The zeros on both
  // sides are counted apart from the records but belong to the job's total bytes.
  const Bytes job = Join({Bytes(8), Escape(true), Record(0x22, {'j', 'o', 'b', 0}), TwoGroupPage(), TwoGroupPage(),
                          Escape(false), Bytes(12)});
  std::vector<uint16_t> visited;
  const auto reading = printer_sim::ReadJobStream(job, [&](uint16_t code, std::span<const uint8_t> payload) {
    visited.push_back(code);
    if (code == 0x63) {
      // The visitor gets the six payload bytes without the two zeros that pad this record.
      EXPECT_EQ(Bytes(payload.begin(), payload.end()), (Bytes{0, 0, 0, 0, 0xF0, 0x0F}));
    }
  });
  EXPECT_TRUE(reading.WellFormed()) << reading.error;
  EXPECT_EQ(reading.bytes, job.size());
  EXPECT_EQ(reading.records, 15u);
  EXPECT_EQ(reading.pages, 2u);
  EXPECT_EQ(reading.pageHeaders, 4u);
  EXPECT_EQ(visited.size(), 15u);
  EXPECT_EQ(reading.leadingZeros, 8u);
  EXPECT_EQ(reading.trailingZeros, 12u);
  EXPECT_EQ(reading.jobTime, 0x12345678u);
  EXPECT_EQ(reading.planeGroups, 2);
  EXPECT_EQ(reading.jobEndT, 216);
  const auto& raster = reading.recordsByCode.at(0x57);
  EXPECT_EQ(raster.count, 2u);
  // Bytes count header and payload, 8 + 5 = 13 per record, and the three padding bytes are kept in
  // a separate sum.
  EXPECT_EQ(raster.bytes, 2u * 13);
  EXPECT_EQ(raster.padding, 2u * 3);
}

TEST(JobStreamReader, StopsAtTheFirstFaultOfAMalformedJob) {
  const Bytes start = Escape(true), end = Escape(false);
  const Bytes page = Record(0x50, Bytes(16));
  Bytes overlong = Record(0x22, {'a', 'b', 'c', 'd'});
  // Byte 7 is the lowest byte of the length. Only 20 bytes follow the header in the job below:
  // four of payload and the 16 of the end escape.
  overlong[7] = 200;  // claims 200 payload bytes
  Bytes dirtyPadding = Record(0x22, {'a'});
  dirtyPadding.back() = 7;
  Bytes cutPadding = Record(0x22, {'a'});
  cutPadding.resize(cutPadding.size() - 1);
  struct Case {
    const char* name;
    Bytes job;
    const char* error;
    uint64_t offset;
  };
  // Offsets follow from the sizes: the start escape ends at 32, and a page record of 8 + 16 bytes
  // after it ends at 56. Padding faults are reported where the padding begins, 32 + 8 + 1 = 41,
  // even though the nonzero byte itself sits at 43.
  const std::vector<Case> cases = {
      {"empty", {}, "no job-start escape", 0},
      {"no end", Join({start, page}), "no job-end escape", 56},
      {"stray byte", Join({start, Bytes{0x42}, end}), "neither a record nor an escape", 32},
      {"record first", Join({page, start, end}), "record before the job-start escape", 0},
      {"record after end", Join({start, end, page}), "record after the job-end escape", 48},
      {"two starts", Join({start, start, end}), "a second job-start escape", 32},
      {"end first", Join({end, start}), "job-end escape before the job-start escape", 0},
      {"short start", Bytes(start.begin(), start.begin() + 20), "job-start escape cut short", 0},
      {"short end", Join({start, Bytes(end.begin(), end.begin() + 10)}), "job-end escape cut short", 32},
      {"short header", Join({start, Bytes{'#', '#', 0, 0x50}}), "record header cut short", 32},
      {"overlong", Join({start, overlong, end}), "record longer than the bytes that follow", 32},
      {"dirty padding", Join({start, dirtyPadding, end}), "record padding is not zero", 41},
      {"cut padding", Join({start, cutPadding}), "record padding cut short", 41},
  };
  for (const Case& c : cases) {
    const auto reading = printer_sim::ReadJobStream(c.job);
    EXPECT_FALSE(reading.WellFormed()) << c.name;
    EXPECT_EQ(reading.error, std::string(c.error) + " at offset " + std::to_string(c.offset)) << c.name;
    EXPECT_EQ(reading.errorOffset, c.offset) << c.name;
    // The byte count is that of the whole job even when reading stopped early.
    EXPECT_EQ(reading.bytes, c.job.size()) << c.name;
  }
}

}  // namespace
