// The requests of the ink-version fetch and the eight status-record fetches.
#include <gtest/gtest.h>

#include "commands/operations/StatusRecordOperations.h"
#include "commands/tests/OperationChecks.h"

namespace {

using namespace ZubBidi;
using namespace ZubBidi::testing;

TEST(StatusRecordOperations, StatusFetchesTravelAloneAndInkVersionsAreOpened) {
  const std::pair<Request, uint16_t> alone[] = {
      {MakeFetchRealtimeStatusRequest({}, kTransactionId), 0x87},
      {MakeFetchRealtimeStatusExRequest({}, kTransactionId), 0x8F},
      {MakeFetchRealtimeStatusForVok8Request({}, kTransactionId), 0xA4},
      {MakeFetchRealtimeStatusForVok8spRequest({}, kTransactionId), 0xB8},
      {MakeFetchRealtimeStatusForVok8spEnhanceRequest({}, kTransactionId), 0xBB},
      {MakeFetchLiveStatusRequest({}, kTransactionId), 0x98},
      {MakeFetchLiveStatusForVok8Request({}, kTransactionId), 0xA5},
      {MakeFetchLiveStatusForVok8spRequest({}, kTransactionId), 0xB9},
  };
  for (const auto& [request, code] : alone) {
    SCOPED_TRACE(code);
    ExpectRequest(request, {Command{code, kEightZeros}});
  }
  ExpectOpenedRequest(MakeFetchInkVersionsRequest({}, kTransactionId), 0xA8, kEightZeros);
}

}  // namespace
