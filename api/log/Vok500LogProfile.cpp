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

void CollectVok500JobSettings(const LogRecord& r, std::optional<JobEntry>& currentJob) {
  switch (r.Code()) {
    case 0x1190: {
      // A new settings record discards a job that no print start listed.
      JobEntry job = JobFromSettingsRecord(r);
      job.ecoMode = r.Byte(186);
      currentJob = std::move(job);
      break;
    }
    case 0x0890:
      if (currentJob) ReadJobName(r, *currentJob);
      break;
    case 0x1290: {
      if (!currentJob) break;
      // Item n (counted from 1) is taken only when its 8 bytes from 16n lie in the record; the
      // offset is computed in 64 bits, so no n from the file can wrap it into range.
      const uint64_t n = r.BE32(4);
      if (n < 1 || 16 * n + 8 > r.PayloadLength()) break;
      ReadPassItem(r, 16 * n, *currentJob);
      break;
    }
    case 0x1490:
      if (!currentJob) break;
      currentJob->cutSheetMode = r.Byte(18);
      currentJob->rollMode = r.Byte(20);
      currentJob->whiteEnhanceNonBleed = r.Byte(23);
      currentJob->whiteEnhance = r.Byte(24);
      currentJob->bleedReduce = r.Byte(27);
      break;
    default:
      break;
  }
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
