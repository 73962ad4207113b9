/*
 * Runs one print job from open to close through a JobProfile, which supplies the option check, the
 * job description and the image-processing calls. Opening sets up the printer channel, the
 * temporary streams and the image-processing context in that order, then registers the handle as
 * live. Bands fed afterwards are checked against that registry, clipped to the page and processed,
 * while the processing writes through a callback into the streams. A failure while processing a
 * band is kept in the handle's `lost` code, and the close then aborts the port instead of
 * delivering the job.
 */
#include "job/ApiJob.h"

#include <new>
#include <vector>

#include "job/JobHelpers.h"

namespace apijob {
namespace {

constexpr char16_t kNoName[] = u"No Name";

// One registry serves the handles of every profile; it is built on first use.
LiveHandleRegistry<ApiJobHandle>& LiveHandles() {
  static LiveHandleRegistry<ApiJobHandle> handles;
  return handles;
}

// The module pointer stands for the whole call table, so each entry point tests it before anything
// else and returns its own not-loaded code.
bool IsLoaded(const JobProfile& profile) { return profile.calls.module() != nullptr; }

// Undoes a half-opened job: nothing of it reaches the printer and nothing is left on disk.
void AbandonOpen(const JobProfile& profile, std::unique_ptr<ApiJobHandle> handle) {
  // The transfer goes before the context it was opened from, and the streams go last because the
  // context was given them for its write callback.
  if (handle->transfer != nullptr) profile.calls.closeTransfer(handle->transfer);
  if (handle->context != nullptr) profile.calls.close(handle->context);
  printeraccess::AbortJobPort(handle->channel);
  if (handle->streams) CloseTempStreams(handle->streams);
}

// Rgb bands have 3 bytes a pixel and Rgba bands 4; RgbaSp adds a separate plane of 2 bytes a
// pixel, one for each extra ink.
enum class BandKind { Rgb, Rgba, RgbaSp };

BandPlace PlaceBand(const ApiJobHandle& handle, const uint8_t* data, int32_t lineCount, int32_t firstLine,
                    int bytesPerPixel) {
  // The qualifier is needed: a plain PlaceBand would find only this wrapper, which hides the
  // function of the enclosing namespace.
  return apijob::PlaceBand(handle.pageWidth, handle.pageHeight, data, lineCount, firstLine, bytesPerPixel);
}

// One call of the image processing for the band's kind; `extraInk` is the plane of an RgbaSp band.
int ProcessRows(const ApiJobHandle& handle, BandKind kind, const uint8_t* rows, const uint8_t* extraInk,
                const ZkBandInfo& band, int32_t firstLine) {
  const ImgProcCalls& calls = handle.profile->calls;
  switch (kind) {
    case BandKind::Rgb:
      return calls.process(handle.context, rows, &band, firstLine, 0, 0);
    case BandKind::Rgba:
      return calls.processRgba(handle.context, rows, &band, firstLine, 0, 0);
    case BandKind::RgbaSp:
      return calls.processRgbaSp(handle.context, rows, extraInk, &band, firstLine, 0, 0);
  }
  // Reached only by a value outside the enum; being negative, it counts as a failed call.
  return -1;
}

// Hands one placed band to the image processing (or the transfer file), with the blank gap
// before it: no rows and no extra-ink plane. `linesAfter` is the line below the band as the job
// counts it. Every failure here costs the job bytes: a write of the callback failed, or the image
// processing failed inside its context and produces nothing more.
int32_t ProcessPlacedBand(ApiJobHandle& handle, BandKind kind, const BandPlace& place, int32_t linesAfter,
                          const uint8_t* extraInk) {
  // The RGBA paths always go to the image processing, also in transfer mode.
  const bool toTransfer = kind == BandKind::Rgb && handle.transfer != nullptr;
  TempStreamSet& streams = *handle.streams;
  // Cleared first, so that a failure found after the calls belongs to this band and not to an
  // earlier one.
  streams.ClearPendingFailure();
  const ZkBandInfo band{0, handle.pageWidth, place.lineCount};
  if (toTransfer) {
    const int result = handle.profile->calls.makeTransfer(handle.transfer, place.data, &band, place.firstLine);
    // A call can return success although one of its writes failed; the pending failure catches
    // that case. This path neither sends a gap nor moves linesDone.
    return result < 0 ? streams.ResultOf(result) : streams.pendingFailure;
  }
  if (handle.linesDone < place.firstLine) {
    const ZkBandInfo gap{0, handle.pageWidth, place.firstLine - handle.linesDone};
    const int result = ProcessRows(handle, kind, nullptr, nullptr, gap, handle.linesDone);
    if (result < 0) return streams.ResultOf(result);
  }
  handle.linesDone = linesAfter;
  const int result = ProcessRows(handle, kind, place.data, extraInk, band, place.firstLine);
  if (result < 0) return streams.ResultOf(result);
  return streams.pendingFailure;
}

// Bands go through here rather than straight to ProcessPlacedBand, because a negative result must
// also mark the job lost; otherwise the close would deliver an incomplete job.
int32_t FeedPlacedBand(ApiJobHandle& handle, BandKind kind, const BandPlace& place, int32_t linesAfter,
                       const uint8_t* extraInk = nullptr) {
  const int32_t result = ProcessPlacedBand(handle, kind, place, linesAfter, extraInk);
  if (result < 0) MarkJobLost(handle, result);
  return result;
}

void LayRgbaOverWhite(uint8_t* rgba, size_t pixels) {
  for (size_t i = 0; i < pixels; ++i) {
    uint8_t* p = rgba + 4 * i;
    const unsigned alpha = p[3];
    // Alpha 0 gives 255 and alpha 255 keeps the value. In between the blend rounds towards white:
    // value 100 with alpha 128 gives 255 - 155 * 128 / 255 = 178.
    for (int c = 0; c < 3; ++c) p[c] = static_cast<uint8_t>(255 - (255 - p[c]) * alpha / 255);
    p[3] = 255;
  }
}

size_t PixelsOf(const BandPlace& place, int32_t width) {
  // Both factors are widened before the product, so a large band does not overflow 32 bits.
  return static_cast<size_t>(place.lineCount) * static_cast<size_t>(width);
}

// The colour rows of an RGBA band as the image processing takes them: laid over white without
// white ink; with white ink the alpha is left to the image processing, and pure white made 254
// when the caller asks (so that white ink goes under it).
void PrepareRgbaRows(const ApiJobHandle& handle, uint8_t* pixels, const BandPlace& place, int32_t replaceWhite) {
  const size_t count = PixelsOf(place, handle.pageWidth);
  if (handle.whiteUsed == 0) {
    LayRgbaOverWhite(pixels, count);
  } else if (replaceWhite != 0) {
    ReplacePureWhitePixels(pixels, count);
  }
}

}  // namespace

// A handle is live from its registration at the end of OpenPrinterImpl until ClosePrinterImpl
// unregisters it; the marker test is handed to the registry as a further condition.
bool IsValidApiHandle(const ApiJobHandle* handle) {
  return LiveHandles().IsLive(handle, [](const ApiJobHandle& live) { return live.marker == kApiJobMarker; });
}

// Returns 0 and sets `*out` only when every stage succeeded; on failure `*out` is left as it was
// and the stages already opened are undone.
int32_t OpenPrinterImpl(const JobProfile& profile, ApiJobHandle** out, std::u16string_view printerName,
                        const void* option, platform::Spooler& spooler) {
  if (!IsLoaded(profile)) return kOpenNotLoaded;
  // Any non-zero code of the option check is passed on unchanged, before anything has been opened.
  if (const int32_t check = profile.checkOption(option); check != 0) return check;
  std::unique_ptr<ApiJobHandle> handle(new (std::nothrow) ApiJobHandle);
  if (!handle) return kOpenNoMemory;
  handle->profile = &profile;

  JobSetup setup;
  profile.describeJob(option, setup);
  const std::u16string documentName = setup.jobName.empty() ? std::u16string(kNoName) : setup.jobName;
  const int32_t opened = printeraccess::OpenJobPort(handle->channel, printerName, documentName, setup.fileName, spooler,
                                                    profile.channelForm);
  if (opened < 0) {
    AbandonOpen(profile, std::move(handle));
    // Channel codes are shifted by a fixed offset, which tells them apart from the codes of the
    // open itself.
    return opened + kOpenChannelOffset;
  }

  // Later calls do not see the option record, so what they need from it is kept in the handle.
  handle->whiteUsed = setup.whiteUsed ? 1 : 0;
  handle->pageWidth = setup.pageWidth;
  handle->pageHeight = setup.pageHeight;
  handle->linesDone = 0;

  // The streams receive the address of the handle's channel member. Moving the unique_ptr does not
  // move the handle, so that address holds for the job's whole life.
  if (CreateTempStreams(&handle->channel, setup.fileName, profile.tempStreamCount, handle->streams,
                        profile.flushBlockSize) != 0) {
    AbandonOpen(profile, std::move(handle));
    return kOpenNoTempStreams;
  }
  int error = 0;
  const JobFacts facts{printerName, handle->channel.get()};
  handle->context = profile.calls.openContext(option, facts, handle->streams.get(), ImgWriteCallback, &error);
  if (handle->context == nullptr || error < 0) {
    // The result is taken before AbandonOpen, which closes the streams it is read from. A null
    // context without a negative error counts as -1.
    const int32_t result = handle->streams->ResultOf(error < 0 ? error : -1);
    AbandonOpen(profile, std::move(handle));
    return result;
  }
  if (setup.makeTransferFile) {
    handle->streams->ClearPendingFailure();
    handle->transfer = profile.calls.openTransfer(handle->context, handle->pageWidth, setup.transferHeaderByte1,
                                                  setup.platenSize, &error);
    if (handle->transfer == nullptr || error < 0) {
      const int32_t result = handle->streams->ResultOf(error < 0 ? error : -1);
      // Nulled so that AbandonOpen does not call closeTransfer for a transfer whose open reported
      // an error.
      handle->transfer = nullptr;
      AbandonOpen(profile, std::move(handle));
      return result;
    }
  }
  // Registered last, so the failure paths above have nothing to unregister. From the release on,
  // the handle belongs to the caller until ClosePrinterImpl takes it back.
  LiveHandles().Register(handle.get());
  *out = handle.release();
  return 0;
}

// A band refused for its handle or size returns a code without marking the job lost, so the caller
// can go on with a correct band.
int32_t ProcessImageImpl(const JobProfile& profile, ApiJobHandle* handle, int32_t width, int32_t lineCount,
                         const uint8_t* rgb, int32_t firstLine) {
  if (!IsLoaded(profile)) return kBandNotLoaded;
  if (!IsValidApiHandle(handle)) return kBandBadHandle;
  // A band must be as wide as the page and shorter than it: on a 1000-line page 999 lines pass and
  // 1000 are refused.
  if (width != handle->pageWidth || lineCount <= 0 || lineCount >= handle->pageHeight) return kBandBadSize;
  const BandPlace place = PlaceBand(*handle, rgb, lineCount, firstLine, 3);
  // A band wholly off the page is a success that sends nothing and leaves linesDone alone.
  if (place.ignored) return 0;
  return FeedPlacedBand(*handle, BandKind::Rgb, place, place.firstLine + place.lineCount);
}

int32_t ProcessImageRgbaImpl(const JobProfile& profile, ApiJobHandle* handle, int32_t width, int32_t lineCount,
                             uint8_t* rgba, int32_t firstLine, int32_t replaceWhite) {
  if (!IsLoaded(profile)) return kBandNotLoaded;
  if (!IsValidApiHandle(handle)) return kBandBadHandle;
  if (width != handle->pageWidth || lineCount <= 0 || lineCount >= handle->pageHeight) return kBandBadSize;
  const BandPlace place = PlaceBand(*handle, rgba, lineCount, firstLine, 4);
  if (place.ignored) return 0;
  // The cast is allowed because place.data points into the caller's writable `rgba`. The pixels
  // are changed there, in the rows on the page only, so the caller's image differs after the call.
  if (place.data != nullptr) PrepareRgbaRows(*handle, const_cast<uint8_t*>(place.data), place, replaceWhite);
  return FeedPlacedBand(*handle, BandKind::Rgba, place, place.firstLine + place.lineCount);
}

int32_t ProcessImageRgbaSpImpl(const JobProfile& profile, ApiJobHandle* handle, int32_t width, int32_t lineCount,
                               uint8_t* rgba, const uint8_t* extraInkImage, int32_t firstLine, int32_t replaceWhite) {
  // A profile may come without the extra-ink call; it then answers as if not loaded.
  if (!IsLoaded(profile) || profile.calls.processRgbaSp == nullptr) return kBandNotLoaded;
  if (!IsValidApiHandle(handle)) return kBandBadHandle;
  if (width != handle->pageWidth || lineCount <= 0 || lineCount >= handle->pageHeight) return kBandBadSize;
  // Both images lose the same rows above and below the page.
  const BandPlace place = PlaceBand(*handle, rgba, lineCount, firstLine, 4);
  if (place.ignored) return 0;
  // Null when the caller passes no extra-ink image; the plane then stays zero and the band prints
  // without extra ink.
  const uint8_t* extraInk = PlaceBand(*handle, extraInkImage, lineCount, firstLine, 4).data;
  // Cleared: pixels the extra-ink image does not mark get no extra ink. A plane that cannot be
  // had throws before anything is sent.
  std::vector<uint8_t> plane(PixelsOf(place, width) * 2);
  uint8_t* pixels = const_cast<uint8_t*>(place.data);
  if (extraInk != nullptr)
    SeparateExtraInk(pixels, extraInk, plane.data(), PixelsOf(place, width), handle->whiteUsed != 0);
  // Pixels marked for extra ink pass this step unchanged: without white ink they are already
  // opaque 255, and with it they are 254, which is not pure white.
  if (pixels != nullptr) PrepareRgbaRows(*handle, pixels, place, replaceWhite);
  return FeedPlacedBand(*handle, BandKind::RgbaSp, place, place.firstLine + place.lineCount, plane.data());
}

int32_t ProcessBitmapImpl(const JobProfile& profile, ApiJobHandle* handle, const std::optional<platform::Dib>& bitmap,
                          int32_t firstLine) {
  if (!IsLoaded(profile)) return kBitmapNotLoaded;
  if (!IsValidApiHandle(handle)) return kBitmapBadHandle;
  if (!bitmap) return kBitmapNotBitmap;
  const int32_t width = bitmap->Width();
  const int32_t lineCount = bitmap->Height();
  if (width != handle->pageWidth || lineCount >= handle->pageHeight) return kBitmapBadSize;

  std::vector<uint8_t> rows;
  try {
    bitmap->ReadRows(24, rows);
  } catch (const std::bad_alloc&) {
    return kBitmapNoMemory;
  }
  const std::vector<uint8_t> band = TopDownRgbOfBottomUpBgr(rows, width, lineCount);
  const BandPlace place = PlaceBand(*handle, band.data(), lineCount, firstLine, 3);
  if (place.ignored) return 0;
  return FeedPlacedBand(*handle, BandKind::Rgb, place, place.firstLine + lineCount);
}

int32_t ClosePrinterImpl(const JobProfile& profile, ApiJobHandle* handle) {
  if (!IsLoaded(profile)) return kCloseNotLoaded;
  // Unregistering comes before any teardown, so a second close of the same handle is refused
  // instead of reaching freed memory.
  if (!IsValidApiHandle(handle) || !LiveHandles().Unregister(handle)) return kCloseBadHandle;
  // Ownership is taken back here, which frees the handle on every path below.
  std::unique_ptr<ApiJobHandle> job(handle);
  const ImgProcCalls& calls = profile.calls;
  TempStreamSet& streams = *job->streams;
  // A failing step leaves the page or the job without its end records.
  auto step = [&](int code) {
    // A negative code goes through ResultOf; otherwise a write failure left pending by the step
    // still counts.
    const int32_t outcome = code < 0 ? streams.ResultOf(code) : streams.pendingFailure;
    if (outcome < 0) MarkJobLost(*job, outcome);
  };
  if (job->transfer != nullptr) {
    streams.ClearPendingFailure();
    step(calls.closeTransfer(job->transfer));
  }
  streams.ClearPendingFailure();
  // The steps run to the end even after one has failed, so that the context and the streams are
  // released in every case.
  step(calls.endPage(job->context, 0));
  streams.ClearPendingFailure();
  step(calls.close(job->context));
  CloseTempStreams(job->streams);
  // A lost job is aborted and reports its first failure; only a complete one reaches CloseJobPort.
  if (job->lost != 0) {
    printeraccess::AbortJobPort(job->channel);
    return job->lost;
  }
  const int32_t closed = printeraccess::CloseJobPort(job->channel);
  return closed < 0 ? closed + kCloseChannelOffset : 0;
}

// The first negative code stays: after -5, a later -7 changes nothing. Zero and positive codes are
// ignored.
void MarkJobLost(ApiJobHandle& handle, int32_t code) {
  if (handle.lost == 0 && code < 0) handle.lost = code;
}

}  // namespace apijob
