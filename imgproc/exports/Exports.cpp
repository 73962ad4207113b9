// The nine exports of lumimgproc. They check the handles, call the context's life
// cycle and let no exception out.
#include <memory>
#include <new>

#include "context/ContextLifecycle.h"
#include "lumimgproc.h"
#include "pipeline/ContextStages.h"

namespace {

using imgproc::ImageContext;

// Both values count as no handle, since a failed open returns ZK_INVALID_HANDLE and a caller may
// pass it on. A closed handle is not recognised, so none may be used after its close.
bool IsInvalidHandle(const void* handle) { return handle == nullptr || handle == ZK_INVALID_HANDLE; }

// The handle is the context's own address, as released by OpenZkImgProcessParam, so no lookup is
// needed.
ImageContext* ContextOf(ZkImgProcessHandle handle) {
  return IsInvalidHandle(handle) ? nullptr : reinterpret_cast<ImageContext*>(handle);
}

// ZkImgProcess and ZkImgProcess_RGBA both end here and differ only in the pixel format. The handle
// is checked before the try because the catch block writes to the context.
int Band(ZkImgProcessHandle handle, const uint8_t* pixels, imgproc::PixelFormat format,
         const ZkBandInfo* band, int firstLine, int alternateChannels, int directSeparation) {
  ImageContext* context = ContextOf(handle);
  if (context == nullptr) return ZK_E_PROCESS_INVALID_CONTEXT;
  try {
    return imgproc::ProcessBandCall(
        *context, imgproc::BandCall{pixels, format, band, firstLine, alternateChannels, directSeparation});
  } catch (...) {
    // An exception can leave the band half done, so the context is failed as after a negative
    // result; EndPage then returns 0 at once and CloseContext writes no job end.
    context->failed = true;
    return ZK_E_PIPELINE_NO_MEMORY;
  }
}

}  // namespace

extern "C" {

// On success the caller owns the context and must give it back through CloseZkImgProcessParam. The
// error pointer may be null; the invalid handle is then the only sign of failure.
ZkImgProcessHandle OpenZkImgProcessParam(ZkImgProcessDescriptor descriptor, const ZkImgProcessParams* params,
                                         int pageWidth, void* userData, ZkWriteCallback callback,
                                         int* error) {
  int result;
  std::unique_ptr<ImageContext> context;
  try {
    result = imgproc::OpenContext(descriptor, params, pageWidth, userData, callback, context);
  } catch (...) {
    result = ZK_E_CONTEXT_NO_MEMORY;
  }
  // Positive results are reported as 0, so a caller sees either 0 or a negative code.
  if (error != nullptr) *error = result < 0 ? result : 0;
  if (result < 0 || !context) return static_cast<ZkImgProcessHandle>(ZK_INVALID_HANDLE);
  return reinterpret_cast<ZkImgProcessHandle>(context.release());
}

int ZkImgProcess(ZkImgProcessHandle context, const uint8_t* rgb, const ZkBandInfo* band, int firstLine,
                 int alternateChannels, int directSeparation) {
  return Band(context, rgb, imgproc::PixelFormat::Rgb, band, firstLine, alternateChannels, directSeparation);
}

int ZkImgProcess_RGBA(ZkImgProcessHandle context, const uint8_t* rgba, const ZkBandInfo* band, int firstLine,
                      int alternateChannels, int directSeparation) {
  return Band(context, rgba, imgproc::PixelFormat::Rgba, band, firstLine, alternateChannels,
              directSeparation);
}

int ZkEndPage(ZkImgProcessHandle handle, int alternateChannels) {
  ImageContext* context = ContextOf(handle);
  if (context == nullptr) return ZK_E_END_PAGE_INVALID_CONTEXT;
  try {
    return imgproc::EndPage(*context, alternateChannels);
  } catch (...) {
    return ZK_E_PIPELINE_INVALID_DRAIN;
  }
}

int CloseZkImgProcessParam(ZkImgProcessHandle handle) {
  ImageContext* context = ContextOf(handle);
  if (context == nullptr) return ZK_E_CLOSE_INVALID_CONTEXT;
  // Ownership is taken before the try, so the context is freed even when CloseContext throws or
  // returns a negative code. The handle is dead after this call whatever the result.
  std::unique_ptr<ImageContext> owned(context);
  try {
    return imgproc::CloseContext(std::move(owned));
  } catch (...) {
    return ZK_E_JOB_END_WRITE;
  }
}

int GetInfoVersion(void) { return ZK_INTERFACE_VERSION; }

ZkTransferHandle OpenZkMakeTransFileParam(ZkImgProcessHandle handle, int width, int headerByte1,
                                          int headerByte2, int* error) {
  int result = 0;
  ZkTransferContext* transfer = nullptr;
  ImageContext* context = ContextOf(handle);
  // The transfer writer needs the stream 0 writer of an open context, so a bad handle and a
  // context without that writer share one code.
  if (context == nullptr || context->StreamZeroWriter() == nullptr) {
    result = ZK_E_TRANSFER_NO_WRITER;
  } else {
    try {
      transfer = imgproc::OpenTransferWriter(*context, width, headerByte1, headerByte2, &result);
    } catch (...) {
      transfer = nullptr;
      result = ZK_E_TRANSFER_CONTEXT_NO_MEMORY;
    }
  }
  if (error != nullptr) *error = result < 0 ? result : 0;
  if (result < 0 || transfer == nullptr) return static_cast<ZkTransferHandle>(ZK_INVALID_HANDLE);
  return transfer;
}

int ZkMakeTransFile(ZkTransferHandle transfer, const uint8_t* rgb, const ZkBandInfo* band, int firstLine) {
  if (IsInvalidHandle(transfer)) return ZK_E_TRANSFER_INVALID_CONTEXT;
  try {
    return imgproc::MakeTransferBand(*transfer, rgb, band, firstLine);
  } catch (...) {
    return ZK_E_TRANSFER_BUFFER_NO_MEMORY;
  }
}

int CloseZkMakeTransFileParam(ZkTransferHandle transfer) {
  if (IsInvalidHandle(transfer)) return ZK_E_TRANSFER_CLOSE_INVALID_CONTEXT;
  try {
    // The transfer goes on by reference and has no owner here, unlike the context in
    // CloseZkImgProcessParam.
    return imgproc::CloseTransferWriter(*transfer);
  } catch (...) {
    return ZK_E_TRANSFER_CLOSE_INVALID_CONTEXT;
  }
}

}  // extern "C"
