// The demo: prints a photo-like picture on a transparent background as a white-and-colour job on a
// 14 x 16 inch platen. It opens an image-processing context with the setting files the library
// chooses from the driver directory, hands the picture over band by band, ends the page and closes
// the job, keeps the job stream the way a printer driver does (temporary streams appended on
// request), writes it and its thumbnail to files and prints what the stream holds. Then it prints
// the same picture, saved as a PNG file, through the API library's DuviduPrintFile on a simulated
// printer that it starts and names in the local spooler, summarises the job the printer received,
// and shows the status the printer reports through the communication library's C interface, then
// the printer's status texts through the API library's DuviduGetStatus. Last it prints the PNG file
// through the Vok500 API library's Vok500PrintFile, with the simulator kit's stand-in image
// processing, to a second simulated printer's port 48000 and summarises what that printer received.
//
//   duvidu-demo [--help] [OUTPUT]   (default: $TMPDIR/duvidu-demo.zkxp; the thumbnail beside it, .png)
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <span>
#include <string>
#include <vector>

#include <png.h>

#include "DemoArguments.h"
#include "JobStreamSummary.h"
#include "DuviduApi.h"
#include "PrintOnSimulatedPrinter.h"
#include "PrintVok500Picture.h"
#include "lumimgproc.h"
#include "platform/Directories.h"
#include "platform/TextConversion.h"

namespace {

// The caller's side of the write callback: stream 0 is the job, 1-3 temporary streams.
struct Streams {
  std::array<std::vector<uint8_t>, 4> data;
  std::array<size_t, 4> padPoint{};
  std::vector<int> flushed;
};

int WriteCallback(const void* bytes, uint64_t length, void* userData, int pad, int stream, int flush) {
  auto& streams = *static_cast<Streams*>(userData);
  if (stream < 0 || stream > 3) return -1;
  auto& out = streams.data[static_cast<size_t>(stream)];
  if (flush != 0) {
    auto& job = streams.data[0];
    job.insert(job.end(), out.begin(), out.end());
    out.clear();
    streams.padPoint[static_cast<size_t>(stream)] = 0;
    streams.flushed.push_back(stream);
    return 0;
  }
  const auto* p = static_cast<const uint8_t*>(bytes);
  if (length > 0) out.insert(out.end(), p, p + length);
  if (pad != 0) {
    size_t since = out.size() - streams.padPoint[static_cast<size_t>(stream)];
    out.resize(out.size() + (4 - since % 4) % 4, 0);
    streams.padPoint[static_cast<size_t>(stream)] = out.size();
  }
  return 0;
}

template <size_t N>
void SetText(char (&field)[N], const char* text) {
  std::strncpy(field, text, N);
}

// The picture: 2 x 2.5 inches at 600 dpi, placed on the platen by the driver.
constexpr int kPictureWidth = 1200;
constexpr int kPictureHeight = 1500;
constexpr int kBandLines = 64;

// A white-and-colour job printed in two passes (the divide mode), with the thumbnail first.
void FillJob(ZkImgProcessDescriptor& d, ZkImgProcessParams& p) {
  d = {};
  p = {};
  d.inkSet = 2;
  SetText(d.platenName, "14x16");
  d.platenWidth = 1400;
  d.platenHeight = 1600;
  d.compression = 1;
  d.compressionPercent = 99;
  d.copies = 1;
  SetText(d.jobName, "Duvidu demo");
  d.option08Value = 1;
  d.configKey = 1;
  d.inkVolumeCode = 254;
  p.qualityCode = 1;
  p.thumbnailMode = 1;
  p.autoSettingFiles = 1;  // the library picks its setting files from the driver directory
  p.whiteInk = 1;
  p.colourMode = 2;
  p.whiteAmount = 600;
  p.minWhiteIndex = 2;
  p.divideOn = 1;
  p.divideSpan = 5;
  p.chokeWidth = 2;
  p.whiteFactorLevel = 5;
  p.transparentTolerance = 1;
  p.hostInformation.kind = 4;
}

// A soft-edged oval of shaded, hue-swept colour with a bright highlight, as a photograph cut out of
// its background: RGBA, fully transparent outside the oval.
std::vector<uint8_t> MakePicture() {
  std::vector<uint8_t> rgba(static_cast<size_t>(kPictureWidth) * kPictureHeight * 4, 0);
  const double cx = kPictureWidth / 2.0, cy = kPictureHeight / 2.0;
  for (int y = 0; y < kPictureHeight; ++y) {
    for (int x = 0; x < kPictureWidth; ++x) {
      const double dx = (x - cx) / (0.46 * kPictureWidth), dy = (y - cy) / (0.46 * kPictureHeight);
      const double r = std::sqrt(dx * dx + dy * dy);
      if (r >= 1.0) continue;
      const double hue = std::atan2(dy, dx);
      const double shade = 0.55 + 0.45 * std::cos(3.0 * r) * (0.8 + 0.2 * std::sin(0.02 * y));
      const double highlight = std::exp(-((dx + 0.3) * (dx + 0.3) + (dy + 0.3) * (dy + 0.3)) * 12.0);
      auto channel = [&](double phase) {
        const double v = (0.5 + 0.5 * std::sin(hue + phase)) * shade * 255.0 + highlight * 180.0;
        return static_cast<uint8_t>(std::clamp(v, 0.0, 255.0));
      };
      uint8_t* p = &rgba[(static_cast<size_t>(y) * kPictureWidth + x) * 4];
      p[0] = channel(0.0);
      p[1] = channel(2.1);
      p[2] = channel(4.2);
      p[3] = static_cast<uint8_t>(std::clamp((1.0 - r) * 40.0, 0.0, 1.0) * 255.0);  // a soft edge
    }
  }
  return rgba;
}

bool HasSettingFiles(const std::filesystem::path& folder) {
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
    if (entry.is_regular_file(error)) return true;
  }
  return false;
}

// The open fails as a whole when a setting file is missing; name the folder it was looked for in.
void ReportOpenFailure(int openResult) {
  const std::filesystem::path drivers = platform::DriverDirectory();
  if (!HasSettingFiles(drivers)) {
    std::fprintf(stderr,
                 "duvidu-demo: no setting files found in %s; set DUVIDU_DRIVER_DIR to the folder that holds them "
                 "(a build makes them in build/<preset>/drivers)\n",
                 drivers.c_str());
  } else {
    std::fprintf(stderr, "duvidu-demo: the image-processing context did not open (%d) with the setting files of %s\n",
                 openResult, drivers.c_str());
  }
}

// The printer's status record as the API library's status texts: the status, settings and counter
// lines (the ink-cartridge versions last), all to the standard output.
bool PrintStatusText(const std::string& printerAddress) {
  std::printf("\nstatus text of the printer after the job (DuviduGetStatus):\n");
  std::fflush(stdout);
  const std::u16string printer = platform::Utf8ToUtf16Lossy(printerAddress);
  const int32_t result = DuviduGetStatus(printer.c_str(), u"", u"", u"");
  if (result != 0) std::printf("DuviduGetStatus failed: %d\n", static_cast<int>(result));
  return result == 0;
}

std::string PassText(const PlaneGroupPass& pass) {
  static const char* const kWhite[] = {"", "white", "white twice", "two white planes"};
  std::string text = pass.colour ? "colour" : "";
  if (pass.whiteCode > 0 && pass.whiteCode < 4) text += std::string(text.empty() ? "" : " and ") + kWhite[pass.whiteCode];
  return text.empty() ? "nothing" : text;
}

bool WriteFile(const std::filesystem::path& path, std::span<const uint8_t> bytes) {
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  file.close();
  if (!file) std::fprintf(stderr, "duvidu-demo: cannot write %s\n", path.c_str());
  return static_cast<bool>(file);
}

void PrintRecordTable(const printer_sim::JobStreamReading& reading) {
  std::printf("  code  record                      count   bytes  padding\n");
  uint64_t recordBytes = 0, recordPadding = 0;
  for (const auto& [code, tally] : reading.recordsByCode) {
    std::printf("  0x%02X  %-26s %5llu %7llu %8llu\n", code, RecordName(code),
                static_cast<unsigned long long>(tally.count), static_cast<unsigned long long>(tally.bytes),
                static_cast<unsigned long long>(tally.padding));
    recordBytes += tally.bytes;
    recordPadding += tally.padding;
  }
  std::printf("  escapes: job start 32 bytes, job end 16 bytes (t = %d)\n", reading.jobEndT);
  std::printf("  padding: %llu zero bytes before the job, %llu after the job end, %llu in records\n",
              static_cast<unsigned long long>(reading.leadingZeros),
              static_cast<unsigned long long>(reading.trailingZeros), static_cast<unsigned long long>(recordPadding));
  std::printf("  records: %llu bytes\n", static_cast<unsigned long long>(recordBytes));
}

// The printer's reading of the job it received: whole when it read every record of its one page to
// the end.
bool PrintReceivedJob(const printer_sim::JobStreamReading& printer) {
  std::printf("  pages %llu, page headers %llu, records %llu, bytes %llu (%llu x 10240)\n",
              static_cast<unsigned long long>(printer.pages), static_cast<unsigned long long>(printer.pageHeaders),
              static_cast<unsigned long long>(printer.records), static_cast<unsigned long long>(printer.bytes),
              static_cast<unsigned long long>(printer.bytes / 10240));
  if (!printer.WellFormed()) {
    std::printf("  the printer could not read the job: %s\n", printer.error.c_str());
    return false;
  }
  PrintRecordTable(printer);
  return printer.pages == 1;
}

// The picture as an RGBA PNG file, for the API library to print.
bool WritePicturePng(const std::filesystem::path& path, const std::vector<uint8_t>& rgba) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = kPictureWidth;
  image.height = kPictureHeight;
  image.format = PNG_FORMAT_RGBA;
  if (png_image_write_to_file(&image, path.c_str(), 0, rgba.data(), 0, nullptr) == 0) {
    std::fprintf(stderr, "duvidu-demo: cannot write %s: %s\n", path.c_str(), image.message);
    return false;
  }
  return true;
}

// The print-option record of the print-settings dialog's Default button, on the 14 x 16 inch platen,
// with the demo's job name.
PrintOption DemoOption() {
  PrintOption option{};
  option.uiCopies = 1;
  option.byPlatenSize = 2;
  option.byInk = 2;
  option.byWhiteInkVer = 1;
  option.byResolution = 1;
  option.byQuality = 1;
  option.byHighlight = 5;
  option.byMask = 3;
  option.byInkVolume = 10;
  option.byDoublePrint = 1;
  option.byDivideSpan = 20;
  option.byPauseSpan = 20;
  option.colorTrans = 0xFFFFFF;
  option.byTolerance = 30;
  option.byMinWhite = 1;
  option.byChoke = 2;
  option.bySaturation = 5;
  option.byBrightness = 5;
  option.byContrast = 5;
  SetText(option.szJobName, "Duvidu demo");
  return option;
}

// Prints the PNG file, centred on the 14 x 16 inch platen (8400 x 9600 pixels) at its own size,
// through DuviduPrintFile on the spooler printer of the simulated printer.
bool PrintPictureFile(const std::filesystem::path& png, std::string& error) {
  const int32_t left = (8400 - kPictureWidth) / 2;
  const int32_t top = (9600 - kPictureHeight) / 2;
  const DuviduPlacement placement{left, top, left + kPictureWidth - 1, top + kPictureHeight - 1};
  const std::u16string printer = platform::Utf8ToUtf16Lossy(kDemoPrinterName);
  const std::u16string file = platform::Utf8ToUtf16Lossy(png.string());
  const int32_t result = DuviduPrintFile(printer.c_str(), DemoOption(), placement, file.c_str(), 0);
  if (result != 0) error = "DuviduPrintFile failed with code " + std::to_string(result);
  return result == 0;
}

}  // namespace

int main(int argc, char** argv) {
  const DemoArguments arguments = ParseDemoArguments(argc, argv);
  if (arguments.action == DemoArguments::Action::Help) {
    std::fputs(kDemoUsage, stdout);
    return 0;
  }
  if (arguments.action == DemoArguments::Action::UsageError) {
    std::fprintf(stderr, "duvidu-demo: %s\n%s", arguments.error.c_str(), kDemoUsage);
    return 2;
  }

  ZkImgProcessDescriptor descriptor;
  ZkImgProcessParams params;
  FillJob(descriptor, params);
  const int pageWidth = kPictureWidth;

  Streams streams;
  int openResult = 0;
  ZkImgProcessHandle context =
      OpenZkImgProcessParam(descriptor, &params, pageWidth, &streams, WriteCallback, &openResult);
  if (context == ZK_INVALID_HANDLE) {
    ReportOpenFailure(openResult);
    return 1;
  }
  const std::vector<uint8_t> picture = MakePicture();
  int bandResult = 0;
  for (int first = 0; first < kPictureHeight && bandResult == 0; first += kBandLines) {
    const ZkBandInfo band{0, kPictureWidth, std::min(kBandLines, kPictureHeight - first)};
    bandResult = ZkImgProcess_RGBA(context, &picture[static_cast<size_t>(first) * kPictureWidth * 4], &band,
                                   first, 0, 0);
  }
  int endPage = ZkEndPage(context, 0);
  int close = CloseZkImgProcessParam(context);

  const std::vector<uint8_t>& job = streams.data[0];
  const std::filesystem::path& path = arguments.output;
  if (!WriteFile(path, job)) return 1;
  const JobStreamSummary summary = SummariseJobStream(job);
  const printer_sim::JobStreamReading& reading = summary.reading;
  std::filesystem::path thumbnailPath = path;
  thumbnailPath.replace_extension(".png");
  const bool thumbnailWritten = WriteFile(thumbnailPath, summary.thumbnailPng);

  std::printf("lumimgproc interface version %d\n", GetInfoVersion());
  std::printf(
      "job \"%s\": white and colour, platen %s, picture %d x %d pixels in bands of %d lines, thumbnail first\n",
      descriptor.jobName, descriptor.platenName, kPictureWidth, kPictureHeight, kBandLines);
  std::printf("results: open %d, bands %d, end page %d, close %d; temporary streams appended:", openResult,
              bandResult, endPage, close);
  for (int s : streams.flushed) std::printf(" %d", s);
  std::printf("\njob stream: %llu page, %zu bytes (%zu x 10240) written to %s\n",
              static_cast<unsigned long long>(reading.pages), job.size(), job.size() / 10240, path.c_str());
  std::printf("  the page is printed in %zu passes, one per plane group; each pass has its own page header\n"
              "  (0x50) and page end (0x51):",
              summary.passes.size());
  for (size_t i = 0; i < summary.passes.size(); ++i) {
    std::printf("%s %s", i == 0 ? "" : ",", PassText(summary.passes[i]).c_str());
  }
  std::printf("\n");
  std::fputs(InkEstimateText(summary.ink).c_str(), stdout);
  std::printf("thumbnail: %zu bytes of PNG written to %s\n\n", summary.thumbnailPng.size(), thumbnailPath.c_str());
  PrintRecordTable(reading);

  bool ok = openResult == 0 && bandResult == 0 && endPage == 0 && !summary.thumbnailPng.empty() && thumbnailWritten &&
            close == 0 && reading.WellFormed() && job.size() % 10240 == 0;
  if (!reading.WellFormed()) std::printf("stream error: %s\n", reading.error.c_str());

  // The same picture through the API library: saved as a PNG file (removed afterwards) and printed
  // with DuviduPrintFile, which stretches it into bands and hands them to the image processing.
  std::filesystem::path picturePath = path;
  picturePath.replace_extension(".picture.png");
  if (!WritePicturePng(picturePath, picture)) return 1;
  // In the order it happens: the job the printer received, its status record, its status texts.
  PrintOutcome printed;
  std::string printError;
  bool receivedWhole = false;
  const bool printedOk = PrintOnSimulatedPrinter(
      [&](std::string& error) { return PrintPictureFile(picturePath, error); }, printed, printError,
      [&](const PrintOutcome& outcome) {
        std::printf("\nprinted the picture as a PNG file through the API library (DuviduPrintFile) on \"%s\"\n"
                    "(port %s, local spooler); the job the printer received:\n",
                    kDemoPrinterName, outcome.portName.c_str());
        // Through the spooler the job arrives in whole blocks of 10240 bytes, as the library wrote it.
        receivedWhole = PrintReceivedJob(outcome.printerView) && outcome.printerView.bytes % 10240 == 0;
        std::printf("\nstatus of the printer at %s after the job:\n%s\n", outcome.printerAddress.c_str(),
                    outcome.statusJson.c_str());
        return PrintStatusText(outcome.printerAddress);
      });
  if (!printedOk) std::printf("\nsimulated printer: %s\n", printError.c_str());

  // The same PNG file through the Vok500 printer API library, straight to a printer's port 48000.
  Vok500Outcome vok500;
  std::string vok500Error;
  const bool vok500Printed = PrintVok500Picture(DEMO_VOK500_LIBRARY, DEMO_STANDIN_FOLDER, picturePath, kPictureWidth,
                                                kPictureHeight, vok500, vok500Error);
  bool vok500Whole = false;
  if (vok500Printed) {
    std::printf("\nprinted the picture as a PNG file through the Vok500 API library (Vok500PrintFile) to the\n"
                "printer at %s, port 48000. Made by a stand-in model library: the job stream comes from\n"
                "the printer simulator's stand-in for libvok500imgproc.so, not from the printer's own image\n"
                "processing. The job the printer received:\n",
                vok500.printerAddress.c_str());
    vok500Whole = PrintReceivedJob(vok500.printerView);
  } else {
    std::printf("\nVok500 job: %s\n", vok500Error.c_str());
  }
  std::error_code ignored;
  std::filesystem::remove(picturePath, ignored);
  return ok && printedOk && receivedWhole && vok500Printed && vok500Whole ? 0 : 1;
}
