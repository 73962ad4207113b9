// The Vok500 library's log profile: its job settings (eco mode and the white-enhance and bleed
// settings, no machine byte, quality or white-ink version), its print-history columns, and the
// maintenance codes of the Vok pro logs with three lines logged under codes of its own.
#include <algorithm>
#include <array>

#include "HistoryColumns.h"
#include "JobSettingsRecords.h"
#include "printerlog/LogCsvFormat.h"
#include "printerlog/LogProfile.h"

namespace printerlog {
namespace {

// The settings keep the eco mode; a pass item is taken when its 8 bytes lie in the record; the
// machine record gives the method and the white-enhance and bleed settings.
constexpr JobSettingsRules kVok500Rules{
    [](const LogRecord& r, JobEntry& job) { job.ecoMode = r.Byte(186); },
    [](const LogRecord& r, JobEntry& job) {
      job.cutSheetMode = r.Byte(18);
      job.rollMode = r.Byte(20);
      job.whiteEnhanceNonBleed = r.Byte(23);
      job.whiteEnhance = r.Byte(24);
      job.bleedReduce = r.Byte(27);
    },
    [](uint64_t n, uint8_t length) { return n >= 1 && 16 * n + 8 <= length; },
};

void CollectVok500JobSettings(const LogRecord& r, std::optional<JobEntry>& currentJob) {
  CollectJobSettingsWith(r, currentJob, kVok500Rules);
}

// The names are the library's as its callers read them, the leading blanks included.
constexpr const char* kVok500HistoryHeader =
    "#clock,name,time,purgeK,purgeMCY,purgeW1,purgeW234,inkCMYK,inkW,inkAll,print method, platen, select ink,"
    "ecomode, resoltion,highlight,mask,whiteenhance,we_nonbleed,blackink,multipass,minwhite,transcolor,choke,"
    "bleedreduce,pause,saturation,brightness,constrast,volume,double,uni-direction,temperture,humidity,create";

void Vok500HistoryLine(std::string& out, const HistoryEntry& h, const JobEntry& job) {
  const double colour = ColourInk(job);
  const double white = WhiteInk(job);
  AppendCsvLine(
      out,
      "%s,\"%s\",%s,%d,%d,%d,%d,%f,%f,%f,%s,%s,%s,%s,%d,%d,%d,%d,%d,%s,%s,%d,%s,%d,%d,%s,%d,%d,%d,%d,%d,%s,%d,%d,%s",
      PrinterClockText(h.end).c_str(), QuotedFieldText(job.name).c_str(),
      DurationText(int64_t{h.end} - int64_t{h.start}).c_str(), h.purgeK, h.purgeMcy, h.purgeW1, h.purgeW234, colour,
      white, colour + white, MethodText(job), job.platen.c_str(), SelectInkText(job.selectInk),
      OnOff((job.ecoMode & 0x02) != 0), job.resolution, job.highlight, job.mask, job.whiteEnhance,
      job.whiteEnhanceNonBleed, job.blackInk != 0 ? "OFF" : "ON", OnOff(job.multiPass != 0), job.minWhite,
      TransColorText(job).c_str(), job.choke, job.bleedReduce, OnOff(job.pause != 0), job.saturation,
      job.brightness, job.contrast, job.volume, job.doublePrint, OnOff(job.uniDirection != 0), h.temperature,
      h.humidity, SystemClockText(job.created).c_str());
}

// Firing adjustment, V-rating and belt-and-head correction, as this model logs them.
constexpr std::array<MaintenanceCode, 3> kVok500OwnCodes{{
    {0x6030, MaintenanceRead::FirstWords, 0x6020},
    {0x6630, MaintenanceRead::SecondWords, 0x6620},
    {0x9130, MaintenanceRead::SecondWords, 0x9020},
}};

// The Vok pro codes with each line of kVok500OwnCodes under its own code instead.
std::vector<MaintenanceCode> Vok500MaintenanceCodes() {
  std::vector<MaintenanceCode> codes;
  for (const MaintenanceCode& code : DuviduLogProfile().maintenanceCodes) {
    const bool replaced = std::any_of(kVok500OwnCodes.begin(), kVok500OwnCodes.end(),
                                      [&](const MaintenanceCode& own) { return own.writesAs == code.code; });
    if (!replaced) codes.push_back(code);
  }
  codes.insert(codes.end(), kVok500OwnCodes.begin(), kVok500OwnCodes.end());
  return codes;
}

}  // namespace

const LogProfile& Vok500LogProfile() {
  static const std::vector<MaintenanceCode> codes = Vok500MaintenanceCodes();
  static const LogProfile profile{CollectVok500JobSettings, kVok500HistoryHeader, Vok500HistoryLine, codes};
  return profile;
}

}  // namespace printerlog
