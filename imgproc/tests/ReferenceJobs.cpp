/*
 * Builds three complete print jobs and runs a job from open to close. Common fills in a valid base
 * job, and the three builders then override fields to reach different paths: A is colour only, B
 * adds white ink with deflate and divide, C takes white ink with no compression and values at or
 * beyond their limits. Tests may change the returned job before opening it. RunJob collects the
 * result of each stage along with the captured output.
 */
#include "ReferenceJobs.h"

#include <cstring>

#include "TestEnvironment.h"

namespace imgproc::test {
namespace {

// What every reference job shares: a 14 x 16 inch platen, run-length compression, one copy,
// option 0x08 on, a known host information block.
ReferenceJob Common(const std::string& name) {
  ReferenceJob job;
  job.name = name;
  ZkImgProcessDescriptor& d = job.descriptor;
  SetText(d.platenName, "14x16");
  d.platenWidth = 1400;
  d.platenHeight = 1600;
  d.platenOffsetX = 0;
  d.platenOffsetY = 25;
  d.compression = 1;
  d.compressionPercent = 99;
  d.copies = 1;
  SetText(d.jobName, "Reference job " + name);
  d.option08Value = 1;
  d.headerFlag = 1;
  d.inkVolumeCode = 254;

  ZkImgProcessParams& p = job.params;
  p.qualityCode = 1;
  p.halftoneMode = 6;
  p.saturation = 5;
  p.brightness = 6;
  p.contrast = 7;
  p.maskLevel = 3;
  p.transparentTolerance = 1;
  p.inkLimitPercent = 180;
  p.inkLimitDivisor = 1.0f;
  p.hostInformation.kind = 4;
  p.hostInformation.versions[0] = 0x01020304;
  p.hostInformation.versions[1] = 0x05060708;
  p.hostInformation.versions[2] = 0x090A0B0C;
  p.hostInformation.value1804[0] = 10;
  // Copies exactly the 8 characters, without a terminating zero.
  std::memcpy(p.hostInformation.text1808, "Test CPU", 8);
  p.hostInformation.value1856 = 0x1234;
  p.hostInformation.value1858 = 0x5678;
  p.hostInformation.value1860 = 0x00019ABC;
  SetText(p.lookUpTablePath, BuildDriverFile("DuviduN_CO.zkl"));
  SetText(p.improvementPath, BuildDriverFile("DuviduN.zkia"));
  SetText(p.calibrationPath, BuildDriverFile("DuviduC_SP.zkc"));
  // The platen is 1400 units for 14 inches, so 6 pixels a unit make a page 8400 pixels wide. It is
  // computed from platenWidth, so a later change of the platen does not move it.
  job.pageWidth = 6 * d.platenWidth;
  return job;
}

}  // namespace

ReferenceJob ReferenceJobA() {
  ReferenceJob job = Common("A");
  job.descriptor.inkSet = 0;
  job.descriptor.configKey = 1;  // forced to 0 for a colour-only job
  job.params.thumbnailMode = 0;
  return job;
}

// The lookup table and calibration set in Common are replaced by the white-ink ones, which belong
// with inkSet 2 and whiteInk. Halftone mode 5 gives 2-bit colour beside 1-bit white.
ReferenceJob ReferenceJobB() {
  ReferenceJob job = Common("B");
  ZkImgProcessDescriptor& d = job.descriptor;
  ZkImgProcessParams& p = job.params;
  d.inkSet = 2;
  d.configKey = 1;
  d.debugCopy = 1;
  d.compression = 2;
  p.whiteInk = 1;
  SetText(p.lookUpTablePath, BuildDriverFile("DuviduN_WCMY.zkl"));
  SetText(p.calibrationPath, BuildDriverFile("DuviduN_WCMYK.zkc"));
  p.colourMode = 2;
  p.divideOn = 1;
  p.divideSpan = 7;
  p.whiteAmount = 800;  // row 60: two groups (1 4 - 2), capacity 900
  p.minWhiteIndex = 2;
  p.whitePassKey = 4;
  p.thumbnailMode = 1;
  p.halftoneMode = 5;
  p.chokeWidth = 3;
  p.whiteFactorLevel = 5;
  return job;
}

// Like B this needs the white-ink tables, but it runs uncompressed in halftone mode 3, where white
// is 2-bit too. It also covers a negative platen offset and an over-long job name.
ReferenceJob ReferenceJobC() {
  ReferenceJob job = Common("C");
  ZkImgProcessDescriptor& d = job.descriptor;
  ZkImgProcessParams& p = job.params;
  d.inkSet = 2;
  d.configKey = 1;
  d.platenOffsetX = -50;
  d.compression = 0;
  d.copies = 5000;
  d.inkVolumeCode = 3;
  d.printMethod = 1;
  d.multiple = 1;
  // 126 letters and a two-byte character: the cut at 127 bytes falls inside the character.
  std::string name(126, 'J');
  name += "\xC3\xA9";
  SetText(d.jobName, name);
  p.verticalResolution = 3;
  p.whiteInk = 1;
  SetText(p.lookUpTablePath, BuildDriverFile("DuviduN_WCMY.zkl"));
  SetText(p.calibrationPath, BuildDriverFile("DuviduN_WCMY.zkc"));
  p.colourMode = 1;
  p.pauseOn = 1;
  p.pauseSpan = 9;
  p.whiteAmount = 1000;  // row 31: (1 4 4 0) (1 4 - 0), capacity 1080, plus the extra colour group
  p.minWhiteIndex = 9;   // outside 0..6: clamped for the white limit, written as given
  p.whitePassKey = 3;
  p.thumbnailMode = 2;
  p.resolutionOption = 2;
  p.fastMode = 1;
  p.halftoneMode = 3;
  p.whiteFactorLevel = 7;  // row 31 switches the white factors on
  return job;
}

std::vector<ReferenceJob> AllReferenceJobs() { return {ReferenceJobA(), ReferenceJobB(), ReferenceJobC()}; }

// The bands callback may be empty, in which case the page is ended without any image data. A
// failed open returns at once with openError set and calls neither end page nor close.
JobRun RunJob(const ReferenceJob& job, const std::function<void(ZkImgProcessHandle)>& bands) {
  JobRun run;
  ZkImgProcessHandle context = OpenZkImgProcessParam(job.descriptor, &job.params, job.pageWidth, &run.capture,
                                                     &CaptureStreams::Callback, &run.openError);
  run.opened = context != ZK_INVALID_HANDLE && context != nullptr;
  if (!run.opened) return run;
  if (bands) bands(context);
  run.endPage = ZkEndPage(context, 0);
  // Runs whatever ZkEndPage returned, so an opened context is closed even after a failed page. It
  // must come before the return, as the context was given the address of run.capture.
  run.close = CloseZkImgProcessParam(context);
  return run;
}

}  // namespace imgproc::test
