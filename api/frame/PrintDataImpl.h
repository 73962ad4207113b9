// The bodies of the saved-print-file exports: the senders' negative results less 1800.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/Spooler.h"

namespace duviduapi {

inline constexpr int32_t kPrintDataOffset = -1800;

// Spools the file unchanged as the document (empty: "Zub DATA").
int32_t PrintDataImpl(std::u16string_view printer, std::u16string_view file, std::u16string_view documentName,
                      platform::Spooler& spooler);
// Sends the file with the file-name, host-information and option frames inserted.
int32_t PrintDataAjdImpl(std::u16string_view printer, std::u16string_view file, uint8_t option,
                         platform::Spooler& spooler);

}  // namespace duviduapi
