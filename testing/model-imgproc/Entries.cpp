// The exported entries of one stand-in library, with its model's signatures. Compiled once per
// library with STANDIN_MODEL (0 Vok2, 1 Vok500, 2 Vok8, 3 Vok8 SP, 4 Vok8e, 5 Zub5) and
// STANDIN_INFO_VERSION; the library's version script decides which of them it exports.
// lumimgproc.h declares the entries with its own records; this file declares them with the model's.
#define LUMIMGPROC_NO_PROTOTYPES
#include "EntryBodies.h"

#if STANDIN_MODEL == 0
#include "Vok2ModelLibrary.h"
using Descriptor = Vok2ImgDescriptor;
using Params = Vok2ImgParams;
#elif STANDIN_MODEL == 1
#include "Vok500ModelLibrary.h"
using Descriptor = Vok500ImgDescriptor;
using Params = Vok500ImgParams;
#elif STANDIN_MODEL == 2
#include "Vok8ModelLibrary.h"
using Descriptor = Vok8ImgDescriptor;
using Params = Vok8ImgParams;
#elif STANDIN_MODEL == 3
#include "Vok8ModelLibrary.h"
using Descriptor = Vok8SpImgDescriptor;
using Params = Vok8SpImgParams;
#elif STANDIN_MODEL == 4
#include "Vok8ModelLibrary.h"
using Descriptor = Vok8eImgDescriptor;
using Params = Vok8eImgParams;
#elif STANDIN_MODEL == 5
#include "Zub5ModelLibrary.h"
using Descriptor = Zub5ImgDescriptor;
using Params = Zub5ImgParams;
#else
#error "STANDIN_MODEL names no model"
#endif

namespace model_imgproc {
// The number is cast as it stands, so the values of Model must keep the same order as the #if
// chain above.
const LibraryConfig kStandInLibrary{static_cast<Model>(STANDIN_MODEL), STANDIN_INFO_VERSION};
}  // namespace model_imgproc

using namespace model_imgproc;

// C linkage keeps the plain names that the version script and a lookup by name need. Default
// visibility keeps an entry exportable even when the library is compiled with hidden symbols.
#define STANDIN_EXPORT extern "C" __attribute__((visibility("default")))

#if STANDIN_MODEL == 5
using BandHeader = Zub5BandHeader;
using Callback = Zub5WriteCallback;
// The two band records name their line count differently, height here and lineCount in the other
// branch. These accessors have the same names in both, so the entries below need no condition of
// their own.
static int BandWidth(const BandHeader* band) { return band->width; }
static int BandLines(const BandHeader* band) { return band->height; }
#else
using BandHeader = ZkBandInfo;
using Callback = ZkWriteCallback;
static int BandWidth(const BandHeader* band) { return band->width; }
static int BandLines(const BandHeader* band) { return band->lineCount; }
#endif

// Shared path of the three image entries. They differ in the name passed on, in the bytes per
// pixel (3 for RGB, 4 for RGBA) and in whether there is an extra ink plane. A null band is not
// refused here but reaches BandBody as width 0 and 0 lines.
static int Band(const char* entry, ZkImgProcessHandle context, const uint8_t* pixels, int bytesPerPixel,
                const BandHeader* band, int firstLine, const uint8_t* extraInk) {
  const int width = band != nullptr ? BandWidth(band) : 0;
  const int lines = band != nullptr ? BandLines(band) : 0;
  return BandBody(entry, context, pixels, bytesPerPixel, width, lines, firstLine, extraInk);
}

STANDIN_EXPORT int GetInfoVersion(void) { return InfoVersionBody(); }

// The descriptor is passed by value, so its size and layout are part of the calling convention. A
// caller must use the record of the very model this library was compiled for. The parameters come
// by pointer and may be null, which is passed on as a null block.
STANDIN_EXPORT ZkImgProcessHandle OpenZkImgProcessParam(Descriptor descriptor, const Params* params, int pageWidth,
                                                        void* userData, Callback callback, int* error) {
  const auto* block = params != nullptr ? params->bytes : nullptr;
#if STANDIN_MODEL == 5
  // The body has one slot for each callback type. This model fills the second and leaves the first
  // null; the other models do the reverse.
  return OpenFromRecordsBody(descriptor.bytes, block, pageWidth, userData, nullptr, callback, error);
#else
  return OpenFromRecordsBody(descriptor.bytes, block, pageWidth, userData, callback, nullptr, error);
#endif
}

#if STANDIN_MODEL == 1
// Compiled for model 1 alone. Settings come as JSON text in place of the two records, while the
// remaining arguments match the entry above.
STANDIN_EXPORT ZkImgProcessHandle OpenZkImgProcessJson(const char* json, int pageWidth, void* userData,
                                                       ZkWriteCallback callback, int* error) {
  return OpenFromJsonBody(json, pageWidth, userData, callback, error);
}
#endif

// The last two integers stay unnamed: they hold their place in the signature and their values are
// not used.
STANDIN_EXPORT int ZkImgProcess(ZkImgProcessHandle context, const uint8_t* rgb, const BandHeader* band,
                                int firstLine, int, int) {
  return Band("ZkImgProcess", context, rgb, 3, band, firstLine, nullptr);
}

STANDIN_EXPORT int ZkImgProcess_RGBA(ZkImgProcessHandle context, const uint8_t* rgba, const BandHeader* band,
                                     int firstLine, int, int) {
  return Band("ZkImgProcess_RGBA", context, rgba, 4, band, firstLine, nullptr);
}

#if STANDIN_MODEL == 3 || STANDIN_MODEL == 4
// The extra ink plane stands before the band here, but Band takes it last. Both are pointers, yet
// of different types, so a mix-up would not compile.
STANDIN_EXPORT int ZkImgProcess_RGBA_SP(ZkImgProcessHandle context, const uint8_t* rgba, const uint8_t* extraInk,
                                        const ZkBandInfo* band, int firstLine, int, int) {
  return Band("ZkImgProcess_RGBA_SP", context, rgba, 4, band, firstLine, extraInk);
}
#endif

STANDIN_EXPORT int ZkEndPage(ZkImgProcessHandle context, int alternateChannels) {
  return EndPageBody(context, alternateChannels);
}

STANDIN_EXPORT int CloseZkImgProcessParam(ZkImgProcessHandle context) { return CloseBody(context); }

// Needs the handle of an opened image context, and returns a handle of another type with its own
// close entry. The two header bytes are handed on in the order given.
STANDIN_EXPORT ZkTransferHandle OpenZkMakeTransFileParam(ZkImgProcessHandle context, int width, int headerByte1,
                                                         int headerByte2, int* error) {
  return OpenTransferBody(context, width, headerByte1, headerByte2, error);
}

// Does not go through Band, as it works on a transfer handle and takes RGB without a pixel size. A
// null band again counts as width 0 and 0 lines.
STANDIN_EXPORT int ZkMakeTransFile(ZkTransferHandle transfer, const uint8_t* rgb, const BandHeader* band,
                                   int firstLine) {
  const int width = band != nullptr ? BandWidth(band) : 0;
  const int lines = band != nullptr ? BandLines(band) : 0;
  return MakeTransferBody(transfer, rgb, width, lines, firstLine);
}

// Closes the transfer handle; the image context it was opened from has its own call,
// CloseZkImgProcessParam.
STANDIN_EXPORT int CloseZkMakeTransFileParam(ZkTransferHandle transfer) { return CloseTransferBody(transfer); }
