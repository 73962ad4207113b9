// The EEPROM block functions of the C interface against the simulator: the list, loading a block
// into a record the library owns, storing a loaded or a caller's own record, and the releases.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "printer_sim/BlockHandlers.h"
#include "printer_sim/Wire.h"
#include "tests/support/SimulatedPrinter.h"
#include "zubbidi.h"

namespace {

using Bytes = std::vector<uint8_t>;

// These two codes are the keys under which a test puts a ready-made reply into presetReplies,
// which the simulator then sends instead of its own.
constexpr uint16_t kListRequest = 0x55;
constexpr uint16_t kLoadRequest = 0x1C;

// A load reply as the printer sends it: result, a zero word, block id, attribute, length, the
// bytes and their checksum.
Bytes LoadReply(uint32_t blockId, uint32_t attribute, const Bytes& data, uint32_t checksum) {
  Bytes reply;
  printer_sim::PutBe32(reply, 0);
  printer_sim::PutBe32(reply, 0);
  printer_sim::PutBe32(reply, blockId);
  printer_sim::PutBe32(reply, attribute);
  printer_sim::PutBe32(reply, static_cast<uint32_t>(data.size()));
  reply.insert(reply.end(), data.begin(), data.end());
  // The checksum comes from the caller and is not computed, so that a test can send a wrong one.
  // With 8 data bytes the reply is 20 + 8 + 4 = 32 bytes long.
  printer_sim::PutBe32(reply, checksum);
  return reply;
}

Bytes BlockBytes(const zubbidi_eeprom_block_data_tag& block) { return Bytes(block.data, block.data + block.size); }

class CApiEeprom : public ZubBidi::testing::SimulatedPrinter {
 protected:
  void SetUp() override {
    SimulatedPrinter::SetUp();
    zubbidi_error_tag error{};
    handle_ = zubbidi_open_network_printer(AddressText().c_str(), &error);
    ASSERT_NE(handle_, nullptr);
  }
  void TearDown() override {
    zubbidi_close_printer(handle_);
    SimulatedPrinter::TearDown();
  }

  void SetBlocks(std::map<int32_t, printer_sim::EepromBlock> blocks) {
    // The whole map is replaced, so the simulator's default blocks are gone and only those given
    // remain. The map is sorted by identifier, which gives the order that the list test expects.
    simulator_.Update([&](printer_sim::PrinterState& s) { s.eepromBlocks = std::move(blocks); });
  }

  zubbidi_printer_tag* handle_ = nullptr;
};

TEST_F(CApiEeprom, ListsTheBlocksInReplyOrder) {
  SetBlocks({{0x8011, {1, Bytes(17, 0xAA)}}, {0x8016, {-7, Bytes(22, 0xBB)}}});
  zubbidi_error_tag error{77, "earlier failure"};
  const zubbidi_eeprom_block_info_list_tag list = zubbidi_list_eeprom_blocks(handle_, &error);
  EXPECT_EQ(error.code, 0);
  EXPECT_EQ(error.message, nullptr);
  // A shorter list must stop the test here, before the entries are indexed.
  ASSERT_EQ(list.count, 2u);
  ASSERT_NE(list.blocks, nullptr);
  EXPECT_EQ(list.blocks[0].block_id, 0x8011);
  EXPECT_EQ(list.blocks[0].attribute, 1);
  EXPECT_EQ(list.blocks[0].size, 17u);
  EXPECT_EQ(list.blocks[1].block_id, 0x8016);
  EXPECT_EQ(list.blocks[1].attribute, -7);
  EXPECT_EQ(list.blocks[1].size, 22u);
  // The list itself is returned by value, so only its array has to be released.
  zubbidi_free_eeprom_block_info(list.blocks);
}

TEST_F(CApiEeprom, EmptyListIsANonNullArray) {
  SetBlocks({});
  zubbidi_error_tag error{};
  const zubbidi_eeprom_block_info_list_tag list = zubbidi_list_eeprom_blocks(handle_, &error);
  EXPECT_EQ(error.code, 0);
  EXPECT_EQ(list.count, 0u);
  // A non-null array tells an empty list from a failed one, whose count is also 0 but whose array
  // is null, as the refusal test checks.
  EXPECT_NE(list.blocks, nullptr);
  zubbidi_free_eeprom_block_info(list.blocks);
}

// The list's words are signed for the identifier and unsigned for the size.
TEST_F(CApiEeprom, ListWordsWithTheTopBitSet) {
  Bytes reply(16, 0);
  reply[4] = 1;
  // One entry of four words: 0x80000001 reads as -2147483647 for the identifier, 0xFFFFFFFE as -2
  // for the attribute, and 0x80000000 as 2147483648 for the size. The last word reaches none of
  // the fields checked.
  for (uint32_t word : {0x80000001u, 0xFFFFFFFEu, 0x80000000u, 0u}) printer_sim::PutBe32(reply, word);
  simulator_.Update([&](printer_sim::PrinterState& s) { s.presetReplies[kListRequest] = reply; });
  zubbidi_error_tag error{};
  const zubbidi_eeprom_block_info_list_tag list = zubbidi_list_eeprom_blocks(handle_, &error);
  ASSERT_EQ(error.code, 0);
  ASSERT_EQ(list.count, 1u);
  EXPECT_EQ(list.blocks[0].block_id, -2147483647);
  EXPECT_EQ(list.blocks[0].attribute, -2);
  EXPECT_EQ(list.blocks[0].size, 2147483648u);
  zubbidi_free_eeprom_block_info(list.blocks);
}

TEST_F(CApiEeprom, LoadedBlockChangedInPlaceIsStoredBack) {
  SetBlocks({{0x8013, {0x7A, Bytes{1, 2, 3, 4, 5, 6}}}});
  zubbidi_error_tag error{77, "earlier failure"};
  zubbidi_eeprom_block_data_tag* block = zubbidi_load_eeprom_block_data(handle_, 0x8013, &error);
  ASSERT_NE(block, nullptr);
  EXPECT_EQ(error.code, 0);
  EXPECT_EQ(error.message, nullptr);
  EXPECT_EQ(block->block_id, 0x8013);
  EXPECT_EQ(block->attribute, 0x7A);
  EXPECT_EQ(BlockBytes(*block), (Bytes{1, 2, 3, 4, 5, 6}));

  // The loaded record is the caller's to change. The first and last bytes are altered, so the
  // store must carry the whole length.
  block->data[0] = 0xF1;
  block->data[5] = 0xF6;
  zubbidi_store_eeprom_block_data(handle_, block, &error);
  EXPECT_EQ(error.code, 0);
  // Released only after the store, which still reads the record. The simulator's blocks are looked
  // at afterwards, so the new bytes can have come only through the store.
  zubbidi_free_eeprom_block_data(block);

  const auto blocks = simulator_.Snapshot().eepromBlocks;
  ASSERT_EQ(blocks.size(), 1u);
  EXPECT_EQ(blocks.at(0x8013).attribute, 0x7A);
  EXPECT_EQ(blocks.at(0x8013).data, (Bytes{0xF1, 2, 3, 4, 5, 0xF6}));
}

// A head of the caller's own, its data in the caller's bytes, and an empty one without bytes.
TEST_F(CApiEeprom, CallersOwnHeadIsStored) {
  SetBlocks({});
  uint8_t bytes[] = {9, 8, 7};
  // A negative identifier and attribute must arrive unchanged, so the block is looked up under -5
  // below. The head and its bytes are the test's own and are not passed to the library's release
  // function.
  const zubbidi_eeprom_block_data_tag own{-5, -3, sizeof bytes, bytes};
  const zubbidi_eeprom_block_data_tag empty{0x42, 2, 0, nullptr};
  zubbidi_error_tag error{};
  zubbidi_store_eeprom_block_data(handle_, &own, &error);
  EXPECT_EQ(error.code, 0);
  zubbidi_store_eeprom_block_data(handle_, &empty, &error);
  EXPECT_EQ(error.code, 0);

  const auto blocks = simulator_.Snapshot().eepromBlocks;
  // The simulator started with no blocks, so storing an identifier it does not know adds a block.
  ASSERT_EQ(blocks.size(), 2u);
  EXPECT_EQ(blocks.at(-5).attribute, -3);
  EXPECT_EQ(blocks.at(-5).data, (Bytes{9, 8, 7}));
  EXPECT_EQ(blocks.at(0x42).attribute, 2);
  EXPECT_TRUE(blocks.at(0x42).data.empty());
}

TEST_F(CApiEeprom, ZeroLengthBlockLoads) {
  SetBlocks({{0x9000, {4, Bytes{}}}});
  zubbidi_error_tag error{};
  zubbidi_eeprom_block_data_tag* block = zubbidi_load_eeprom_block_data(handle_, 0x9000, &error);
  ASSERT_NE(block, nullptr);
  EXPECT_EQ(error.code, 0);
  EXPECT_EQ(block->size, 0u);
  EXPECT_EQ(block->attribute, 4);
  // A loaded block of size 0 can be stored back like one with bytes.
  zubbidi_store_eeprom_block_data(handle_, block, &error);
  EXPECT_EQ(error.code, 0);
  zubbidi_free_eeprom_block_data(block);
}

TEST_F(CApiEeprom, ChecksumMismatchIsAnUnexpectedReply) {
  // Two big-endian words, 1 and 2, whose sum is 3. The first reply claims 4 and is rejected; the
  // second claims 3 and loads.
  const Bytes data{0, 0, 0, 1, 0, 0, 0, 2};
  simulator_.Update([&](printer_sim::PrinterState& s) { s.presetReplies[kLoadRequest] = LoadReply(0x8011, 1, data, 4); });
  zubbidi_error_tag error{};
  EXPECT_EQ(zubbidi_load_eeprom_block_data(handle_, 0x8011, &error), nullptr);
  EXPECT_EQ(error.code, 1006);
  EXPECT_EQ(error.message, nullptr);

  // The same reply with the right sum loads.
  simulator_.Update([&](printer_sim::PrinterState& s) { s.presetReplies[kLoadRequest] = LoadReply(0x8011, 1, data, 3); });
  zubbidi_eeprom_block_data_tag* block = zubbidi_load_eeprom_block_data(handle_, 0x8011, &error);
  ASSERT_NE(block, nullptr);
  EXPECT_EQ(BlockBytes(*block), data);
  zubbidi_free_eeprom_block_data(block);
}

TEST_F(CApiEeprom, PrintersRefusalIsItsResultCode) {
  zubbidi_error_tag error{};
  // 0x1234 is not among the simulator's default blocks, so the printer itself answers with a
  // refusal, and its code is passed on instead of 1006.
  EXPECT_EQ(zubbidi_load_eeprom_block_data(handle_, 0x1234, &error), nullptr);
  EXPECT_EQ(error.code, printer_sim::kUnknownEepromBlockResult);
  EXPECT_EQ(error.message, nullptr);

  // The result code applies to each request from here on, so the list, the load and the store
  // below all report 5, even for 0x8011, which exists.
  simulator_.Update([](printer_sim::PrinterState& s) { s.resultCode = 5; });
  const zubbidi_eeprom_block_info_list_tag list = zubbidi_list_eeprom_blocks(handle_, &error);
  EXPECT_EQ(list.count, 0u);
  EXPECT_EQ(list.blocks, nullptr);
  EXPECT_EQ(error.code, 5);
  EXPECT_EQ(zubbidi_load_eeprom_block_data(handle_, 0x8011, &error), nullptr);
  EXPECT_EQ(error.code, 5);
  uint8_t byte = 1;
  const zubbidi_eeprom_block_data_tag block{0x8011, 1, 1, &byte};
  zubbidi_store_eeprom_block_data(handle_, &block, &error);
  EXPECT_EQ(error.code, 5);
  EXPECT_EQ(error.message, nullptr);
}

// Needs no printer, so it is a plain TEST. It has a suite name of its own because GoogleTest does
// not allow TEST and TEST_F in one suite.
TEST(CApiEepromRelease, NullIsIgnored) {
  zubbidi_free_eeprom_block_info(nullptr);
  zubbidi_free_eeprom_block_data(nullptr);
}

}  // namespace
