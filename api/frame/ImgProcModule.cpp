/*
 * Holds the process's single image-processing library and offers typed forwarders to its entry
 * points. EntryPoint asks HeldModelLibrary for a symbol by name on every call, and each forwarder
 * then either calls it with unchanged arguments or answers kImgProcNotLoaded. The functions that
 * open something return a null handle instead and put the code in the error pointer. ApiDllMain
 * attaches and detaches the same held object, so these calls are useful only between the two.
 */
#include "frame/ImgProcModule.h"

#include "frame/ModelLibrary.h"

namespace duviduapi {
namespace {

// The code is declared separately in two namespaces; this keeps them equal, so a caller may
// compare against either.
static_assert(kImgProcNotLoaded == apiframe::kModelLibraryNotLoaded);

template <class Function>
Function EntryPoint(const char* name) {
  return apiframe::HeldModelLibrary().Entry<Function>(name);
}

}  // namespace

void* ImgProcModule() { return apiframe::HeldModelLibrary().Module(); }

ZkImgProcessHandle CallOpenZkImgProcessParam(ZkImgProcessDescriptor descriptor, const ZkImgProcessParams* params,
                                             int pageWidth, void* userData, ZkWriteCallback callback, int* error) {
  // The function type is taken from the library's own header, so a changed signature there shows
  // up as a compile error here. decltype does not evaluate its operand, so this use needs no link
  // against the library.
  auto entry = EntryPoint<decltype(&OpenZkImgProcessParam)>("OpenZkImgProcessParam");
  if (entry == nullptr) {
    // The code is written only if the caller gave a place for it; the null handle signals the
    // failure in both cases.
    if (error != nullptr) *error = kImgProcNotLoaded;
    return nullptr;
  }
  return entry(descriptor, params, pageWidth, userData, callback, error);
}

int CallZkImgProcess(ZkImgProcessHandle context, const uint8_t* rgb, const ZkBandInfo* band, int firstLine,
                     int alternateChannels, int directSeparation) {
  auto entry = EntryPoint<decltype(&ZkImgProcess)>("ZkImgProcess");
  return entry ? entry(context, rgb, band, firstLine, alternateChannels, directSeparation) : kImgProcNotLoaded;
}

int CallZkImgProcessRgba(ZkImgProcessHandle context, const uint8_t* rgba, const ZkBandInfo* band, int firstLine,
                         int alternateChannels, int directSeparation) {
  auto entry = EntryPoint<decltype(&ZkImgProcess_RGBA)>("ZkImgProcess_RGBA");
  return entry ? entry(context, rgba, band, firstLine, alternateChannels, directSeparation) : kImgProcNotLoaded;
}

int CallZkEndPage(ZkImgProcessHandle context, int alternateChannels) {
  auto entry = EntryPoint<decltype(&ZkEndPage)>("ZkEndPage");
  return entry ? entry(context, alternateChannels) : kImgProcNotLoaded;
}

int CallCloseZkImgProcessParam(ZkImgProcessHandle context) {
  auto entry = EntryPoint<decltype(&CloseZkImgProcessParam)>("CloseZkImgProcessParam");
  return entry ? entry(context) : kImgProcNotLoaded;
}

ZkTransferHandle CallOpenZkMakeTransFileParam(ZkImgProcessHandle context, int width, int headerByte1,
                                              int headerByte2, int* error) {
  auto entry = EntryPoint<decltype(&OpenZkMakeTransFileParam)>("OpenZkMakeTransFileParam");
  if (entry == nullptr) {
    if (error != nullptr) *error = kImgProcNotLoaded;
    return nullptr;
  }
  return entry(context, width, headerByte1, headerByte2, error);
}

int CallZkMakeTransFile(ZkTransferHandle transfer, const uint8_t* rgb, const ZkBandInfo* band, int firstLine) {
  auto entry = EntryPoint<decltype(&ZkMakeTransFile)>("ZkMakeTransFile");
  return entry ? entry(transfer, rgb, band, firstLine) : kImgProcNotLoaded;
}

int CallCloseZkMakeTransFileParam(ZkTransferHandle transfer) {
  auto entry = EntryPoint<decltype(&CloseZkMakeTransFileParam)>("CloseZkMakeTransFileParam");
  return entry ? entry(transfer) : kImgProcNotLoaded;
}

int CallGetInfoVersion() {
  auto entry = EntryPoint<decltype(&GetInfoVersion)>("GetInfoVersion");
  return entry ? entry() : kImgProcNotLoaded;
}

}  // namespace duviduapi

namespace apiframe {

ModelLibrary& HeldModelLibrary() {
  // Built on first use, so it does not depend on the order in which other statics are set up. The
  // library must answer interface version 4, and the empty second condition means the file version
  // is not checked. The object has a trivial destructor, so unloading is left to Detach.
  static ModelLibrary library("liblumimgproc.so", {duviduapi::kRequiredInterfaceVersion, std::nullopt});
  return library;
}

}  // namespace apiframe
