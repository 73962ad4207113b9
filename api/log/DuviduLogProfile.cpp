// The Vok pro library's log profile: its job-settings records, its print-history line and its
// maintenance codes.
#include <array>

#include "HistoryColumns.h"
#include "JobSettingsRecords.h"
#include "printerlog/LogCsvFormat.h"
#include "printerlog/LogProfile.h"

namespace printerlog {
namespace {

// The settings keep the machine byte; a pass item is taken while its double-print byte lies in
// the record; the machine record gives method, quality and white-ink version (254 read as 0).
constexpr JobSettingsRules kDuviduRules{
    [](const LogRecord& r, JobEntry& job) { job.machine = r.Byte(178); },
    [](const LogRecord& r, JobEntry& job) {
      // These bytes choose the method and quality texts: MethodText looks at the cut-sheet mode
      // before the roll mode, and QualityText uses the level only when the roll mode is not 0.
      job.cutSheetMode = r.Byte(18);
      job.rollMode = r.Byte(20);
      job.qualityLevel = r.Byte(21);
      job.whiteInkVersion = r.Byte(25) == 0xFE ? 0 : r.Byte(25);
    },
    [](uint64_t n, uint8_t length) { return n >= 1 && 22 + 16 * (n - 1) < length; },
};

// The profile's collector takes no rules argument, so this function binds the model's rules to the
// shared collector.
void CollectDuviduJobSettings(const LogRecord& r, std::optional<JobEntry>& currentJob) {
  CollectJobSettingsWith(r, currentJob, kDuviduRules);
}

// The roll mode is tested first, so a cut-sheet job with roll mode 0 shows "none" whatever its
// level. The bound of 4 keeps the level inside the five texts.
const char* QualityText(const JobEntry& job) {
  if (job.rollMode == 0) return "none";
  static const char* const kTexts[] = {"Normal", "High-Speed", "High-Quality", "Enhanced-Quality", "Premium-Quality"};
  return job.qualityLevel <= 4 ? kTexts[job.qualityLevel] : "unknown";
}

// The 34 values must stay in the order of kHistoryHeader and match their conversions in type,
// because they pass through variable arguments. The temporary strings behind c_str() live until
// the call ends. Ink is written as colour, white and their sum, and a black-ink byte other than 0
// prints as OFF, the reverse of the OnOff columns.
void HistoryLine(std::string& out, const HistoryEntry& h, const JobEntry& job) {
  const double colour = ColourInk(job);
  const double white = WhiteInk(job);
  const std::string transColor = TransColorText(job);
  AppendCsvLine(out,
       "%s,\"%s\",%s,%d,%d,%d,%d,%f,%f,%f,%s,%s,%s,%s,%d,%d,%s,%d,%d,%s,%s,%d,%s,%d,%s,%d,%d,%d,%d,%d,%s,%d,%d,%s",
       PrinterClockText(h.end).c_str(), QuotedFieldText(job.name).c_str(),
       DurationText(int64_t{h.end} - int64_t{h.start}).c_str(), h.purgeK, h.purgeMcy, h.purgeW1, h.purgeW234, colour,
       white, colour + white, MachineText(job.machine), MethodText(job), job.platen.c_str(), SelectInkText(job.selectInk), job.whiteInkVersion, job.resolution,
       QualityText(job), job.highlight, job.mask, job.blackInk != 0 ? "OFF" : "ON", OnOff(job.multiPass != 0),
       job.minWhite, transColor.c_str(), job.choke, OnOff(job.pause != 0), job.saturation, job.brightness, job.contrast,
       job.volume, job.doublePrint, OnOff(job.uniDirection != 0), h.temperature, h.humidity,
       SystemClockText(job.created).c_str());
}


// Adding or moving a column here needs the same change in HistoryLine. The text has no line end,
// since HistoryCsv passes it through AppendCsvLine.
constexpr const char* kHistoryHeader =
    "#clock,name,time,purgeK,purgeMCY,purgeW1,purgeW234,inkCMYK,inkW,inkAll,machine,print method,platen,"
    "select ink,winkver,resoltion,quality,highlight,mask,blackink,multipass,minwhite,transcolor,choke,pause,"
    "saturation,brightness,constrast,volume,double,uni-direction,temperture,humidity,create";

// CollectMaintenance drops a code that isn't listed here, and a listed code shows in the CSV only
// if FixedMaintenanceText or MaintenanceLine has a text for it. The second member, where given,
// says which payload bytes are read: text for 0x6212, the words at 4 and 8 for 0x6620.
constexpr MaintenanceCode kMaintenanceCodes[] = {
    {0x0013}, {0x0113}, {0x0030}, {0x0112}, {0x0412}, {0x1112}, {0x1412}, {0x0192}, {0x1020},
    {0x6212, MaintenanceRead::Text}, {0x2013}, {0x2113}, {0x3013}, {0x3020}, {0x3313}, {0x3413},
    {0x3513}, {0x3613}, {0x3713}, {0x4013}, {0x4113}, {0x4213}, {0x4312}, {0x4412}, {0x4413},
    {0x4513}, {0x5412}, {0x5513}, {0x5613}, {0x5713}, {0x6013}, {0x6113}, {0x6014}, {0x6520},
    {0x6020}, {0x6120}, {0x6320}, {0x6620, MaintenanceRead::SecondWords}, {0x7013}, {0x7113},
    {0x7114}, {0x8014}, {0x9012}, {0x9112}, {0x9212}, {0x9312}, {0x9020}, {0x9013}, {0x9113},
    {0x9213}, {0x9313}, {0x9413}, {0x9513}, {0x9613}, {0x9713},
};

}  // namespace

// The profile is built on the first call and lives until the program ends, so a pointer to it
// stays valid.
const LogProfile& DuviduLogProfile() {
  static const LogProfile profile{CollectDuviduJobSettings, kHistoryHeader, HistoryLine, kMaintenanceCodes};
  return profile;
}

}  // namespace printerlog
