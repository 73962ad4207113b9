// What the simulated printer remembers: its model, identifiers, settings, counters and a log of
// what it received, so that a value set through one command can be read back through another.
#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "printer_sim/JobStreamReader.h"
#include "printer_sim/Wire.h"

namespace printer_sim {

enum class PrinterModel { Base, Vok8, Vok8sp, Vok8spEnhance, Vok500, ProRoll };

// Model names as the program takes them on its command line ("base", "vok8", "vok8sp",
// "vok8sp-enhance", "vok500", "proroll").
std::optional<PrinterModel> ParsePrinterModel(std::string_view name);
std::string_view PrinterModelName(PrinterModel model);

// A version as the record carries it: major byte, minor byte, 16-bit build.
struct SimVersion {
  uint8_t major = 0;
  uint8_t minor = 0;
  uint16_t build = 0;
};

// One ink container as the printer reports it: presence (fitted when not 0), state code, kind
// code and the amount left.
struct SimInkCartridge {
  uint32_t presence = 0;
  uint32_t state = 0;
  uint32_t capacity = 0;
  uint64_t remain = 0;
};

// What the status record of the base models reports, in the printer's own codes. The host name
// and the serial number the record also carries are the state's own. A new printer is a healthy
// idle one: ready, inks well filled, firmware of a released version; the simulator fills in its
// own address.
struct BaseStatus {
  uint32_t printerStatusBits = 0x05;  // initialised and ready
  // Fatal, fatal 2, usual, wait-ok, wait-ok 2 and warnings, twenty codes each.
  std::array<std::array<uint16_t, 20>, 6> errorWords{};
  // The sixteen panel-setting bytes from print direction to DHCP, in the record's order.
  std::array<uint8_t, 16> panelSettings{};
  std::array<uint8_t, 4> ipAddress{};
  std::array<uint8_t, 4> subnetMask{255, 0, 0, 0};
  std::array<uint8_t, 4> defaultGateway{};
  uint32_t totalPrints = 0;
  // Main, maintenance, LCD, head, message data, font data and test print data.
  std::array<SimVersion, 7> versions{{{1, 20, 310}, {1, 5, 42}, {1, 2, 7}, {1, 10, 120}, {1, 0, 3}, {1, 0, 1}, {1, 0, 2}}};
  // Black, yellow, cyan, magenta, white 1-2, white 3-4.
  std::array<int16_t, 6> inkLevels{80, 72, 65, 77, 58, 61};
  // The nineteen counters and clock values of the maintenance block, in the record's order.
  std::array<uint32_t, 19> maintenanceWords{};

  uint32_t platenStatusBits = 0;
  std::string currentJobName;
  uint32_t currentJobId = 0;
  std::string reservedJobName;
  uint32_t reservedJobId = 0;

  uint64_t maintainingBits = 0;
  // Black, yellow, cyan, magenta, white 1-2, white 3-4: the printer's order.
  std::array<SimInkCartridge, 6> inkCartridges{{{1, 0, 1, 560}, {1, 0, 1, 510}, {1, 0, 1, 460}, {1, 0, 1, 540},
                                                {1, 0, 2, 410}, {1, 0, 2, 430}}};
  int32_t temperature = 24;
  int32_t humidity = 45;

  // A Vok pro printer's extended record goes on for twelve bytes after byte 696 (708 in all):
  // byte 697 tells whether a roll is attached and byte 698 the end status; the meaning of the
  // others is not known and they are sent as zeros. Off on a new printer, whose extended record
  // ends at byte 696.
  bool vokProTail = false;
  uint8_t rollAttaching = 0;
  uint8_t endStatus = 0;
};

// A temperature and humidity reading, in the printer's own units.
struct SimEnvironment {
  int32_t temperature = 0;
  int32_t humidity = 0;
};

// What the status records of the Vok8 family report beyond the fields of BaseStatus they share
// (flags, errors, settings, addresses, versions, the first six ink levels, which are black,
// yellow, cyan, magenta, white and cleaning solution here, the platen word, the jobs and the
// maintenance activity).
struct Vok8FamilyStatus {
  // Special ink 1, special ink 2, finishing fluid 1, finishing fluid 2: the extra-colour model
  // reports the first two, the enhanced model all four.
  std::array<int16_t, 4> extraInkLevels{};
  // The fifteen counters and clock values of the maintenance block, in the record's order: auto
  // cleaning (count, time), white ink circulation and refill (times), cap wiper, nozzle guards and
  // maintenance unit parts (time, count each), mist fan filter (count), four adjustment times.
  std::array<uint32_t, 15> maintenanceWords{};
  // Seconds until the next white ink circulation, of long-time maintenance and of printing left.
  std::array<int32_t, 3> remainingTimes{};
  // Outside, right side, left side.
  std::array<SimEnvironment, 3> environments{};
};

// What the Vok500 status record reports beyond the fields of BaseStatus it shares (flags, errors,
// settings, host name, addresses, print count, the versions of the main board, LCD, head,
// message, font and test print data, the first five ink levels, which are black, yellow, cyan,
// magenta and white here, the nineteen maintenance words, the platen word and the current job).
struct Vok500Status {
  // The common FPGA (maintenance, ink) version: two 16-bit words.
  std::array<uint16_t, 2> commonFpgaWords{0x0102, 0x0304};
  SimVersion carriageVersion{1, 3, 11};
  SimVersion platenVersion{1, 4, 12};
  int16_t cleaningSolution = 70;
};

struct ReceivedCommand {
  uint32_t transactionId = 0;
  SimCommand command;
};

struct EepromBlock {
  int32_t attribute = 0;
  std::vector<uint8_t> data;
};

// The blocks a new printer holds: the three the maintenance programs read, with recognisable
// contents.
std::map<int32_t, EepromBlock> DefaultEepromBlocks();

// One firmware part as the printer received it.
struct FirmwarePart {
  uint8_t partId = 0;
  uint8_t reserved = 0;
  uint32_t version = 0;
  std::vector<uint8_t> data;
  bool checksumMatches = false;
};

// One entry of the firmware-version reply: a part identifier and that part's version number
// (major in bits 31-24, minor in bits 23-16, build in bits 15-0).
struct SimFirmwareVersion {
  uint16_t partId = 0;
  uint32_t version = 0;
};

// One packet of the printer log as the printer numbers it.
struct SimLogPacket {
  uint32_t sequence = 0;
  bool last = false;
  std::vector<uint8_t> payload;
};

// The parts log the printer hands out for command 0x97: its header fields and body, sent as
// reply commands of `replyCode` that carry at most `pieceSize` bytes each.
struct SimPartsLog {
  int32_t resultCode = 0;
  std::vector<uint8_t> body;
  size_t pieceSize = 1024;
  uint16_t replyCode = 0x61;
  // The control port (code 11) answers with one packet of controlReplyCode that holds the header
  // and the body, sent in pieces of pieceSize bytes. Its payload ends after controlLength bytes
  // when that is set (below 36: a header cut short); another reply code stands for a printer
  // that sends no parts-log packet.
  uint16_t controlReplyCode = 0x10B;
  std::optional<size_t> controlLength;
};

// A job the printer took and read: what it held, as the printer's reader saw it.
struct PrintedJob {
  uint64_t number = 0;  // counts from 1 in the order received
  JobStreamReading reading;
};

// How many received jobs the printer keeps in memory for the tests; older ones are dropped.
inline constexpr size_t kKeptJobs = 16;

struct PrinterState {
  PrinterModel model = PrinterModel::Base;

  // Identifiers.
  std::string serialNumber = "SIM0000001";
  std::string digits18Code = "000000000000000001";
  std::array<uint8_t, 6> macAddress{0x02, 0x00, 0x00, 0x00, 0x00, 0x01};

  BaseStatus status;
  Vok8FamilyStatus vok8;
  Vok500Status vok500;
  // Pairs of ink kind and version byte.
  std::vector<uint8_t> inkVersions{0, 1, 1, 1, 2, 1, 3, 1, 4, 1};

  // Settings.
  std::array<uint8_t, 32> hostname{'P', 'R', 'N', 'S', 'I', 'M'};
  uint32_t ipAddressConfiguration = 0;
  // The "optional equipment" byte of the system status; unset: 1 for the roll-to-roll model, 0
  // for the others.
  std::optional<uint8_t> optionalEquipment;
  int32_t polyesterExpirationTime = 0;  // seconds since 2000-01-01 UTC
  int32_t polyesterPrinterTime = 0;
  bool polyesterDisabled = false;
  // EEPROM blocks by identifier.
  std::map<int32_t, EepromBlock> eepromBlocks = DefaultEepromBlocks();
  // The firmware versions the printer reports, entries in this order; none on a new printer.
  std::vector<SimFirmwareVersion> firmwareVersions;
  // Firmware parts in the order received; a part whose frame is malformed is not kept.
  std::vector<FirmwarePart> firmwareParts;
  // Payload of the last update command of each request code (adjustments, schedules, ...).
  std::map<uint16_t, std::vector<uint8_t>> storedSettings;

  // The printer log: packets in the order sent, all inside the one reply message to command 0x23;
  // those of printerLogLater follow in a second message of the same transaction.
  std::vector<SimLogPacket> printerLog;
  std::vector<SimLogPacket> printerLogLater;
  SimPartsLog partsLog;

  // Result code the printer puts into every result block it sends.
  int32_t resultCode = 0;
  // Result codes for the next commands (the opening command aside), one each, in order; once
  // they are used up resultCode applies again.
  std::deque<int32_t> nextResultCodes;

  // Reply data that tests set per request code; it replaces what the command's handler would
  // send (schedules and the records of other models until they have handlers of their own).
  std::map<uint16_t, std::vector<uint8_t>> presetReplies;
  // Payloads of the control-port replies per request code; they replace the status records the
  // printer would send, and other absent codes get four zero bytes.
  std::map<uint16_t, std::vector<uint8_t>> controlPayloads;
  // Bytes a printer sends after each control reply packet (a client reads none of them).
  std::vector<uint8_t> controlTrailingBytes;

  // Counters.
  std::map<uint16_t, uint64_t> commandCounts;
  uint64_t requestJobs = 0;
  // The byte length of every request job received, in order, so that its framing shows: on the
  // request port the payload of its "@@" frame; on the USB device, where jobs follow each other
  // in one byte stream, the bytes from the end of the job before it (its padding and this job's
  // lead) through this job's trailer, so that of two equal requests the second length is that
  // of one whole request.
  std::vector<size_t> requestJobLengths;
  uint64_t controlPackets = 0;
  uint32_t printsStarted = 0;

  // Log of every command received on the request port, in order.
  std::vector<ReceivedCommand> commandLog;
  std::vector<uint16_t> controlLog;
  // The payload of each packet of controlLog, in the same order.
  std::vector<std::vector<uint8_t>> controlRequestPayloads;
  // The bytes of the last kKeptJobs finished connections of the raw-job port, one job each, as
  // received, and what the printer read in each of them (a print count of every job).
  std::vector<std::vector<uint8_t>> rawJobs;
  // While set, the raw-job port accepts connections but reads nothing from them, so a spooler's
  // job stays printing; clearing it lets the waiting connections go on.
  bool rawJobsStalled = false;
  std::deque<PrintedJob> printedJobs;
  uint64_t jobsReceived = 0;
  // The last kKeptJobs print jobs received on the request port (48000), each the payload of its
  // "@@" frame as declared; read and counted as the raw-job port's jobs are.
  std::vector<std::vector<uint8_t>> printJobs;
};

}  // namespace printer_sim
