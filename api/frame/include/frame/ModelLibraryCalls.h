// The entries a model's image-processing library shares with lumimgproc, each looked up by name in
// that library at the moment of its call: plain functions over the API library's one loader, for
// the job profile of its build. A call whose library is not kept or lacks the entry gives -1001
// (an open also writes it through its status pointer and returns no context).
#pragma once

#include "frame/ModelLibrary.h"
#include "lumimgproc_entries.h"

namespace apiframe {

template <ModelLibrary& (*Library)()>
struct ModelLibraryCalls {
  static void* Module() { return Library().Module(); }

  static int Process(ZkImgProcessHandle context, const uint8_t* pixels, const ZkBandInfo* band, int firstLine,
                     int alternateChannels, int directSeparation) {
    return CallOr<ZkImgProcessEntry>("ZkImgProcess", context, pixels, band, firstLine, alternateChannels,
                                     directSeparation);
  }
  static int ProcessRgba(ZkImgProcessHandle context, const uint8_t* pixels, const ZkBandInfo* band, int firstLine,
                         int alternateChannels, int directSeparation) {
    return CallOr<ZkImgProcessEntry>("ZkImgProcess_RGBA", context, pixels, band, firstLine, alternateChannels,
                                     directSeparation);
  }
  // Only the extra-colour models' libraries have it.
  static int ProcessRgbaSp(ZkImgProcessHandle context, const uint8_t* pixels, const uint8_t* extraInk,
                           const ZkBandInfo* band, int firstLine, int alternateChannels, int directSeparation) {
    return CallOr<ZkImgProcessRgbaSpEntry>("ZkImgProcess_RGBA_SP", context, pixels, extraInk, band, firstLine,
                                           alternateChannels, directSeparation);
  }
  static int EndPage(ZkImgProcessHandle context, int alternateChannels) {
    return CallOr<ZkEndPageEntry>("ZkEndPage", context, alternateChannels);
  }
  static int Close(ZkImgProcessHandle context) { return CallOr<ZkCloseImgProcessEntry>("CloseZkImgProcessParam", context); }
  static ZkTransferHandle OpenTransfer(ZkImgProcessHandle context, int width, int headerByte1, int headerByte2,
                                       int* error) {
    auto entry = Library().template Entry<ZkOpenMakeTransFileEntry>("OpenZkMakeTransFileParam");
    if (entry == nullptr) {
      if (error != nullptr) *error = kModelLibraryNotLoaded;
      return nullptr;
    }
    return entry(context, width, headerByte1, headerByte2, error);
  }
  static int MakeTransfer(ZkTransferHandle transfer, const uint8_t* rgb, const ZkBandInfo* band, int firstLine) {
    return CallOr<ZkMakeTransFileEntry>("ZkMakeTransFile", transfer, rgb, band, firstLine);
  }
  static int CloseTransfer(ZkTransferHandle transfer) {
    return CallOr<ZkCloseMakeTransFileEntry>("CloseZkMakeTransFileParam", transfer);
  }

  // The model's own open entry (its records differ per model), through the same rule.
  template <class OpenEntry, class... Arguments>
  static ZkImgProcessHandle Open(int* error, Arguments... arguments) {
    auto entry = Library().template Entry<OpenEntry>("OpenZkImgProcessParam");
    if (entry == nullptr) {
      if (error != nullptr) *error = kModelLibraryNotLoaded;
      return nullptr;
    }
    return entry(arguments..., error);
  }

 private:
  template <class Entry, class... Arguments>
  static int CallOr(const char* name, Arguments... arguments) {
    auto entry = Library().template Entry<Entry>(name);
    return entry != nullptr ? entry(arguments...) : kModelLibraryNotLoaded;
  }
};

}  // namespace apiframe
