// A Zub-5 print job fed band by band: opened on a printer or into a file, its page handed to the
// image-processing library top to bottom in bands (gaps filled with blank lines), and closed,
// which ends the page and delivers the job. Everything the image processing produces comes back
// through the write callback into the job's channel and its three temporary streams.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>

#include "Zub5Api.h"
#include "Zub5ModelLibrary.h"
#include "access/JobChannel.h"
#include "job/TempStreams.h"
#include "platform/Dib.h"
#include "platform/Spooler.h"

namespace zub5 {

// The first word of every job handle this library gives out.
inline constexpr uint32_t kJobMarker = 0x3542555A;  // "ZUB5"

}  // namespace zub5

// The job handle the Zub5 job exports hand out (opaque to their callers). It is valid only while
// it is registered: from its open to its close.
struct Zub5JobHandle {
  uint32_t marker = zub5::kJobMarker;
  printeraccess::JobChannelHolder channel;
  ZkImgProcessHandle context = nullptr;
  // Present only in layer mode 1, where RGB bands and bitmaps become the layer file.
  ZkTransferHandle transfer = nullptr;
  std::unique_ptr<apijob::TempStreamSet> streams;
  int32_t white = 0;
  int32_t width = 0;
  int32_t height = 0;
  // The first page line not yet sent to the image processing.
  int32_t nextLine = 0;
};

namespace zub5 {

// Stream files are flushed into the job in blocks of this size.
inline constexpr size_t kFlushBlockSize = 1024;

// True only for a handle OpenPrinter gave out and ClosePrinter has not freed; the pointer is
// looked up before it is read.
bool IsLiveJob(const Zub5JobHandle* handle);

// The job's page in pixels: the platen's hundredths of an inch times 12 at 1200 dpi, 6 at 600.
int32_t PageWidth(const Zub5PrintOption& option);
int32_t PageHeight(const Zub5PrintOption& option);

// Stores the handle in *out only on success; a failed open leaves nothing behind (no document,
// no temporary file, no open context).
int32_t OpenPrinter(Zub5JobHandle** out, std::u16string_view printerName, const Zub5PrintOption& option,
                    platform::Spooler& spooler);
int32_t ProcessImage(Zub5JobHandle* handle, int32_t width, int32_t lines, const uint8_t* rgb,
                     int32_t firstLine);
// Pure white of the placed band becomes 254 in the caller's buffer when `whiteFlag` is set and the
// job uses white ink.
int32_t ProcessImageRgba(Zub5JobHandle* handle, int32_t width, int32_t lines, uint8_t* rgba,
                         int32_t firstLine, int32_t whiteFlag);
// `bitmap` is a view of the caller's bitmap, empty when it is not one.
int32_t ProcessBitmap(Zub5JobHandle* handle, const std::optional<platform::Dib>& bitmap, int32_t firstLine);
int32_t ClosePrinter(Zub5JobHandle* handle);
// Drops a job that holds only part of its picture: nothing of it is delivered, its temporary files
// are deleted and the handle is freed. False for a handle that is not live.
bool AbandonJob(Zub5JobHandle* handle);

// The callback handed to the image processing; user data is the job's TempStreamSet.
int WriteCallback(const void* data, int32_t length, void* userData, int pad, int stream, int flush);

}  // namespace zub5
