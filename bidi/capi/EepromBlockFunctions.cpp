// The EEPROM block functions: plain C records instead of JSON, so that callers can read and
// change a block's bytes and store them back.
#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

#include "capi/CommandCall.h"

namespace {

using ZubBidi::Bidi;
using ZubBidi::capi::CallOnPrinter;
using ZubBidi::capi::RequiredArgument;
using ZubBidi::capi::RunCommand;

// A loaded block: the caller's head, then the vector that owns the bytes at `data`. Made and
// released as one object, so the head never outlives or loses its bytes.
struct LoadedBlock : zubbidi_eeprom_block_data_tag {
  std::vector<uint8_t> storage;
};

// A head whose bytes are missing: `data` may be null only for an empty block.
bool HasMissingBytes(const zubbidi_eeprom_block_data_tag* block) {
  return block != nullptr && block->data == nullptr && block->size > 0;
}

}  // namespace

extern "C" {

zubbidi_eeprom_block_info_list_tag zubbidi_list_eeprom_blocks(zubbidi_printer_tag* printer,
                                                              zubbidi_error_tag* error) {
  return CallOnPrinter(printer, error, zubbidi_eeprom_block_info_list_tag{}, [](const ZubBidi::Printer& p) {
    const std::vector<ZubBidi::EepromBlockInfo> blocks = Bidi(p).ListEepromBlocks();
    // An empty list still gets an array of its own, which the caller releases like any other.
    auto* entries = new zubbidi_eeprom_block_info_tag[blocks.size()];
    std::transform(blocks.begin(), blocks.end(), entries, [](const ZubBidi::EepromBlockInfo& block) {
      return zubbidi_eeprom_block_info_tag{block.block_id, block.attribute, block.size};
    });
    return zubbidi_eeprom_block_info_list_tag{blocks.size(), entries};
  });
}

void zubbidi_free_eeprom_block_info(zubbidi_eeprom_block_info_tag* blocks) { delete[] blocks; }

zubbidi_eeprom_block_data_tag* zubbidi_load_eeprom_block_data(zubbidi_printer_tag* printer, int32_t block_id,
                                                              zubbidi_error_tag* error) {
  return CallOnPrinter(printer, error, static_cast<zubbidi_eeprom_block_data_tag*>(nullptr),
                       [&](const ZubBidi::Printer& p) -> zubbidi_eeprom_block_data_tag* {
                         ZubBidi::EepromBlockDataReply reply = Bidi(p).LoadEepromBlockData(block_id);
                         auto block = std::make_unique<LoadedBlock>();
                         block->block_id = reply.block_id;
                         block->attribute = reply.attribute;
                         block->storage = std::move(reply.data);
                         block->size = block->storage.size();
                         block->data = block->storage.data();
                         return block.release();
                       });
}

void zubbidi_free_eeprom_block_data(zubbidi_eeprom_block_data_tag* block_data) {
  delete static_cast<LoadedBlock*>(block_data);
}

void zubbidi_store_eeprom_block_data(zubbidi_printer_tag* printer, const zubbidi_eeprom_block_data_tag* block_data,
                                     zubbidi_error_tag* error) {
  // Only the head is read, so a loaded record and a caller's own head are stored alike.
  const RequiredArgument bytes{nullptr, "block_data", HasMissingBytes(block_data)};
  RunCommand(printer, error, {{block_data, "block_data"}, bytes}, [&](const Bidi& b) {
    b.StoreEepromBlockData(
        {block_data->block_id, block_data->attribute, block_data->data, static_cast<size_t>(block_data->size)});
  });
}
}
