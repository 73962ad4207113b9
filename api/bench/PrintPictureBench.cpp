// Whole pictures as one job: a 2400 x 3150 24-bit picture stretched over the whole 16 x 21 inch page
// (9600 x 12600 pixels) by DuviduPrintBitmap into a file, beside the same page fed straight to the
// image processing (bands stretched once beforehand, a callback writing the same file): the
// difference is the API's own share (stretch, conversion, channel). A 4000 x 5000 RGBA PNG through
// DuviduPrintFile (two passes). And SendPrintFile of a 200 MB print file to a printer whose port is
// a file (MB/s).
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "DuviduApi.h"
#include "ImageHelpers.h"
#include "access/PrintFileSenders.h"
#include "frame/ImgProcModule.h"
#include "options/ImageParams.h"
#include "options/PrintOptions.h"
#include "platform/Dib.h"
#include "platform/LocalSpooler.h"
#include "platform/TextConversion.h"

namespace {

namespace fs = std::filesystem;

// The page is four times the picture in both directions (4 x 2400 and 4 x 3150), so the stretch
// keeps the proportions.
constexpr int kPageWidth = 9600, kPageLines = 12600, kBand = 600;
constexpr int kPictureWidth = 2400, kPictureHeight = 3150;

// The runs pass different names, so none of them overwrites or deletes the files of another.
fs::path Scratch(const std::string& name) { return fs::temp_directory_path() / ("duviduapi-bench-" + name); }

PrintOption PageOption(const fs::path& output) {
  PrintOption record = printoptions::DefaultPrintOption();
  record.byPlatenSize = 0;
  const std::string path = output.string();
  // Zeros fill the field behind the path, which must be shorter than the field for the name to end
  // in one.
  for (size_t i = 0; i < sizeof record.szFileName; ++i) record.szFileName[i] = i < path.size() ? path[i] : '\0';
  return record;
}

struct Attach {
  Attach() {
    ::setenv("DUVIDU_DRIVER_DIR", DUVIDU_BUILD_DRIVER_DIR, 0);
    duviduapi::ApiDllMain(duviduapi::AttachReason::ProcessAttach);
  }
};

// The channel number shifts the wave and scales x, so the three channels differ at the same pixel.
// For x = 100, y = 50 and channel 1 the ramp is (200 + 50) % 600 = 250, or 0.417 of the shade; the
// result stays below 255.
uint8_t Shade(int x, int y, int channel) {
  const double s = 0.6 + 0.4 * std::sin(0.003 * (x + y) + channel);
  return static_cast<uint8_t>(255 * s * ((x * (channel + 1) + y) % 600) / 600);
}

// The picture as a 24-bit bitmap, bottom-up.
const platform::Dib& Picture() {
  static const platform::Dib picture = [] {
    std::optional<platform::Dib> dib = platform::Dib::Create(kPictureWidth, kPictureHeight, 24);
    for (int y = 0; y < kPictureHeight; ++y) {
      auto* row = const_cast<uint8_t*>(dib->Row(y));
      for (int x = 0; x < kPictureWidth; ++x) {
        for (int c = 0; c < 3; ++c) row[3 * x + c] = x < kPictureWidth / 10 ? 255 : Shade(x, y, c);
      }
    }
    return std::move(*dib);
  }();
  return picture;
}

void BM_PrintBitmapWholePage(benchmark::State& state) {
  static Attach attach;
  const fs::path output = Scratch("bitmap.prn");
  const platform::Dib& picture = Picture();
  DuviduBitmap bitmap{};
  const platform::BitmapInfoHeader& h = picture.Header();
  bitmap.header = {h.biSize, h.biWidth, h.biHeight, h.biPlanes, h.biBitCount, 0, 0, 0, 0, 0, 0};
  // Rows of a bottom-up bitmap lie in memory from the bottom one upwards, so the pixel data starts
  // at the address of the last row, 3149. The pointer stays valid because the picture is a static
  // that lives until the process ends.
  bitmap.pixels = picture.Row(kPictureHeight - 1);
  for (auto _ : state) {
    // The rectangle ends at the page size less one, 9599 and 12599.
    if (DuviduPrintBitmap(u"", PageOption(output), {0, 0, kPageWidth - 1, kPageLines - 1}, &bitmap) != 0) {
      state.SkipWithError("PrintBitmap failed");
      return;
    }
  }
  state.counters["Mpx/s"] =
      benchmark::Counter(double(kPageWidth) * kPageLines * double(state.iterations()) / 1e6, benchmark::Counter::kIsRate);
  fs::remove(output);
}

int WriteToFile(const void* data, uint64_t length, void* userData, int, int, int) {
  if (data == nullptr || length == 0) return 0;
  return std::fwrite(data, 1, length, static_cast<std::FILE*>(userData)) == length ? 0 : -1;
}

// The page's bands as RGB rows, stretched once.
const std::vector<std::vector<uint8_t>>& StretchedBands() {
  static const std::vector<std::vector<uint8_t>> bands = [] {
    std::vector<std::vector<uint8_t>> made;
    for (int first = 0; first < kPageLines - 1; first += kBand) {
      const int lines = std::min(kBand, kPageLines - 1 - first);
      std::optional<platform::Dib> band = platform::Dib::Create(kPageWidth, lines, 24);
      band->FillWhite();
      band->StretchHalftone(Picture(), 0, -first, kPageWidth, kPageLines);
      std::vector<uint8_t> rgb(static_cast<size_t>(kPageWidth) * static_cast<size_t>(lines) * 3);
      for (int y = 0; y < lines; ++y) {
        const uint8_t* row = band->Row(y);
        for (int x = 0; x < kPageWidth; ++x) {
          uint8_t* p = &rgb[(static_cast<size_t>(y) * kPageWidth + static_cast<size_t>(x)) * 3];
          // A 24-bit bitmap stores blue, green, red; the image processing gets red first, so the
          // outer two bytes change places. The target rows are packed at 28800 bytes.
          p[0] = row[3 * x + 2];
          p[1] = row[3 * x + 1];
          p[2] = row[3 * x];
        }
      }
      made.push_back(std::move(rgb));
    }
    return made;
  }();
  return bands;
}

void BM_StretchedPageStraightToImageProcessing(benchmark::State& state) {
  static Attach attach;
  const fs::path output = Scratch("straight.prn");
  PrintOption record = PageOption(output);
  printoptions::NormalizeOption(record);
  const ZkImgProcessDescriptor descriptor = printoptions::FillPlatenParams(record);
  const ZkImgProcessParams params = printoptions::FillDriverParams(record, false);
  // Fetched before the timed loop, so the stretch is done by then and stays out of the measured
  // time.
  const auto& bands = StretchedBands();
  for (auto _ : state) {
    std::FILE* file = std::fopen(output.c_str(), "wb");
    int error = 0;
    ZkImgProcessHandle context =
        duviduapi::CallOpenZkImgProcessParam(descriptor, &params, kPageWidth, file, WriteToFile, &error);
    int first = 0;
    for (const auto& band : bands) {
      // The line count comes back from the band's size: 17,280,000 / 28,800 = 600, and 17,251,200
      // / 28,800 = 599 for the last band.
      ZkBandInfo info{0, kPageWidth, static_cast<int>(band.size() / (kPageWidth * 3))};
      duviduapi::CallZkImgProcess(context, band.data(), &info, first, 0, 0);
      first += kBand;
    }
    // End of page, context, file: the context keeps the FILE as its user data, so the file must
    // stay open until the context is closed.
    duviduapi::CallZkEndPage(context, 0);
    duviduapi::CallCloseZkImgProcessParam(context);
    std::fclose(file);
  }
  state.counters["Mpx/s"] =
      benchmark::Counter(double(kPageWidth) * kPageLines * double(state.iterations()) / 1e6, benchmark::Counter::kIsRate);
  fs::remove(output);
}

void BM_PrintFileRgbaPng(benchmark::State& state) {
  static Attach attach;
  constexpr int kWidth = 4000, kHeight = 5000;
  const fs::path png = Scratch("picture.png");
  {
    // The 80 MB of pixels are needed only for writing the PNG; the enclosing block frees them
    // before the timed loop starts.
    std::vector<uint8_t> pixels(static_cast<size_t>(kWidth) * kHeight * 4);
    for (int y = 0; y < kHeight; ++y) {
      for (int x = 0; x < kWidth; ++x) {
        uint8_t* p = &pixels[(static_cast<size_t>(y) * kWidth + static_cast<size_t>(x)) * 4];
        for (int c = 0; c < 3; ++c) p[c] = Shade(x, y, c);
        const int dx = x - kWidth / 2, dy = y - kHeight / 2;
        // Opaque inside a circle of radius 1800 round the centre, fully transparent outside, so
        // both kinds of alpha occur. On the middle line x = 3799 is still opaque, while x = 3800
        // lies exactly at 1800 and is not. The largest sum, 2000² + 2500² = 10,250,000, fits an
        // int.
        p[3] = dx * dx + dy * dy < 1800 * 1800 ? 255 : 0;
      }
    }
    api::ImageBuffer image;
    image.width = kWidth;
    image.height = kHeight;
    image.channels = 4;
    image.pixels = pixels.data();
    if (!api::WritePngFile(platform::Utf8ToUtf16Lossy(png.string()), image)) {
      state.SkipWithError("the PNG file could not be written");
      return;
    }
  }
  const fs::path output = Scratch("png.prn");
  const std::u16string name = platform::Utf8ToUtf16Lossy(png.string());
  for (auto _ : state) {
    if (DuviduPrintFile(u"", PageOption(output), {0, 0, kPageWidth - 1, kPageLines - 1}, name.c_str(), 0) != 0) {
      state.SkipWithError("PrintFile failed");
      return;
    }
  }
  // Counts the pixels of the printed page, not the 20 million of the PNG, so the figure compares
  // with the other page runs.
  state.counters["Mpx/s"] =
      benchmark::Counter(double(kPageWidth) * kPageLines * double(state.iterations()) / 1e6, benchmark::Counter::kIsRate);
  fs::remove(output);
  fs::remove(png);
}

void BM_SendPrintFileOf200MB(benchmark::State& state) {
  const fs::path folder = Scratch("spool");
  fs::create_directories(folder);
  const fs::path port = folder / "port.out";
  {
    std::ofstream conf(folder / "printers.conf");
    // The section name has to match the printer name given to SendPrintFile below. The stream
    // closes with its block, so the text is on disk before the spooler is used.
    conf << "[File printer]\ndriver = Quorvel Vok pro\nport = " << port.string() << "\n";
  }
  ::setenv("DUVIDU_CONFIG_DIR", folder.c_str(), 1);
  constexpr size_t kFile = 200u * 1000u * 1000u;
  const fs::path file = folder / "saved.zkp";
  {
    std::vector<uint8_t> piece(1u << 20);
    // Values run from 1 to 199 and neighbours always differ, so the filler never holds the two '#'
    // in a row that start a record.
    for (size_t i = 0; i < piece.size(); ++i) piece[i] = static_cast<uint8_t>(1 + i % 199);
    // An eight-byte head whose last byte gives the payload length, 8, followed by "bench" and
    // three zeros to make up those eight bytes.
    const uint8_t record[16] = {'#', '#', 0, 0x22, 0, 0, 0, 8, 'b', 'e', 'n', 'c', 'h', 0, 0, 0};
    std::copy(std::begin(record), std::end(record), piece.begin() + 2432);
    std::ofstream out(file, std::ios::binary);
    // 190 full pieces make 199,229,440 bytes; the last write is cut to the remaining 770,560, so
    // the file is exactly kFile long.
    for (size_t done = 0; done < kFile; done += piece.size()) {
      out.write(reinterpret_cast<const char*>(piece.data()),
                static_cast<std::streamsize>(std::min(piece.size(), kFile - done)));
      // Clearing the first '#' after the first write breaks the pair in the pieces that follow.
      piece[2432] = 0;  // one record only
    }
  }
  platform::LocalSpooler spooler;
  const std::u16string path = platform::Utf8ToUtf16Lossy(file.string());
  for (auto _ : state) {
    // Each send starts without the output of the one before; on the first pass there is nothing to
    // remove, which is no error.
    fs::remove(port);
    if (printeraccess::SendPrintFile(u"File printer", path, 1, spooler) != 0) {
      state.SkipWithError("SendPrintFile failed");
      // Leaves only the loop, so the folder with the large file is still deleted after a failure.
      break;
    }
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(kFile));
  fs::remove_all(folder);
}

// The iteration counts are fixed because one pass handles a whole page or file; rates are taken
// over wall-clock time, so waiting for the disk counts.
BENCHMARK(BM_PrintBitmapWholePage)->Unit(benchmark::kMillisecond)->Iterations(2)->UseRealTime();
BENCHMARK(BM_StretchedPageStraightToImageProcessing)->Unit(benchmark::kMillisecond)->Iterations(2)->UseRealTime();
BENCHMARK(BM_PrintFileRgbaPng)->Unit(benchmark::kMillisecond)->Iterations(2)->UseRealTime();
BENCHMARK(BM_SendPrintFileOf200MB)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

}  // namespace
