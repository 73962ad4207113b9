// Fuzz target of the raw-input mode: any bytes as the raw ink file that a context reads and prints
// at open. The first three bytes choose the line width the file claims (negative ones included),
// how many lines it claims and the job's form (white ink, 1200 dpi across, the ink curves); the
// rest is the file, which may be shorter or longer than it claims. Nothing may be read or written
// outside the lines, and the page is always its 25,200 lines.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

#include "CaptureStreams.h"
#include "FuzzScratchFile.h"
#include "ReferenceJobs.h"
#include "context/ContextLifecycle.h"
#include "context/ImageContext.h"

namespace {

using namespace imgproc;

// A narrow page keeps the 25,200 lines of every input quick.
constexpr int kPageWidth = 24;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 3) return 0;
  // The context opens the raw file by name; the halftone engines read their parameter files from
  // the printer-driver directory.
  static const duvidu_fuzz::ScratchFile scratch("raw-ink-fuzz");
  static const bool driverDirectory = ::setenv("DUVIDU_DRIVER_DIR", DUVIDU_BUILD_DRIVER_DIR, 1) == 0;
  if (!driverDirectory || !scratch.Write(data + 3, size - 3)) return 0;

  test::ReferenceJob job = test::ReferenceJobA();
  job.pageWidth = kPageWidth;
  ZkImgProcessParams& p = job.params;
  p.rawInputOn = 1;
  p.rawInputWidth = int{data[0]} - 16;
  p.rawInputLines = data[1];
  p.whiteInk = data[2] & 1;
  p.horizontalResolution = (data[2] & 2) != 0 ? 3 : 0;
  p.rawInputCurvesOn = (data[2] >> 2) & 1;
  test::SetText(p.rawInputPath, scratch.Path());

  test::CaptureStreams capture;
  std::unique_ptr<ImageContext> context;
  if (OpenContext(job.descriptor, &job.params, job.pageWidth, &capture, &test::CaptureStreams::Callback, context) != 0 ||
      !context) {
    return 0;
  }
  const int lines = context->rasterOutputs.empty() ? 0 : context->rasterOutputs[0]->lineCounter;
  if (lines != 0 && lines != 25200) __builtin_trap();
  CloseContext(std::move(context));
  return 0;
}
