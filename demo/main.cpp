// The demo: opens an image-processing context for a white-and-colour job on a 14 x 16 inch platen,
// ends its page and closes it, keeps the job stream the way a printer driver does (temporary
// streams appended on request), writes it to a file and prints what the stream holds.
//
//   duvidu-demo [output file]     (default: $TMPDIR/duvidu-demo.zkxp)
#include <array>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "JobStreamSummary.h"
#include "lumimgproc.h"
#include "toolsregistry/DriverDirectory.h"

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
  p.whiteInk = 1;
  p.colourMode = 2;
  p.whiteAmount = 600;
  p.minWhiteIndex = 2;
  p.divideOn = 1;
  p.divideSpan = 5;
  p.halftoneMode = 6;
  p.inkLimitPercent = 180;
  p.inkLimitDivisor = 1.0f;
  p.transparentTolerance = 1;
  // The job's colour table, from the printer-driver directory the setting files are installed in.
  if (const auto directory = toolsregistry::GetDriverDirectory()) {
    SetText(p.lookUpTablePath, (*directory + "DuviduN_WCMY.zkl").c_str());
  }
  p.hostInformation.kind = 4;
}

std::filesystem::path OutputPath(int argc, char** argv) {
  if (argc > 1) return argv[1];
  const char* tmp = std::getenv("TMPDIR");
  return std::filesystem::path(tmp != nullptr && tmp[0] != '\0' ? tmp : "/tmp") / "duvidu-demo.zkxp";
}

}  // namespace

int main(int argc, char** argv) {
  ZkImgProcessDescriptor descriptor;
  ZkImgProcessParams params;
  FillJob(descriptor, params);
  const int pageWidth = 6 * descriptor.platenWidth;

  Streams streams;
  int openResult = 0;
  ZkImgProcessHandle context =
      OpenZkImgProcessParam(descriptor, &params, pageWidth, &streams, WriteCallback, &openResult);
  if (context == ZK_INVALID_HANDLE) {
    std::fprintf(stderr, "duvidu-demo: the image-processing context did not open: %d\n", openResult);
    return 1;
  }
  int endPage = ZkEndPage(context, 0);
  int close = CloseZkImgProcessParam(context);

  const std::vector<uint8_t>& job = streams.data[0];
  std::filesystem::path path = OutputPath(argc, argv);
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file.write(reinterpret_cast<const char*>(job.data()), static_cast<std::streamsize>(job.size()));
  file.close();
  if (!file) {
    std::fprintf(stderr, "duvidu-demo: cannot write %s\n", path.c_str());
    return 1;
  }

  JobStreamSummary summary = SummariseJobStream(job);
  std::printf("lumimgproc interface version %d\n", GetInfoVersion());
  std::printf("job \"%s\": white and colour, platen %s (%d x %d dots), %d plane groups, thumbnail first\n",
              descriptor.jobName, descriptor.platenName, 6 * descriptor.platenWidth,
              6 * descriptor.platenHeight, summary.groups);
  std::printf("results: open %d, end page %d, close %d; temporary streams appended:", openResult, endPage,
              close);
  for (int s : streams.flushed) std::printf(" %d", s);
  std::printf("\njob stream: %zu bytes (%zu x 10240) written to %s\n\n", job.size(), job.size() / 10240,
              path.c_str());

  std::printf("  code  record                   count   bytes  padding\n");
  uint64_t recordBytes = 0, recordPadding = 0;
  for (const auto& [code, tally] : summary.records) {
    std::printf("  0x%02X  %-23s %5d %7llu %8llu\n", code, RecordName(code), tally.count,
                static_cast<unsigned long long>(tally.bytes), static_cast<unsigned long long>(tally.padding));
    recordBytes += tally.bytes;
    recordPadding += tally.padding;
  }
  std::printf("  escapes: job start 32 bytes, job end 16 bytes (t = %d)\n", summary.jobEndT);
  std::printf("  padding: %llu zero bytes before the job, %llu after the job end, %llu in records\n",
              static_cast<unsigned long long>(summary.leadingZeros),
              static_cast<unsigned long long>(summary.trailingZeros),
              static_cast<unsigned long long>(recordPadding));
  std::printf("  records: %llu bytes\n", static_cast<unsigned long long>(recordBytes));
  std::printf(
      "\nnot yet: bands (ZkImgProcess) report that the pipeline is missing, so the page has no raster.\n");

  bool ok = openResult == 0 && endPage == 0 && close == 0 && summary.error.empty() && summary.jobStart &&
            summary.jobEnd && job.size() % 10240 == 0;
  if (!summary.error.empty()) std::printf("stream error: %s\n", summary.error.c_str());
  return ok ? 0 : 1;
}
