// The payload of every documented example of the fixed, adjustment, print head, V-rating and
// platen commands. Each row feeds both names of one payload: the operation's request builder and
// the record's payload maker, so the two can never drift apart.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

#include "commands/operations/AdjustmentOperations.h"
#include "commands/operations/EepromOperations.h"
#include "commands/operations/FixedOperations.h"
#include "commands/operations/PolyesterOperations.h"
#include "commands/operations/PrintHeadOperations.h"
#include "status/PrinterTime.h"
#include "support/RequestShape.h"

namespace {

using namespace ZubBidi;
using command_test::Bytes;
using command_test::FramesOf;
using command_test::kOpening;
using command_test::Padded;

constexpr uint32_t kId = 0x01020304;

// One payload with two ways to produce it. The expected bytes are written out by hand, so an error
// shared by both makers still shows. An empty payloadMaker means that only the request is checked.
struct GoldenRow {
  const char* example;
  uint16_t code;
  Bytes payload;
  std::function<Request()> request;       // the operation's builder
  std::function<Bytes()> payloadMaker;    // the record's payload maker, where it has one
};

// Exactly fills the 8-byte serial number field, so the rows using it check that no terminating
// zero is demanded or added. The shorter A12345 is filled with two zeros instead.
const std::string kEightByteNumber = "HD123456";
// Kept at namespace scope because the EEPROM rows pass a bare pointer to these bytes. The lambdas
// run after GoldenRows has returned, when a local vector would already be gone.
const Bytes kTwoBlockBytes{0xAB, 0xCD};

// Builds the table afresh on each call. The lambdas capture nothing, so the rows can be returned
// and run later. Where a record offers several spellings, such as an aggregate, an Update or Reset
// factory or loose arguments, the two columns often use different ones, which ties those spellings
// to the same bytes too.
std::vector<GoldenRow> GoldenRows() {
  // Field order in a record is not the order on the wire. The special alignment {false, 1, 5, 7}
  // is sent as 1, 0, 5, 7, with the reset flag second, and the heads alignment {false, 0, 2, 12}
  // as 0, 2, 0, 12, with the flag third. Single-byte fields keep only the low byte: platen height
  // 257 is 0x101 and goes out as 1, 0x1FF as FF, and a drive of -1 also as FF. Reordering a
  // record's members would silently change what the positional initialisers here mean.
  return {
      {"V-rating adjustment reset of head 2", 0x74, {2, 1, 0, 0, 0, 0, 0, 0},
       [] { return MakeUpdateVRatingAdjustmentRequest(VRatingAdjustment::Reset(2), kId); },
       [] { return MakeVRatingAdjustmentPayload(VRatingAdjustment::Reset(2)); }},
      {"white-to-colour alignment 1/5/6", 0x3F, {1, 0, 5, 6, 0, 0, 0, 0},
       [] { return MakeUpdateWhiteColorAlignmentRequest(WhiteColorAlignment::Update(1, 5, 6), kId); },
       [] { return MakeWhiteColorAlignmentPayload(WhiteColorAlignment::Update(1, 5, 6)); }},
      {"white-to-colour alignment reset at resolution 1", 0x3F, {1, 1, 0, 0, 0, 0, 0, 0},
       [] { return MakeUpdateWhiteColorAlignmentRequest({true, 1, 0, 0}, kId); },
       [] { return MakeWhiteColorAlignmentPayload(WhiteColorAlignment::Reset(1)); }},
      {"IPv4 address", 0x41, {0xC0, 0xA8, 0x00, 0x0A, 0xFF, 0xFF, 0xFF, 0x00, 0xC0, 0xA8, 0x00, 0x01},
       [] { return MakeUpdateIpv4AddressRequest({{192, 168, 0, 10}, {255, 255, 255, 0}, {192, 168, 0, 1}}, kId); },
       [] { return MakeIpv4AddressPayload({{192, 168, 0, 10}, {255, 255, 255, 0}, {192, 168, 0, 1}}); }},
      {"colour firing adjustment", 0x2E, {1, 0, 0, 3, 4, 5, 6, 0},
       [] { return MakeUpdateFiringAdjustmentRequest({1, kColorInkGroup, false, {3, 4, 5, 6}}, kId); },
       [] { return MakeFiringAdjustmentPayload(FiringAdjustment::Update(1, kColorInkGroup, {3, 4, 5, 6})); }},
      {"colour firing adjustment reset", 0x2E, {1, 0, 1, 0, 0, 0, 0, 0},
       [] { return MakeUpdateFiringAdjustmentRequest({1, kColorInkGroup, true, {}}, kId); },
       [] { return MakeFiringAdjustmentPayload(FiringAdjustment::Reset(1, kColorInkGroup)); }},
      {"white firing adjustment with index", 0x30, {0, 1, 2, 0, 9, 9, 9, 9},
       [] { return MakeUpdateFiringAdjustmentWithIndexRequest({0, kWhiteInkGroup, 2, false, {9, 9, 9, 9}}, kId); },
       [] { return MakeFiringAdjustmentWithIndexPayload(FiringAdjustmentWithIndex::Update(0, 1, 2, {9, 9, 9, 9})); }},
      {"white special alignment", 0x3E, {1, 0, 5, 7, 0, 0, 0, 0},
       [] { return MakeUpdateWhiteSpecialAlignmentRequest({false, 1, 5, 7}, kId); },
       [] { return MakeWhiteSpecialAlignmentPayload(false, 1, 5, 7); }},
      {"white special alignment reset", 0x3E, {0, 1, 0, 0, 0, 0, 0, 0},
       [] { return MakeUpdateWhiteSpecialAlignmentRequest(WhiteSpecialAlignment::Reset(0), kId); },
       [] { return MakeWhiteSpecialAlignmentPayload(WhiteSpecialAlignment{true, 0, 0, 0}); }},
      {"heads alignment", 0x9D, {0, 2, 0, 12, 0, 0, 0, 0},
       [] { return MakeUpdateHeadsAlignmentRequest({false, 0, 2, 12}, kId); },
       [] { return MakeHeadsAlignmentPayload(HeadsAlignment::Update(0, kSpecialInkGroup, 12)); }},
      {"carriage round-trip correction", 0x6D, {0, 10, 8, 0, 0, 0, 0, 0},
       [] { return MakeUpdateCarriageRoundTripMisalignmentCorrectionRequest({false, 10, 8}, kId); },
       [] { return MakeBytePayload({0, 10, 8}); }},
      {"belt pitch correction", 0x72, {1, 2, 3, 4, 0, 0, 0, 0},
       [] { return MakeUpdateBeltPitchPrintHeadLengthCorrectionRequest({1, 2, 3, 4}, kId); },
       [] { return MakeBytePayload({1, 2, 3, 4}); }},
      {"belt pitch correction, roll-to-roll", 0x76, {0, 1, 2, 3, 4, 0, 0, 0},
       [] { return MakeUpdateBeltPitchPrintHeadLengthCorrectionProRollRequest(BeltPitchCorrectionForRoll::Update(1, 2, 3, 4), kId); },
       [] { return MakeBytePayload({0, 1, 2, 3, 4}); }},
      {"Vok500 belt pitch reset", 0x76, Padded({1}, 16),
       [] { return MakeUpdateBeltPitchPrintHeadLengthCorrectionForVok500Request(BeltPitchCorrectionForVok500::Reset(), kId); },
       [] { return MakeBytePayload({1, 0, 0, 0, 0, 0, 0, 0, 0}); }},
      {"Vok500 belt pitch values", 0x76, Padded({0, 1, 2, 3, 4, 5, 6, 7, 8}, 16),
       [] { return MakeUpdateBeltPitchPrintHeadLengthCorrectionForVok500Request(BeltPitchCorrectionForVok500::Update({1, 2, 3, 4, 5, 6, 7, 8}), kId); },
       {}},
      {"carriage speed adjustment reset", 0x35, Padded({1}, 16),
       [] { return MakeExecuteCarriageSpeedAdjustmentRequest({true}, kId); },
       [] { return MakeCarriageSpeedAdjustmentPayload({true}); }},
      {"serial number A12345", 0x88, {0, 0, 0, 1, 'A', '1', '2', '3', '4', '5', 0, 0},
       [] { return MakeUpdatePrintHeadSerialNumberRequest({1, "A12345"}, kId); },
       [] { return MakePrintHeadSerialNumberPayload(1, "A12345"); }},
      {"serial number of 8 bytes", 0x88, {0, 0, 0, 0, 'H', 'D', '1', '2', '3', '4', '5', '6'},
       [] { return MakeUpdatePrintHeadSerialNumberRequest({0, kEightByteNumber}, kId); },
       [] { return MakePrintHeadSerialNumberPayload(PrintHeadSerialNumber{0, kEightByteNumber}); }},
      {"serial number with index", 0x32, {0, 0, 0, 2, 0, 0, 0, 0, 'H', 'D', '1', '2', '3', '4', '5', '6'},
       [] { return MakeUpdatePrintHeadSerialNumberWithIndexRequest({2, 0, kEightByteNumber}, kId); },
       [] { return MakePrintHeadSerialNumberWithIndexPayload(2, 0, kEightByteNumber); }},
      {"V-rating 1/17", 0x48, {0, 0, 0, 1, 0, 0, 0, 0x11},
       [] { return MakeUpdateVRatingRequest({1, 17}, kId); },
       [] { return MakeVRatingPayload(1, 17); }},
      {"V-rating with index 2/1/17", 0x31, {0, 0, 0, 2, 0, 0, 0, 1, 0, 0, 0, 0x11, 0, 0, 0, 0},
       [] { return MakeUpdateVRatingWithIndexRequest({2, 1, 17}, kId); },
       [] { return MakeVRatingWithIndexPayload(VRatingWithIndex{2, 1, 17}); }},
      {"Vok500 V-rating with index 1/1/50", 0x31, {0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 0x32, 0, 0, 0, 0},
       [] { return MakeUpdateVRatingWithIndexForVok500Request({1, 1, 50}, kId); },
       [] { return MakeVRatingWithIndexForVok500Payload(1, 1, 50); }},
      {"platen height 257/2", 0xA0, Padded({1, 2}, 16),
       [] { return MakeAdjustPlatenHeightRequest({257, 2}, kId); },
       [] { return MakePlatenHeightAdjustmentPayload(PlatenHeightAdjustment{257, 2}); }},
      {"platen height 0x1FF", 0xA0, Padded({0xFF}, 16),
       [] { return MakeAdjustPlatenHeightRequest({0x1FF, 0}, kId); },
       [] { return MakePlatenHeightAdjustmentPayload(0x1FF, 0); }},
      {"platen unit drive -1", 0xA1, Padded({0xFF}, 16),
       [] { return MakeDrivePlatenUnitRequest({-1}, kId); },
       [] { return MakePlatenUnitDrivePayload(PlatenUnitDrive{-1}); }},
      {"EEPROM block of the two bytes AB CD", 0x17,
       {0, 0, 0x80, 0x16, 0, 0, 0, 1, 0, 0, 0, 2, 0xAB, 0xCD, 0xAB, 0xCD, 0, 0},
       [] { return MakeStoreEepromBlockDataRequest(kId, {0x8016, 1, kTwoBlockBytes.data(), 2}); },
       [] { return NetworkPacket::Serialize({0x8016, 1, kTwoBlockBytes.data(), 2}); }},
      {"polyester expiration at 2000-01-01 00:00:00.9", 0x91, Bytes(8, 0),
       [] {
         using namespace std::chrono_literals;
         // The expiration lies 900 ms after the printer epoch and the other time is the epoch
         // itself. Both come to 0 whole seconds, so all eight payload bytes are zero; rounding up
         // would put a 1 in one of them.
         return MakeUpdatePolyesterPrintingExpirationTimeRequest(kId, kPrinterEpoch + 900ms, kPrinterEpoch);
       },
       [] { return MakeUpdatePolyesterPrintingExpirationTimeCommand(0, 0).command.data; }},
      {"push button 3", 0xA2, Padded({3}, 8),
       [] { return MakeEmulatePressingPushButtonRequest({3}, kId); },
       [] { return MakePushButtonPressPayload({3}); }},
  };
}

// Runs both makers of each row against the same literal bytes. The request must consist of the
// opening command and the row's command, in that order, with the identifier in header and trailer.
TEST(GoldenPayloads, BuilderAndPayloadMakerGiveTheDocumentedBytes) {
  for (const GoldenRow& row : GoldenRows()) {
    // Adds the row's description to any failure message, since the checks below fail at the same
    // place for each row.
    SCOPED_TRACE(row.example);
    const Request request = row.request();
    EXPECT_EQ(request.transaction_id, kId);
    EXPECT_EQ(request.trailer_transaction_id, kId);
    EXPECT_EQ(FramesOf(request), (std::vector<command_test::Frame>{kOpening, {row.code, row.payload}}));
    // Calling an empty std::function throws std::bad_function_call, so a row without a payload
    // maker has to be skipped here.
    if (row.payloadMaker) {
      EXPECT_EQ(row.payloadMaker(), row.payload);
    }
  }
}

// This operation has no command of its own: the opening command already puts the question to the
// printer, and adding a second frame would break the comparison. Its payload maker must still give
// the opening command's eight zeros.
TEST(GoldenPayloads, MaintenanceModeCheckIsTheOpeningCommandAlone) {
  EXPECT_EQ(FramesOf(MakeIsMaintenanceModeAcceptableRequest({}, kId)), std::vector{kOpening});
  EXPECT_EQ(MakeMaintenanceModeCheckPayload(), Bytes(8, 0));
}

// The exception to the usual form: no opening command is sent ahead of 0x8E, so the request has a
// single frame.
TEST(GoldenPayloads, InkCartridgeStatusIsItsCommandAlone) {
  EXPECT_EQ(FramesOf(MakeFetchInkCartridgeStatusRequest(kId)),
            (std::vector<command_test::Frame>{{0x8E, Bytes(8, 0)}}));
}

TEST(GoldenPayloads, FixedEntries) {
  // These commands carry no arguments and differ in their code alone, with eight zero bytes as
  // data.
  for (uint16_t code : {0x16, 0x6C, 0x87, 0x23, 0x55, 0x8E}) {
    const RequestCommand entry = MakeFixedCommand(code);
    EXPECT_EQ(entry.command, (Command{code, Bytes(8, 0)}));
    EXPECT_TRUE(entry.reply_expected);
  }
  // The block identifier is widened to four big-endian bytes, so 0x8011 becomes 00 00 80 11, and
  // four zeros complete the eight.
  const RequestCommand load = MakeLoadBlockCommand(0x8011);
  EXPECT_EQ(load.command, (Command{0x1C, {0, 0, 0x80, 0x11, 0, 0, 0, 0}}));
  EXPECT_TRUE(load.reply_expected);
}

// Eight bytes is a minimum and not a block size. Three bytes are filled up to eight, while twenty
// go out as twenty, neither cut nor rounded up to 24.
TEST(GoldenPayloads, StartPrintSendsTheBytesZeroFilledTo8) {
  const Bytes three{1, 2, 3};
  Bytes twenty(20);
  for (size_t i = 0; i < twenty.size(); ++i) twenty[i] = static_cast<uint8_t>(0xA0 + i);
  struct Case {
    // A pointer, so that null can stand for a print start without data, which is a different input
    // from an empty vector.
    const Bytes* data;
    Bytes sent;
  } cases[] = {{&three, {1, 2, 3, 0, 0, 0, 0, 0}}, {&twenty, twenty}, {nullptr, Bytes(8, 0)}};
  for (const Case& c : cases) {
    // Without data the parameters are left at their defaults, and the command must still carry
    // eight zeros. Otherwise params only points into the case's vector, which outlives the call.
    const StartPrintParams params = c.data ? StartPrintParams{c.data->data(), c.data->size()} : StartPrintParams{};
    EXPECT_EQ(FramesOf(MakeStartPrintRequest(params, kId)), (std::vector<command_test::Frame>{kOpening, {0x89, c.sent}}));
  }
}

}  // namespace
