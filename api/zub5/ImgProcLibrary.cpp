/*
 * Forwards calls to entries of a separately loaded image-processing library and builds the band
 * headers passed with them. A forwarder asks the one held library for its entry by name and calls
 * it, or gives the not-loaded code when the lookup yields null. The image-processing open comes
 * first: its handle is what the band, end-page and close calls take, and what the transfer-file
 * open needs to give a handle of its own.
 */
#include "ImgProcLibrary.h"

#include "frame/LibraryAttach.h"

namespace zub5 {
namespace {

using apiframe::kModelLibraryNotLoaded;

// Any revision of 2.5.0.
const apiframe::LibraryAcceptance kAcceptance{std::nullopt,
                                              apiframe::FileVersionRange{{2, 5, 0, 0}, {2, 5, 1, 0}}};

// The lookup goes by name alone, so Function must match the real signature of that entry.
// Arguments are passed by value with the types deduced at the call.
template <class Function, class... Arguments>
int CallEntry(const char* name, Arguments... arguments) {
  const auto entry = ImgProcLibrary().Entry<Function>(name);
  return entry != nullptr ? entry(arguments...) : kModelLibraryNotLoaded;
}

}  // namespace

apiframe::ModelLibrary& ImgProcLibrary() { return apiframe::HeldModelLibrary(); }

// The header starts zeroed, so fields not set here reach the library as 0. The line count goes in
// as a height with its sign unchanged.
Zub5BandHeader BandHeader(uint32_t size, int32_t width, int32_t lines, uint16_t bitCount) {
  Zub5BandHeader header{};
  header.size = size;
  header.width = width;
  header.height = lines;
  header.planes = 1;
  header.bitCount = bitCount;
  return header;
}

// Size, planes and bit count stay 0, which sets a gap apart from a band made by BandHeader. A gap
// of 8 lines on a job 4200 wide holds just 4200 and 8.
Zub5BandHeader GapHeader(int32_t width, int32_t lines) {
  Zub5BandHeader header{};
  header.width = width;
  header.height = lines;
  return header;
}

// `error` must not be null, as the missing-entry path writes to it. When the entry resolves, this
// function leaves *error to the entry.
ZkImgProcessHandle CallOpenZkImgProcessParam(Zub5ImgDescriptor descriptor, const Zub5ImgParams* params,
                                             int pageWidth, void* userData, Zub5WriteCallback callback,
                                             int* error) {
  const auto open = ImgProcLibrary().Entry<Zub5OpenZkImgProcessParamEntry>("OpenZkImgProcessParam");
  if (open == nullptr) {
    *error = kModelLibraryNotLoaded;
    return static_cast<ZkImgProcessHandle>(ZK_INVALID_HANDLE);
  }
  return open(descriptor, params, pageWidth, userData, callback, error);
}

// Takes the handle of an image-processing job that is already open, and reports a missing entry
// the same way as the other open.
ZkTransferHandle CallOpenZkMakeTransFileParam(ZkImgProcessHandle context, int width, int resolution,
                                              int platenSize, int* error) {
  const auto open = ImgProcLibrary().Entry<ZkOpenMakeTransFileEntry>("OpenZkMakeTransFileParam");
  if (open == nullptr) {
    *error = kModelLibraryNotLoaded;
    return static_cast<ZkTransferHandle>(ZK_INVALID_HANDLE);
  }
  return open(context, width, resolution, platenSize, error);
}

int CallZkImgProcess(ZkImgProcessHandle context, const uint8_t* rgb, const Zub5BandHeader* band,
                     int firstLine) {
  // The last two arguments are fixed at 0 here and in the RGBA forwarder.
  return CallEntry<Zub5ImgProcessEntry>("ZkImgProcess", context, rgb, band, firstLine, 0, 0);
}

// Shares its function type with the RGB call; the entry name alone selects four-byte pixels, so
// the caller must give a header with the matching bit count.
int CallZkImgProcessRgba(ZkImgProcessHandle context, const uint8_t* rgba, const Zub5BandHeader* band,
                         int firstLine) {
  return CallEntry<Zub5ImgProcessEntry>("ZkImgProcess_RGBA", context, rgba, band, firstLine, 0, 0);
}

int CallZkMakeTransFile(ZkTransferHandle transfer, const uint8_t* rgb, const Zub5BandHeader* band,
                        int firstLine) {
  return CallEntry<Zub5MakeTransFileEntry>("ZkMakeTransFile", transfer, rgb, band, firstLine);
}

int CallCloseZkMakeTransFileParam(ZkTransferHandle transfer) {
  return CallEntry<ZkCloseMakeTransFileEntry>("CloseZkMakeTransFileParam", transfer);
}

int CallZkEndPage(ZkImgProcessHandle context) { return CallEntry<ZkEndPageEntry>("ZkEndPage", context, 0); }

int CallCloseZkImgProcessParam(ZkImgProcessHandle context) {
  return CallEntry<ZkCloseImgProcessEntry>("CloseZkImgProcessParam", context);
}

}  // namespace zub5

namespace apiframe {

ModelLibrary& HeldModelLibrary() {
  // Built on the first call and kept from then on, so every forwarder reaches the same library
  // object.
  static ModelLibrary library(ZUB5_IMGPROC_FILE_NAME, zub5::kAcceptance);
  return library;
}

}  // namespace apiframe
