/*
 * Turns a firmware-version reply into one of three version records. The public decoders share the
 * template DecodeVersions and differ only in the table they pass, which pairs a 16-bit part
 * identifier with the record member that receives its version. The template checks the length,
 * reads the result code, then walks the entries and looks each identifier up in the table. Nothing
 * is kept between calls.
 */
#include "commands/FirmwareVersionReply.h"

#include <algorithm>
#include <cstddef>

#include "communications/Error.h"

namespace ZubBidi {
namespace {

constexpr size_t kEntriesStart = 4;
constexpr size_t kEntrySize = 16;
constexpr size_t kVersionOffset = 4;

// The pointer to member lets one loop fill any record type, so another part needs a member and a
// table row but no change to the decoder.
template <class Record>
struct PartField {
  uint16_t part_id;
  uint32_t Record::*field;
};

// The search takes the first matching row, so an identifier must appear only once in a table; a
// second row with it would never be filled. Row order does not matter otherwise.
constexpr PartField<FirmwareVersions> kBaseParts[] = {
    {0x0100, &FirmwareVersions::main_pcb_firmware},
    {0x0200, &FirmwareVersions::maintenance_pcb_firmware_color},
    {0x0201, &FirmwareVersions::maintenance_pcb_firmware_white},
    {0x0300, &FirmwareVersions::message_data},
    {0x0400, &FirmwareVersions::font_data},
    {0x0500, &FirmwareVersions::test_print_data},
    {0x0600, &FirmwareVersions::head_firmware_color},
    {0x0601, &FirmwareVersions::head_firmware_white},
    {0x0700, &FirmwareVersions::lcd_firmware},
    {0x0800, &FirmwareVersions::bottle_firmware},
};

constexpr PartField<FirmwareVersionsForVok8> kVok8Parts[] = {
    {0x0100, &FirmwareVersionsForVok8::main_pcb_firmware},
    {0x0200, &FirmwareVersionsForVok8::actuator_pcb_firmware_1},
    {0x0201, &FirmwareVersionsForVok8::actuator_pcb_firmware_2},
    {0x0202, &FirmwareVersionsForVok8::actuator_pcb_firmware_3},
    {0x0203, &FirmwareVersionsForVok8::actuator_pcb_firmware_4},
    {0x0300, &FirmwareVersionsForVok8::message_data},
    {0x0400, &FirmwareVersionsForVok8::font_data},
    {0x0500, &FirmwareVersionsForVok8::test_print_data},
    {0x0600, &FirmwareVersionsForVok8::head_firmware_color_a},
    {0x0601, &FirmwareVersionsForVok8::head_firmware_color_b},
    {0x0602, &FirmwareVersionsForVok8::head_firmware_white_a},
    {0x0603, &FirmwareVersionsForVok8::head_firmware_white_b},
    {0x0604, &FirmwareVersionsForVok8::head_firmware_special_a},
    {0x0605, &FirmwareVersionsForVok8::head_firmware_special_b},
    {0x0700, &FirmwareVersionsForVok8::lcd_firmware},
};

// On these printers 0x0201 is the ink-supply FPGA and 0x0202 the bottle FPGA; 0x0800 means nothing.
constexpr PartField<FirmwareVersionsForVok500> kVok500Parts[] = {
    {0x0100, &FirmwareVersionsForVok500::main_pcb_firmware},
    {0x0200, &FirmwareVersionsForVok500::maintenance_pcb_fpga},
    {0x0300, &FirmwareVersionsForVok500::message_data},
    {0x0400, &FirmwareVersionsForVok500::font_data},
    {0x0500, &FirmwareVersionsForVok500::test_print_data},
    {0x0600, &FirmwareVersionsForVok500::head_firmware_color},
    {0x0601, &FirmwareVersionsForVok500::head_firmware_white},
    {0x0700, &FirmwareVersionsForVok500::lcd_firmware},
    {0x0202, &FirmwareVersionsForVok500::bottle_fpga},
    {0x0900, &FirmwareVersionsForVok500::carriage_firmware},
    {0x0A00, &FirmwareVersionsForVok500::platen_firmware},
    {0x0201, &FirmwareVersionsForVok500::ink_supply_fpga},
};

template <class Record, size_t N>
Record DecodeVersions(SequenceRef data, const PartField<Record> (&parts)[N]) {
  // The size test has to come first, because it keeps the unsigned subtraction from wrapping.
  // Whole entries then let the loop read without further bound checks: 36 bytes pass as 4 + 2 *
  // 16, while 30 fail because 26 % 16 is 10. Exactly 4 bytes pass and give a result code with no
  // entries.
  RequireExpectedReply(data.size() >= kEntriesStart && (data.size() - kEntriesStart) % kEntrySize == 0);
  Record record;
  // The code is stored without being judged, so the entries are decoded even when it is non-zero.
  record.result_code = static_cast<int32_t>(platform::LoadBe32(data.data()));
  for (size_t offset = kEntriesStart; offset < data.size(); offset += kEntrySize) {
    const uint16_t partId = platform::LoadBe16(data.data() + offset);
    const auto* part = std::find_if(std::begin(parts), std::end(parts),
                                    [partId](const PartField<Record>& p) { return p.part_id == partId; });
    // The second entry starts at offset 20, so its identifier is in bytes 20-21 and its version in
    // bytes 24-27.
    if (part != std::end(parts)) record.*(part->field) = platform::LoadBe32(data.data() + offset + kVersionOffset);
  }
  return record;
}

}  // namespace

FirmwareVersions DecodeFirmwareVersion(SequenceRef data) { return DecodeVersions(data, kBaseParts); }

FirmwareVersionsForVok8 DecodeFirmwareVersionForVok8(SequenceRef data) {
  return DecodeVersions(data, kVok8Parts);
}

FirmwareVersionsForVok500 DecodeFirmwareVersionForVok500(SequenceRef data) {
  return DecodeVersions(data, kVok500Parts);
}

}  // namespace ZubBidi
