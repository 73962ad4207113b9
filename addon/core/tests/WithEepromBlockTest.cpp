/*
 * Reads a value from a block record through RunPrinterOperation and WithEepromBlock against four
 * fake library functions, to show that the record is freed and the printer closed when the read
 * succeeds, is rejected or finds no record. The fixture places the fakes in a function table and
 * points a global at its own library object, where they log their calls in one list. Each case is
 * compared with that whole list, so a missing, repeated or misplaced call fails it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "EepromBlockReader.h"

namespace zubbidi_bindings {
namespace {

// A library of this process whose block records are heap objects, so that the leak checker
// reports a record that is not freed; one test at a time uses it.
struct FakeBlockLibrary {
  std::vector<std::string> calls;
  int32_t loadCode = 0;
  std::vector<uint8_t> bytes{0x12, 0x34, 0xFF};
};
// The fakes are plain function pointers and can capture nothing, so they reach the running
// fixture's state through this pointer; TearDown sets it back to null.
FakeBlockLibrary* fake = nullptr;

// Never dereferenced here; FakeClose only compares it, to tell whether the opened handle came
// back.
zubbidi_printer_tag* const kHandle = reinterpret_cast<zubbidi_printer_tag*>(0x1000);

zubbidi_printer_tag* FakeOpen(const char*, zubbidi_error_tag*) {
  fake->calls.push_back("open");
  return kHandle;
}
void FakeClose(zubbidi_printer_tag* printer) {
  fake->calls.push_back(printer == kHandle ? "close handle" : "close ?");
}
zubbidi_eeprom_block_data_tag* FakeLoad(zubbidi_printer_tag*, int32_t blockId, zubbidi_error_tag* error) {
  fake->calls.push_back("load " + std::to_string(blockId));
  error->code = fake->loadCode;
  if (fake->loadCode != 0) return nullptr;
  // Allocated apart from the record, which is why FakeFree needs both delete[] and delete.
  auto* data = new uint8_t[fake->bytes.size()];
  std::copy(fake->bytes.begin(), fake->bytes.end(), data);
  return new zubbidi_eeprom_block_data_tag{blockId, 0, fake->bytes.size(), data};
}
void FakeFree(zubbidi_eeprom_block_data_tag* record) {
  fake->calls.push_back(record == nullptr ? "free null" : "free record");
  if (record == nullptr) return;
  delete[] record->data;
  delete record;
}

class WithEepromBlockTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fake = &library;
    std::array<void*, kBidiSlotCount> addresses{};
    // The slot's enum value is its index in the array; slots not set here stay null.
    auto set = [&](BidiSlot slot, auto function) {
      addresses[static_cast<std::size_t>(slot)] = reinterpret_cast<void*>(function);
    };
    set(BidiSlot::zubbidi_open_printer, &FakeOpen);
    set(BidiSlot::zubbidi_close_printer, &FakeClose);
    set(BidiSlot::zubbidi_load_eeprom_block_data, &FakeLoad);
    set(BidiSlot::zubbidi_free_eeprom_block_data, &FakeFree);
    table = std::make_unique<BidiFunctionTable>(BidiFunctionTable::FromAddresses(addresses));
    services.table = [this]() -> const BidiFunctionTable& { return *table; };
    services.serials = &serials;
    services.locks = &locks;
  }
  void TearDown() override { fake = nullptr; }

  // Reads the 16-bit value at `offset`; returns the code, the value and the rejection text ("" when
  // the operation finished).
  std::string Fetch(std::size_t offset, int32_t& code, int16_t& value) {
    std::string rejection;
    ContainOperation(
        [&] {
          code = RunPrinterOperation(services, "P", [&](PrinterSession& s) {
            WithEepromBlock(s, 0x8013, [&](const zubbidi_eeprom_block_data_tag& block) {
              value = ReadEepromInt16BigEndian(block, offset);
            });
          });
        },
        rejection);
    return rejection;
  }

  FakeBlockLibrary library;
  std::unique_ptr<BidiFunctionTable> table;
  PrinterSerialTable serials;
  PrinterLockTable locks;
  OperationServices services;
};

TEST_F(WithEepromBlockTest, FreesTheRecordOnEveryPath) {
  struct Case {
    int32_t loadCode;
    std::size_t offset;
    std::string rejection;
    int32_t code;
    int16_t value;
    const char* free;
  };
  // The block holds 12 34 FF. Offset 1 joins 34 and FF into 0x34FF. Offset 2 would need a fourth
  // byte, so the read is rejected and code and value keep their initial -1. Load code 1006 is
  // returned without a rejection, and the value is not read.
  const Case cases[] = {
      {0, 1, "", 0, 0x34FF, "free record"},
      {0, 2, "EEPROM offset is outside the block", -1, -1, "free record"},
      {1006, 0, "", 1006, -1, "free null"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.offset);
    library.calls.clear();
    library.loadCode = c.loadCode;
    int32_t code = -1;
    int16_t value = -1;
    EXPECT_EQ(Fetch(c.offset, code, value), c.rejection);
    EXPECT_EQ(code, c.code);
    EXPECT_EQ(value, c.value);
    // 32787 is block 0x8013 in decimal.
    EXPECT_EQ(library.calls, (std::vector<std::string>{"open", "load 32787", c.free, "close handle"}));
    EXPECT_TRUE(locks.AllCellsFree());
  }
}

}  // namespace
}  // namespace zubbidi_bindings
