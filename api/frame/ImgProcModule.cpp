#include "frame/ImgProcModule.h"

#include <dlfcn.h>

#include "toolsregistry/DriverDirectory.h"

namespace duviduapi {
namespace {

// Set at process attach, cleared at detach; read by every call in between.
void* imgProcModule = nullptr;
std::string thisModulePath;

constexpr const char* kImgProcFileName = "liblumimgproc.so";

std::string OwnPath() {
  Dl_info info{};
  if (::dladdr(reinterpret_cast<const void*>(&OwnPath), &info) != 0 && info.dli_fname != nullptr) {
    return info.dli_fname;
  }
  return {};
}

// The library in the driver directory, kept only when it answers interface version 4. A path
// that does not fit a 260-character path buffer is not tried.
void* LoadImgProc() {
  const auto directory = toolsregistry::GetDriverDirectory();
  if (!directory) return nullptr;
  const std::string path = *directory + kImgProcFileName;
  if (path.size() >= toolsregistry::kPathCapacity) return nullptr;
  void* module = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (module == nullptr) return nullptr;
  using GetInfoVersionFunction = int (*)();
  auto getInfoVersion = reinterpret_cast<GetInfoVersionFunction>(::dlsym(module, "GetInfoVersion"));
  if (getInfoVersion == nullptr || getInfoVersion() != kRequiredInterfaceVersion) {
    ::dlclose(module);
    return nullptr;
  }
  return module;
}

template <class Function>
Function EntryPoint(const char* name) {
  if (imgProcModule == nullptr) return nullptr;
  return reinterpret_cast<Function>(::dlsym(imgProcModule, name));
}

}  // namespace

bool ApiDllMain(AttachReason reason) {
  switch (reason) {
    case AttachReason::ProcessAttach:
      thisModulePath = OwnPath();
      if (imgProcModule == nullptr) imgProcModule = LoadImgProc();
      break;
    case AttachReason::ProcessDetach:
      if (imgProcModule != nullptr) ::dlclose(imgProcModule);
      imgProcModule = nullptr;
      break;
    case AttachReason::ThreadAttach:
    case AttachReason::ThreadDetach:
      break;
  }
  return true;
}

void* ImgProcModule() { return imgProcModule; }

const std::string& ThisModuleHandle() { return thisModulePath; }

ZkImgProcessHandle CallOpenZkImgProcessParam(ZkImgProcessDescriptor descriptor, const ZkImgProcessParams* params,
                                             int pageWidth, void* userData, ZkWriteCallback callback, int* error) {
  auto entry = EntryPoint<decltype(&OpenZkImgProcessParam)>("OpenZkImgProcessParam");
  if (entry == nullptr) {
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
