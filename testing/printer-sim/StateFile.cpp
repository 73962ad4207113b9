/*
 * Reads a JSON text that describes a simulated printer and lays it over a PrinterState. Apply
 * walks the top-level members and sends the values through small checked converters, which throw a
 * StateFileError naming the place of the fault. The work is done on a copy that replaces the
 * caller's state only at the end, so a refused text changes nothing. Members the text leaves out
 * keep the values the state already had.
 */
#include "printer_sim/StateFile.h"

#include <charconv>
#include <cstdio>
#include <optional>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "platform/InputFile.h"
#include "platform/Ipv4Address.h"

namespace printer_sim {
namespace {

using nlohmann::json;

struct StateFileError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Two digits make a byte, in either case: "0aFF" gives 0A FF, and an empty text gives no bytes.
// Separators and a 0x prefix are refused.
std::vector<uint8_t> FromHex(const json& value, const std::string& where) {
  if (!value.is_string()) throw StateFileError(where + ": expected a hex text");
  const std::string& text = value.get_ref<const std::string&>();
  if (text.size() % 2 != 0) throw StateFileError(where + ": odd number of hex digits");
  std::vector<uint8_t> bytes(text.size() / 2);
  for (size_t i = 0; i < bytes.size(); ++i) {
    // The end check matters as much as the error code: for "1g" from_chars reads the 1, reports
    // success and stops at the g.
    auto [end, error] = std::from_chars(text.data() + 2 * i, text.data() + 2 * i + 2, bytes[i], 16);
    if (error != std::errc() || end != text.data() + 2 * i + 2) throw StateFileError(where + ": not hex: " + text);
  }
  return bytes;
}

// JSON member names are texts, so numeric codes and block ids arrive here as decimal or
// 0x-prefixed hex: "16" and "0x10" both give 16. A bare "0x" leaves from_chars no digits and
// throws, as do trailing characters and numbers beyond 64 bits.
int64_t NumberFromKey(const std::string& key, const std::string& where) {
  int64_t number = 0;
  bool hex = key.starts_with("0x") || key.starts_with("0X");
  const char* first = key.data() + (hex ? 2 : 0);
  auto [end, error] = std::from_chars(first, key.data() + key.size(), number, hex ? 16 : 10);
  if (key.empty() || error != std::errc() || end != key.data() + key.size()) {
    throw StateFileError(where + ": not a number: " + key);
  }
  return number;
}

template <typename T>
T Number(const json& value, const std::string& where) {
  // A number written with a fraction, even 3.0, is stored as floating point by the parser and is
  // refused.
  if (!value.is_number_integer()) throw StateFileError(where + ": expected an integer");
  return value.get<T>();
}

std::string Text(const json& value, const std::string& where) {
  if (!value.is_string()) throw StateFileError(where + ": expected a text");
  return value.get<std::string>();
}

bool Boolean(const json& value, const std::string& where) {
  if (!value.is_boolean()) throw StateFileError(where + ": expected a boolean");
  return value.get<bool>();
}

std::array<uint8_t, 4> Address(const json& value, const std::string& where) {
  auto address = platform::Ipv4Address::FromText(Text(value, where));
  if (!address) throw StateFileError(where + ": not an IPv4 address");
  return address->octets;
}

std::vector<SimLogPacket> LogPackets(const json& value, const std::string& where) {
  if (!value.is_array()) throw StateFileError(where + ": expected an array");
  std::vector<SimLogPacket> packets;
  for (const json& entry : value) {
    SimLogPacket packet;
    for (const auto& [key, member] : entry.items()) {
      if (key == "sequence") packet.sequence = Number<uint32_t>(member, where + ".sequence");
      else if (key == "last") packet.last = Boolean(member, where + ".last");
      else if (key == "payload") packet.payload = FromHex(member, where + ".payload");
      else throw StateFileError(where + ": unknown member " + key);
    }
    packets.push_back(std::move(packet));
  }
  return packets;
}

// Both spellings of a code share one entry. The library walks names in sorted order, so with "0x7"
// and "7" in one object the latter is stored last and stays.
std::map<uint16_t, std::vector<uint8_t>> BytesByCode(const json& value, const std::string& where) {
  if (!value.is_object()) throw StateFileError(where + ": expected an object");
  std::map<uint16_t, std::vector<uint8_t>> result;
  for (const auto& [key, member] : value.items()) {
    result[static_cast<uint16_t>(NumberFromKey(key, where))] = FromHex(member, where + "." + key);
  }
  return result;
}

// Writes straight into the state it is given, so a throw halfway leaves the earlier members
// changed; ApplyStateText therefore passes a copy.
void Apply(const json& document, PrinterState& state) {
  if (!document.is_object()) throw StateFileError("the state file holds no JSON object");
  for (const auto& [key, value] : document.items()) {
    if (key == "serial_number") {
      state.serialNumber = Text(value, key);
    } else if (key == "digits_18_code") {
      state.digits18Code = Text(value, key);
    } else if (key == "mac_address") {
      std::string text = Text(value, key);
      unsigned octets[6];
      char tail = 0;
      // The seventh conversion catches trailing text: six pairs alone return 6, while anything
      // after the last pair also fills tail and returns 7. A pair may have one digit, as in
      // "0:1:2:a:b:c".
      if (std::sscanf(text.c_str(), "%2x:%2x:%2x:%2x:%2x:%2x%c", &octets[0], &octets[1], &octets[2], &octets[3],
                      &octets[4], &octets[5], &tail) != 6) {
        throw StateFileError("mac_address: expected six hex pairs separated by colons");
      }
      for (int i = 0; i < 6; ++i) state.macAddress[i] = static_cast<uint8_t>(octets[i]);
    } else if (key == "hostname") {
      std::string text = Text(value, key);
      if (text.size() > state.hostname.size()) throw StateFileError("hostname: longer than 32 bytes");
      // Clearing first keeps the end of a longer former name from showing behind a shorter new
      // one. A name that fills the whole field is stored with no zero behind it.
      state.hostname.fill(0);
      std::copy(text.begin(), text.end(), state.hostname.begin());
    } else if (key == "result_code") {
      state.resultCode = Number<int32_t>(value, key);
    } else if (key == "optional_equipment") {
      // Read wide so that the range test sees the real number; narrowed at once, 256 would become
      // 0 and pass.
      const auto equipment = Number<int64_t>(value, key);
      if (equipment < 0 || equipment > 255) throw StateFileError("optional_equipment: not a byte");
      state.optionalEquipment = static_cast<uint8_t>(equipment);
    } else if (key == "ip_address_configuration") {
      state.ipAddressConfiguration = Number<uint32_t>(value, key);
    } else if (key == "ipv4") {
      if (!value.is_object()) throw StateFileError("ipv4: expected an object");
      for (const auto& [field, member] : value.items()) {
        if (field == "address") state.status.ipAddress = Address(member, "ipv4.address");
        else if (field == "subnet_mask") state.status.subnetMask = Address(member, "ipv4.subnet_mask");
        else if (field == "default_gateway") state.status.defaultGateway = Address(member, "ipv4.default_gateway");
        else throw StateFileError("ipv4: unknown member " + field);
      }
    } else if (key == "eeprom_blocks") {
      if (!value.is_object()) throw StateFileError("eeprom_blocks: expected an object");
      for (const auto& [id, member] : value.items()) {
        std::string where = "eeprom_blocks." + id;
        EepromBlock block;
        // A block is either an object with attribute and data or just the hex text of its data;
        // the short form leaves the attribute at its default.
        if (member.is_object()) {
          for (const auto& [field, part] : member.items()) {
            if (field == "attribute") block.attribute = Number<int32_t>(part, where + ".attribute");
            else if (field == "data") block.data = FromHex(part, where + ".data");
            else throw StateFileError(where + ": unknown member " + field);
          }
        } else {
          block.data = FromHex(member, where);
        }
        // Replaces the block of that id as a whole: an entry with only an attribute drops the data
        // held before. Blocks with other ids stay.
        state.eepromBlocks[static_cast<int32_t>(NumberFromKey(id, where))] = std::move(block);
      }
    } else if (key == "printer_log") {
      state.printerLog = LogPackets(value, key);
    } else if (key == "printer_log_later") {
      state.printerLogLater = LogPackets(value, key);
    } else if (key == "parts_log") {
      if (!value.is_object()) throw StateFileError("parts_log: expected an object");
      for (const auto& [field, member] : value.items()) {
        if (field == "result_code") state.partsLog.resultCode = Number<int32_t>(member, "parts_log.result_code");
        else if (field == "body") state.partsLog.body = FromHex(member, "parts_log.body");
        else if (field == "piece_size") state.partsLog.pieceSize = Number<size_t>(member, "parts_log.piece_size");
        else if (field == "reply_code") state.partsLog.replyCode = Number<uint16_t>(member, "parts_log.reply_code");
        else throw StateFileError("parts_log: unknown member " + field);
      }
      // Tested behind the loop, so it also covers a zero that was in the state before and that the
      // text did not replace.
      if (state.partsLog.pieceSize == 0) throw StateFileError("parts_log.piece_size: must not be 0");
    } else if (key == "preset_replies") {
      for (auto& [code, bytes] : BytesByCode(value, key)) state.presetReplies[code] = std::move(bytes);
    } else if (key == "control_payloads") {
      for (auto& [code, bytes] : BytesByCode(value, key)) state.controlPayloads[code] = std::move(bytes);
    } else if (key == "firmware_versions") {
      if (!value.is_array()) throw StateFileError("firmware_versions: expected an array");
      // Unlike the code maps above, which merge entry by entry, this list is replaced as a whole,
      // so an empty array leaves no versions.
      state.firmwareVersions.clear();
      for (const json& entry : value) {
        SimFirmwareVersion version;
        for (const auto& [field, member] : entry.items()) {
          if (field == "part_id") version.partId = Number<uint16_t>(member, "firmware_versions.part_id");
          else if (field == "version") version.version = Number<uint32_t>(member, "firmware_versions.version");
          else throw StateFileError("firmware_versions: unknown member " + field);
        }
        state.firmwareVersions.push_back(version);
      }
    } else {
      // A misspelt name is reported rather than passed over, which would leave the old value in
      // place unnoticed.
      throw StateFileError("unknown member " + key);
    }
  }
}

}  // namespace

bool ApplyStateText(const std::string& text, PrinterState& state, std::string& error) {
  try {
    PrinterState changed = state;
    Apply(json::parse(text), changed);
    state = std::move(changed);
    return true;
  } catch (const json::exception& failure) {
    error = std::string("not valid JSON of a state: ") + failure.what();
  } catch (const StateFileError& failure) {
    error = failure.what();
  }
  return false;
}

bool ApplyStateFile(const std::filesystem::path& path, PrinterState& state, std::string& error) {
  // A state file is a setting file: regular, and within the setting-file cap. A FIFO or a device
  // is refused at once rather than waited on or read without end.
  const std::optional<std::string> text = platform::ReadInputFileText(path, platform::kSettingFileCap);
  if (!text) {
    error = "cannot read " + path.string();
    return false;
  }
  if (!ApplyStateText(*text, state, error)) {
    // Puts the path before the reason that ApplyStateText has just stored in error, as in
    // "state.json: hostname: longer than 32 bytes".
    error = path.string() + ": " + error;
    return false;
  }
  return true;
}

}  // namespace printer_sim
