// The two opens of the model's image-processing library with this library's own inputs: the job
// descriptor and parameter block (ImageParams.h), and the JSON option text. The entries every
// model library shares are called through frame/ModelLibraryCalls.h.
#pragma once

#include <string>

#include "lumimgproc_entries.h"

namespace vok500 {

// Hands the UTF-8 JSON text (terminated) to "OpenZkImgProcessJson"; all bits set, with the
// library's status or VOK500_E_NOT_LOADED in `result`, on failure.
ZkImgProcessHandle CallOpenZkImgProcessJson(const std::string& utf8, int width, void* userData,
                                            ZkWriteCallback callback, int* result);

}  // namespace vok500
