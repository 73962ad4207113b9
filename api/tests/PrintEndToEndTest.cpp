// The main road end to end: a synthetic RGBA PNG printed with DuviduPrintFile on the real image
// processing to the simulated printer, walked record by record as the printer received it, read
// back by the print-file reader and kept as a hash; the same PNG through a spooler printer's
// socket port; saved jobs sent with DuviduPrintData and DuviduPrintData_AJD; and the printer's
// print counter as DuviduGetStatus reports it.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>

#include "../access/tests/PrintFileModel.h"
#include "DuviduApi.h"
#include "PrintPictureSupport.h"
#include "access/JobFrames.h"
#include "platform/PngReader.h"
#include "platform/TestAddresses.h"
#include "platform/TestConfigDirectory.h"
#include "printer_sim/PrinterSimulator.h"
#include "printer_sim/VokProState.h"

namespace {

namespace fs = std::filesystem;
using duviduapi_test::Bytes;
using duviduapi_test::Masked;
using duviduapi_test::U16;
using imgproc::test::StreamItem;

// The masked job's hash (64-bit FNV-1a). It changes only when the job stream changes on purpose:
// the image processing, its setting files, the option record's conversion or the picture below.
constexpr uint64_t kMainRoadJobHash = 0x0d0518be3e2954ebull;

// Each byte is XORed in before the multiplication; the other order would be FNV-1 and give other
// hashes. The product wraps modulo 2^64, which unsigned arithmetic guarantees, and empty input
// returns the starting value.
uint64_t Fnv1a(const Bytes& bytes) {
  uint64_t hash = 0xCBF29CE484222325ull;
  for (uint8_t b : bytes) hash = (hash ^ b) * 0x100000001B3ull;
  return hash;
}

// Polls every 10 ms for up to 6000 rounds, about a minute, since a job may show up in the
// simulator's snapshot only after the export has returned. The last check covers a change during
// the final sleep.
bool WaitUntil(const std::function<bool()>& condition) {
  for (int round = 0; round < 6000; ++round) {
    if (condition()) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return condition();
}

// Reads four bytes, highest first: 00 01 02 03 gives 0x00010203. The caller makes sure that at + 3
// is inside the vector. Widening before the shift keeps a first byte of 0x80 or more out of the
// sign bit of an int.
uint32_t Be32(const std::vector<uint8_t>& bytes, size_t at) {
  return uint32_t{bytes[at]} << 24 | uint32_t{bytes[at + 1]} << 16 | uint32_t{bytes[at + 2]} << 8 | bytes[at + 3];
}

// "Total Print" of the counter text DuviduGetStatus writes.
std::optional<uint32_t> TotalPrintOf(const std::string& counters) {
  // The key takes in the closing quote and the comma, so the number starts right behind it; stoul
  // then stops at the first character that is no digit. A missing key gives nullopt, but a key
  // without a number behind it makes stoul throw.
  const std::string key = "\"Total Print\",";
  const size_t at = counters.find(key);
  if (at == std::string::npos) return std::nullopt;
  return static_cast<uint32_t>(std::stoul(counters.substr(at + key.size())));
}

// Gives each test its own simulator on its own loopback address and a folder holding the PNG to
// print. The tests differ only in the road the job takes, so jobs from different roads can be
// compared.
class PrintEndToEnd : public ::testing::Test {
 protected:
  void SetUp() override {
    // The state is shaped before the start, so the first request already meets the printer the
    // tests expect.
    simulator_.Update(printer_sim::ShapeAsVokPro);
    std::string error;
    ASSERT_TRUE(simulator_.Start(error)) << error;
    // A disc of the test picture on a transparent background.
    const duviduapi_test::TestPicture picture = duviduapi_test::MakeTestPicture(300, 300);
    // The callback gives the alpha of each pixel: opaque at a distance below 120 from (150, 150).
    // At (150, 31) the square is 119 * 119 = 14161, under 14400, so it is opaque; at (150, 30) it
    // is exactly 14400, so it is transparent.
    ASSERT_TRUE(duviduapi_test::WriteRgbaPng(png_, picture, [](int32_t x, int32_t y) {
      const int32_t dx = x - 150;
      const int32_t dy = y - 150;
      return uint8_t{dx * dx + dy * dy < 120 * 120 ? uint8_t{255} : uint8_t{0}};
    }));
  }

  // The default record with a job name; the job goes to the printer unless `file` is given.
  PrintOption Option(const fs::path& file = {}) {
    // Without a file the name field is set to an empty text, and the printer name given to the
    // export decides where the job goes.
    PrintOption record = printoptions::DefaultPrintOption();
    duviduapi_test::SetText(record.szJobName, "Main road");
    duviduapi_test::SetText(record.szFileName, file.string());
    return record;
  }

  int32_t PrintPng(const std::u16string& printer, const fs::path& file = {}) {
    return DuviduPrintFile(printer.c_str(), Option(file), kPlacement, U16(png_.string()).c_str(), 0);
  }

  std::u16string AddressName() const { return U16(address_.ToText()); }

  // Reads the counter through the API rather than from the simulator's state, so the request, the
  // answer and the counter text are all exercised. Failures are recorded without stopping the
  // test, and a missing counter comes back as 0.
  uint32_t TotalPrint() {
    const fs::path counters = folder_.Path() / "counters.txt";
    EXPECT_EQ(DuviduGetStatus(AddressName().c_str(), nullptr, nullptr, U16(counters.string()).c_str()), 0);
    const Bytes text = duviduapi_test::ReadFile(counters);
    const std::optional<uint32_t> total = TotalPrintOf(std::string(text.begin(), text.end()));
    EXPECT_TRUE(total.has_value());
    return total.value_or(0);
  }

  static constexpr DuviduPlacement kPlacement{1200, 1500, 1799, 2099};

  duviduapi_test::AttachedApi attached_;
  duviduapi_test::TempDirectory folder_;
  // Members are initialised in the order they are declared: the PNG path needs folder_ and the
  // simulator needs address_, so those two must stay above their users.
  fs::path png_ = folder_.Path() / "disc.png";
  platform::Ipv4Address address_ = platform::UniqueLoopbackAddress();
  // Port 9100 must match the socket port written into printers.conf by the spooler test.
  printer_sim::PrinterSimulator simulator_{{.address = address_, .rawJobPort = 9100}};
};

// Checks the job's records in their order: start escape, header records up to 0x08, one graphics
// section (0x50, 0x0B, band and raster records, 0x51), the page table, the dot count, the
// thumbnail and the end escape with its closing length.
void WalkMainRoadJob(const Bytes& job) {
  const imgproc::test::WalkResult walk = imgproc::test::WalkJobStream(job);
  ASSERT_TRUE(walk.ok()) << walk.error;
  const std::vector<StreamItem> items = imgproc::test::WithoutCheckRecords(walk.items);
  size_t i = 0;
  // Hands out the next item that is not zero padding and moves on. Past the end it records a
  // failure and returns the last item again, so the reference stays valid; this needs at least one
  // item. The references kept below stay good because `items` is never changed.
  auto next = [&]() -> const StreamItem& {
    while (i < items.size() && items[i].kind == StreamItem::Kind::Zeros) ++i;
    EXPECT_LT(i, items.size());
    return items[std::min(i++, items.size() - 1)];
  };
  const StreamItem& start = next();
  ASSERT_EQ(start.kind, StreamItem::Kind::JobStart);
  EXPECT_EQ(start.bytes[13], 1) << "one plane group";
  EXPECT_EQ(start.bytes[14], 1) << "one colour group";

  uint16_t lastHeaderCode = 0;
  // Stops in front of 0x50 without taking it, so next() returns it. The loop keeps the code of the
  // last record passed, which shows that 0x08 closes the header; items that are no records do not
  // count.
  while (i < items.size() && !items[i].IsRecord(0x50)) {
    if (items[i].kind == StreamItem::Kind::Record) lastHeaderCode = items[i].code;
    ++i;
  }
  EXPECT_EQ(lastHeaderCode, 0x08);

  const StreamItem& graphics = next();
  ASSERT_TRUE(graphics.IsRecord(0x50));
  EXPECT_EQ(graphics.payload[0], 1) << "colour";
  EXPECT_NE(graphics.payload[1], 0) << "white";
  // Adds up the sizes from record 0x50 to record 0x51, both included. The page table must state
  // the same sum, so an item left out here would make the comparison fail.
  uint64_t pageBytes = graphics.size;
  const StreamItem& compress = next();
  EXPECT_TRUE(compress.IsRecord(0x0B));
  pageBytes += compress.size;
  int bands = 0;
  int rasters = 0;
  while (i < items.size() && !items[i].IsRecord(0x51)) {
    // Between 0x0B and 0x51 each record that is not 0x56 counts as a raster. Items of other kinds
    // add only their size to the page.
    if (items[i].IsRecord(0x56)) ++bands;
    else if (items[i].kind == StreamItem::Kind::Record) ++rasters;
    pageBytes += items[i].size;
    ++i;
  }
  EXPECT_GT(bands, 0);
  EXPECT_GT(rasters, 0);
  const StreamItem& graphicsEnd = next();
  ASSERT_TRUE(graphicsEnd.IsRecord(0x51));
  pageBytes += graphicsEnd.size;

  while (i < items.size() && !items[i].IsRecord(0x54)) ++i;
  const StreamItem& table = next();
  ASSERT_TRUE(table.IsRecord(0x54));
  // One entry takes 32 bytes, and its bytes 16 to 19 hold the page's length, highest byte first.
  ASSERT_EQ(table.payload.size(), 32u) << "one entry";
  EXPECT_EQ(Be32(table.payload, 16), pageBytes);

  const StreamItem& dots = next();
  ASSERT_TRUE(dots.IsRecord(0x53));
  EXPECT_TRUE(std::any_of(dots.payload.begin(), dots.payload.end(), [](uint8_t b) { return b != 0; }));

  const StreamItem& thumbnail = next();
  ASSERT_TRUE(thumbnail.IsRecord(0x65));
  const uint8_t signature[4] = {0x89, 'P', 'N', 'G'};
  // The picture need not start the payload, so its signature is searched for. Everything from
  // there to the payload's end goes to the PNG reader, which must be able to decode it.
  const auto png = std::search(thumbnail.payload.begin(), thumbnail.payload.end(), std::begin(signature),
                               std::end(signature));
  ASSERT_NE(png, thumbnail.payload.end());
  EXPECT_TRUE(platform::ReadPng({&*png, static_cast<size_t>(thumbnail.payload.end() - png)}).has_value());

  const StreamItem& end = next();
  ASSERT_EQ(end.kind, StreamItem::Kind::JobEnd);
  // The end escape holds a 16-bit length, highest byte first, in bytes 14 and 15: 0x01 and 0x20
  // would mean 288. It counts from the start of the page table record to the start of the end
  // escape, so table, dot count and thumbnail are in it but the graphics are not.
  EXPECT_EQ(end.offset - table.offset, (size_t{end.bytes[14]} << 8) | end.bytes[15]);
}

TEST_F(PrintEndToEnd, ThePngReachesThePrinterAsOneJobThatReadsBack) {
  // Taken before printing, as the counter is compared by its difference. Reading it is a request
  // to the printer too, so the final before + 1 also requires that status requests do not count as
  // prints.
  const uint32_t before = TotalPrint();
  ASSERT_EQ(PrintPng(AddressName()), 0);
  // The wait ends with the first job; the size check after it then makes sure there is exactly
  // one, so a job split in two would be noticed.
  ASSERT_TRUE(WaitUntil([&] { return !simulator_.Snapshot().printJobs.empty(); }));
  const auto state = simulator_.Snapshot();
  ASSERT_EQ(state.printJobs.size(), 1u);
  const Bytes& job = state.printJobs[0];
  WalkMainRoadJob(job);

  const duviduapi_test::ParsedJob parsed = duviduapi_test::ParseJob(job);
  EXPECT_GE(parsed.result, 0) << parsed.text;
  EXPECT_STREQ(parsed.reader->jobName, "Main road");
  // The platen name in the job must be the table's name at the default record's platen index,
  // which ties the option record to what the reader finds.
  EXPECT_STREQ(parsed.reader->platenName, printoptions::kPlatenTable[Option().byPlatenSize].name);

  // Only the masked job can be held against a constant, as it must come out the same on each run.
  // A mismatch prints the new hash in hexadecimal, the form the constant is written in.
  const uint64_t hash = Fnv1a(Masked(job));
  EXPECT_EQ(hash, kMainRoadJobHash) << std::hex << "0x" << hash;

  // The printer counted the job.
  EXPECT_EQ(TotalPrint(), before + 1);
}

TEST_F(PrintEndToEnd, ASpoolerPrinterOnTheSocketPortDeliversTheSameJob) {
  platform::TestConfigDirectory config;
  // The section name is the printer name passed to the export, and the port points at the
  // simulator's raw-job listener. The entry has to be written before the print looks the printer
  // up.
  config.WriteFile("printers.conf", "[Hall.invalid]\ndriver = Quorvel Vok pro\nport = socket://" + address_.ToText() +
                                        ":9100\n");
  ASSERT_EQ(PrintPng(u"Hall.invalid"), 0);
  ASSERT_TRUE(WaitUntil([&] { return !simulator_.Snapshot().rawJobs.empty(); }));
  const fs::path file = folder_.Path() / "main-road.prn";
  // With an empty printer name and a file name the same picture goes into a file. It must not
  // reach the simulator, so the snapshot taken afterwards still has to show a single raw job.
  ASSERT_EQ(PrintPng(u"", file), 0);
  const auto state = simulator_.Snapshot();
  ASSERT_EQ(state.rawJobs.size(), 1u);
  EXPECT_TRUE(state.printJobs.empty());
  EXPECT_TRUE(Masked(state.rawJobs[0]) == Masked(duviduapi_test::ReadFile(file)));
}

TEST_F(PrintEndToEnd, SavedJobsReachThePrinterWithPrintDataAndPrintDataAjd) {
  const fs::path file = folder_.Path() / "saved.prn";
  ASSERT_EQ(PrintPng(u"", file), 0);
  const Bytes saved = duviduapi_test::ReadFile(file);

  ASSERT_EQ(DuviduPrintData(AddressName().c_str(), U16(file.string()).c_str(), nullptr), 0);
  ASSERT_TRUE(WaitUntil([&] { return simulator_.Snapshot().printJobs.size() == 1; }));
  // Compared without masking: DuviduPrintData must send the saved bytes exactly as they are,
  // whereas DuviduPrintData_AJD below adds frames to them.
  EXPECT_TRUE(simulator_.Snapshot().printJobs[0] == saved);

  ASSERT_EQ(DuviduPrintData_AJD(AddressName().c_str(), U16(file.string()).c_str(), 1), 0);
  ASSERT_TRUE(WaitUntil([&] { return simulator_.Snapshot().printJobs.size() == 2; }));
  // Rebuilds the frames the export is expected to add, in the same order: file name, host
  // information, option. The 1 must equal the last argument of the call above, and the file name
  // must be the same text.
  printeraccess::FrameList frames;
  printeraccess::AppendFileNameFrame(frames, U16(file.string()));
  printeraccess::AppendHostInfoFrame(frames);
  printeraccess::AppendOptionFrame(frames, 1);
  // The model puts the frames into the saved job to give the expected bytes. Both sides then pass
  // through the same mask, since the host frame is built once by the export and once here.
  const Bytes expected = printeraccess_test::Model(saved, frames);
  const Bytes received = simulator_.Snapshot().printJobs[1];
  const Bytes a = printeraccess_test::MaskedHostMemory(received);
  const Bytes b = printeraccess_test::MaskedHostMemory(expected);
  const auto differ = std::mismatch(a.begin(), a.end(), b.begin(), b.end());
  EXPECT_TRUE(differ.first == a.end()) << "sizes " << a.size() << " " << b.size() << ", first difference at "
                                       << (differ.first - a.begin());
  // The frames follow record 0x22.
  const uint8_t nameRecord[4] = {'#', '#', 0, 0x22};
  const auto at = std::search(received.begin(), received.end(), std::begin(nameRecord), std::end(nameRecord));
  ASSERT_NE(at, received.end());
  // Finds the end of record 0x22: its 8-byte header plus the payload rounded up to a multiple of
  // 4. A payload of 5 gives (5 + 3) & ~3 = 8, so the frames start 16 bytes after the record. Only
  // the lowest length byte is read, which is enough for a payload under 256 bytes.
  const size_t behind = static_cast<size_t>(at - received.begin()) + 8 + ((at[7] + 3u) & ~3u);
  EXPECT_TRUE(std::equal(received.begin() + static_cast<ptrdiff_t>(behind),
                         received.begin() + static_cast<ptrdiff_t>(behind) + 4, frames.begin()));

  // A missing file: -1801, and nothing reaches the printer.
  EXPECT_EQ(DuviduPrintData(AddressName().c_str(), U16((folder_.Path() / "missing.prn").string()).c_str(), u"x"),
            -1801);
  EXPECT_EQ(DuviduPrintData_AJD(AddressName().c_str(), U16((folder_.Path() / "missing.prn").string()).c_str(), 1),
            -1801);
  EXPECT_EQ(simulator_.Snapshot().printJobs.size(), 2u);
}

}  // namespace
