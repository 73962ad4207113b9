// How the Vok2 library sends saved print files and adjustment files: the shared senders with the
// Vok2 sender form.
#pragma once

#include <cstdint>
#include <string_view>

#include "access/PrintFileSenders.h"

namespace vok2 {

// The name frame, and the mode frame for modes 1 and 2 only.
printeraccess::FrameList AdjustmentFrames(std::u16string_view path, uint8_t mode);

// A send's result as the Vok2 export code: the file -1801, the channel's open r - 1801, a read
// -1805, a write w - 1805, the close c - 1807.
int32_t PrintDataCode(const printeraccess::SendResult& result);

// 2048-byte blocks and tail units (two units when the gap is not above what is carried, and only
// once the frames went in), the file opened before the channel on the host-first channel, the
// file's path as the document name the caller does not give.
const printeraccess::SenderForm& Vok2SenderForm();

}  // namespace vok2
