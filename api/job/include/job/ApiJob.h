// A print job fed band by band: OpenPrinterImpl starts it on a printer or into a file and hands
// out its handle, the band calls give the page to the image processing top to bottom, and
// ClosePrinterImpl ends the page, delivers the job and frees the handle. A job that lost bytes on
// the way (a failed write, or the image processing failing inside its context) is never
// delivered: its close aborts it and reports the first loss.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>

#include "access/JobChannel.h"
#include "job/JobProfile.h"
#include "job/TempStreams.h"
#include "platform/Dib.h"

namespace apijob {

// The first word of every live handle.
inline constexpr uint32_t kApiJobMarker = 0x4A425551;

}  // namespace apijob

// The job handle the printing exports hand out (opaque to their callers).
struct ApiJobHandle {
  uint32_t marker = apijob::kApiJobMarker;
  printeraccess::JobChannelHolder channel;
  ZkImgProcessHandle context = nullptr;
  ZkTransferHandle transfer = nullptr;
  std::unique_ptr<apijob::TempStreamSet> streams;
  int32_t whiteUsed = 0;
  int32_t pageWidth = 0;
  int32_t pageHeight = 0;
  int32_t linesDone = 0;
  // The code of the first failure that cost the job bytes, 0 while it is whole.
  int32_t lost = 0;
  const apijob::JobProfile* profile = nullptr;
};

namespace apijob {

// Codes of the job bodies.
inline constexpr int32_t kOpenNotLoaded = -1401;
inline constexpr int32_t kOpenNoMemory = -1402;
inline constexpr int32_t kOpenChannelOffset = -1402;
inline constexpr int32_t kOpenNoTempStreams = -1406;
inline constexpr int32_t kCloseNotLoaded = -1501;
inline constexpr int32_t kCloseBadHandle = -1502;
inline constexpr int32_t kCloseChannelOffset = -1502;
inline constexpr int32_t kBandNotLoaded = -1601;
inline constexpr int32_t kBandBadHandle = -1602;
inline constexpr int32_t kBandBadSize = -1603;
inline constexpr int32_t kBandException = -1604;
inline constexpr int32_t kBitmapNotLoaded = -1701;
inline constexpr int32_t kBitmapBadHandle = -1702;
inline constexpr int32_t kBitmapNotBitmap = -1703;
inline constexpr int32_t kBitmapBadSize = -1704;
inline constexpr int32_t kBitmapNoMemory = -1705;

// True only for a handle that OpenPrinterImpl gave out and ClosePrinterImpl has not freed; such a
// pointer is looked up before it is read, so a freed or foreign pointer is never dereferenced.
bool IsValidApiHandle(const ApiJobHandle* handle);

// The spooler is the one jobs without an output file go through (the system's, in the exports).
int32_t OpenPrinterImpl(const JobProfile& profile, ApiJobHandle** out, std::u16string_view printerName,
                        const void* option, platform::Spooler& spooler);
int32_t ProcessImageImpl(const JobProfile& profile, ApiJobHandle* handle, int32_t width, int32_t lineCount,
                         const uint8_t* rgb, int32_t firstLine);
// Changes the caller's pixels: laid over white without white ink; pure white made 254 with
// `replaceWhite` and white ink.
int32_t ProcessImageRgbaImpl(const JobProfile& profile, ApiJobHandle* handle, int32_t width, int32_t lineCount,
                             uint8_t* rgba, int32_t firstLine, int32_t replaceWhite);
// An RGBA band with an image of extra-ink amounts of the same size: the extra inks are read into a
// plane of two bytes a pixel, the colour pixels under them blanked, then the colour rows changed as
// ProcessImageRgbaImpl changes them. The extra-ink image is only read. For a profile whose library
// has ZkImgProcess_RGBA_SP.
int32_t ProcessImageRgbaSpImpl(const JobProfile& profile, ApiJobHandle* handle, int32_t width, int32_t lineCount,
                               uint8_t* rgba, const uint8_t* extraInkImage, int32_t firstLine, int32_t replaceWhite);
// `bitmap` is a view of the caller's bitmap, empty when it is not one.
int32_t ProcessBitmapImpl(const JobProfile& profile, ApiJobHandle* handle, const std::optional<platform::Dib>& bitmap,
                          int32_t firstLine);
// Ends the page and the image processing, then delivers the job, or aborts it when it was lost
// (the first loss's code is then the result).
int32_t ClosePrinterImpl(const JobProfile& profile, ApiJobHandle* handle);

// Marks an open job as cut, for a caller that knows its picture was not fed whole: the close
// aborts it and reports `code`, unless an earlier loss came first.
void MarkJobLost(ApiJobHandle& handle, int32_t code);

}  // namespace apijob
