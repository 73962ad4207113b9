// The job descriptor and the parameter block: bytes at the offsets the model's library reads
// (written here from its tables, not taken from the structs), host facts fixed, and the open
// through the stand-in of the model's library.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "HostilePaths.h"
#include "frame/LibraryAttach.h"
#include "ImageParams.h"
#include "OptionRules.h"
#include "OptionTestSupport.h"
#include "access/HostInformation.h"
#include "model_imgproc/StandIn.h"
#include "platform/TestConfigDirectory.h"

namespace vok500 {
namespace {

using testing::Change;
using testing::Record;

constexpr uint32_t kHostProgram = 0x01020304;
constexpr uint32_t kOwnLibrary = 0x05060708;
constexpr uint32_t kPlugin = 0x090A0B0C;

// Leaves the plug-in version by model bit to the base class, which the plug-in file test needs.
// The version without an argument returns 0xDEADBEEF, a value no test expects, so a block filled
// from the wrong overload fails.
class FixedFacts : public printeraccess::HostFacts {
 public:
  std::array<uint8_t, 4> OsVersionBytes() const override { return {0, 6, 8, 0}; }
  std::array<char, 48> CpuBrand() const override {
    // The array starts zeroed, and those zeros end the eight copied characters.
    std::array<char, 48> brand{};
    std::memcpy(brand.data(), "Test CPU", 8);
    return brand;
  }
  // Three different values show whether the order is kept; they are expected as 16-bit words from
  // offset 1884 on.
  std::array<uint16_t, 3> MemoryMiB() const override { return {0x1111, 0x2222, 0x3333}; }
  uint32_t HostProgramVersion() const override { return kHostProgram; }
  uint32_t OwnLibraryVersion() const override { return kOwnLibrary; }
  uint32_t UiPluginVersion() const override { return 0xDEADBEEF; }
};

class FixedPluginFacts final : public FixedFacts {
 public:
  // Only model bit 1024 yields the expected version; a request with another bit leaves 0xBADBAD at
  // offset 1828.
  uint32_t UiPluginVersion(uint32_t modelBit) const override { return modelBit == 1024 ? kPlugin : 0xBADBAD; }
};

using Bytes = std::vector<uint8_t>;

struct Put {
  size_t offset;
  Bytes bytes;
};

// Stores the value in the machine's byte order, as the records under test hold it.
Put U32(size_t offset, uint32_t value) {
  Bytes bytes(4);
  std::memcpy(bytes.data(), &value, 4);
  return {offset, bytes};
}
// Keeps the float's bit pattern, so the comparison is exact and has no tolerance.
Put F32(size_t offset, float value) {
  Bytes bytes(4);
  std::memcpy(bytes.data(), &value, 4);
  return {offset, bytes};
}
// No terminator is added; the zeros of the expected record around the text provide it.
Put Text(size_t offset, const std::string& text) { return {offset, Bytes(text.begin(), text.end())}; }

// A record of `size` bytes holding `puts` and zeros elsewhere.
Bytes Expected(size_t size, const std::vector<Put>& puts) {
  Bytes bytes(size, 0);
  // Later entries overwrite earlier ones where they overlap. Nothing checks the range, so offset
  // plus length must stay within the size.
  for (const Put& put : puts) std::copy(put.bytes.begin(), put.bytes.end(), bytes.begin() + put.offset);
  return bytes;
}

// Copies the whole object, padding included, so a stray byte between two fields also fails a
// comparison. The type must be trivially copyable.
template <class T>
Bytes BytesOf(const T& record) {
  Bytes bytes(sizeof record);
  std::memcpy(bytes.data(), &record, sizeof record);
  return bytes;
}

// The value at `offset` of a filled record.
template <class T>
uint32_t At(const T& record, size_t offset) {
  uint32_t value = 0;
  // Copying four bytes avoids alignment and aliasing trouble at arbitrary offsets. The offset may
  // be at most the record size minus 4.
  std::memcpy(&value, reinterpret_cast<const uint8_t*>(&record) + offset, 4);
  return value;
}

// Applies the change to a default record and then normalizes it; a null change leaves the
// defaults. The tests of single fields and variants skip the normalizing and pass their records as
// set.
PrintOption Normalized(Change change) {
  PrintOption record = Record(change);
  NormalizeOptionRecord(record);
  return record;
}

class Vok500ImageParamsTest : public ::testing::Test {
 protected:
  FixedPluginFacts facts_;
  // Must stay below facts_: members are destroyed in reverse order, so the facts outlive the scope
  // that refers to them.
  printeraccess::ScopedHostFacts scoped_{facts_};
};

TEST_F(Vok500ImageParamsTest, DefaultRecordGivesWholeRecords) {
  const PrintOption record = Normalized(nullptr);
  // All 380 bytes are compared, so an unexpected non-zero byte fails too. The size is in 600-dpi
  // dots: 14 x 600 = 8400, while 9924 is 16.54 x 600 although the name says 16.5.
  EXPECT_EQ(BytesOf(FillPlatenParams(record)),
            Expected(380, {U32(0, 2), Text(4, "14x16.5"), U32(40, 8400), U32(44, 9924), U32(56, 1), U32(60, 99),
                           U32(64, 1), U32(328, 1), U32(348, 1)}));
  // The image settings are a nested block that starts at byte 24 of the parameters; the second
  // number of each sum is the offset within it.
  const std::vector<Put> image = {U32(24 + 0, 1),   U32(24 + 4, 1),   U32(24 + 8, 2),    U32(24 + 16, 2),
                                  U32(24 + 20, 2),  U32(24 + 24, 1),  U32(24 + 28, 20),  U32(24 + 32, 3),
                                  U32(24 + 36, 4),  U32(24 + 40, 5),  U32(24 + 56, 400), U32(24 + 60, 1),
                                  U32(24 + 64, 2),  U32(24 + 72, 1),  U32(24 + 100, 400), F32(24 + 104, 0.88f)};
  std::vector<Put> params = {U32(0, 3),     U32(4, 3),      U32(8, 1),      U32(16, 2),   U32(20, 1),
                             U32(136, 0xFFFFFF), U32(140, 31), U32(144, 5), U32(148, 5),  U32(152, 5),
                             U32(160, 20),  U32(168, 20),   U32(188, 0),    U32(972, 180), U32(992, 1),
                             // The host block: kind 4, the version word, this library, the plug-in.
                             U32(1816, 4),  U32(1820, 0),   U32(1824, kOwnLibrary), U32(1828, kPlugin),
                             {1832, {0, 6, 8, 0}}, Text(1836, "Test CPU"), {1884, {0x11, 0x11, 0x22, 0x22}},
                             {1888, {0x33, 0x33, 0, 0}}};
  // The image entries lie between offsets 24 and 131, which the list above leaves free, so the
  // order of joining does not matter.
  params.insert(params.end(), image.begin(), image.end());
  EXPECT_EQ(BytesOf(FillDriverParams(record, false)), Expected(1892, params));
}

// Neighbouring fields get different values where their ranges allow it, so two crossed assignments
// show up. Signed options are expected as 32-bit two's complement: -2 is read back as 0xFFFFFFFE.
TEST_F(Vok500ImageParamsTest, EveryFieldReachesItsOffset) {
  PrintOption r = DefaultPrintOption();
  r.byInk = 2, r.byPlatenSize = 3, r.uiCopies = 12, r.bUniDirection = 1, r.bMaterialBlack = 1, r.bMultiple = 1;
  r.byDoublePrint = 3, r.bConvICC = -2, r.bTransColor = 1, r.colorTrans = 0x00123456, r.byTolerance = 49;
  r.bySaturation = 40, r.byBrightness = 39, r.byContrast = 38, r.bPause = 1, r.byPauseSpan = 60, r.bDivide = 1;
  r.byDivideSpan = 59, r.iCyanBalance = -5, r.iMagentaBalance = 4, r.iYellowBalance = -3, r.iBlackBalance = 2;
  r.byInkVolume = 1, r.bBleedReduce = -9, r.byTransLayer = 2, r.byChoke = 14, r.byMinWhite = 6, r.bEcoMode = 1;
  r.bFastMode = 1, r.byMask = 5, r.byHighlight = 13, r.byWhiteEnhance = 8, r.byWhiteEnhanceNonBleed = 3;
  // With its NUL this text fills the 260 bytes from offset 1008; the check at the end compares all
  // of them, terminator included.
  testing::SetText(r.szTransFile, std::string(259, 't'));
  testing::SetText(r.szJobName, std::string(127, 'j'));

  const ImgDescriptor d = FillPlatenParams(r);
  EXPECT_EQ(At(d, 0), 2u);
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(&d) + 4), "10x12");
  EXPECT_EQ(At(d, 40), 6000u);
  EXPECT_EQ(At(d, 44), 7200u);
  EXPECT_EQ(At(d, 48), 1200u);
  EXPECT_EQ(At(d, 52), 1200u);
  EXPECT_EQ(At(d, 64), 12u);
  // The string is read up to its NUL, so this also proves that byte 324, just after the 127
  // characters, is 0.
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(&d) + 197), std::string(127, 'j'));
  EXPECT_EQ(At(d, 336), 1u);
  EXPECT_EQ(At(d, 352), 1u);
  EXPECT_EQ(At(d, 356), 1u);
  EXPECT_EQ(At(d, 360), 3u);
  EXPECT_EQ(At(d, 368), 0u);
  EXPECT_EQ(At(d, 372), 0u);
  EXPECT_EQ(At(d, 376), static_cast<uint32_t>(-2));

  const ImgParams p = FillDriverParams(r, false);
  // Some values are derived, not copied: tolerance 49 becomes 50 at offset 140, and mask 5 becomes
  // 40 at 24 + 28. The 4 at 24 + 64 holds although bMultiple is set, because pause and divide are
  // set too.
  const std::vector<std::pair<size_t, uint32_t>> values = {
      {24 + 8, 1},   {24 + 16, 14},  {24 + 20, 14},  {24 + 28, 40},  {24 + 32, 5},   {24 + 36, 16},
      {24 + 40, 13}, {24 + 56, 1000}, {24 + 60, 6},  {24 + 64, 4},   {24 + 76, 1},   {24 + 80, 1},
      {24 + 84, 8},  {24 + 88, 3},   {24 + 92, 100}, {24 + 96, 100}, {24 + 100, 872}, {132, 1},
      {136, 0x123456}, {140, 50},    {144, 40},      {148, 39},      {152, 38},      {156, 1},
      {160, 60},     {164, 1},       {168, 59},      {172, static_cast<uint32_t>(-5)}, {176, 4},
      {180, static_cast<uint32_t>(-3)}, {184, 2},    {188, 9},       {1000, static_cast<uint32_t>(-9)},
      {1004, 2},
  };
  // EXPECT lets one run report every wrong offset.
  for (const auto& [offset, value] : values) EXPECT_EQ(At(p, offset), value) << "offset " << offset;
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(&p) + 1008, 260), std::string(259, 't') + '\0');
}

// One change to the default record and the offsets it should affect. Offsets that are not listed
// go unchecked, and an empty list skips that record.
struct VariantRow {
  const char* name;
  Change change;
  bool fileOutput;
  std::vector<std::pair<size_t, uint32_t>> descriptor;
  std::vector<std::pair<size_t, uint32_t>> params;
};

// Offset 16 of the parameters depends on two inputs: with the default layer it is 2, or 1 for file
// output; layer 1 gives 0 in both cases. Offset 24 + 64 is 2 at the default whiteness of 400 and 4
// at 450. At 450, bMultiple alone brings it back to 2, but together with pause or divide it stays
// 4.
TEST_F(Vok500ImageParamsTest, VariantsOfTheRules) {
  // The left position at descriptor offset 48 agrees with centring on 8400 dots: platen 0 is 9600
  // wide, and (8400 - 9600) / 2 = -600. Floats appear as bit patterns: 0x3F733333 is 0.95f. In the
  // host rows a uiReserved1 of 0x20005 is stored as kind 5. A uiReserved2 of 0xFFFFFFFF asks for
  // the plug-in's version, while 0x12345678 is stored as given.
  const std::vector<VariantRow> rows = {
      {"Platen0", [](PrintOption& r) { r.byPlatenSize = 0; }, false,
       {{40, 9600}, {44, 12600}, {48, static_cast<uint32_t>(-600)}, {52, static_cast<uint32_t>(-591)}}, {}},
      {"Platen6KeptForTheTable", [](PrintOption& r) { r.byPlatenSize = 6; }, false,
       {{40, 10800}, {44, 13200}, {48, static_cast<uint32_t>(-1200)}, {52, static_cast<uint32_t>(-694)}}, {}},
      {"DtfQuality", [](PrintOption& r) { r.byPrintMethod = 2, r.byQuality = 1, r.byResolution = 5; }, false,
       {{368, 2}, {372, 2}}, {{8, 2}, {24 + 104, 0x3F733333}}},
      {"DtfQuality0", [](PrintOption& r) { r.byPrintMethod = 2, r.byQuality = 0, r.byResolution = 4; }, false,
       {{372, 1}}, {{8, 0}}},
      {"FileOutput", nullptr, true, {}, {{16, 1}}},
      {"Layer1FileOutput", [](PrintOption& r) { r.byTransLayer = 1; }, true, {}, {{16, 0}, {1004, 1}}},
      {"Layer1", [](PrintOption& r) { r.byTransLayer = 1; }, false, {}, {{16, 0}}},
      {"Layer2", [](PrintOption& r) { r.byTransLayer = 2; }, false, {}, {{16, 2}}},
      {"Mask1", [](PrintOption& r) { r.byMask = 1; }, false, {}, {{24 + 28, 0}}},
      {"Mask0", [](PrintOption& r) { r.byMask = 0; }, false, {}, {{24 + 28, 20}}},
      {"Colour", [](PrintOption& r) { r.byInk = 0; }, false, {}, {{24 + 0, 0}, {24 + 8, 3}, {24 + 56, 0}}},
      {"White", [](PrintOption& r) { r.byInk = 1; }, false, {}, {{24 + 0, 1}, {24 + 8, 3}}},
      {"BlackGarment", [](PrintOption& r) { r.bMaterialBlack = 1; }, false, {}, {{24 + 8, 1}}},
      {"Whiteness450", [](PrintOption& r) { r.byHighlight = 6; }, false, {}, {{24 + 56, 450}, {24 + 64, 4}}},
      {"Whiteness450Multiple", [](PrintOption& r) { r.byHighlight = 6, r.bMultiple = 1; }, false, {},
       {{24 + 64, 2}}},
      {"Whiteness450MultipleDivided", [](PrintOption& r) { r.byHighlight = 6, r.bMultiple = 1, r.bDivide = 1; },
       false, {}, {{24 + 64, 4}}},
      {"Whiteness450MultiplePause", [](PrintOption& r) { r.byHighlight = 6, r.bMultiple = 1, r.bPause = 1; }, false,
       {}, {{24 + 64, 4}}},
      {"NonBleedWithEnhance2", [](PrintOption& r) { r.byWhiteEnhance = 2, r.byWhiteEnhanceNonBleed = 1; }, false, {},
       {{24 + 56, 450}, {24 + 92, 100}, {24 + 100, 449}}},
      {"HostKind3", [](PrintOption& r) { r.uiReserved1 = 3, r.uiReserved2 = 0x12345678; }, false, {},
       {{1816, 3}, {1820, kHostProgram}, {1824, 0}, {1828, 0x12345678}}},
      {"HostKind5ReadsTheProgram", [](PrintOption& r) { r.uiReserved1 = 0x20005, r.uiReserved2 = 0xFFFFFFFF; },
       false, {}, {{1816, 5}, {1820, kHostProgram}, {1824, kOwnLibrary}, {1828, kPlugin}}},
      {"HostKind3ReadsThePlugin", [](PrintOption& r) { r.uiReserved1 = 3, r.uiReserved2 = 0xFFFFFFFF; }, false, {},
       {{1820, kHostProgram}, {1824, 0}, {1828, kPlugin}}},
  };
  for (const VariantRow& row : rows) {
    SCOPED_TRACE(row.name);
    // The record is not normalized, so the filling code sees platen 6 and the reserved words
    // exactly as the row sets them.
    const PrintOption record = Record(row.change);
    const ImgDescriptor d = FillPlatenParams(record);
    for (const auto& [offset, value] : row.descriptor) EXPECT_EQ(At(d, offset), value) << "descriptor " << offset;
    const ImgParams p = FillDriverParams(record, row.fileOutput);
    for (const auto& [offset, value] : row.params) EXPECT_EQ(At(p, offset), value) << "block " << offset;
  }
}

// The plug-in version is read from libVok500Ui.so of the driver directory.
TEST(Vok500ImageParamsPlugin, VersionNoteOfThePluginInTheDriverDirectory) {
  FixedFacts facts;  // the plug-in's version is read from the file
  printeraccess::ScopedHostFacts scoped(facts);
  test_support::ScratchFolder driver;
  const char* previous = std::getenv("DUVIDU_DRIVER_DIR");
  // The value is copied before the variable changes, since setenv may invalidate the pointer from
  // getenv. Afterwards the pointer serves only to tell an unset variable from an empty one.
  const std::string restore = previous != nullptr ? previous : "";
  ::setenv("DUVIDU_DRIVER_DIR", driver.Path().c_str(), 1);
  EXPECT_EQ(At(FillDriverParams(DefaultPrintOption(), false), 1828), 0u) << "no plug-in file";
  std::filesystem::copy_file(VOK500API_NOTE_PROBE, driver.Path() / "libVok500Ui.so");
  // One byte per part of the version: 300 is 0x12C and keeps its low byte 0x2C. The first call
  // found no file, so this also shows that the earlier 0 was not remembered.
  EXPECT_EQ(At(FillDriverParams(DefaultPrintOption(), false), 1828), 0x01022C04u);  // 1.2.300.4
  if (previous != nullptr) {
    ::setenv("DUVIDU_DRIVER_DIR", restore.c_str(), 1);
  } else {
    ::unsetenv("DUVIDU_DRIVER_DIR");
  }
}

// Keeps no count and returns 0; the open call just needs a function of this signature.
int CountingCallback(const void*, uint64_t, void*, int, int, int) { return 0; }

// The open hands the library exactly the filled records.
TEST(Vok500ImageParamsOpen, StandInReceivesTheFilledRecords) {
  FixedPluginFacts facts;
  printeraccess::ScopedHostFacts scoped(facts);
  const std::string folder = std::string(DUVIDU_MODEL_STANDIN_DIR) + "/standard";
  ::setenv("DUVIDU_DRIVER_DIR", folder.c_str(), 1);
  apiframe::HeldModelLibrary().Attach();
  ASSERT_TRUE(apiframe::HeldModelLibrary().IsLoaded());
  const model_imgproc::StandInControl standIn(folder + "/libvok500imgproc.so");
  ASSERT_TRUE(standIn.Loaded());
  standIn.Reset();

  // Platen 0 is 9600 dots wide, the width passed to the open below. Kind 3 makes the host block
  // differ from the default one.
  const PrintOption record = Normalized([](PrintOption& r) { r.byPlatenSize = 0, r.uiReserved1 = 3; });
  const ImgDescriptor descriptor = FillPlatenParams(record);
  const ImgParams params = FillDriverParams(record, true);
  // Starts at 1 so that the 0 expected on success must have been written by the call.
  int result = 1;
  ZkImgProcessHandle context =
      CallOpenZkImgProcessParam(descriptor, params, 9600, nullptr, CountingCallback, &result);
  ASSERT_NE(context, static_cast<ZkImgProcessHandle>(ZK_INVALID_HANDLE));
  EXPECT_EQ(result, 0);
  const nlohmann::json journal = standIn.Journal();
  // Stops the test here, because back() on an empty journal is undefined.
  ASSERT_FALSE(journal.empty());
  const nlohmann::json& open = journal.back();
  EXPECT_EQ(open["entry"], "OpenZkImgProcessParam");
  EXPECT_EQ(open["width"], 9600);
  // Two lower-case digits a byte, high half first, as the journal spells its records: 0x0F becomes
  // "0f". Comparing these texts covers both records completely.
  auto hex = [](const auto& record) {
    std::string text;
    for (uint8_t byte : BytesOf(record)) text += "0123456789abcdef"[byte >> 4], text += "0123456789abcdef"[byte & 15];
    return text;
  };
  EXPECT_EQ(open["descriptor"], hex(descriptor));
  EXPECT_EQ(open["params"], hex(params));
  // The context is closed through the library's own entry, and before the detach below, so the
  // count of open contexts can be checked for 0 later.
  auto close = apiframe::HeldModelLibrary().Entry<int (*)(ZkImgProcessHandle)>("CloseZkImgProcessParam");
  ASSERT_NE(close, nullptr);
  EXPECT_EQ(close(context), 0);

  // Makes the next open fail with -77. The caller must get the invalid handle, the library's code
  // unchanged in result, and no context left open.
  standIn.SetFault("OpenZkImgProcessParam", 0, -77);
  result = 1;
  context = CallOpenZkImgProcessParam(descriptor, params, 9600, nullptr, CountingCallback, &result);
  EXPECT_EQ(context, static_cast<ZkImgProcessHandle>(ZK_INVALID_HANDLE));
  EXPECT_EQ(result, -77);
  EXPECT_EQ(standIn.OpenContexts(), 0);
  standIn.Reset();

  // Without a loaded library the same call must still return normally, with the invalid handle and
  // its own error code in result.
  apiframe::HeldModelLibrary().Detach();
  result = 1;
  EXPECT_EQ(CallOpenZkImgProcessParam(descriptor, params, 9600, nullptr, CountingCallback, &result),
            static_cast<ZkImgProcessHandle>(ZK_INVALID_HANDLE));
  EXPECT_EQ(result, VOK500_E_NOT_LOADED);
  ::unsetenv("DUVIDU_DRIVER_DIR");
}

}  // namespace
}  // namespace vok500
