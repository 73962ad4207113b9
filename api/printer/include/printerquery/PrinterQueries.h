// The printer queries of the API library: the printer log, the identifiers, the optional
// equipment and the status record as text files. Printer names are UTF-16; an output path that
// is empty means the standard output; the printer is opened and closed within each call.
#pragma once

#include <cstdint>
#include <string_view>

#include <vector>

#include "printerquery/StatusFields.h"
#include "printerquery/StatusQueryProfile.h"
#include "toolsregistry/ToolsRegistry.h"

namespace printerquery {

// The printer log into `outputPath` ("wb"): 0; -2501 printer not opened; -2502 output not opened
// (a null path is one); -2503 the transfer failed or the file could not be written (it keeps
// what arrived).
int32_t GetLogImpl(std::u16string_view printer, const char16_t* outputPath);

// The 18-digit code, the serial number and the MAC address, each into its path when that is not
// null, with no line end: 0; -3201 printer not opened; -3202 identifiers not read (also when a
// member is missing or not a text); -3203, -3204, -3205 the first, second or third output failed.
int32_t GetNumberImpl(std::u16string_view printer, const char16_t* codePath, const char16_t* serialPath,
                      const char16_t* macPath);

// How the member "optional_equipment" of the system status is read: as an integer only, or also
// as a boolean (0 or 1) and a floating-point number (truncated).
enum class EquipmentValueForm { IntegerOnly, Lenient };

// The printer's optional equipment, 0-255 (1: fitted for roll printing); -2 not a printer of the
// spooler with `modelBit`; -1 a file-output printer; -3801 printer not opened; -3802 status not
// read (also when "optional_equipment" is missing or not a number the form takes).
int32_t GetOptionalEquipmentImpl(std::u16string_view printer, uint32_t modelBit = toolsregistry::kVokProModelBit,
                                 EquipmentValueForm form = EquipmentValueForm::IntegerOnly);
// The same reading of a status text: 0-255, or -3802.
int32_t OptionalEquipmentOfStatusText(std::string_view statusText, EquipmentValueForm form);

// Where a status record came from, and the read's failure codes.
inline constexpr int32_t kStatusConnectFailed = -1;  // also: printer not opened
inline constexpr int32_t kStatusRequestFailed = -2;  // also: record not read
inline constexpr int32_t kStatusReplyFailed = -3;    // also: ink versions not read

// A status record and the ink-cartridge versions read with it (zeros of the table's size when
// they were not asked for).
struct StatusRecords {
  std::vector<uint8_t> record;
  std::vector<uint8_t> inkVersions;
};

// Over the control port, the name resolved in the profile's order: the record and, when the
// profile's rule by address asks for them, the ink-cartridge versions. `counterOutput` says
// whether the caller gave the third output. 0 or one of the codes above; every reply failure,
// a refused request included, is -3.
int32_t FetchPrinterStatusRecordByAddress(std::u16string_view printer, const StatusQueryProfile& profile,
                                          bool counterOutput, StatusRecords& records);
// The same through the communication library, with the profile's rule by name.
int32_t FetchPrinterStatusRecord(std::u16string_view printer, const StatusQueryProfile& profile, bool counterOutput,
                                 StatusRecords& records);

// The status, settings and counter texts for the paths that are not null, the ink-cartridge
// versions appended to the counter text: 0; -2701, -2702, -2703 the read failed; -2704, -2705,
// -2706 the status, settings or counter text could not be written; -2707 the ink lines could not
// be appended.
int32_t GetStatusImpl(std::u16string_view printer, const char16_t* statusPath, const char16_t* settingsPath,
                      const char16_t* counterPath, const StatusQueryProfile& profile = DuviduStatusQueryProfile());

}  // namespace printerquery
