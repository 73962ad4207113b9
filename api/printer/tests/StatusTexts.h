// The status texts of a simulated printer in a known state, written out by hand: what the status
// query of every build must write for it (a build's tables may end before the last lines).
#pragma once

#include <string>

#include "printer_sim/PrinterState.h"

namespace printerquery_test {

// The state every test starts from, on top of the Vok pro shape.
inline void GiveKnownValues(printer_sim::PrinterState& s) {
  // Printed in the status text as eight hex digits, so 0x05 has to come out as 00000005.
  s.status.printerStatusBits = 0x05;
  s.status.platenStatusBits = 0x00010002;
  // Only the first word of the first error row and the last word of the sixth are set. The
  // expected text must therefore show 1234 at the start of "Fatal Error" and FFFF at the end of
  // "Warning", which catches a row or column that is off by one.
  s.status.errorWords[0][0] = 0x1234;
  s.status.errorWords[5][19] = 0xFFFF;
  s.status.currentJobName = "job-42.zkp";
  s.status.currentJobId = 0x00ABCDEF;
  // Each setting gets its one-based position as value, 1 for "Print Direction" up to 16 for
  // "DHCP", so two settings swapped in the output show up at once.
  for (uint8_t i = 0; i < 16; ++i) s.status.panelSettings[i] = static_cast<uint8_t>(i + 1);
  s.status.ipAddress = {10, 0, 0, 5};
  s.status.subnetMask = {255, 255, 255, 0};
  s.status.defaultGateway = {10, 0, 0, 1};
  s.status.totalPrints = 1234;
  // The levels stand in the order K, Y, C, M, W12, W34. The -1 is printed as "-" and not as a
  // number.
  s.status.inkLevels = {80, 72, 65, 77, 58, -1};
  // Cleared first, so that every word not set below prints as 0 or, where the line holds a date,
  // as 01/01/2000 00:00:00.
  s.status.maintenanceWords = {};
  s.status.maintenanceWords[0] = 11;
  // The date words count seconds from the start of 2000 and print day first: 86400 is one day,
  // hence 02/01/2000 00:00:00 under "White Ink Circulation".
  s.status.maintenanceWords[2] = 86400;
  // 0x31E64F5B is 837177179 seconds, that is 9689 days and 47579 seconds, which gives 12/07/2026
  // 13:12:59 under "White Ink Refilling".
  s.status.maintenanceWords[3] = 0x31E64F5B;
  s.status.maintenanceWords[5] = 5;
  // The last word that CounterText prints: 3600 seconds make 01/01/2000 01:00:00 under
  // "White/Color Alignment".
  s.status.maintenanceWords[18] = 3600;
}

// Every item brings its own leading comma, so the result can follow a quoted label or a first
// value directly. A count of 0 gives an empty string.
inline std::string Zeros(int count, const char* zero) {
  std::string text;
  for (int i = 0; i < count; ++i) text += std::string(",") + zero;
  return text;
}

// Each error line carries 20 words. Where one of them is not zero it is written by hand and Zeros
// supplies the other 19, before or after it.
inline const std::string kStatusText =
    "\"Printer Status\",00000005\n"
    "\"Platen Status\",00010002\n"
    "\"Fatal Error\",1234" + Zeros(19, "0000") + "\n"
    "\"Fatal Error2\"" + Zeros(20, "0000") + "\n"
    "\"Usal Error\"" + Zeros(20, "0000") + "\n"
    "\"Wait OK\"" + Zeros(20, "0000") + "\n"
    "\"Wait OK2\"" + Zeros(20, "0000") + "\n"
    "\"Warning\"" + Zeros(19, "0000") + ",FFFF\n"
    "\"Current File\",\"job-42.zkp\"\n"
    "\"Current JobID\",00ABCDEF\n"
    "\"End Status\",02\n";

// The first sixteen lines follow panelSettings in index order. Changing the loop in
// GiveKnownValues means changing these numbers too.
inline const std::string kSettingsText =
    "\"Print Direction\",1\n\"Back Light\",2\n\"Auto Screen Erase Time\",3\n\"Menu TimeOut Setting\",4\n"
    "\"Speaker Volume\",5\n\"Temperature\",6\n\"Low Temperature Mode\",7\n\"Auto Cleaning Setting\",8\n"
    "\"Auto Cleaning Start Timing\",9\n\"Flushing Interval Setting\",10\n\"Flushing Volume Setting\",11\n"
    "\"Auto Job Delete\",12\n\"Rcvng Prnt Setting\",13\n\"Print Button Disable\",14\n\"Menu Lock\",15\n"
    "\"DHCP\",16\n\"Host Name\",\"PRNSIM\"\n\"IP Address\",10.0.0.5\n\"Subnet Mask\",255.255.255.0\n"
    "\"Default Gateway\",10.0.0.1\n\"Roll Attaching\",1\n";

// The main firmware version and the print total are inserted as ready text, without any
// formatting, so a caller passes them exactly as the query should print them. The remaining lines
// are fixed by GiveKnownValues and the simulated shape; the maintenance lines, from "Auto Cleaning
// (Start Timing)" on, follow maintenanceWords 0 to 18 in order.
inline std::string CounterText(const char* mainFirmware, const char* totalPrint = "1234") {
  return std::string("\"Total Print\",") + totalPrint + "\n" +
         "\"Firm Version (Main PCB)\"," + mainFirmware + "\n" +
         "\"Firm Version (Maintenance PCB)\",1.05.002A\n"
         "\"Firm Version (LCD)\",1.02.0007\n"
         "\"Firm Version (Head)\",1.0A.0078\n"
         "\"Firm Version (Message data)\",1.00.0003\n"
         "\"Firm Version (Font data)\",1.00.0001\n"
         "\"Firm Version (Test print data)\",1.00.0002\n"
         "\"Remaining Ink (K)\",80\n\"Remaining Ink (Y)\",72\n\"Remaining Ink (C)\",65\n"
         "\"Remaining Ink (M)\",77\n\"Remaining Ink (W12)\",58\n\"Remaining Ink (W34)\",-\n"
         "\"Auto Cleaning (Start Timing)\",11\n"
         "\"Auto Cleaning (Last Date)\",01/01/2000 00:00:00\n"
         "\"White Ink Circulation\",02/01/2000 00:00:00\n"
         "\"White Ink Refilling\",12/07/2026 13:12:59\n"
         "\"Cap/Wiper Cleaning (Last Date)\",01/01/2000 00:00:00\n"
         "\"Cap/Wiper Cleaning (Start Timing)\",5\n"
         "\"Nozzle Guards Cleaning (Last Date)\",01/01/2000 00:00:00\n"
         "\"Nozzle Guards Cleaning (Start Timing)\",0\n"
         "\"Replace Wiper Cleaner for Color (Last Date)\",01/01/2000 00:00:00\n"
         "\"Replace Wiper Cleaner for Color (Start Timing)\",0\n"
         "\"Replace Wiper Cleaner for White (Last Date)\",01/01/2000 00:00:00\n"
         "\"Replace Wiper Cleaner for White (Start Timing)\",0\n"
         "\"Replace Flushing Foam for Color\",0\n"
         "\"Replace Flushing Foam for White\",0\n"
         "\"CR Speed Adjustment (Last Date)\",01/01/2000 00:00:00\n"
         "\"V-rating's settings (Last Date)\",01/01/2000 00:00:00\n"
         "\"Firing Adjustment (Last Date)\",01/01/2000 00:00:00\n"
         "\"Platen-rolling adjustment (Last Date)\",01/01/2000 00:00:00\n"
         "\"White/Color Alignment (Last Date)\",01/01/2000 01:00:00\n";
}

// The six pairs of the Vok pro shape.
inline const std::string kInkText =
    "\"ICStickVerK\",3\n\"ICStickVerY\",4\n\"ICStickVerC\",5\n\"ICStickVerM\",6\n\"ICStickVerW12\",7\n"
    "\"ICStickVerW34\",8\n";
// The same labels in the same order as kInkText: a table of zeros still yields all six lines.
inline const std::string kZeroInkText =
    "\"ICStickVerK\",0\n\"ICStickVerY\",0\n\"ICStickVerC\",0\n\"ICStickVerM\",0\n\"ICStickVerW12\",0\n"
    "\"ICStickVerW34\",0\n";

}  // namespace printerquery_test
