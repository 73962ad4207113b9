#include "ImageEntries.h"

#include <cstring>
#include <string>

#include "frame/LibraryAttach.h"
#include "ImageParams.h"
#include "Vok500Api.h"
#include "Vok500ModelLibrary.h"

namespace vok500 {
namespace {

// An open whose entry cannot be called fails as a failed open does.
ZkImgProcessHandle FailedOpen(int* result) {
  if (result != nullptr) *result = VOK500_E_NOT_LOADED;
  return static_cast<ZkImgProcessHandle>(ZK_INVALID_HANDLE);
}

}  // namespace

ZkImgProcessHandle CallOpenZkImgProcessJson(const std::string& utf8, int width, void* userData,
                                            ZkWriteCallback callback, int* result) {
  const auto entry = apiframe::HeldModelLibrary().Entry<Vok500OpenZkImgProcessJsonEntry>("OpenZkImgProcessJson");
  if (entry == nullptr) return FailedOpen(result);
  return entry(utf8.c_str(), width, userData, callback, result);
}

ZkImgProcessHandle CallOpenZkImgProcessParam(const ImgDescriptor& descriptor, const ImgParams& params, int width,
                                             void* userData, ZkWriteCallback callback, int* result) {
  const auto entry = apiframe::HeldModelLibrary().Entry<Vok500OpenZkImgProcessParamEntry>("OpenZkImgProcessParam");
  if (entry == nullptr) return FailedOpen(result);
  Vok500ImgDescriptor descriptorBytes;
  std::memcpy(&descriptorBytes, &descriptor, sizeof descriptorBytes);
  // The library is handed a copy, so that nothing it does reaches the caller's block.
  Vok500ImgParams block;
  std::memcpy(&block, &params, sizeof block);
  return entry(descriptorBytes, &block, width, userData, callback, result);
}

}  // namespace vok500
