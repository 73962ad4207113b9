// Bands of a job as the stand-in receives them, read from its journal: the placement rules, the
// RGBA white rule, bitmaps of every kind, layer mode 1 and the records the open hands over.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "ImgRecords.h"
#include "OptionCheck.h"
#include "StandInJob.h"

namespace {

using namespace zub5_test;

// One band call: RGB rows of the picture at `first`, `lines` long, `width` wide.
struct Call {
  // Counted from the top of the page: negative starts above it, and kHeight or more starts below
  // its last line.
  int32_t first;
  int32_t lines;
  // A band wholly outside the page still expects 0: it is accepted, though nothing of it is sent
  // on.
  int32_t expected = 0;
  // Also sizes the buffer passed to the call, so the case with another width still hands over rows
  // that match what it claims.
  int32_t width = kWidth;
};

// What the image processing received: a band at `first` of `lines` lines, blank or with the
// picture's rows from page line `pictureLine` on.
struct Received {
  int32_t first;
  int32_t lines;
  // Compared with the journal's "null" flag. A blank band has no rows, so its pictureLine is not
  // looked at.
  bool blank = false;
  int32_t pictureLine = 0;
};

struct BandCase {
  const char* name;
  std::vector<Call> calls;
  std::vector<Received> received;
};

std::string RowsHash(int32_t pictureLine, int32_t lines, int bytesPerPixel = 3) {
  const Bytes rows = Picture(kWidth, lines, pictureLine, bytesPerPixel);
  return model_imgproc::HashHex(rows.data(), rows.size());
}

class Zub5JobBands : public ::testing::Test {
 protected:
  // EXPECT and not ASSERT, because an ASSERT can only be used in a function returning void. A
  // failed open therefore comes back as null, and the caller has to stop on that itself.
  Zub5JobHandle* Open(const Zub5PrintOption& option) {
    Zub5JobHandle* job = nullptr;
    EXPECT_EQ(zub5::OpenPrinter(&job, u"Zub", option, platform::SystemSpooler()), 0);
    return job;
  }

  LocalPrinter printer_;
  AttachedStandIn standIn_;
};

TEST_F(Zub5JobBands, PlacementTable) {
  const std::vector<BandCase> cases = {
      {"no lines", {{0, 0, ZUB5_E_BAND_BAD_SIZE}}, {}},
      {"as many lines as the job", {{0, kHeight, ZUB5_E_BAND_BAD_SIZE}}, {}},
      {"another width", {{0, 10, ZUB5_E_BAND_BAD_SIZE, kWidth - 4}}, {}},
      {"above the page", {{-10, 30}}, {{0, 20, false, 0}}},
      {"a gap", {{0, 100}, {1000, 100}}, {{0, 100, false, 0}, {100, 900, true}, {1000, 100, false, 1000}}},
      {"wholly outside", {{-30, 30}, {-50, 20}, {kHeight, 10}, {kHeight + 100, 10}}, {}},
      {"past the last line",
       {{kHeight - 10, 20}},
       {{0, kHeight - 10, true}, {kHeight - 10, 10, false, kHeight - 10}}},
      {"a band before the next line moves it back",
       {{500, 100}, {200, 100}, {400, 50}},
       {{0, 500, true},
        {500, 100, false, 500},
        {200, 100, false, 200},
        {300, 100, true},
        {400, 50, false, 400}}},
  };
  for (const BandCase& c : cases) {
    // The fixture lives through the whole table, so without this the journal would still hold the
    // bands of the cases before.
    standIn_.Control().Reset();
    Zub5JobHandle* job = Open(SmallPlatenOption());
    ASSERT_NE(job, nullptr) << c.name;
    for (const Call& call : c.calls) {
      const Bytes band = Picture(call.width, call.lines, call.first);
      EXPECT_EQ(zub5::ProcessImage(job, call.width, call.lines, band.data(), call.first), call.expected)
          << c.name << " at " << call.first;
    }
    // Also 0 after a refused band: a wrong size is reported by its own call and does not fail the
    // job.
    EXPECT_EQ(zub5::ClosePrinter(job), 0) << c.name;
    const auto bands = standIn_.Entries({"ZkImgProcess"});
    // Has to stop the test on a mismatch, since the loop below uses one index for both lists.
    ASSERT_EQ(bands.size(), c.received.size()) << c.name;
    for (size_t i = 0; i < bands.size(); ++i) {
      const Received& r = c.received[i];
      EXPECT_EQ(bands[i]["firstLine"], r.first) << c.name << " band " << i;
      EXPECT_EQ(bands[i]["lineCount"], r.lines) << c.name << " band " << i;
      EXPECT_EQ(bands[i]["width"], kWidth) << c.name << " band " << i;
      EXPECT_EQ(bands[i]["null"], r.blank) << c.name << " band " << i;
      if (!r.blank) {
        EXPECT_EQ(bands[i]["rowsHash"], RowsHash(r.pictureLine, r.lines)) << c.name << " band " << i;
      }
    }
  }
}

TEST_F(Zub5JobBands, TheOpenHandsOverTheBuiltRecords) {
  Zub5PrintOption option = SmallPlatenOption();
  option.byInk = 2, option.byHighlight = 7, option.byMask = 2, option.byResolution = 1, option.uiCopies = 3;
  Zub5JobHandle* job = Open(option);
  ASSERT_NE(job, nullptr);
  EXPECT_EQ(zub5::ClosePrinter(job), 0);
  const auto opens = standIn_.Entries({"OpenZkImgProcessParam"});
  ASSERT_EQ(opens.size(), 1u);
  // The builders' bytes are checked in their own test against records laid out by hand. Here they
  // serve as the expectation, so this test only shows that the open passes both records on
  // unchanged.
  const Zub5ImgDescriptor descriptor = zub5::BuildImgDescriptor(option);
  const Zub5ImgParams params = zub5::BuildImgParams(option);
  EXPECT_EQ(opens[0]["descriptor"], model_imgproc::Hex(descriptor.bytes, sizeof descriptor.bytes));
  EXPECT_EQ(opens[0]["params"], model_imgproc::Hex(params.bytes, sizeof params.bytes));
  // The 7 x 8 platen is 700 hundredths of an inch wide, and 1200 dpi gives 12 pixels for each
  // hundredth: 8400 pixels.
  EXPECT_EQ(opens[0]["width"], 700 * 12);
  EXPECT_TRUE(standIn_.Entries({"OpenZkMakeTransFileParam", "GetInfoVersion"}).empty());
}

TEST_F(Zub5JobBands, RgbaWhiteRuleOnlyWithWhiteInk) {
  struct WhiteCase {
    uint8_t ink;
    int32_t flag;
    bool replaced;
  };
  // Both conditions are needed: an ink setting with white (1 or 2) and the flag. Ink 2 without the
  // flag and ink 0 with it must leave pure white as it is.
  for (const WhiteCase& c :
       {WhiteCase{2, 1, true}, WhiteCase{1, 1, true}, WhiteCase{2, 0, false}, WhiteCase{0, 1, false}}) {
    standIn_.Control().Reset();
    Zub5PrintOption option = SmallPlatenOption();
    // WhiteOption needs its platen set to 2, the 7 x 8 one, so that the job is as wide as the
    // kWidth rows fed below.
    if (c.ink != 0) {
      option = WhiteOption();
      option.byPlatenSize = 2, option.byInk = c.ink;
    }
    Zub5JobHandle* job = Open(option);
    ASSERT_NE(job, nullptr);
    Bytes band = Picture(kWidth, 20, 0, 4);
    // Makes pixels 0, 3, 6 and so on pure white so that the rule has something to replace. The
    // fourth byte keeps what Picture gave it.
    for (size_t pixel = 0; pixel < band.size() / 4; pixel += 3) std::fill_n(band.begin() + pixel * 4, 3, 255);
    // Ten rows above the page: only the placed rows are sent, and only they are changed.
    Bytes expected = band;
    if (c.replaced) {
      for (size_t i = kWidth * 4 * 10; i < expected.size(); i += 4) {
        // Only the three colour bytes decide, and only they change: 255, 255, 255 becomes 254,
        // 254, 254 whatever the fourth byte holds.
        if (expected[i] == 255 && expected[i + 1] == 255 && expected[i + 2] == 255)
          std::fill_n(&expected[i], 3, 254);
      }
    }
    EXPECT_EQ(zub5::ProcessImageRgba(job, kWidth, 20, band.data(), -10, c.flag), 0);
    // The rule works in the caller's own buffer, so the band itself is compared after the call,
    // not just what was sent.
    EXPECT_EQ(band, expected) << int(c.ink) << " " << c.flag;
    EXPECT_EQ(zub5::ClosePrinter(job), 0);
    const auto bands = standIn_.Entries({"ZkImgProcess_RGBA"});
    ASSERT_EQ(bands.size(), 1u);
    EXPECT_EQ(bands[0]["lineCount"], 10);
    EXPECT_EQ(bands[0]["rowsHash"],
              model_imgproc::HashHex(expected.data() + kWidth * 4 * 10, kWidth * 4 * 10));
  }
}

// A bitmap of `bitCount` bits with the picture's colours, bottom-up unless `topDown`.
struct BitmapFixture {
  DuviduBitmap bitmap{};
  // The bitmap's pixel pointer leads into this buffer, so the fixture has to stay alive as long as
  // its bitmap is used.
  Bytes pixels;
  Bytes rgb;  // the same picture as top-down RGB rows
};

BitmapFixture MakeBitmap(int bitCount, int32_t lines, bool topDown) {
  BitmapFixture b;
  DuviduBitmapInfoHeader& header = b.bitmap.header;
  header.biSize = 40;
  header.biPlanes = 1;
  header.biWidth = kWidth;
  // A negative height marks a bitmap whose first stored row is the top one; a positive height
  // means the bottom row comes first.
  header.biHeight = topDown ? -lines : lines;
  header.biBitCount = static_cast<uint16_t>(bitCount);
  DuviduRgbQuad* colours = b.bitmap.colours;
  // Bitmap rows are padded to a multiple of four bytes. Five pixels of 24 bits take 15 bytes, and
  // (15 + 3) & ~3 gives a stride of 16.
  const size_t stride = (static_cast<size_t>(kWidth) * bitCount / 8 + 3) & ~size_t{3};
  b.pixels.assign(stride * static_cast<size_t>(lines), 0);
  b.rgb.assign(static_cast<size_t>(kWidth) * 3 * static_cast<size_t>(lines), 0);
  // The first component is the index itself, so no two of the 256 entries are equal and a wrong
  // index changes the rows' hash. The third wraps at 256: entry 40 gets 280 - 256 = 24.
  for (int i = 0; i < 256; ++i) colours[i] = {uint8_t(i), uint8_t(255 - i), uint8_t(i * 7), 0};
  for (int32_t y = 0; y < lines; ++y) {
    const size_t row = static_cast<size_t>(topDown ? y : lines - 1 - y);
    for (int32_t x = 0; x < kWidth; ++x) {
      const uint8_t index = static_cast<uint8_t>((x + 3 * y) % 256);
      // The channels repeat at different lengths and run along different directions, so swapped
      // channels or rows in the wrong order do not hash alike.
      const uint8_t red = bitCount == 8 ? colours[index].red : uint8_t(x % 251);
      const uint8_t green = bitCount == 8 ? colours[index].green : uint8_t(y % 253);
      const uint8_t blue = bitCount == 8 ? colours[index].blue : uint8_t((x + y) % 255);
      uint8_t* rgb = &b.rgb[(static_cast<size_t>(y) * kWidth + x) * 3];
      rgb[0] = red, rgb[1] = green, rgb[2] = blue;
      uint8_t* p = &b.pixels[row * stride + static_cast<size_t>(x) * bitCount / 8];
      if (bitCount == 8) {
        p[0] = index;
      } else {
        // Bitmap pixels are stored blue first, the reverse of the RGB rows they are compared with.
        p[0] = blue, p[1] = green, p[2] = red;
        if (bitCount == 32) p[3] = 255;
      }
    }
  }
  b.bitmap.pixels = b.pixels.data();
  return b;
}

TEST_F(Zub5JobBands, BitmapsArriveAsTheirRgbRows) {
  struct BitmapCase {
    const char* name;
    int bitCount;
    int32_t lines;
    bool topDown;
  };
  for (const BitmapCase& c : {BitmapCase{"24 bottom-up", 24, 40, false},
                              BitmapCase{"24 top-down", 24, 40, true}, BitmapCase{"8 palette", 8, 40, false},
                              BitmapCase{"32", 32, 40, false}, BitmapCase{"odd height", 24, 41, false}}) {
    standIn_.Control().Reset();
    const BitmapFixture bitmap = MakeBitmap(c.bitCount, c.lines, c.topDown);
    Zub5JobHandle* job = Open(SmallPlatenOption());
    ASSERT_NE(job, nullptr);
    // Placed across the top edge, so the clipped band moves the next line.
    EXPECT_EQ(Zub5ProcessBitmap(job, &bitmap.bitmap, -5), 0) << c.name;
    EXPECT_EQ(zub5::ProcessImage(job, kWidth, c.lines, bitmap.rgb.data(), 100), 0) << c.name;
    EXPECT_EQ(zub5::ClosePrinter(job), 0);
    const auto bands = standIn_.Entries({"ZkImgProcess"});
    ASSERT_EQ(bands.size(), 3u) << c.name;
    EXPECT_EQ(bands[0]["lineCount"], c.lines - 5) << c.name;
    // Skips the five top rows of the picture, which were placed above the page. In a bottom-up
    // bitmap those are the last five stored, so clipping the wrong end shows up here.
    EXPECT_EQ(bands[0]["rowsHash"], model_imgproc::HashHex(bitmap.rgb.data() + kWidth * 3 * 5,
                                                           kWidth * 3 * static_cast<size_t>(c.lines - 5)))
        << c.name;
    EXPECT_EQ(bands[1]["firstLine"], c.lines - 5) << c.name << ": the gap starts below the clipped bitmap";
    EXPECT_EQ(bands[2]["rowsHash"], model_imgproc::HashHex(bitmap.rgb.data(), bitmap.rgb.size())) << c.name;
  }

  // One job takes all four refusals and still closes with 0: a refused bitmap leaves it usable.
  Zub5JobHandle* job = Open(SmallPlatenOption());
  ASSERT_NE(job, nullptr);
  EXPECT_EQ(Zub5ProcessBitmap(job, nullptr, 0), ZUB5_E_BITMAP_NOT_BITMAP);
  BitmapFixture odd = MakeBitmap(24, 10, false);
  odd.bitmap.header.biBitCount = 7;
  EXPECT_EQ(Zub5ProcessBitmap(job, &odd.bitmap, 0), ZUB5_E_BITMAP_NOT_BITMAP);
  // As with rows, a bitmap with as many lines as the job is refused.
  const BitmapFixture tall = MakeBitmap(24, kHeight, false);
  EXPECT_EQ(Zub5ProcessBitmap(job, &tall.bitmap, 0), ZUB5_E_BITMAP_BAD_SIZE);
  BitmapFixture narrow = MakeBitmap(24, 10, false);
  narrow.bitmap.header.biWidth = kWidth - 4;
  EXPECT_EQ(Zub5ProcessBitmap(job, &narrow.bitmap, 0), ZUB5_E_BITMAP_BAD_SIZE);
  EXPECT_EQ(zub5::ClosePrinter(job), 0);
}

TEST_F(Zub5JobBands, LayerModeOneWritesTheLayerFile) {
  Zub5PrintOption option = WhiteOption();
  option.byPlatenSize = 2, option.byTransLayer = 1;
  const std::filesystem::path layer = printer_.Folder() / "layer.bin";
  std::snprintf(option.szFileName, sizeof option.szFileName, "%s", layer.c_str());
  Zub5JobHandle* job = Open(option);
  ASSERT_NE(job, nullptr);
  const Bytes rgb = Picture(kWidth, 100, 1000);
  EXPECT_EQ(zub5::ProcessImage(job, kWidth, 100, rgb.data(), 1000), 0);
  Bytes rgba = Picture(kWidth, 50, 0, 4);
  EXPECT_EQ(zub5::ProcessImageRgba(job, kWidth, 50, rgba.data(), 0, 0), 0);
  EXPECT_EQ(zub5::ClosePrinter(job), 0);

  const auto transfer =
      standIn_.Entries({"OpenZkMakeTransFileParam", "ZkMakeTransFile", "ZkImgProcess", "ZkImgProcess_RGBA"});
  ASSERT_EQ(transfer.size(), 3u);
  EXPECT_EQ(transfer[0]["entry"], "OpenZkMakeTransFileParam");
  EXPECT_EQ(transfer[1]["entry"], "ZkMakeTransFile");
  // The layer band left the next line at 0: the RGBA band has no gap before it.
  EXPECT_EQ(transfer[2]["entry"], "ZkImgProcess_RGBA");
  EXPECT_EQ(transfer[2]["firstLine"], 0);

  const Bytes written = ReadBytes(layer);
  ASSERT_GE(written.size(), 16u);
  // The layer file carries the resolution and platen it was made for, in bytes 10 and 11.
  EXPECT_EQ(written[10], option.byResolution);
  EXPECT_EQ(written[11], option.byPlatenSize);
  // The second pass of the same print: mode 2 names the file just written as its layer, and the
  // option check has to accept it.
  Zub5PrintOption colourPass = option;
  colourPass.byTransLayer = 2;
  colourPass.szFileName[0] = '\0';
  std::snprintf(colourPass.szTransFile, sizeof colourPass.szTransFile, "%s", layer.c_str());
  EXPECT_EQ(zub5::CheckOption(colourPass, 0), 0);
  EXPECT_TRUE(ReadBytes(printer_.Port()).empty()) << "an output file keeps the job from the port";
}

}  // namespace
