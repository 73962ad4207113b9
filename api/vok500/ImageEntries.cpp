/*
 * Forwards each call to a function looked up by name in the held model library, keeping no
 * function pointer between calls. Wrappers that return a status give VOK500_E_NOT_LOADED when the
 * lookup fails; those that open something return an invalid handle and report that code through
 * the result pointer. A context from either image open feeds the band and end-page calls and can
 * also open a transfer, whose handle feeds the transfer calls. Contexts and transfers each have
 * their own close.
 */
#include "ImageEntries.h"

#include <cstring>
#include <string>

#include "frame/LibraryAttach.h"
#include "ImageParams.h"
#include "Vok500Api.h"
#include "Vok500ModelLibrary.h"

namespace vok500 {
namespace {

// The entry's result, or VOK500_E_NOT_LOADED when it cannot be called.
template <class Entry, class... Args>
int CallOrNotLoaded(const char* name, Args... args) {
  // The name is plain text and the type comes from the caller, so the compiler cannot notice a
  // mismatched pair; change both together.
  const auto entry = apiframe::HeldModelLibrary().Entry<Entry>(name);
  return entry != nullptr ? entry(args...) : VOK500_E_NOT_LOADED;
}

// An open whose entry cannot be called fails as a failed open does.
template <class Handle>
Handle FailedOpen(int* result) {
  // The result pointer may be null, in which case the invalid handle alone tells of the failure.
  if (result != nullptr) *result = VOK500_E_NOT_LOADED;
  return static_cast<Handle>(ZK_INVALID_HANDLE);
}

}  // namespace

void* ImageModule() { return apiframe::HeldModelLibrary().Module(); }

int CallZkImgProcess(ZkImgProcessHandle context, const uint8_t* rgb, const ZkBandInfo* band, int firstLine,
                     int alternateChannels, int directSeparation) {
  return CallOrNotLoaded<ZkImgProcessEntry>("ZkImgProcess", context, rgb, band, firstLine, alternateChannels,
                                            directSeparation);
}

int CallZkImgProcessRgba(ZkImgProcessHandle context, const uint8_t* rgba, const ZkBandInfo* band, int firstLine,
                         int alternateChannels, int directSeparation) {
  // Uses the same function type as the RGB call, so only the name selects four-byte pixels.
  return CallOrNotLoaded<ZkImgProcessEntry>("ZkImgProcess_RGBA", context, rgba, band, firstLine, alternateChannels,
                                            directSeparation);
}

int CallZkEndPage(ZkImgProcessHandle context, int alternateChannels) {
  return CallOrNotLoaded<ZkEndPageEntry>("ZkEndPage", context, alternateChannels);
}

int CallCloseZkImgProcessParam(ZkImgProcessHandle context) {
  return CallOrNotLoaded<ZkCloseImgProcessEntry>("CloseZkImgProcessParam", context);
}

ZkTransferHandle CallOpenZkMakeTransFileParam(ZkImgProcessHandle context, int width, int resolutionFlag, int platen,
                                              int* error) {
  // Looked up here and not through CallOrNotLoaded, since a status code must not be returned as if
  // it were a handle.
  const auto entry = apiframe::HeldModelLibrary().Entry<ZkOpenMakeTransFileEntry>("OpenZkMakeTransFileParam");
  if (entry == nullptr) return FailedOpen<ZkTransferHandle>(error);
  return entry(context, width, resolutionFlag, platen, error);
}

int CallZkMakeTransFile(ZkTransferHandle transfer, const uint8_t* rgb, const ZkBandInfo* band, int firstLine) {
  return CallOrNotLoaded<ZkMakeTransFileEntry>("ZkMakeTransFile", transfer, rgb, band, firstLine);
}

int CallCloseZkMakeTransFileParam(ZkTransferHandle transfer) {
  return CallOrNotLoaded<ZkCloseMakeTransFileEntry>("CloseZkMakeTransFileParam", transfer);
}

ZkImgProcessHandle CallOpenZkImgProcessJson(const std::string& utf8, int width, void* userData,
                                            ZkWriteCallback callback, int* result) {
  const auto entry = apiframe::HeldModelLibrary().Entry<Vok500OpenZkImgProcessJsonEntry>("OpenZkImgProcessJson");
  if (entry == nullptr) return FailedOpen<ZkImgProcessHandle>(result);
  // The entry gets a pointer into the caller's string, which this function neither copies nor
  // keeps.
  return entry(utf8.c_str(), width, userData, callback, result);
}

ZkImgProcessHandle CallOpenZkImgProcessParam(const ImgDescriptor& descriptor, const ImgParams& params, int width,
                                             void* userData, ZkWriteCallback callback, int* result) {
  const auto entry = apiframe::HeldModelLibrary().Entry<Vok500OpenZkImgProcessParamEntry>("OpenZkImgProcessParam");
  if (entry == nullptr) return FailedOpen<ZkImgProcessHandle>(result);
  Vok500ImgDescriptor descriptorBytes;
  // The copy length is the size of the entry's own struct, so both descriptor layouts must agree
  // byte for byte.
  std::memcpy(&descriptorBytes, &descriptor, sizeof descriptorBytes);
  // The library is handed a copy, so that nothing it does reaches the caller's block.
  Vok500ImgParams block;
  std::memcpy(&block, &params, sizeof block);
  return entry(descriptorBytes, &block, width, userData, callback, result);
}

}  // namespace vok500
