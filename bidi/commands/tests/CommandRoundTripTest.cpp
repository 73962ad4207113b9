// The polyester, EEPROM, firmware, adjustment and maintenance-mode operations against the
// simulated printer over real TCP: built by their builders, exchanged by ExchangeRequest on a
// network connector, read by their extractors.
#include <gtest/gtest.h>

#include <chrono>

#include "commands/Exchange.h"
#include "commands/operations/AdjustmentOperations.h"
#include "commands/operations/EepromOperations.h"
#include "commands/operations/FirmwareOperations.h"
#include "commands/operations/FixedOperations.h"
#include "commands/operations/PolyesterOperations.h"
#include "printer_sim/BlockHandlers.h"
#include "status/PrinterTime.h"
#include "tests/support/ErrorOf.h"
#include "tests/support/SimulatedPrinter.h"

namespace {

using namespace ZubBidi;
using namespace std::chrono_literals;
using Bytes = std::vector<uint8_t>;
using ZubBidi::testing::ErrorOf;

// One transaction id serves all requests here, as each exchange has its own connector.
constexpr uint32_t kId = 0x00C0FFEE;

class CommandRoundTrip : public ZubBidi::testing::SimulatedPrinter {
 protected:
  std::vector<Reply> Exchange(const Request& request) {
    // A new connector for each exchange, so a value read back must have been kept by the printer
    // and not by the connection. It lives until ExchangeRequest has returned the replies.
    auto connector = printer_->CreateConnector();
    return ExchangeRequest(*connector, request);
  }
};

TEST_F(CommandRoundTrip, PolyesterTimesSetAreReadBack) {
  // The 300 ms are there to be lost: the time read back below is expected to end at the whole 5
  // seconds.
  const auto expiration = kPrinterEpoch + 24h * 9000 + 5s + 300ms;
  const auto printerTime = kPrinterEpoch + 24h * 8999;
  EXPECT_EQ(ExtractUpdatePolyesterPrintingExpirationTimeResult(
                Exchange(MakeUpdatePolyesterPrintingExpirationTimeRequest(kId, expiration, printerTime))),
            0);
  const PolyesterPrintingExpirationTimeReply fetched =
      ExtractPolyesterPrintingExpirationTime(Exchange(MakeFetchPolyesterPrintingExpirationTimeRequest(kId)));
  EXPECT_EQ(fetched.result_code, 0);
  EXPECT_EQ(fetched.expiration.expiration_time, kPrinterEpoch + 24h * 9000 + 5s);
  EXPECT_EQ(fetched.expiration.printer_time, printerTime);
  EXPECT_FALSE(fetched.expiration.polyester_disabled);
}

TEST_F(CommandRoundTrip, EepromBlockIsListedLoadedChangedAndStoredBack) {
  const EepromBlockList before = ExtractEepromBlockList(Exchange(MakeListEepromBlocksRequest(kId)));
  EXPECT_EQ(before.result_code, 0);
  // Guards front() on the next line, here and again for the block's data further down.
  ASSERT_FALSE(before.blocks.empty());
  const EepromBlockInfo first = before.blocks.front();

  EepromBlockDataReply block = ExtractEepromBlockData(Exchange(MakeLoadEepromBlockDataRequest(kId, first.block_id)));
  EXPECT_EQ(block.block_id, first.block_id);
  // The list and the load describe the same block, so attribute and size must agree between them.
  EXPECT_EQ(block.attribute, first.attribute);
  ASSERT_EQ(block.data.size(), first.size);
  ASSERT_FALSE(block.data.empty());

  // Flips every bit, so the byte is certain to differ from the stored one whatever its value was.
  block.data.front() ^= 0xFF;
  block.data.push_back(0x5A);  // an odd length, so the checksum's completed last word is exercised
  // Holds a pointer into block.data, so the vector must not grow or shrink between this line and
  // the end of the store.
  const EepromBlockData changed{block.block_id, block.attribute, block.data.data(), block.data.size()};
  EXPECT_EQ(ExtractStoreResult(Exchange(MakeStoreEepromBlockDataRequest(kId, changed))), 0);

  const EepromBlockDataReply reloaded =
      ExtractEepromBlockData(Exchange(MakeLoadEepromBlockDataRequest(kId, first.block_id)));
  EXPECT_EQ(reloaded.data, block.data);
  const EepromBlockList after = ExtractEepromBlockList(Exchange(MakeListEepromBlocksRequest(kId)));
  // The block has grown by the byte appended above, and the list must report the new size, not the
  // one it gave first.
  EXPECT_EQ(after.blocks.front().size, block.data.size());
}

TEST_F(CommandRoundTrip, PrintersRefusalOfALoadIsThrownWithItsCode) {
  // An id the simulator does not hold. The load's extractor throws the printer's result code
  // instead of returning it in the reply.
  const auto error = ErrorOf([&] { ExtractEepromBlockData(Exchange(MakeLoadEepromBlockDataRequest(kId, 0x7777))); });
  ASSERT_TRUE(error);
  EXPECT_EQ(error->code(), printer_sim::kUnknownEepromBlockResult);
}

TEST_F(CommandRoundTrip, FirmwarePartsArriveWholeAndTheOpeningResultIsTheUpdates) {
  const Bytes first{1, 2, 3, 4, 5};
  // 70000 is above 65535, so the part arrives whole only if its length is carried in more than 16
  // bits.
  const Bytes second(70000, 0xA5);
  const FirmwareUpdateEntry entries[] = {{1, 0, 0x01020304, 5, first.data()},
                                         {8, 0, 7, static_cast<uint32_t>(second.size()), second.data()}};
  EXPECT_EQ(ExtractOpeningResult(Exchange(MakeUpdateFirmwareRequest(entries, 2, kId))), 0);
  const auto parts = simulator_.Snapshot().firmwareParts;
  // Both parts must have arrived before they are indexed; they are expected in the order of the
  // entries.
  ASSERT_EQ(parts.size(), 2u);
  EXPECT_EQ(parts[0].partId, 1);
  EXPECT_EQ(parts[0].version, 0x01020304u);
  EXPECT_EQ(parts[0].data, first);
  // The simulator's own verdict on the checksum it received with the part, checked for an odd
  // length of 5 and for the large part.
  EXPECT_TRUE(parts[0].checksumMatches);
  EXPECT_EQ(parts[1].partId, 8);
  EXPECT_EQ(parts[1].data, second);
  EXPECT_TRUE(parts[1].checksumMatches);
}

TEST_F(CommandRoundTrip, AdjustmentPayloadReachesThePrinterAndItsResultComesBack) {
  EXPECT_EQ(ExtractUpdateHeadsAlignmentReply(Exchange(MakeUpdateHeadsAlignmentRequest({false, 1, 2, 12}, kId))), 0);
  // The values 1, 2 and 12 land in bytes 0, 1 and 3 of an eight-byte payload, stored under command
  // code 0x9D; the rest is zero.
  EXPECT_EQ(simulator_.Snapshot().storedSettings.at(0x9D), (Bytes{1, 2, 0, 12, 0, 0, 0, 0}));

  // Stays in force for both requests below. These extractors return the printer's code as their
  // value, where the EEPROM load above throws it.
  simulator_.Update([](printer_sim::PrinterState& state) { state.resultCode = 0x21; });
  EXPECT_EQ(ExtractUpdateBeltPitchPrintHeadLengthCorrectionForVok500Reply(Exchange(
                MakeUpdateBeltPitchPrintHeadLengthCorrectionForVok500Request(BeltPitchCorrectionForVok500::Reset(), kId))),
            0x21);
  EXPECT_EQ(ExtractIsMaintenanceModeAcceptableReply(Exchange(MakeIsMaintenanceModeAcceptableRequest({}, kId))), 0x21);
}

}  // namespace
