// The device-mode operation: size, defaults with the port check, convert and merge of records
// from elsewhere, and the refusals. The printers live in a local spooler of the test's own.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "driver/DevModeOperation.h"
#include "platform/LocalSpooler.h"
#include "platform/TestConfigDirectory.h"

namespace {

using Bytes = std::vector<uint8_t>;
using driver::OemPrivateDevmode;

// Byte offset of the 32-bit file-port flag in the record, bytes 744 to 747. The expected records
// are patched here as raw bytes, so a shift in the record's layout shows up as a mismatch.
constexpr size_t kPortFlag = 744;

Bytes DefaultBytes(bool fileOutput = false) {
  OemPrivateDevmode dm = driver::DefaultOemDevmode();
  dm.bFileOutputPort = fileOutput ? 1 : 0;
  Bytes bytes(sizeof dm);
  std::memcpy(bytes.data(), &dm, sizeof dm);
  return bytes;
}

// Writes the low byte first: 2512, which is 0x9D0, becomes D0 09 00 00. There is no bounds check,
// so offset + 3 must lie inside `bytes`.
void PutU32(Bytes& bytes, size_t offset, uint32_t value) {
  for (int i = 0; i < 4; ++i) bytes[offset + i] = static_cast<uint8_t>(value >> (8 * i));
}

// A record of `size` bytes whose header claims `claimed` bytes, the rest a counting pattern.
Bytes Record(size_t size, uint32_t claimed, uint32_t signature = driver::kOemDevmodeSignature) {
  Bytes bytes(size);
  // The pattern makes copied bytes recognisable by position: byte 12 is 12 * 7 + 3 = 87. It
  // repeats after 256 bytes.
  for (size_t i = 0; i < size; ++i) bytes[i] = static_cast<uint8_t>(i * 7 + 3);
  const uint32_t header[] = {claimed, signature, 9};
  // Only header words that fit whole are written. With a size of 8 the third word would need 12
  // bytes and is left out, which gives the record with a cut header.
  for (size_t i = 0; i < 3 && 4 * i + 4 <= size; ++i) PutU32(bytes, 4 * i, header[i]);
  return bytes;
}

// What the output held before the operation: a pattern no operation writes.
Bytes Untouched() { return Bytes(driver::kOemDevmodeSize, 0xAB); }

// The header becomes size 2512, the signature and 1; the 9 that Record puts in the third word must
// therefore disappear. `rewriteHeader` is false for a convert without input, which touches the
// flag alone, whereas a merge without input also rewrites the header.
Bytes WithHeaderAndFlag(Bytes bytes, bool rewriteHeader, uint32_t flag) {
  if (rewriteHeader) {
    PutU32(bytes, 0, 2512);
    PutU32(bytes, 4, driver::kOemDevmodeSignature);
    PutU32(bytes, 8, 1);
  }
  PutU32(bytes, kPortFlag, flag);
  return bytes;
}

// The defaults overlaid with the first `count` bytes of `input`, header fixed, flag 0.
Bytes Overlaid(const Bytes& input, size_t count) {
  // The order matters: the copied input brings its own header and, with a count above 744, pattern
  // bytes over the flag, so both are set last. `count` may exceed neither the input nor the 2512
  // bytes of the defaults.
  Bytes bytes = DefaultBytes();
  std::memcpy(bytes.data(), input.data(), count);
  return WithHeaderAndFlag(bytes, true, 0);
}

// The rows name their members with designated initializers, which C++ requires in declaration
// order, so moving a member here can stop the table from compiling. A row states only what differs
// from a successful call on the "Socket" printer with a full-size output.
struct OperationCase {
  const char* name = "";
  uint32_t function = 0;
  std::optional<Bytes> input = std::nullopt;
  bool output = true;
  const char* printer = "Socket";
  bool nullRecord = false;
  size_t outputSize = driver::kOemDevmodeSize;
  driver::HRESULT result = driver::S_OK;
  uint32_t lastError = 0;  // checked when the result is E_FAIL
  Bytes expected = {};     // the output afterwards; empty: not compared
};

std::vector<OperationCase> Cases() {
  // The bytes taken over are the smallest of the claimed size, the size handed in and 2512: 1000
  // for `older`, 64 for `huge` despite its claim, and 2512 for `longer`.
  const Bytes older = Record(1000, 1000);
  const Bytes huge = Record(64, 0xFFFFFFFF);
  const Bytes longer = Record(3000, 3000);
  using driver::E_FAIL;
  using driver::OEMDM_CONVERT;
  using driver::OEMDM_DEFAULT;
  using driver::OEMDM_MERGE;
  // Of the ports, "DuviduFPort" and "duvidufport:/" set the flag, while the same name with a bare
  // colon or in lower case without one does not; an unknown printer gives 0 and no error. A
  // foreign signature or a cut header yields plain defaults. A missing output still succeeds, but
  // one of 2511 bytes is refused.
  return {
      {.name = "Size", .function = driver::OEMDM_SIZE, .output = false},
      {.name = "DefaultFilePort", .function = OEMDM_DEFAULT, .printer = "File", .expected = DefaultBytes(true)},
      {.name = "DefaultCupsUri", .function = OEMDM_DEFAULT, .printer = "Cups file", .expected = DefaultBytes(true)},
      {.name = "DefaultColonPort", .function = OEMDM_DEFAULT, .printer = "Colon", .expected = DefaultBytes()},
      {.name = "DefaultLowerPort", .function = OEMDM_DEFAULT, .printer = "Lower", .expected = DefaultBytes()},
      {.name = "DefaultSocket", .function = OEMDM_DEFAULT, .printer = "Socket", .expected = DefaultBytes()},
      {.name = "DefaultUnknown", .function = OEMDM_DEFAULT, .printer = "No such printer", .expected = DefaultBytes()},
      {.name = "ConvertOlder", .function = OEMDM_CONVERT, .input = older, .expected = Overlaid(older, 1000)},
      {.name = "ConvertLonger", .function = OEMDM_CONVERT, .input = longer, .expected = Overlaid(longer, 2512)},
      {.name = "ConvertForeign", .function = OEMDM_CONVERT, .input = Record(2512, 2512, 0x12345678),
       .expected = DefaultBytes()},
      {.name = "ConvertCutHeader", .function = OEMDM_CONVERT, .input = Record(8, 8), .expected = DefaultBytes()},
      {.name = "ConvertNoInput", .function = OEMDM_CONVERT, .printer = "File",
       .expected = WithHeaderAndFlag(Untouched(), false, 1)},
      {.name = "MergeOlder", .function = OEMDM_MERGE, .input = older, .expected = Overlaid(older, 1000)},
      {.name = "MergeClaimsHuge", .function = OEMDM_MERGE, .input = huge, .expected = Overlaid(huge, 64)},
      {.name = "MergeForeign", .function = OEMDM_MERGE, .input = Record(2512, 2512, 0x12345678), .printer = "File",
       .expected = DefaultBytes(true)},
      {.name = "MergeNoInput", .function = OEMDM_MERGE, .expected = WithHeaderAndFlag(Untouched(), true, 0)},
      {.name = "MergeNoOutput", .function = OEMDM_MERGE, .input = older, .output = false},
      {.name = "ConvertNoOutput", .function = OEMDM_CONVERT, .input = older, .output = false},
      {.name = "DefaultNoOutput", .function = OEMDM_DEFAULT, .output = false},
      {.name = "UnknownCode", .function = 7, .result = E_FAIL, .lastError = 87, .expected = Untouched()},
      {.name = "CodeZero", .function = 0, .result = E_FAIL, .lastError = 87, .expected = Untouched()},
      {.name = "NullRecord", .function = driver::OEMDM_SIZE, .output = false, .nullRecord = true, .result = E_FAIL,
       .lastError = 87},
      {.name = "ShortOutput", .function = OEMDM_DEFAULT, .outputSize = 2511, .result = E_FAIL, .lastError = 87},
  };
}

class DevModeOperationTest : public ::testing::TestWithParam<OperationCase> {
 protected:
  void SetUp() override {
    config_.WriteFile("printers.conf",
                      "[File]\nport = DuviduFPort\n"
                      "[Cups file]\nport = duvidufport:/\n"
                      "[Colon]\nport = DuviduFPort:\n"
                      "[Lower]\nport = duvidufport\n"
                      "[Socket]\nport = socket://127.0.0.1:9100\n");
  }
  platform::TestConfigDirectory config_;
};

TEST_P(DevModeOperationTest, Runs) {
  const OperationCase& c = GetParam();
  platform::LocalSpooler spooler(config_.Path() / "printers.conf");
  // The whole buffer starts as 0xAB, so any byte the operation writes can be told from one it left
  // alone. The resize shortens it for the row with 2511 bytes.
  Bytes output = Untouched();
  output.resize(c.outputSize, 0xAB);
  driver::OemDevModeParam param;
  // Without an input or output in the row, the pointer and its size keep the defaults of the
  // parameter record.
  if (c.input) {
    param.pOEMDMIn = c.input->data();
    param.cbOEMDMIn = c.input->size();
  }
  if (c.output) {
    param.pOEMDMOut = output.data();
    param.cbOEMDMOut = output.size();
  }
  param.printerName = c.printer;
  param.spooler = &spooler;
  // Cleared first, so an 87 left by an earlier row cannot pass for the error of this one.
  driver::SetPluginLastError(0);

  const driver::HRESULT result = driver::DevModeOperation(c.function, c.nullRecord ? nullptr : &param);

  EXPECT_EQ(result, c.result);
  if (c.result != driver::S_OK) {
    EXPECT_EQ(driver::PluginLastError(), c.lastError);
  }
  if (c.function == driver::OEMDM_SIZE && !c.nullRecord) {
    EXPECT_EQ(param.cbBufSize, 2512u);
  }
  // The loop stops at the first differing byte and names it. Rows without an expected record fall
  // to the second branch when they had no output or failed, and there the buffer must still be all
  // 0xAB.
  if (!c.expected.empty()) {
    ASSERT_EQ(output.size(), c.expected.size());
    for (size_t i = 0; i < output.size(); ++i) ASSERT_EQ(output[i], c.expected[i]) << "byte " << i;
  } else if (!c.output || c.result != driver::S_OK) {
    EXPECT_EQ(output, Bytes(c.outputSize, 0xAB));  // nothing written
  }
}

// The row's name becomes part of the test's name, so it must be unique and made of letters and
// digits.
INSTANTIATE_TEST_SUITE_P(Codes, DevModeOperationTest, ::testing::ValuesIn(Cases()),
                         [](const auto& info) { return std::string(info.param.name); });

// Convert in place: the input is the output itself, as a caller may hand it.
TEST(DevModeOperation, ConvertsInPlace) {
  Bytes record = Record(2512, 1200);
  // Computed before the call, because the conversion overwrites its own input. The first 1200
  // bytes must survive and the remaining 1312 become defaults, though the buffer holds a full
  // 2512.
  const Bytes expected = Overlaid(record, 1200);
  driver::OemDevModeParam param;
  param.pOEMDMIn = record.data();
  param.cbOEMDMIn = record.size();
  param.pOEMDMOut = record.data();
  param.cbOEMDMOut = record.size();
  platform::TestConfigDirectory config;
  platform::LocalSpooler spooler(config.Path() / "printers.conf");
  param.spooler = &spooler;
  // This test configures no printers, so the name is unknown and the flag is expected to be 0.
  param.printerName = "Nobody";
  ASSERT_EQ(driver::DevModeOperation(driver::OEMDM_CONVERT, &param), driver::S_OK);
  EXPECT_EQ(record, expected);
}

// The last error belongs to the thread that failed.
TEST(DevModeOperation, LastErrorIsPerThread) {
  // The 5 marks this thread. The new thread must start from 0, fail with 87 and leave the 5 as it
  // was; the join makes sure that it has finished before the last check.
  driver::SetPluginLastError(5);
  std::thread([] {
    EXPECT_EQ(driver::PluginLastError(), 0u);
    EXPECT_EQ(driver::DevModeOperation(9, nullptr), driver::E_FAIL);
    EXPECT_EQ(driver::PluginLastError(), 87u);
  }).join();
  EXPECT_EQ(driver::PluginLastError(), 5u);
}

}  // namespace
