/*
 * Passes calls on to the image-processing library through the one ModelLibrary that
 * HeldModelLibrary returns, looking up the entry point by name each time. The functions that
 * return an int share one template, while the one that returns a handle reports failure through
 * its error pointer. ApiDllMain has to attach the library first; until then the calls answer
 * kModelLibraryNotLoaded or a null handle.
 */
#include "frame/ImgProcForwarders.h"

#include "frame/LibraryAttach.h"
#include "frame/ModelLibrary.h"

namespace apiframe {
namespace {

// The entry's result, or kModelLibraryNotLoaded when it cannot be called.
template <class Entry, class... Args>
int CallOrNotLoaded(const char* name, Args... args) {
  // No entry pointer is kept between calls, so none can outlive a Detach that unloads the library.
  const auto entry = HeldModelLibrary().Entry<Entry>(name);
  return entry != nullptr ? entry(args...) : kModelLibraryNotLoaded;
}

}  // namespace

void* HeldModule() { return HeldModelLibrary().Module(); }

int CallZkImgProcess(ZkImgProcessHandle context, const uint8_t* rgb, const ZkBandInfo* band, int firstLine,
                     int alternateChannels, int directSeparation) {
  return CallOrNotLoaded<ZkImgProcessEntry>("ZkImgProcess", context, rgb, band, firstLine, alternateChannels,
                                            directSeparation);
}

int CallZkImgProcessRgba(ZkImgProcessHandle context, const uint8_t* rgba, const ZkBandInfo* band, int firstLine,
                         int alternateChannels, int directSeparation) {
  // The RGBA entry has the same function type as the RGB one, so the compiler cannot catch a wrong
  // name here; only the string selects the four-channel reader.
  return CallOrNotLoaded<ZkImgProcessEntry>("ZkImgProcess_RGBA", context, rgba, band, firstLine, alternateChannels,
                                            directSeparation);
}

int CallZkEndPage(ZkImgProcessHandle context, int alternateChannels) {
  return CallOrNotLoaded<ZkEndPageEntry>("ZkEndPage", context, alternateChannels);
}

int CallCloseZkImgProcessParam(ZkImgProcessHandle context) {
  return CallOrNotLoaded<ZkCloseImgProcessEntry>("CloseZkImgProcessParam", context);
}

ZkTransferHandle CallOpenZkMakeTransFileParam(ZkImgProcessHandle context, int width, int headerByte1,
                                              int headerByte2, int* error) {
  const auto entry = HeldModelLibrary().Entry<ZkOpenMakeTransFileEntry>("OpenZkMakeTransFileParam");
  if (entry == nullptr) {
    // The error pointer is optional: a caller that passes null learns of the failure from the null
    // handle alone.
    if (error != nullptr) *error = kModelLibraryNotLoaded;
    return nullptr;
  }
  return entry(context, width, headerByte1, headerByte2, error);
}

int CallZkMakeTransFile(ZkTransferHandle transfer, const uint8_t* rgb, const ZkBandInfo* band, int firstLine) {
  return CallOrNotLoaded<ZkMakeTransFileEntry>("ZkMakeTransFile", transfer, rgb, band, firstLine);
}

int CallCloseZkMakeTransFileParam(ZkTransferHandle transfer) {
  return CallOrNotLoaded<ZkCloseMakeTransFileEntry>("CloseZkMakeTransFileParam", transfer);
}

int CallGetInfoVersion() { return CallOrNotLoaded<ZkGetInfoVersionEntry>("GetInfoVersion"); }

}  // namespace apiframe
