// Band-by-band printing through the exports on the real image-processing library with the build's
// setting files: every job printed into a file is compared with the stream the image processing
// writes for the same records and bands to a capturing callback.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "DuviduApi.h"
#include "PrintJobSupport.h"
#include "frame/ImgProcModule.h"
#include "platform/TestConfigDirectory.h"

namespace {

using duviduapi_test::BandCall;
using duviduapi_test::Bytes;
using duviduapi_test::kSmallHeight;
using duviduapi_test::kSmallPlaten;
using duviduapi_test::kSmallWidth;
using duviduapi_test::Masked;
using duviduapi_test::Picture;

// The tests share one output path per fixture, so a test that prints several jobs reads the file
// back after each close, before the next job is opened on it.
class PrintJob : public ::testing::Test {
 protected:
  // The change runs last, so a case may override the platen or file name set here. The test before
  // the call is needed because an empty std::function throws when called. Without a change the
  // record keeps its default inks, which include white.
  PrintOption Option(const std::function<void(PrintOption&)>& change = {}) {
    PrintOption record = printoptions::DefaultPrintOption();
    record.byPlatenSize = kSmallPlaten;
    duviduapi_test::SetText(record.szFileName, output_.string());
    duviduapi_test::SetText(record.szJobName, "Band job");
    if (change) change(record);
    return record;
  }

  // Prints the bands (each of the picture unless blank) into the record's file; the file's bytes.
  Bytes PrintBands(const PrintOption& record, const std::vector<BandCall>& calls, int32_t expectedClose = 0) {
    ApiJobHandle* job = nullptr;
    EXPECT_EQ(DuviduOpenPrinter(&job, u"", record), 0);
    // A function that returns a value cannot use ASSERT macros, so a failed open is recorded above
    // and ends here with no bytes. Callers that check for an empty result then stop before
    // comparing.
    if (job == nullptr) return {};
    // The width follows the record's own platen, since DtfRoll moves to platen 0. CaptureJob uses
    // the same formula, so both sides draw the same picture; for the small platen it gives 700 * 6
    // = 4200.
    const int32_t width = printoptions::kPlatenTable[record.byPlatenSize].width * 6;
    for (const BandCall& call : calls) {
      Bytes pixels = Picture(width, call.lines, call.first);
      EXPECT_EQ(DuviduProcessImage(job, {width, call.lines}, pixels.data(), call.first), 0) << call.first;
    }
    EXPECT_EQ(DuviduClosePrinter(job), expectedClose);
    // The file is read only after the close, when the job's last data has been written.
    return duviduapi_test::ReadFile(output_);
  }

  // Members are built in this order and destroyed in reverse: the library is attached before
  // anything else and detached last, and folder_ must stay above output_, whose initialiser uses
  // it.
  duviduapi_test::AttachedApi attached_;
  duviduapi_test::TempDirectory folder_;
  std::filesystem::path output_ = folder_.Path() / "job.prn";
};

struct OptionCase {
  // The name becomes the suffix of the test's name, so it must be unique and hold only letters,
  // digits or underscores.
  const char* name;
  std::function<void(PrintOption&)> change;
};

// The empty change of ColourAndWhite tests the default record as it stands.
const OptionCase kJobKinds[] = {
    {"Colour", [](PrintOption& r) { r.byInk = printoptions::kInkColour; }},
    {"ColourAndWhite", {}},
    {"White", [](PrintOption& r) { r.byInk = printoptions::kInkWhite; }},
    {"Black", [](PrintOption& r) { r.byInk = printoptions::kInkBlack; }},
    {"DtfRoll", [](PrintOption& r) { r.byPrintMethod = printoptions::kMethodDtfRoll, r.byPlatenSize = 0; }},
    {"DtfCutSheet", [](PrintOption& r) { r.byPrintMethod = printoptions::kMethodDtfCutSheet; }},
};

// One CTest per kind of job: each prints and captures a whole job twice, which under the
// sanitizers on a busy machine takes long enough that six in one test could pass its time limit.
class PrintJobKind : public PrintJob, public ::testing::WithParamInterface<OptionCase> {};

TEST_P(PrintJobKind, EqualsTheCapturedStream) {
  const PrintOption record = Option(GetParam().change);
  const std::vector<BandCall> bands{{0, 120}, {120, 120}};
  const Bytes printed = PrintBands(record, bands);
  ASSERT_FALSE(printed.empty());
  // Both sides are masked because the two runs differ in their job times and may differ in host
  // records; all other bytes must match.
  EXPECT_EQ(Masked(printed), Masked(duviduapi_test::CaptureJob(record, bands)));
}

INSTANTIATE_TEST_SUITE_P(Kinds, PrintJobKind, ::testing::ValuesIn(kJobKinds),
                         [](const auto& info) { return std::string(info.param.name); });

// Bands reaching past the page are not errors: PrintBands expects 0 from each call, even when no
// line of the band lands on the page.
TEST_F(PrintJob, BandsAreCutToThePageAndGapsFilledBlank) {
  struct Case {
    const char* name;
    std::vector<BandCall> given;
    std::vector<BandCall> seen;  // what the image processing must get
  };
  const Case cases[] = {
      {"cut at the top", {{-10, 20}}, {{0, 10}}},
      {"wholly above", {{-20, 20}, {0, 10}}, {{0, 10}}},
      {"cut at the bottom", {{kSmallHeight - 5, 20}}, {{0, kSmallHeight - 5, true}, {kSmallHeight - 5, 5}}},
      {"at the page end", {{0, 10}, {kSmallHeight, 10}}, {{0, 10}}},
      {"gap", {{0, 100}, {200, 100}}, {{0, 100}, {100, 100, true}, {200, 100}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const PrintOption record = Option([](PrintOption& r) { r.byInk = printoptions::kInkColour; });
    EXPECT_EQ(Masked(PrintBands(record, c.given)), Masked(duviduapi_test::CaptureJob(record, c.seen)));
  }
}

// The width must equal the page's exactly and the line count must lie between 1 and 4799. All
// calls go to one job, which must still take a good band and close with 0 after the refusals.
TEST_F(PrintJob, RejectsBandsOfTheWrongSize) {
  ApiJobHandle* job = nullptr;
  ASSERT_EQ(DuviduOpenPrinter(&job, u"", Option()), 0);
  // Two lines of pixels are enough although one case claims 4800: a refused size must be noticed
  // before the pixels are read.
  Bytes pixels = Picture(kSmallWidth, 2, 0);
  struct Case {
    int32_t width;
    int32_t lines;
    int32_t expected;
  };
  const Case cases[] = {
      {kSmallWidth, kSmallHeight, -1603}, {kSmallWidth, 0, -1603},      {kSmallWidth, -1, -1603},
      {kSmallWidth - 1, 1, -1603},        {kSmallWidth + 1, 1, -1603},
  };
  for (const Case& c : cases) EXPECT_EQ(DuviduProcessImage(job, {c.width, c.lines}, pixels.data(), 0), c.expected);
  // One line less than the page is a band (of blank lines here).
  EXPECT_EQ(DuviduProcessImage(job, {kSmallWidth, kSmallHeight - 1}, nullptr, 0), 0);
  EXPECT_EQ(DuviduClosePrinter(job), 0);
}

// A handle has to be recognised by its value alone, without looking at the memory behind it,
// because after a close that memory may be gone.
TEST_F(PrintJob, ClosedAndForeignHandlesAreRefusedUnread) {
  ApiJobHandle* job = nullptr;
  ASSERT_EQ(DuviduOpenPrinter(&job, u"", Option()), 0);
  EXPECT_EQ(DuviduClosePrinter(job), 0);
  Bytes pixels = Picture(kSmallWidth, 1, 0);
  EXPECT_EQ(DuviduClosePrinter(job), -1502);
  EXPECT_EQ(DuviduProcessImage(job, {kSmallWidth, 1}, pixels.data(), 0), -1602);
  EXPECT_EQ(DuviduProcessImage_RGBA(job, {kSmallWidth, 1}, pixels.data(), 0, 0), -1602);
  // The bitmap is null as well, yet the handle's code comes back and not the -1703 of a bad
  // bitmap: the handle is checked first.
  EXPECT_EQ(DuviduProcessBitmap(job, nullptr, 0), -1702);
  // Readable zeroed memory that was never a job. The all-ones pointer further down is the stricter
  // case, since reading through it would crash the test.
  uint32_t foreign[16] = {};
  auto* fake = reinterpret_cast<ApiJobHandle*>(foreign);
  EXPECT_EQ(DuviduClosePrinter(fake), -1502);
  EXPECT_EQ(DuviduClosePrinter(nullptr), -1502);
  EXPECT_EQ(DuviduClosePrinter(reinterpret_cast<ApiJobHandle*>(~uintptr_t{0})), -1502);
}

TEST_F(PrintJob, FileOutputPrintersFlushTheirStreamsFromFilesBesideTheOutput) {
  platform::TestConfigDirectory config;
  config.WriteFile("printers.conf", "[Vok FileOutput]\ndriver = Quorvel Vok pro\nport = FILE:\n");
  const PrintOption record = Option();
  // Counts the temporary streams by their name prefix in the output's folder, so that the output
  // file itself is not counted.
  auto temporaries = [&] {
    int count = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder_.Path())) {
      if (entry.path().filename().string().starts_with("QVA")) ++count;
    }
    return count;
  };
  ApiJobHandle* job = nullptr;
  ASSERT_EQ(DuviduOpenPrinter(&job, u"Vok FileOutput", record), 0);
  // Counted before the first band: the three streams already exist once the open returns, and the
  // close must remove them.
  EXPECT_EQ(temporaries(), 3);
  Bytes pixels = Picture(kSmallWidth, 100, 0);
  EXPECT_EQ(DuviduProcessImage(job, {kSmallWidth, 100}, pixels.data(), 0), 0);
  EXPECT_EQ(DuviduClosePrinter(job), 0);
  EXPECT_EQ(temporaries(), 0);

  std::vector<int> flushes;
  // The last flag asks for file-output driver parameters, which the export derives from the
  // printer's FILE: port. The flush list shows that the capture really went through flushed
  // streams; otherwise the comparison would not cover them.
  const Bytes captured = duviduapi_test::CaptureJob(record, {{0, 100}}, false, true, &flushes);
  EXPECT_FALSE(flushes.empty());
  EXPECT_EQ(Masked(duviduapi_test::ReadFile(output_)), Masked(captured));
}

TEST_F(PrintJob, RgbaBandsAreLaidOverWhiteWithoutWhiteInk) {
  struct Case {
    uint8_t in[4];
    uint8_t out[4];
  };
  // Each channel is blended as value * alpha / 255 + 255 * (255 - alpha) / 255, and the alpha ends
  // at 255. Black at alpha 128 gives 127, alpha 0 gives plain white, and alpha 255 leaves the
  // colour alone.
  const Case cases[] = {
      {{0, 0, 0, 128}, {127, 127, 127, 255}},
      {{10, 20, 30, 0}, {255, 255, 255, 255}},
      {{10, 20, 30, 255}, {10, 20, 30, 255}},
  };
  ApiJobHandle* job = nullptr;
  ASSERT_EQ(DuviduOpenPrinter(&job, u"", Option([](PrintOption& r) { r.byInk = printoptions::kInkColour; })), 0);
  Bytes band(static_cast<size_t>(kSmallWidth) * 4, 255);
  for (size_t i = 0; i < std::size(cases); ++i) std::copy(cases[i].in, cases[i].in + 4, band.begin() + 4 * i);
  // The export rewrites the caller's buffer, which is why the band can be inspected afterwards.
  // Replace-white is on here, but the blended white stays 255: it has no effect in a job without
  // white ink.
  EXPECT_EQ(DuviduProcessImage_RGBA(job, {kSmallWidth, 1}, band.data(), 0, 1), 0);
  for (size_t i = 0; i < std::size(cases); ++i) {
    EXPECT_EQ(Bytes(band.begin() + 4 * i, band.begin() + 4 * i + 4), Bytes(cases[i].out, cases[i].out + 4)) << i;
  }
  EXPECT_EQ(DuviduClosePrinter(job), 0);

  // With white ink the alpha stays; replace-white turns only pure white into 254.
  ASSERT_EQ(DuviduOpenPrinter(&job, u"", Option()), 0);
  // Two pixels that differ in one channel: the first is pure white and drops to 254, the second is
  // one step off and must stay. Their alphas 7 and 9 show that the fourth byte is kept.
  Bytes white{255, 255, 255, 7, 255, 255, 254, 9};
  white.resize(static_cast<size_t>(kSmallWidth) * 4, 0);
  EXPECT_EQ(DuviduProcessImage_RGBA(job, {kSmallWidth, 1}, white.data(), 0, 1), 0);
  EXPECT_EQ(Bytes(white.begin(), white.begin() + 8), (Bytes{254, 254, 254, 7, 255, 255, 254, 9}));
  EXPECT_EQ(DuviduClosePrinter(job), 0);
}

// The default record prints white ink, so the export leaves the alpha as it is and the capture can
// be fed the raw picture, whose left eighth has alpha 0. A colour-only job would be blended first
// and need other pixels on the capture side.
TEST_F(PrintJob, RgbaJobEqualsTheCapturedStream) {
  const PrintOption record = Option();
  ApiJobHandle* job = nullptr;
  ASSERT_EQ(DuviduOpenPrinter(&job, u"", record), 0);
  Bytes band = Picture(kSmallWidth, 200, 0, 4);
  EXPECT_EQ(DuviduProcessImage_RGBA(job, {kSmallWidth, 200}, band.data(), 0, 0), 0);
  EXPECT_EQ(DuviduClosePrinter(job), 0);
  EXPECT_EQ(Masked(duviduapi_test::ReadFile(output_)), Masked(duviduapi_test::CaptureJob(record, {{0, 200}}, true)));
}

TEST_F(PrintJob, OpenFailures) {
  ApiJobHandle* job = nullptr;
  // An option error passes through.
  EXPECT_EQ(DuviduOpenPrinter(&job, u"", Option([](PrintOption& r) { r.uiCopies = 0; })), DUVIDU_E_OPTION_COPIES);
  // An output file in a missing folder.
  PrintOption missing = Option();
  // Only the file's folder is missing; the rest of the record is valid, so the code belongs to
  // creating the output.
  duviduapi_test::SetText(missing.szFileName, (folder_.Path() / "no" / "job.prn").string());
  EXPECT_EQ(DuviduOpenPrinter(&job, u"", missing), -1404);
  EXPECT_EQ(job, nullptr);

  // Detached by hand, each export must report its own not-attached code. The handle is null too,
  // so these codes also show that attachment is checked before the handle.
  duviduapi::ApiDllMain(duviduapi::AttachReason::ProcessDetach);
  EXPECT_EQ(DuviduOpenPrinter(&job, u"", Option()), -1401);
  EXPECT_EQ(DuviduProcessImage(job, {kSmallWidth, 1}, nullptr, 0), -1601);
  EXPECT_EQ(DuviduProcessImage_RGBA(job, {kSmallWidth, 1}, nullptr, 0, 0), -1601);
  EXPECT_EQ(DuviduProcessBitmap(job, nullptr, 0), -1701);
  EXPECT_EQ(DuviduClosePrinter(job), -1501);
  EXPECT_EQ(job, nullptr);
  // The fixture's destructor detaches once more, so the library is attached again to keep the
  // calls paired.
  duviduapi::ApiDllMain(duviduapi::AttachReason::ProcessAttach);
}

// A bitmap of the band's pixels in one of the layouts a caller may hand over.
struct BitmapForm {
  const char* name;
  int bitCount;
  bool topDown;
};

// The bitmap's pixel pointer refers to the vector beside it. Moving the struct keeps that pointer
// valid, but a copy would still point into the source's buffer.
struct OwnedBitmap {
  DuviduBitmap bitmap{};
  Bytes pixels;
};

// The RGB band as a bitmap of `form`; an 8-bit form gets a palette of the band's colours, so the
// band must hold at most 256 of them.
OwnedBitmap MakeBitmap(const Bytes& rgb, int32_t width, int32_t lines, const BitmapForm& form) {
  OwnedBitmap out;
  DuviduBitmapInfoHeader& h = out.bitmap.header;
  h.biSize = 40;
  h.biWidth = width;
  // In this bitmap format a negative height marks rows stored from the top down; a positive one
  // puts the bottom row first.
  h.biHeight = form.topDown ? -lines : lines;
  h.biPlanes = 1;
  h.biBitCount = static_cast<uint16_t>(form.bitCount);
  // Rows are padded to whole 32-bit words: 5 pixels of 24 bits are 120 bits, (120 + 31) / 32 = 4
  // words, so 16 bytes for 15 used.
  const size_t stride = (static_cast<size_t>(width) * static_cast<size_t>(form.bitCount) + 31) / 32 * 4;
  out.pixels.assign(stride * static_cast<size_t>(lines), 0);
  std::vector<uint32_t> palette;
  for (int32_t y = 0; y < lines; ++y) {
    uint8_t* row = out.pixels.data() + stride * static_cast<size_t>(form.topDown ? y : lines - 1 - y);
    for (int32_t x = 0; x < width; ++x) {
      const uint8_t* p = rgb.data() + (static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 3;
      if (form.bitCount == 8) {
        const uint32_t colour = p[0] | p[1] << 8 | p[2] << 16;
        auto at = std::find(palette.begin(), palette.end(), colour);
        // Colours get indices in the order they are first met; insert returns the new entry's
        // position, so both paths leave `at` on the pixel's colour.
        if (at == palette.end()) at = palette.insert(palette.end(), colour);
        const size_t index = static_cast<size_t>(at - palette.begin());
        row[x] = static_cast<uint8_t>(index);
        // Palette entries, like the pixels below, are stored blue, green, red.
        out.bitmap.colours[index] = {p[2], p[1], p[0], 0};
        continue;
      }
      uint8_t* q = row + static_cast<size_t>(x) * static_cast<size_t>(form.bitCount / 8);
      q[0] = p[2];
      q[1] = p[1];
      q[2] = p[0];
      // The fourth byte of a 32-bit pixel gets a value that is neither 0 nor 255; the job must
      // equal the 24-bit one, so the byte must have no influence.
      if (form.bitCount == 32) q[3] = 0x5A;
    }
  }
  EXPECT_LE(palette.size(), 256u);
  out.bitmap.pixels = out.pixels.data();
  return out;
}

TEST_F(PrintJob, BitmapBandsGiveTheJobOfTheirPixels) {
  const PrintOption record = Option([](PrintOption& r) { r.byInk = printoptions::kInkColour; });
  // Few colours, so that the 8-bit form can carry them in its palette.
  Bytes rgb(static_cast<size_t>(kSmallWidth) * 64 * 3);
  // Pixels are (30, 40, 50) or (220, 230, 240). The channels differ, so a red and blue swap shows.
  // 4200 is not a multiple of 97, so the pattern shifts from line to line and a picture turned
  // upside down shows too.
  for (size_t i = 0; i < rgb.size(); ++i) rgb[i] = static_cast<uint8_t>(((i / 3) % 97 < 40 ? 30 : 220) + i % 3 * 10);
  const Bytes expected = [&] {
    ApiJobHandle* job = nullptr;
    EXPECT_EQ(DuviduOpenPrinter(&job, u"", record), 0);
    Bytes band = rgb;
    EXPECT_EQ(DuviduProcessImage(job, {kSmallWidth, 64}, band.data(), 10), 0);
    EXPECT_EQ(DuviduClosePrinter(job), 0);
    return Masked(duviduapi_test::ReadFile(output_));
  }();
  const BitmapForm forms[] = {{"24 bottom-up", 24, false}, {"24 top-down", 24, true}, {"8 palette", 8, false},
                              {"32", 32, false}};
  for (const BitmapForm& form : forms) {
    SCOPED_TRACE(form.name);
    OwnedBitmap bitmap = MakeBitmap(rgb, kSmallWidth, 64, form);
    ApiJobHandle* job = nullptr;
    ASSERT_EQ(DuviduOpenPrinter(&job, u"", record), 0);
    EXPECT_EQ(DuviduProcessBitmap(job, &bitmap.bitmap, 10), 0);
    EXPECT_EQ(DuviduClosePrinter(job), 0);
    EXPECT_EQ(Masked(duviduapi_test::ReadFile(output_)), expected);
  }
}

TEST_F(PrintJob, MalformedBitmapsAreRefused) {
  Bytes rgb = Picture(kSmallWidth, 4, 0);
  const OwnedBitmap good = MakeBitmap(rgb, kSmallWidth, 4, {"24", 24, false});
  struct Case {
    const char* name;
    std::function<void(DuviduBitmap&)> change;
    int32_t expected;
  };
  // -1703 means the bitmap itself is malformed, -1704 that it is well formed but does not fit the
  // page. The too-large one needs 2^30 * 3 * 3 bytes, more than 32 bits can count, and is reported
  // as malformed although its width is wrong as well.
  const Case cases[] = {
      {"header size", [](DuviduBitmap& b) { b.header.biSize = 44; }, -1703},
      {"planes", [](DuviduBitmap& b) { b.header.biPlanes = 2; }, -1703},
      {"bit count", [](DuviduBitmap& b) { b.header.biBitCount = 12; }, -1703},
      {"compressed", [](DuviduBitmap& b) { b.header.biCompression = 1; }, -1703},
      {"no width", [](DuviduBitmap& b) { b.header.biWidth = 0; }, -1703},
      {"no height", [](DuviduBitmap& b) { b.header.biHeight = 0; }, -1703},
      {"no pixels", [](DuviduBitmap& b) { b.pixels = nullptr; }, -1703},
      {"too large", [](DuviduBitmap& b) { b.header.biWidth = 1 << 30, b.header.biHeight = 3; }, -1703},
      {"narrow", [](DuviduBitmap& b) { b.header.biWidth = kSmallWidth - 4; }, -1704},
      {"page high", [](DuviduBitmap& b) { b.header.biHeight = kSmallHeight; }, -1704},
  };
  ApiJobHandle* job = nullptr;
  ASSERT_EQ(DuviduOpenPrinter(&job, u"", Option()), 0);
  EXPECT_EQ(DuviduProcessBitmap(job, nullptr, 0), -1703);
  for (const Case& c : cases) {
    // The copy shares the pixels of `good`, which outlives the loop. They hold only 4 lines, so
    // the page-high case must be refused from its header alone.
    DuviduBitmap bitmap = good.bitmap;
    c.change(bitmap);
    EXPECT_EQ(DuviduProcessBitmap(job, &bitmap, 0), c.expected) << c.name;
  }
  EXPECT_EQ(DuviduClosePrinter(job), 0);
}

TEST_F(PrintJob, ExtractDataReadsAJobPrintedIntoAFile) {
  const PrintOption record = Option([](PrintOption& r) { duviduapi_test::SetText(r.szJobName, "Extracted 1"); });
  const Bytes printed = PrintBands(record, {{0, 200}});
  ASSERT_FALSE(printed.empty());
  const auto png = folder_.Path() / "preview.png";
  JobInfoRecord info{};
  const uint64_t request = (uint64_t{60} << 32) | 50;  // 50 wide, 60 high
  ASSERT_EQ(DuviduExtractData(duviduapi_test::U16(output_.string()).c_str(), &info,
                              duviduapi_test::U16(png.string()).c_str(), request),
            0);
  EXPECT_STREQ(info.jobName, "Extracted 1");
  // strnlen keeps the read inside the field even if the name fills it without a terminator.
  EXPECT_EQ(std::string(info.platenName, strnlen(info.platenName, sizeof info.platenName)),
            printoptions::kPlatenTable[kSmallPlaten].name);
  EXPECT_EQ(info.inkSelection, record.byInk);
  // The picture fits the 50 x 60 box at the platen's aspect (4200 : 4800).
  const Bytes picture = duviduapi_test::ReadFile(png);
  // A PNG starts with an 8-byte signature, then the header chunk's length and type, 4 bytes each.
  // Width and height follow at offsets 16 and 20, big-endian, so 24 bytes are needed.
  ASSERT_GE(picture.size(), 24u);
  auto be32 = [&](size_t at) {
    return uint32_t{picture[at]} << 24 | uint32_t{picture[at + 1]} << 16 | uint32_t{picture[at + 2]} << 8 | picture[at + 3];
  };
  // The width is the tighter limit: 50 * 4800 / 4200 = 57.1, cut to 57, while the full 60 lines
  // would need 52.5 columns.
  EXPECT_EQ(std::make_pair(be32(16), be32(20)), std::make_pair(uint32_t{50}, uint32_t{57}));
}

TEST_F(PrintJob, TransferLayerOneWritesATransferFileTheCheckAccepts) {
  const PrintOption record = Option([](PrintOption& r) { r.byTransLayer = 1; });
  ApiJobHandle* job = nullptr;
  ASSERT_EQ(DuviduOpenPrinter(&job, u"", record), 0);
  for (int32_t first : {0, 300}) {
    Bytes band = Picture(kSmallWidth, 100, first);
    EXPECT_EQ(DuviduProcessImage(job, {kSmallWidth, 100}, band.data(), first), 0);
  }
  EXPECT_EQ(DuviduClosePrinter(job), 0);
  const Bytes transfer = duviduapi_test::ReadFile(output_);
  ASSERT_GE(transfer.size(), 16u);
  // The header record: "##", code 0, length 8, the page width, 1, the platen.
  EXPECT_EQ(Bytes(transfer.begin(), transfer.begin() + 12),
            (Bytes{'#', '#', 0, 0, 0, 0, 0, 8, kSmallWidth >> 8, kSmallWidth & 0xFF, 1, kSmallPlaten}));

  // The second step names the file just written as its transfer file and sends its own output
  // elsewhere, so the two paths differ.
  const PrintOption user = Option([&](PrintOption& r) {
    r.byTransLayer = 2;
    duviduapi_test::SetText(r.szTransFile, output_.string());
    duviduapi_test::SetText(r.szFileName, (folder_.Path() / "print.prn").string());
  });
  EXPECT_EQ(DuviduCheckOption(user), 0);
  PrintOption otherPlaten = user;
  // The transfer file's header carries platen 4, so the same record with platen 3 must be refused.
  otherPlaten.byPlatenSize = 3;
  EXPECT_NE(DuviduCheckOption(otherPlaten), 0);
}

}  // namespace
