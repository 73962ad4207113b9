// The descriptor and the parameter block built from three records of distinct values, compared
// byte for byte with records laid out here from the offsets of the library's contract, and the
// multiple-pass rule at and above each threshold.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "ImgRecords.h"
#include "Zub5TestSetup.h"

namespace {

// A record's expected bytes: zero but for what is put.
class Bytes {
 public:
  explicit Bytes(size_t size) : bytes_(size, 0) {}
  Bytes& Int(size_t offset, int32_t value) {
    for (int i = 0; i < 4; ++i)
      bytes_.at(offset + i) = static_cast<uint8_t>(static_cast<uint32_t>(value) >> (8 * i));
    return *this;
  }
  Bytes& Byte(size_t offset, uint8_t value) {
    bytes_.at(offset) = value;
    return *this;
  }
  Bytes& Text(size_t offset, const std::string& text) {
    for (size_t i = 0; i < text.size(); ++i) bytes_.at(offset + i) = static_cast<uint8_t>(text[i]);
    return *this;
  }
  const std::vector<uint8_t>& Get() const { return bytes_; }

 private:
  std::vector<uint8_t> bytes_;
};

// The offsets at which the record differs from the expected bytes.
template <class Record>
std::vector<size_t> Differences(const Record& record, const Bytes& expected) {
  const auto* bytes = reinterpret_cast<const uint8_t*>(&record);
  std::vector<size_t> offsets;
  if (sizeof record != expected.Get().size()) return {sizeof record};
  for (size_t i = 0; i < sizeof record; ++i) {
    if (bytes[i] != expected.Get()[i]) offsets.push_back(i);
  }
  return offsets;
}

// Offsets of the descriptor, the parameter block and the ink setup inside the block.
Bytes DescriptorConstants() { return std::move(Bytes(208).Int(56, 1).Int(60, 99).Int(164, 1).Byte(180, 1)); }
Bytes ParamsConstants() {
  return std::move(Bytes(1188).Int(12, 1).Int(16 + 20, 1).Int(16 + 56, 2).Int(888, 180));
}

const std::string kComment = "comment-that-is-thirty-one-by!";  // 30 bytes kept of 31
const std::string kJobName(64, 'J');                            // 63 kept of a full field

// Colour and white on a Zub-561 at 1200 dpi, 7 x 8 platen, the text fields full to their end.
Zub5PrintOption FirstRecord() {
  Zub5PrintOption o = zub5_test::WhiteOption();
  o.byMachineMode = 1, o.byResolution = 1, o.byPlatenSize = 2, o.uiCopies = 7;
  std::memcpy(o.szJobComment, (kComment + "X").data(), sizeof o.szJobComment);
  std::memcpy(o.szJobName, kJobName.data(), sizeof o.szJobName);
  o.bBlackInk = 1, o.bCMYGray = 0, o.bMultiple = 0, o.bPause = 0;
  o.byHighlight = 8, o.byMask = 0, o.byChoke = 3;
  o.bTransColor = 1, o.colorTrans = 0x00332211, o.byTolerance = 12;
  o.bySaturation = 5, o.byBrightness = 6, o.byContrast = 7;
  o.byTransLayer = 2;
  std::strcpy(o.szTransFile, "/tmp/layer.bin");
  o.bUniDirection = 1, o.bMultipleMemo = 1;
  return o;
}

// Colour only on a Zub-541 at 600 dpi, 14 x 16 platen, with mask and highlight beyond their tables.
Zub5PrintOption SecondRecord() {
  Zub5PrintOption o = zub5_test::ColourOption();
  o.byInkVolume = 3, o.byMask = 9, o.byHighlight = 77, o.byChoke = 4;
  o.bMultiple = 1, o.bPause = 1, o.bBlackInk = 0, o.bCMYGray = 1;
  std::strcpy(o.szJobComment, "short");
  return o;
}

// Colour and white on a Zub-581 at 600 dpi, 16 x 18 platen, with a pause.
Zub5PrintOption ThirdRecord() {
  Zub5PrintOption o = zub5_test::WhiteOption();
  o.byMachineMode = 2, o.byPlatenSize = 3, o.byChoke = 3, o.byMask = 5, o.byHighlight = 3;
  o.bPause = 1, o.bBlackInk = 0, o.byTransLayer = 1, o.uiCopies = 999;
  return o;
}

TEST(Zub5ImgRecords, FirstRecordGoldenBytes) {
  const Zub5PrintOption option = FirstRecord();
  const Bytes descriptor = std::move(DescriptorConstants()
                                         .Int(0, 2)
                                         .Text(4, "7 x 8")
                                         .Int(40, 700)
                                         .Int(44, 800)
                                         .Int(48, 350)
                                         .Int(52, 300)
                                         .Int(64, 7)
                                         .Text(68, kComment)
                                         .Text(99, kJobName.substr(0, 63))
                                         .Int(176, 1)
                                         .Int(192, 1)
                                         .Int(196, 0)
                                         .Int(200, 1));  // highlight 8 above the Zub-561's 2, no pause
  EXPECT_EQ(Differences(zub5::BuildImgDescriptor(option), descriptor), std::vector<size_t>{});

  const Bytes params = std::move(ParamsConstants()
                                     .Int(0, 3)
                                     .Int(4, 3)
                                     .Int(16, 1)       // white used
                                     .Int(16 + 4, 2)   // black mode with black ink
                                     .Int(16 + 12, 6)  // choke 3 doubled at 1200 dpi
                                     .Int(16 + 16, 6)
                                     .Int(16 + 24, 20)  // mask amount of byMask 0
                                     .Int(16 + 28, 0)
                                     .Int(16 + 32, 8)  // print time: larger of 8 and 2
                                     .Int(16 + 36, 8)
                                     .Int(16 + 52, 867)  // whiteness of highlight 8
                                     .Int(76, 1)
                                     .Int(80, 0x00332211)
                                     .Int(84, 13)
                                     .Int(88, 5)
                                     .Int(92, 6)
                                     .Int(96, 7)
                                     .Int(100, 0)
                                     .Int(104, 0)
                                     .Int(908, 1)
                                     .Int(912, 1)
                                     .Int(916, 2)
                                     .Text(920, "/tmp/layer.bin"));
  EXPECT_EQ(Differences(zub5::BuildImgParams(option), params), std::vector<size_t>{});
}

TEST(Zub5ImgRecords, SecondRecordGoldenBytes) {
  const Zub5PrintOption option = SecondRecord();
  const Bytes descriptor = std::move(DescriptorConstants()
                                         .Text(4, "14x16")
                                         .Int(40, 1400)
                                         .Int(44, 1600)
                                         .Int(64, 1)
                                         .Text(68, "short")
                                         .Text(99, "colour")
                                         .Int(196, 1)    // without black ink
                                         .Int(200, 1));  // bMultiple
  EXPECT_EQ(Differences(zub5::BuildImgDescriptor(option), descriptor), std::vector<size_t>{});

  const Bytes params = std::move(ParamsConstants()
                                     .Int(16 + 4, 3)   // black mode without white
                                     .Int(16 + 24, 0)  // mask amount beyond the table
                                     .Int(16 + 28, 9)
                                     .Int(16 + 32, 2)  // 600 dpi, multiple passes
                                     .Int(16 + 36, 77)
                                     .Int(16 + 52, 0)  // whiteness beyond the table
                                     .Int(84, 1)
                                     .Int(100, 1)
                                     .Int(104, 7)    // 10 - ink volume 3
                                     .Int(912, 0));  // CMY gray on
  EXPECT_EQ(Differences(zub5::BuildImgParams(option), params), std::vector<size_t>{});
}

TEST(Zub5ImgRecords, ThirdRecordGoldenBytes) {
  const Zub5PrintOption option = ThirdRecord();
  const Bytes descriptor = std::move(DescriptorConstants()
                                         .Int(0, 2)
                                         .Text(4, "16x18")
                                         .Int(40, 1600)
                                         .Int(44, 1800)
                                         .Int(48, -100)
                                         .Int(52, -100)
                                         .Int(64, 999)
                                         .Text(99, "colour")
                                         .Int(192, 2)
                                         .Int(196, 1)
                                         .Int(200, 0));  // a pause keeps single passes
  EXPECT_EQ(Differences(zub5::BuildImgDescriptor(option), descriptor), std::vector<size_t>{});

  const Bytes params = std::move(ParamsConstants()
                                     .Int(16, 1)
                                     .Int(16 + 4, 1)   // colour and white without black ink
                                     .Int(16 + 12, 3)  // choke unchanged at 600 dpi
                                     .Int(16 + 16, 3)
                                     .Int(16 + 24, 40)
                                     .Int(16 + 28, 5)
                                     .Int(16 + 32, 2)  // 1 + 1 with a pause
                                     .Int(16 + 36, 3)
                                     .Int(16 + 52, 400)  // whiteness of highlight 3
                                     .Int(84, 1)
                                     .Int(100, 1)
                                     .Int(908, 2)
                                     .Int(912, 1)
                                     .Int(916, 1));
  EXPECT_EQ(Differences(zub5::BuildImgParams(option), params), std::vector<size_t>{});
}

TEST(Zub5ImgRecords, MultiplePassesAboveEachThreshold) {
  // Threshold by machine and resolution (600, 1200 dpi).
  const uint8_t thresholds[3][2] = {{10, 10}, {2, 2}, {3, 5}};
  for (uint8_t machine = 0; machine < 3; ++machine) {
    for (uint8_t resolution = 0; resolution < 2; ++resolution) {
      Zub5PrintOption option = zub5_test::WhiteOption();
      option.byMachineMode = machine, option.byResolution = resolution;
      const auto multiple = [&option](uint8_t highlight) {
        option.byHighlight = highlight;
        int32_t value;
        const Zub5ImgDescriptor descriptor = zub5::BuildImgDescriptor(option);
        std::memcpy(&value, descriptor.bytes + 200, 4);
        return value;
      };
      const uint8_t threshold = thresholds[machine][resolution];
      EXPECT_EQ(multiple(threshold), 0) << int(machine) << " " << int(resolution);
      EXPECT_EQ(multiple(threshold + 1), 1) << int(machine) << " " << int(resolution);
      option.bPause = 1;
      EXPECT_EQ(multiple(threshold + 1), 0) << "pause " << int(machine) << " " << int(resolution);
      option.bPause = 0, option.byInk = 1;
      EXPECT_EQ(multiple(threshold + 1), 0) << "white only " << int(machine) << " " << int(resolution);
      option.bMultiple = 1;
      EXPECT_EQ(multiple(0), 1) << "bMultiple " << int(machine) << " " << int(resolution);
    }
  }
}

}  // namespace
