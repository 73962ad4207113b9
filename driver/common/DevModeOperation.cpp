#include "driver/DevModeOperation.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace driver {
namespace {

HRESULT InvalidParameter() {
  SetPluginLastError(kErrorInvalidParameter);
  return E_FAIL;
}

void RewriteHeader(OemPrivateDevmode& dm) {
  dm.dmOEMExtra = {kOemDevmodeSize, kOemDevmodeSignature, kOemDevmodeVersion};
}

}  // namespace

void MergeOemDevmode(const void* in, size_t inSize, OemPrivateDevmode& out) {
  OemDmExtraHeader header;
  if (in == nullptr || inSize < sizeof header) {
    out = DefaultOemDevmode();
    return;
  }
  std::memcpy(&header, in, sizeof header);
  // The leading bytes are taken aside first: the input may be the output itself.
  std::array<uint8_t, kOemDevmodeSize> leading{};
  size_t count = 0;
  if (header.dwSignature == kOemDevmodeSignature) {
    // The sizes compare as unsigned numbers; the bytes actually given bound the copy too.
    count = std::min<size_t>({static_cast<size_t>(header.dwSize), size_t{kOemDevmodeSize}, inSize});
    std::memcpy(leading.data(), in, count);
  }
  out = DefaultOemDevmode();
  std::memcpy(&out, leading.data(), count);
  RewriteHeader(out);
}

HRESULT DevModeOperation(uint32_t function, OemDevModeParam* param) {
  if (param == nullptr) return InvalidParameter();
  if (function == OEMDM_SIZE) {
    param->cbBufSize = kOemDevmodeSize;
    return S_OK;
  }
  if (function != OEMDM_DEFAULT && function != OEMDM_CONVERT && function != OEMDM_MERGE) return InvalidParameter();
  if (param->pOEMDMOut == nullptr) return S_OK;  // nothing to write into
  // An output shorter than the record would be written past its end.
  if (param->cbOEMDMOut < kOemDevmodeSize) return InvalidParameter();

  // The record is built aside and copied out, so an output that is not aligned for it is fine.
  OemPrivateDevmode out;
  std::memcpy(&out, param->pOEMDMOut, sizeof out);
  const bool haveInput = param->pOEMDMIn != nullptr;
  if (function == OEMDM_DEFAULT) {
    out = DefaultOemDevmode();
  } else if (haveInput) {
    // Convert and merge differ only without an input: merge still rewrites the header then.
    MergeOemDevmode(param->pOEMDMIn, param->cbOEMDMIn, out);
  } else if (function == OEMDM_MERGE) {
    RewriteHeader(out);
  }
  CheckFileOutputPort(out, param->printerName, param->spooler);
  std::memcpy(param->pOEMDMOut, &out, sizeof out);
  return S_OK;
}

}  // namespace driver
