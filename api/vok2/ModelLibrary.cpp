/*
 * Holds the one image library object of the process and sends the Vok2 open call through the
 * shared call template, which takes the error pointer first and the entry's own arguments after
 * it.
 */
#include "ModelLibrary.h"

namespace apiframe {

ModelLibrary& HeldModelLibrary() {
  static ModelLibrary library(VOK2_IMGPROC_FILE_NAME, {VOK2_IMGPROC_INTERFACE_VERSION, std::nullopt});
  return library;
}

}  // namespace apiframe

namespace vok2 {

ZkImgProcessHandle CallOpenZkImgProcessParam(const Vok2ImgDescriptor& descriptor, const Vok2ImgParams* params,
                                             int pageWidth, void* userData, ZkWriteCallback callback, int* error) {
  return ImgProcCalls::Open<Vok2OpenZkImgProcessParamEntry>(error, descriptor, params, pageWidth, userData, callback);
}

}  // namespace vok2
