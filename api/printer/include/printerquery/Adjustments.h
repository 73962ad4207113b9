// The adjustment exports' bodies: each opens the printer by its spooler name, makes one or two
// calls of the communication library and closes the printer. Values go to the printer as 8-bit
// numbers. Each returns 0, its open code when the printer cannot be opened (also for a name over
// 259 UTF-8 bytes, which is refused unsent), or its command code when the library reports an
// error for any of its calls.
#pragma once

#include <cstdint>
#include <string_view>

namespace printerquery {

// Head 1 is the white head; any other value the colour head.
inline constexpr int32_t kWhiteHead = 1;

int32_t VRatingImpl(std::u16string_view printer, int32_t headType, int32_t rating);             // -5501, -5502
int32_t ResetFiringAdjustImpl(std::u16string_view printer, int32_t head);                        // -5503, -5504
int32_t FiringAdjustImpl(std::u16string_view printer, int32_t head, int32_t value);              // -5505, -5506
int32_t ResetPlatenAdjustImpl(std::u16string_view printer);                                      // -5507, -5508
int32_t PlatenAdjustImpl(std::u16string_view printer, int32_t a, int32_t b);                     // -5509, -5510
int32_t PlatenAdjust2Impl(std::u16string_view printer, int32_t a, int32_t b, int32_t c, int32_t d);  // -5511, -5512
int32_t ResetWhiteColorAdjustImpl(std::u16string_view printer);                                  // -5513, -5514
int32_t WhiteColorAdjustImpl(std::u16string_view printer, int32_t a, int32_t b);                 // -5515, -5516

}  // namespace printerquery
