// The entries of a Vok8-family build's model image-processing library, each looked up by name at
// its call in the library the build holds. A library that is not loaded, or lacks the entry,
// answers kModelLibraryNotLoaded; nothing is called through a null entry. `Traits` names the
// build's library (Library()), its records (Descriptor, Params) and its open entry's type
// (OpenEntry).
#pragma once

#include "frame/ModelLibrary.h"
#include "lumimgproc_entries.h"

namespace vok8family {

template <class Traits>
struct ModelCalls {
  static void* Module() { return Traits::Library().Module(); }

  // The descriptor by value, the parameter block by address.
  static ZkImgProcessHandle Open(const typename Traits::Descriptor& descriptor, const typename Traits::Params* params,
                                 int pageWidth, void* userData, ZkWriteCallback callback, int* error) {
    const auto entry = Traits::Library().template Entry<typename Traits::OpenEntry>("OpenZkImgProcessParam");
    if (entry == nullptr) {
      *error = apiframe::kModelLibraryNotLoaded;
      return nullptr;
    }
    return entry(descriptor, params, pageWidth, userData, callback, error);
  }
  static int Process(ZkImgProcessHandle context, const uint8_t* rgb, const ZkBandInfo* band, int firstLine,
                     int alternateChannels, int directSeparation) {
    const auto entry = Entry<ZkImgProcessEntry>("ZkImgProcess");
    return entry ? entry(context, rgb, band, firstLine, alternateChannels, directSeparation)
                 : apiframe::kModelLibraryNotLoaded;
  }
  static int ProcessRgba(ZkImgProcessHandle context, const uint8_t* rgba, const ZkBandInfo* band, int firstLine,
                         int alternateChannels, int directSeparation) {
    const auto entry = Entry<ZkImgProcessEntry>("ZkImgProcess_RGBA");
    return entry ? entry(context, rgba, band, firstLine, alternateChannels, directSeparation)
                 : apiframe::kModelLibraryNotLoaded;
  }
  static int EndPage(ZkImgProcessHandle context, int alternateChannels) {
    const auto entry = Entry<ZkEndPageEntry>("ZkEndPage");
    return entry ? entry(context, alternateChannels) : apiframe::kModelLibraryNotLoaded;
  }
  static int Close(ZkImgProcessHandle context) {
    const auto entry = Entry<ZkCloseImgProcessEntry>("CloseZkImgProcessParam");
    return entry ? entry(context) : apiframe::kModelLibraryNotLoaded;
  }
  static ZkTransferHandle OpenTransfer(ZkImgProcessHandle context, int width, int headerByte1, int headerByte2,
                                       int* error) {
    const auto entry = Entry<ZkOpenMakeTransFileEntry>("OpenZkMakeTransFileParam");
    if (entry == nullptr) {
      *error = apiframe::kModelLibraryNotLoaded;
      return nullptr;
    }
    return entry(context, width, headerByte1, headerByte2, error);
  }
  static int MakeTransfer(ZkTransferHandle transfer, const uint8_t* rgb, const ZkBandInfo* band, int firstLine) {
    const auto entry = Entry<ZkMakeTransFileEntry>("ZkMakeTransFile");
    return entry ? entry(transfer, rgb, band, firstLine) : apiframe::kModelLibraryNotLoaded;
  }
  static int CloseTransfer(ZkTransferHandle transfer) {
    const auto entry = Entry<ZkCloseMakeTransFileEntry>("CloseZkMakeTransFileParam");
    return entry ? entry(transfer) : apiframe::kModelLibraryNotLoaded;
  }

 private:
  template <class Function>
  static Function Entry(const char* name) {
    return Traits::Library().template Entry<Function>(name);
  }
};

}  // namespace vok8family
