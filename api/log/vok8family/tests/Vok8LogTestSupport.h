// Builder logs of the Vok8 family for the tests: a fully filled job in each record form, and
// reading builder bytes in memory.
#pragma once

#include <gtest/gtest.h>
#include <stdio.h>

#include <vector>

#include "LogTestSupport.h"
#include "vok8log/Vok8LogFile.h"

namespace vok8log_test {

using duviduapi_test::Payload;
using duviduapi_test::PrinterLogBuilder;
namespace codes = duviduapi_test::vok8codes;

constexpr uint32_t kIdA = 0x01020304;
constexpr uint32_t kIdB = 0x0A0B0C0D;

inline Payload Ids(uint32_t a = kIdA, uint32_t b = kIdB) { return Payload(8).BE32(0, a).BE32(4, b); }

// The first settings form with every field set; the second form has the fields from the creation
// time on 24 bytes further on.
inline Payload Settings(bool secondForm = false, uint32_t a = kIdA, uint32_t b = kIdB) {
  const size_t s = secondForm ? 0x18 : 0;
  Payload p(0xc4 + s);
  p.BE32(0, a).BE32(4, b).Byte(0x0a, 1).Byte(0x0b, 1).Text(0x34, "PLT16x20");
  p.LE32(0x9e + s, 1700000000);  // 14/11/2023 22:13:20 UTC
  p.Byte(0xa2 + s, 8).Byte(0xa3 + s, 10).Byte(0xa4 + s, 11).Byte(0xa6 + s, 1).Byte(0xa7 + s, 0);
  p.Byte(0xa9 + s, 2).Byte(0xab + s, 3).Byte(0xac + s, 1).Byte(0xad + s, 0x12).Byte(0xae + s, 0x34);
  p.Byte(0xaf + s, 0x56).Byte(0xb1 + s, 7).Byte(0xb2 + s, 2).Byte(0xb8 + s, 9).Byte(0xb9 + s, 5);
  p.Byte(0xba + s, 0x06);                           // eco mode and non-bleed
  p.BE32(0xbc + s, 250).BE32(0xc0 + s, 125);        // white 2.50, colour 1.25
  return p;
}

struct Vok8Job {
  Payload settings = Settings();
  uint32_t settingsCode = codes::kSettings;
  Payload name = Payload(0x24).Text(4, "Shirt A");
  // Entry 1: 1200 dpi, multipass, pause, double level 2.
  Payload pass = Payload(0x20).BE32(4, 1).BE16(0x10, 1200).Byte(0x14, 1).Byte(0x15, 1).Byte(0x16, 30);
  // Cut sheet, colour mode 1, finishing 3, non-bleed 4, enhance 5, white-ink version 254.
  Payload method = Payload(0x1c).Byte(0x12, 2).Byte(0x13, 1).Byte(0x16, 3).Byte(0x17, 4).Byte(0x18, 5).Byte(0x19, 254);
  bool ffUsage = true;
  Payload ff = Payload(0x24).BE32(0x08, 1000000).BE32(0x20, 50);  // FF 0.50
  Payload start = Ids();
  uint32_t endCode = codes::kJobEndSecondForm;
  // Temperature 25, humidity 40, extra-ink kind 2.
  Payload end = Payload(0xac).BE32(0x08, 25).BE32(0x0c, 40).BE32(0xa8, 2);
};

// Settings, name, pass table, method, FF usage, start, a purge of all heads and one of the third
// heads, end.
inline void AddJob(PrinterLogBuilder& log, const Vok8Job& job, uint32_t start, uint32_t end) {
  log.Record(start - 1, job.settingsCode, job.settings)
      .Record(start - 1, codes::kJobName, job.name)
      .Record(start - 1, codes::kPassTable, job.pass)
      .Record(start - 1, codes::kPrintMethod, job.method);
  if (job.ffUsage) log.Record(start - 1, codes::kFfUsage, job.ff);
  log.Record(start, codes::kJobStart, job.start)
      .Record(start + 1, codes::kPurge, Payload(8).BE32(0, 4).BE32(4, 1))
      .Record(start + 2, codes::kPurge, Payload(8).BE32(0, 4).BE32(4, 20))
      .Record(end, job.endCode, job.end);
}

inline void Read(vok8log::Vok8LogFile& log, const std::vector<uint8_t>& bytes, bool expectRecords = true) {
  std::vector<uint8_t> copy = bytes;
  copy.push_back(0);
  FILE* stream = fmemopen(copy.data(), bytes.size(), "rb");
  ASSERT_NE(stream, nullptr);
  EXPECT_EQ(log.ReadRecords(stream), expectRecords);
  fclose(stream);
}

}  // namespace vok8log_test
