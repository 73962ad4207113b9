#include "frame/ImgProcModule.h"

#include "frame/ModelLibrary.h"

namespace duviduapi {
namespace {

static_assert(kImgProcNotLoaded == apiframe::kModelLibraryNotLoaded);

template <class Function>
Function EntryPoint(const char* name) {
  return apiframe::HeldModelLibrary().Entry<Function>(name);
}

}  // namespace

ZkImgProcessHandle CallOpenZkImgProcessParam(ZkImgProcessDescriptor descriptor, const ZkImgProcessParams* params,
                                             int pageWidth, void* userData, ZkWriteCallback callback, int* error) {
  auto entry = EntryPoint<decltype(&OpenZkImgProcessParam)>("OpenZkImgProcessParam");
  if (entry == nullptr) {
    if (error != nullptr) *error = kImgProcNotLoaded;
    return nullptr;
  }
  return entry(descriptor, params, pageWidth, userData, callback, error);
}

}  // namespace duviduapi

namespace apiframe {

ModelLibrary& HeldModelLibrary() {
  static ModelLibrary library("liblumimgproc.so", {duviduapi::kRequiredInterfaceVersion, std::nullopt});
  return library;
}

}  // namespace apiframe
