/*
 * Turns a negative result code into the id of the message to show, by a linear search through a
 * constant table of ranges.
 */
#include "ResultMessages.h"

#include <array>

namespace zokununi {
namespace {

// Ranges of results, both ends included, written as the numbers themselves (high end first).
struct ResultRange {
  // The end nearer to zero; a single code has the same number in both fields.
  int32_t high;
  int32_t low;
  uint32_t message;
};

// No two ranges overlap, so their order does not change the answer; if two did, the earlier one
// would win. The codes of TempFileRecord.h meet this table too: -4 and -492 give 201, -493 gives
// 203 and -401 gives 204, while -490, -491, -494, -495 and -497 are in no range and give 205.
constexpr std::array kRanges = {
    ResultRange{-712, -712, kMessageFilesMissing}, ResultRange{-521, -522, kMessageFilesMissing},
    ResultRange{-501, -503, kMessageFilesMissing}, ResultRange{-102, -104, kMessageFilesMissing},
    ResultRange{-84, -86, kMessageFilesMissing},   ResultRange{-71, -71, kMessageFilesMissing},
    ResultRange{-63, -65, kMessageFilesMissing},   ResultRange{-5, -5, kMessageFilesMissing},
    ResultRange{-492, -492, kMessageFileOpenFailed}, ResultRange{-4, -4, kMessageFileOpenFailed},
    ResultRange{-422, -422, kMessagePlatenSize},
    ResultRange{-493, -493, kMessageDisconnected}, ResultRange{-488, -488, kMessageDisconnected},
    ResultRange{-484, -484, kMessageDisconnected}, ResultRange{-482, -482, kMessageDisconnected},
    ResultRange{-470, -480, kMessageDisconnected}, ResultRange{-462, -462, kMessageDisconnected},
    ResultRange{-457, -457, kMessageDisconnected}, ResultRange{-451, -452, kMessageDisconnected},
    ResultRange{-444, -444, kMessageDisconnected}, ResultRange{-440, -440, kMessageDisconnected},
    ResultRange{-437, -437, kMessageDisconnected}, ResultRange{-427, -429, kMessageDisconnected},
    ResultRange{-423, -423, kMessageDisconnected}, ResultRange{-421, -421, kMessageDisconnected},
    ResultRange{-419, -419, kMessageDisconnected}, ResultRange{-415, -416, kMessageDisconnected},
    ResultRange{-412, -412, kMessageDisconnected}, ResultRange{-410, -410, kMessageDisconnected},
    ResultRange{-401, -401, kMessageSpooler},
    ResultRange{-496, -496, kMessageTransferFileMissing},
};

}  // namespace

std::optional<uint32_t> MessageIdOfResult(int32_t result) {
  if (result >= 0) return std::nullopt;
  for (const ResultRange& range : kRanges) {
    // For -475 the row -470, -480 matches and gives 203; -481 lies between that row and -482, so
    // it falls through to 205.
    if (result <= range.high && result >= range.low) return range.message;
  }
  return kMessageInternal;
}

}  // namespace zokununi
