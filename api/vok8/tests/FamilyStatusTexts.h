// What the family's status tests share: the printer state they ask a simulated printer of the
// family for, and the texts its record gives, written here from the printer's state; local time
// fixed to UTC for the texts' times.
#pragma once

#include <stdlib.h>
#include <time.h>

#include <string>

#include "printer_sim/PrinterState.h"

namespace vok8api_test {

// Local time is UTC for the texts' times.
class UtcZone {
 public:
  // TZ belongs to the whole process, so the object has to live for as long as texts with times are
  // made, and nested objects must end in reverse order to put the right value back.
  UtcZone() {
    // The value is copied before setenv runs, because setenv may overwrite or invalidate the
    // string getenv returned.
    if (const char* tz = std::getenv("TZ")) previous_ = tz;
    ::setenv("TZ", "UTC", 1);
    ::tzset();
  }
  ~UtcZone() {
    // Empty means there is no value to put back, so the variable is removed; tzset then makes the
    // C library take up the change.
    if (previous_.empty()) {
      ::unsetenv("TZ");
    } else {
      ::setenv("TZ", previous_.c_str(), 1);
    }
    ::tzset();
  }

 private:
  std::string previous_;
};

// Supplies the zero words of the error lines: 20 for a line without an error, 19 beside a word
// that is set. A count of zero or less gives an empty string.
inline std::string Repeat(const std::string& value, int count) {
  std::string text;
  for (int i = 0; i < count; ++i) text += value;
  return text;
}

// The printer's state: status and error words, names, settings, versions, inks and maintenance.
inline void ArrangeFamilyStatus(printer_sim::PrinterState& s) {
  s.status.printerStatusBits = 0x05;
  s.status.platenStatusBits = 0x0A0B0C0D;
  s.status.errorWords[0][0] = 0x1234;
  // Row 5 is the Warning block and index 19 its last word. With word 0 of row 0 above, this marks
  // both ends of the six blocks, so a shifted offset shows in the text.
  s.status.errorWords[5][19] = 0xBEEF;
  s.status.currentJobName = "shirt.png";
  s.status.currentJobId = 0x42;
  // The -3 must come out as "-3", which holds the four-byte Dec kind to signed output.
  s.vok8.remainingTimes = {1, 2, -3};
  s.vok8.platenHeightNotification = 7;
  s.vok8.platenHeightPosition = 3;
  s.vok8.platenHeightDifference = -2;
  // One value for each one-byte setting in table order; the sixteenth, 1, is DHCP.
  s.status.panelSettings = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 1};
  s.hostname = {'P', 'R', 'N', 'S', 'I', 'M'};
  s.status.ipAddress = {192, 168, 0, 10};
  s.status.subnetMask = {255, 255, 255, 0};
  s.status.defaultGateway = {192, 168, 0, 1};
  s.status.totalPrints = 1234;
  // The last two parts print in hex, so {1, 10, 120} reads 1.0A.0078. Main version 4.1 lies above
  // the profile's 4.0 limit by address but below its 5.0 limit by name.
  s.status.versions = {{{4, 1, 0x2A}, {1, 5, 42}, {1, 2, 7}, {1, 10, 120}, {1, 0, 3}, {1, 0, 1}, {1, 0, 2}}};
  // The -1 stands at W and prints as a dash instead of a number.
  s.status.inkLevels = {80, 72, 65, 77, -1, 61};
  // These follow the information rows from Auto Cleaning (Start Timing) on, passing over the gaps
  // in the offsets. Times count seconds from the start of 2000, day first: 86400 gives 02/01/2000
  // and 3600 gives 01:00:00.
  s.vok8.maintenanceWords = {5, 0, 86400, 0, 0, 6, 0, 7, 0, 8, 9, 0, 0, 0, 3600};
  // Read as pairs of slot and version: slots 0 to 4 and 7 are those the ink-version table lists.
  s.inkVersions = {0, 9, 1, 8, 2, 7, 3, 6, 4, 5, 7, 4};
}

// Spelled out by hand instead of built from the field tables, so a changed label, order or digit
// count there makes the comparison fail until this text is changed too.
inline const std::string kStatusText =
    "\"Printer Status\",00000005\n"
    "\"Platen Status\",0A0B0C0D\n"
    "\"Fatal Error\",1234" +
    Repeat(",0000", 19) +
    "\n"
    "\"Fatal Error2\"" +
    Repeat(",0000", 20) +
    "\n"
    "\"Usal Error\"" +
    Repeat(",0000", 20) +
    "\n"
    "\"Wait OK\"" +
    Repeat(",0000", 20) +
    "\n"
    "\"Wait OK2\"" +
    Repeat(",0000", 20) +
    "\n"
    "\"Warning\"" +
    Repeat(",0000", 19) +
    ",BEEF\n"
    "\"Current File\",\"shirt.png\"\n"
    "\"Current JobID\",00000042\n"
    "\"Circulation Start Time\",1\n"
    "\"Cleaning End Time\",2\n"
    "\"Print End Time\",-3\n"
    "\"Platen Height Notification\",7\n"
    "\"Platen Height Position\",3\n"
    "\"Platen Height Difference\",-2\n";

inline const std::string kSettingsText =
    "\"Print Direction\",1\n\"Back Light\",2\n\"Auto Screen Erase Time\",3\n\"Menu TimeOut Setting\",4\n"
    "\"Speaker Volume\",5\n\"Temperature\",6\n\"Low Temperature Mode\",7\n\"Auto Cleaning Setting\",8\n"
    "\"Auto Cleaning Start Timing\",9\n\"Flushing Interval Setting\",10\n\"Flushing Volume Setting\",11\n"
    "\"Auto Job Delete\",12\n\"Rcvng Prnt Setting\",13\n\"Print Button Disable\",14\n\"Menu Lock\",15\n"
    "\"DHCP\",1\n\"Host Name\",\"PRNSIM\"\n\"IP Address\",192.168.0.10\n\"Subnet Mask\",255.255.255.0\n"
    "\"Default Gateway\",192.168.0.1\n";

// Must stay above kInformationText, which is put together from it during static initialization.
inline const std::string kEpoch = "01/01/2000 00:00:00";

inline const std::string kInformationText =
    "\"Total Print\",1234\n"
    "\"Firm Version (Main PCB)\",4.01.002A\n"
    "\"Firm Version (Actuator)\",1.05.002A\n"
    "\"Firm Version (LCD)\",1.02.0007\n"
    "\"Firm Version (Head)\",1.0A.0078\n"
    "\"Firm Version (Message data)\",1.00.0003\n"
    "\"Firm Version (Font data)\",1.00.0001\n"
    "\"Firm Version (Test print data)\",1.00.0002\n"
    "\"Remaining Ink (K)\",80\n\"Remaining Ink (Y)\",72\n\"Remaining Ink (C)\",65\n\"Remaining Ink (M)\",77\n"
    "\"Remaining Ink (W)\",-\n\"Remaining Ink (CS)\",61\n"
    "\"Auto Cleaning (Start Timing)\",5\n"
    "\"Auto Cleaning (Last Date)\"," +
    kEpoch +
    "\n"
    "\"White Ink Circulation\",02/01/2000 00:00:00\n"
    "\"White Ink Refilling\"," +
    kEpoch +
    "\n"
    "\"Cap/Wiper Cleaning (Last Date)\"," +
    kEpoch +
    "\n"
    "\"Cap/Wiper Cleaning (Start Timing)\",6\n"
    "\"Nozzle Guards Cleaning (Last Date)\"," +
    kEpoch +
    "\n"
    "\"Nozzle Guards Cleaning (Start Timing)\",7\n"
    "\"Replace Wiper Cleaner (Last Date)\"," +
    kEpoch +
    "\n"
    "\"Replace Wiper Cleaner (Start Timing)\",8\n"
    "\"Replace Flushing Foam\",9\n"
    "\"V-rating's settings (Last Date)\"," +
    kEpoch +
    "\n"
    "\"Firing Adjustment (Last Date)\"," +
    kEpoch +
    "\n"
    "\"Platen-rolling adjustment (Last Date)\"," +
    kEpoch +
    "\n"
    "\"White/Color Alignment (Last Date)\",01/01/2000 01:00:00\n";

}  // namespace vok8api_test
