// Shared pieces of the saved-log tests: a fixed time zone, parsing builder bytes in memory, and a
// fully filled job.
#pragma once

#include <gtest/gtest.h>
#include <stdio.h>
#include <stdlib.h>
#include <time.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "PrinterLogBuilder.h"
#include "printerlog/LogFile.h"

namespace printerlog_test {

using duviduapi_test::Payload;
using duviduapi_test::PrinterLogBuilder;

// Every clock in these tests is shown in UTC.
inline void UseUtc() {
  setenv("TZ", "UTC0", 1);
  tzset();
}

inline void ParseBytes(printerlog::LogFile& log, const std::vector<uint8_t>& bytes, bool expectRecords = true) {
  std::vector<uint8_t> copy = bytes;
  copy.push_back(0);  // fmemopen wants a buffer even for an empty log
  FILE* stream = fmemopen(copy.data(), bytes.size(), "rb");
  ASSERT_NE(stream, nullptr);
  EXPECT_EQ(log.Parse(stream), expectRecords);
  fclose(stream);
}

// The lines of a CSV text without their CR LF; a line without CR LF fails the test.
inline std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  size_t start = 0;
  while (start < text.size()) {
    const size_t end = text.find("\r\n", start);
    EXPECT_NE(end, std::string::npos) << "line without CR LF: " << text.substr(start);
    if (end == std::string::npos) break;
    const std::string line = text.substr(start, end - start);
    EXPECT_EQ(line.find('\n'), std::string::npos) << line;
    lines.push_back(line);
    start = end + 2;
  }
  return lines;
}

inline std::vector<std::string> Columns(const std::string& line) {
  std::vector<std::string> columns;
  std::stringstream in(line);
  std::string column;
  while (std::getline(in, column, ',')) columns.push_back(column);
  return columns;
}

constexpr uint32_t kJobIdA = 0x01020304;
constexpr uint32_t kJobIdB = 0x0A0B0C0D;

// The 0x1190 payload of a fully filled job (196 bytes, ink amounts given).
inline Payload FullJobSettings() {
  Payload p(196);
  p.BE32(0, kJobIdA).BE32(4, kJobIdB);
  p.Byte(10, 1).Byte(11, 1);  // colour and white
  p.Text(52, "PLT16x20");
  p.LE32(158, 1700000000);  // 14/11/2023 22:13:20 UTC
  p.Byte(162, 8).Byte(163, 10).Byte(164, 11).Byte(166, 1).Byte(167, 0).Byte(169, 2).Byte(171, 3);
  p.Byte(172, 1).Byte(173, 0x12).Byte(174, 0x34).Byte(175, 0x56).Byte(177, 7).Byte(178, 2);
  p.Byte(184, 9).Byte(185, 5);
  p.BE32(188, 250).BE32(192, 125);  // white 2.50, colour 1.25
  return p;
}

inline Payload JobIdsPayload(uint32_t a = kJobIdA, uint32_t b = kJobIdB, size_t size = 8) {
  return Payload(size).BE32(0, a).BE32(4, b);
}

// A whole printed job: settings, name, page settings, machine settings, start, two purges, end.
// `edit` changes the settings payloads before they are written.
struct JobPayloads {
  Payload settings = FullJobSettings();
  Payload name = Payload(36).Text(4, "Shirt A");
  Payload page = Payload(24).BE32(4, 1).BE16(16, 1200).Byte(20, 1).Byte(21, 1).Byte(22, 30);
  Payload machine = Payload(28).Byte(18, 0).Byte(20, 2).Byte(21, 2).Byte(25, 3);
  int settingsLength = -1;
};

// The job's print start carries `ids` (the settings payload's own by default).
inline void AddJob(PrinterLogBuilder& log, const JobPayloads& job, uint32_t start, uint32_t end,
                   const Payload& ids = JobIdsPayload()) {
  log.Record(start - 1, 0x1190, job.settings, duviduapi_test::kKindNotLogged, job.settingsLength)
      .Record(start - 1, 0x0890, job.name)
      .Record(start - 1, 0x1290, job.page)
      .Record(start - 1, 0x1490, job.machine)
      .Record(start, 0x0091, ids)
      .Record(start + 1, 0x0092, Payload(8).BE32(0, 4).BE32(4, 1))
      .Record(start + 2, 0x0092, Payload(8).BE32(0, 4).BE32(4, 4))
      .Record(end, 0x0191, Payload(16).BE32(8, 25).BE32(12, 40));
}

// A private folder for logs and CSV files, shown in UTC, removed at the end.
class LogFolderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    UseUtc();
    char pattern[] = "/tmp/picklog-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    folder_ = pattern;
  }
  void TearDown() override { std::filesystem::remove_all(folder_); }

  std::u16string Path(const std::string& name) const {
    const std::string path = (folder_ / name).string();
    return std::u16string(path.begin(), path.end());
  }
  std::string Read(const std::string& name) const {
    std::ifstream in(folder_ / name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  std::u16string Save(const PrinterLogBuilder& builder, const std::string& name = "printer.log") const {
    builder.Save((folder_ / name).string());
    return Path(name);
  }

  std::filesystem::path folder_;
};

}  // namespace printerlog_test
