// The Vok2 library's log profile: the Vok pro job-settings records (the white-ink version from the
// machine record, 254 read as 0) and maintenance codes, and a print history without the
// print-method and quality columns.
#include "HistoryColumns.h"
#include "printerlog/LogCsvFormat.h"
#include "printerlog/LogProfile.h"

namespace printerlog {
namespace {

// The 32 names must stay in step with the format and the arguments in Vok2HistoryLine; a column
// added in one place only shifts the values under the wrong names. The spellings are part of the
// output.
constexpr const char* kVok2HistoryHeader =
    "#clock,name,time,purgeK,purgeMCY,purgeW1,purgeW234,inkCMYK,inkW,inkAll,machine,platen,select ink,winkver,"
    "resoltion,highlight,mask,blackink,multipass,minwhite,transcolor,choke,pause,saturation,brightness,constrast,"
    "volume,double,uni-direction,temperture,humidity,create";

void Vok2HistoryLine(std::string& out, const HistoryEntry& h, const JobEntry& job) {
  const double colour = ColourInk(job);
  const double white = WhiteInk(job);
  // Both times are widened before the subtraction, so a start of 100 and an end of 40 give -60 and
  // do not wrap around. blackInk prints the other way round from the OnOff columns: 0 gives ON.
  // The temporary strings behind c_str() live until the call returns.
  AppendCsvLine(out,
                "%s,\"%s\",%s,%d,%d,%d,%d,%f,%f,%f,%s,%s,%s,%d,%d,%d,%d,%s,%s,%d,%s,%d,%s,%d,%d,%d,%d,%d,%s,%d,%d,%s",
                PrinterClockText(h.end).c_str(), QuotedFieldText(job.name).c_str(),
                DurationText(int64_t{h.end} - int64_t{h.start}).c_str(), h.purgeK, h.purgeMcy, h.purgeW1,
                h.purgeW234, colour, white, colour + white, MachineText(job.machine), job.platen.c_str(),
                SelectInkText(job.selectInk), job.whiteInkVersion, job.resolution, job.highlight, job.mask,
                job.blackInk != 0 ? "OFF" : "ON", OnOff(job.multiPass != 0), job.minWhite,
                TransColorText(job).c_str(), job.choke, OnOff(job.pause != 0), job.saturation, job.brightness,
                job.contrast, job.volume, job.doublePrint, OnOff(job.uniDirection != 0), h.temperature, h.humidity,
                SystemClockText(job.created).c_str());
}

}  // namespace

const LogProfile& Vok2LogProfile() {
  // Built on the first call and shared afterwards. The maintenance codes are a span, so the
  // profile refers to the Vok pro table without owning it, and that table must stay alive as long
  // as this profile.
  static const LogProfile profile{DuviduLogProfile().collectJobSettings, kVok2HistoryHeader, Vok2HistoryLine,
                                  DuviduLogProfile().maintenanceCodes};
  return profile;
}

}  // namespace printerlog
