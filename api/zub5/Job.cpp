/*
 * Carries a print job from open through bands to close as one heap handle, whose address sits in a
 * shared registry that the band, close and abandon calls consult before using it. Opening sets up
 * the channel, then the temporary streams over it, then the image-processing context, which writes
 * to those streams through WriteCallback; a layer file comes last, opened from that context. The
 * three band functions check and place their pixels and then share SendBand, which tracks the next
 * page line. Closing keeps going after a failed step, while abandoning aborts the channel before
 * anything else.
 */
#include "Job.h"

#include <new>
#include <vector>

#include "ImgProcLibrary.h"
#include "ImgRecords.h"
#include "OptionCheck.h"
#include "Zub5Platens.h"
#include "job/JobHelpers.h"
#include "options/FixedText.h"
#include "platform/TextConversion.h"

namespace zub5 {
namespace {

constexpr char16_t kNoName[] = u"No Name";
constexpr size_t kDocumentNameLimit = 64;
constexpr int kTempStreamCount = 3;
// ProcessBitmap puts this size into its band header; the raw RGB and RGBA bands pass 0 instead.
constexpr uint32_t kBitmapHeaderSize = 40;

// Built on first use, so it is ready whatever the order of static initialisation.
apijob::LiveHandleRegistry<Zub5JobHandle>& LiveJobs() {
  static apijob::LiveHandleRegistry<Zub5JobHandle> jobs;
  return jobs;
}

bool IsLoaded() { return ImgProcLibrary().IsLoaded(); }

// Null is a handle not opened yet; ZK_INVALID_HANDLE is treated alike, so neither reaches a
// library close call.
bool IsInvalid(const void* handle) { return handle == nullptr || handle == ZK_INVALID_HANDLE; }

std::u16string DocumentName(const Zub5PrintOption& option) {
  std::u16string name = platform::Utf8ToUtf16Lossy(printoptions::FixedText(option.szJobName));
  if (name.empty()) return kNoName;
  // The limit counts UTF-16 units: a name of 70 is cut to its first 64.
  if (name.size() > kDocumentNameLimit) name.resize(kDocumentNameLimit);
  return name;
}

// The spooler steps' codes (-2 printer, -3 document or output file, -4 page) as the open's.
int32_t OpenCodeOf(int32_t channelCode) {
  switch (channelCode) {
    case printeraccess::kJobPortNotOpened:
      return ZUB5_E_OPEN_NO_PRINTER;
    case printeraccess::kJobPortNoDocument:
      return ZUB5_E_OPEN_NO_DOCUMENT;
    default:
      return ZUB5_E_OPEN_NO_PAGE;
  }
}

// Undoes a half-opened job. The channel goes first, so that whatever the closing image processing
// still writes reaches no printer.
void AbandonOpen(std::unique_ptr<Zub5JobHandle> job) {
  printeraccess::AbortJobPort(job->channel);
  // An open can stop at any stage, so each handle is tested. The transfer goes before the context
  // it was opened from.
  if (!IsInvalid(job->transfer)) CallCloseZkMakeTransFileParam(job->transfer);
  if (!IsInvalid(job->context)) CallCloseZkImgProcessParam(job->context);
  apijob::CloseTempStreams(job->streams);
}

// Pixels per hundredth of an inch. A platen 1400 hundredths wide gives 1400 * 12 = 16800 pixels at
// resolution 1 and 1400 * 6 = 8400 otherwise.
int32_t PlatenScale(const Zub5PrintOption& option) { return option.byResolution == 1 ? 12 : 6; }

enum class BandKind { Rgb, Rgba };

// The code of an image-processing call: the callback's own failure during the call wins, also
// over a result of 0.
int32_t ResultOf(const Zub5JobHandle& job, int result) {
  // Positive results are flattened to 0 first, so callers only need to test for a negative code.
  return job.streams->ResultOf(result < 0 ? result : 0);
}

// Sends a placed band: into the layer file in layer mode 1 (RGB only; the next line stays), else
// to the image processing after the blank lines of a gap above it.
int32_t SendBand(Zub5JobHandle& job, BandKind kind, uint32_t headerSize, const apijob::BandPlace& place) {
  // A failure left from an earlier call would otherwise be reported as this band's, even when the
  // library returns 0.
  job.streams->ClearPendingFailure();
  const Zub5BandHeader band =
      BandHeader(headerSize, job.width, place.lineCount, kind == BandKind::Rgb ? uint16_t{24} : uint16_t{32});
  if (kind == BandKind::Rgb && !IsInvalid(job.transfer)) {
    return ResultOf(job, CallZkMakeTransFile(job.transfer, place.data, &band, place.firstLine));
  }
  const auto process = kind == BandKind::Rgb ? CallZkImgProcess : CallZkImgProcessRgba;
  if (job.nextLine < place.firstLine) {
    const Zub5BandHeader gap = GapHeader(job.width, place.firstLine - job.nextLine);
    const int result = process(job.context, nullptr, &gap, job.nextLine);
    // Returning here leaves nextLine where it was, so the next band sends the gap again.
    if (result < 0 || job.streams->pendingFailure < 0) return ResultOf(job, result);
  }
  // Advanced before the call, so a band that fails still counts as sent.
  job.nextLine = place.firstLine + place.lineCount;
  return ResultOf(job, process(job.context, place.data, &band, place.firstLine));
}

// The width must match the page exactly, because rows are handed on without padding or scaling;
// the line count runs from 1 to one less than the page height.
bool FitsTheJob(const Zub5JobHandle& job, int32_t width, int32_t lines) {
  return width == job.width && lines >= 1 && lines < job.height;
}

}  // namespace

bool IsLiveJob(const Zub5JobHandle* handle) {
  return LiveJobs().IsLive(handle, [](const Zub5JobHandle& live) { return live.marker == kJobMarker; });
}

// An index past the platen table gives 0 rather than a read beyond its end.
int32_t PageWidth(const Zub5PrintOption& option) {
  return option.byPlatenSize < kPlatens.size() ? kPlatens[option.byPlatenSize].width * PlatenScale(option)
                                               : 0;
}

int32_t PageHeight(const Zub5PrintOption& option) {
  return option.byPlatenSize < kPlatens.size() ? kPlatens[option.byPlatenSize].height * PlatenScale(option)
                                               : 0;
}

// Each stage depends on the one before it, and each failure after the allocation hands the job to
// AbandonOpen, which takes down whatever already exists.
int32_t OpenPrinter(Zub5JobHandle** out, std::u16string_view printerName, const Zub5PrintOption& option,
                    platform::Spooler& spooler) {
  if (!IsLoaded()) return ZUB5_E_OPEN_NOT_LOADED;
  if (const int32_t check = CheckOption(option, 0); check != 0) return check;
  std::unique_ptr<Zub5JobHandle> job(new (std::nothrow) Zub5JobHandle);
  if (!job) return ZUB5_E_OPEN_NO_MEMORY;

  const std::u16string outputFile = platform::Utf8ToUtf16Lossy(printoptions::FixedText(option.szFileName));
  const int32_t opened =
      printeraccess::OpenJobPort(job->channel, printerName, DocumentName(option), outputFile, spooler,
                                 printeraccess::JobChannelForm::SpoolerPassThrough);
  if (opened < 0) {
    AbandonOpen(std::move(job));
    return OpenCodeOf(opened);
  }

  const Zub5ImgDescriptor descriptor = BuildImgDescriptor(option);
  const Zub5ImgParams params = BuildImgParams(option);
  job->white = option.byInk == 1 || option.byInk == 2 ? 1 : 0;
  job->width = PageWidth(option);
  job->height = PageHeight(option);

  // The context receives the raw address of the streams as callback user data, so they must exist
  // before it opens and outlive it.
  if (apijob::CreateTempStreams(&job->channel, outputFile, kTempStreamCount, job->streams, kFlushBlockSize) !=
      0) {
    AbandonOpen(std::move(job));
    return ZUB5_E_OPEN_NO_TEMP_STREAMS;
  }
  int status = 0;
  job->context =
      CallOpenZkImgProcessParam(descriptor, &params, job->width, job->streams.get(), WriteCallback, &status);
  if (IsInvalid(job->context) || status < 0) {
    // A library that fails without a status still fails the open.
    const int32_t result = job->streams->ResultOf(status < 0 ? status : -1);
    // The result is fetched before this call, which consumes the job and the streams that hold the
    // callback's failure.
    AbandonOpen(std::move(job));
    return result;
  }
  if (option.byTransLayer == 1) {
    job->streams->ClearPendingFailure();
    job->transfer = CallOpenZkMakeTransFileParam(job->context, job->width, option.byResolution,
                                                 option.byPlatenSize, &status);
    if (IsInvalid(job->transfer) || status < 0) {
      const int32_t result = job->streams->ResultOf(status < 0 ? status : -1);
      AbandonOpen(std::move(job));
      return result;
    }
  }
  // Registered only when complete: until here the pointer is unknown outside, and a failure can
  // simply free it.
  LiveJobs().Register(job.get());
  *out = job.release();
  return 0;
}

int32_t ProcessImage(Zub5JobHandle* handle, int32_t width, int32_t lines, const uint8_t* rgb,
                     int32_t firstLine) {
  if (!IsLoaded()) return ZUB5_E_BAND_NOT_LOADED;
  if (!IsLiveJob(handle)) return ZUB5_E_BAND_BAD_HANDLE;
  if (!FitsTheJob(*handle, width, lines)) return ZUB5_E_BAND_BAD_SIZE;
  const apijob::BandPlace place = apijob::PlaceBand(handle->width, handle->height, rgb, lines, firstLine, 3);
  // An ignored band counts as success and leaves nextLine unchanged.
  if (place.ignored) return 0;
  return SendBand(*handle, BandKind::Rgb, 0, place);
}

int32_t ProcessImageRgba(Zub5JobHandle* handle, int32_t width, int32_t lines, uint8_t* rgba,
                         int32_t firstLine, int32_t whiteFlag) {
  if (!IsLoaded()) return ZUB5_E_BAND_NOT_LOADED;
  if (!IsLiveJob(handle)) return ZUB5_E_BAND_BAD_HANDLE;
  if (!FitsTheJob(*handle, width, lines)) return ZUB5_E_BAND_BAD_SIZE;
  const apijob::BandPlace place = apijob::PlaceBand(handle->width, handle->height, rgba, lines, firstLine, 4);
  if (place.ignored) return 0;
  // Only the placed lines are changed, and only here; the const_cast is valid because the pixels
  // came in through a writable pointer.
  if (whiteFlag != 0 && handle->white != 0 && place.data != nullptr) {
    apijob::ReplacePureWhitePixels(const_cast<uint8_t*>(place.data),
                                   static_cast<size_t>(place.lineCount) * static_cast<size_t>(width));
  }
  return SendBand(*handle, BandKind::Rgba, 0, place);
}

int32_t ProcessBitmap(Zub5JobHandle* handle, const std::optional<platform::Dib>& bitmap, int32_t firstLine) {
  if (!IsLoaded()) return ZUB5_E_BITMAP_NOT_LOADED;
  if (!IsLiveJob(handle)) return ZUB5_E_BITMAP_BAD_HANDLE;
  if (!bitmap) return ZUB5_E_BITMAP_NOT_BITMAP;
  const int32_t width = bitmap->Width();
  const int32_t lines = bitmap->Height();
  if (!FitsTheJob(*handle, width, lines)) return ZUB5_E_BITMAP_BAD_SIZE;
  std::vector<uint8_t> rows;
  try {
    bitmap->ReadRows(24, rows);
  } catch (const std::bad_alloc&) {
    return ZUB5_E_BITMAP_NO_MEMORY;
  }
  // The rows arrive bottom-up in BGR order and the band must be top-down RGB. This vector has to
  // live until SendBand returns, since the placed band points to its pixels.
  const std::vector<uint8_t> band = apijob::TopDownRgbOfBottomUpBgr(rows, width, lines);
  const apijob::BandPlace place =
      apijob::PlaceBand(handle->width, handle->height, band.data(), lines, firstLine, 3);
  if (place.ignored) return 0;
  return SendBand(*handle, BandKind::Rgb, kBitmapHeaderSize, place);
}

// Unregistering comes before ownership is taken, so a second close of the same handle is refused
// instead of freeing it twice. When the library is not loaded the handle stays registered and is
// not freed.
int32_t ClosePrinter(Zub5JobHandle* handle) {
  if (!IsLoaded()) return ZUB5_E_CLOSE_NOT_LOADED;
  if (!IsLiveJob(handle) || !LiveJobs().Unregister(handle)) return ZUB5_E_CLOSE_BAD_HANDLE;
  const std::unique_ptr<Zub5JobHandle> job(handle);
  int32_t result = 0;
  // A later failure replaces an earlier one: if ending the page gives -5 and closing the context
  // -7, the result is -7. No failure skips the remaining steps.
  const auto step = [&](int code) {
    const int32_t outcome = ResultOf(*job, code);
    if (outcome < 0) result = outcome;
  };
  if (!IsInvalid(job->transfer)) {
    job->streams->ClearPendingFailure();
    step(CallCloseZkMakeTransFileParam(job->transfer));
  }
  job->streams->ClearPendingFailure();
  step(CallZkEndPage(job->context));
  job->streams->ClearPendingFailure();
  step(CallCloseZkImgProcessParam(job->context));
  // Only now, with the context closed, can no more callbacks arrive, so the streams can be closed,
  // and after them the channel they feed.
  if (const int32_t streams = apijob::CloseTempStreams(job->streams); streams < 0) result = streams;
  const int32_t closed = printeraccess::CloseJobPort(job->channel);
  if (closed == printeraccess::kJobPortEndPageFailed) {
    result = ZUB5_E_CLOSE_END_PAGE;
  } else if (closed < 0) {
    result = ZUB5_E_CLOSE_END_DOCUMENT;
  }
  return result;
}

// Works even when the image-processing library is not loaded, as only the registry decides.
bool AbandonJob(Zub5JobHandle* handle) {
  if (!IsLiveJob(handle) || !LiveJobs().Unregister(handle)) return false;
  AbandonOpen(std::unique_ptr<Zub5JobHandle>(handle));
  return true;
}

int WriteCallback(const void* data, int32_t length, void* userData, int pad, int stream, int flush) {
  auto& streams = *static_cast<apijob::TempStreamSet*>(userData);
  // A negative length without a flush is a failed write. With a flush it counts as 0 bytes,
  // because -1 cast to uint64_t would become 18446744073709551615.
  if (flush == 0 && length < 0) return apijob::ReportFailedWrite(streams, stream);
  return apijob::ImgWriteCallback(data, static_cast<uint64_t>(length < 0 ? 0 : length), userData, pad, stream,
                                  flush);
}

}  // namespace zub5
