/*
 * Decodes a status reply field by field at fixed offsets, with every read checked against the
 * size, so a short reply gives zeros for what it lacks instead of an error.
 */
#include "commands/PrinterStatusReply.h"

namespace ZubBidi {
namespace {

uint8_t ByteAt(SequenceRef data, size_t offset) { return TryReadByteAt(data, offset).value_or(0); }

// A word is taken whole or not at all: with 18 bytes of data, the word at 16 reads as 0, not as
// its two upper bytes.
uint32_t WordAt(SequenceRef data, size_t offset) {
  return data.size() >= offset + 4 ? platform::LoadBe32(data.data() + offset) : 0;
}

}  // namespace

PrinterStatus DecodePrinterStatus(SequenceRef data) {
  PrinterStatus s;
  s.result_code = static_cast<int32_t>(WordAt(data, 0));
  s.machine_type = ByteAt(data, 4);
  s.optional_equipment = ByteAt(data, 5);
  s.wiper_sensor_1 = ByteAt(data, 6);
  s.wiper_sensor_2 = ByteAt(data, 7);
  s.inkcartridge_sensor_white_1 = ByteAt(data, 8);
  // The white sensors arrive in the order 1, 4, 3, 2, so these lines must not be sorted by number.
  s.inkcartridge_sensor_white_4 = ByteAt(data, 9);
  s.inkcartridge_sensor_white_3 = ByteAt(data, 10);
  s.inkcartridge_sensor_white_2 = ByteAt(data, 11);
  s.inkcartridge_sensor_black = ByteAt(data, 12);
  s.inkcartridge_sensor_magenta = ByteAt(data, 13);
  s.inkcartridge_sensor_cyan = ByteAt(data, 14);
  s.inkcartridge_sensor_yellow = ByteAt(data, 15);
  s.maintenance_parts_error = WordAt(data, 16);
  s.maintenance_parts_warning = WordAt(data, 20);
  s.lcd_displayed_error_code = WordAt(data, 24);
  s.system_status_flag = WordAt(data, 28);
  return s;
}

}  // namespace ZubBidi
