// The three CSV texts of a saved printer log, and writing them to files. Line ends are CR LF,
// written here, so the files are the same on every system.
#include "printerlog/LogCsvFormat.h"
#include "printerlog/LogFile.h"

namespace printerlog {
namespace {

// The fixed "status,parameter1,parameter2" text of codes whose line holds nothing else.
const char* FixedMaintenanceText(uint32_t code) {
  // Each text fills the three columns after the clock, with "-" for an empty parameter. Null means
  // that the line depends on the entry's values or that the code has no text, and MaintenanceLine
  // goes on to its own switch.
  switch (code) {
    case 0x0013: return "Temperture,Fahr,-";
    case 0x0113: return "Temperture,Centi,-";
    case 0x0112: return "Head Replacement,Color,Done";
    case 0x0412: return "Head Replacement,White,Done";
    case 0x1112: return "Head Replacement,Color,Cancel";
    case 0x1412: return "Head Replacement,White,Cancel";
    case 0x1020: return "Firmware Update (PC),-,-";
    case 0x2013: return "Auto Job Delete,OFF,-";
    case 0x2113: return "Auto Job Delete,ON,-";
    case 0x3313: return "Auto Screen Erase Time,Not,-";
    case 0x3413: return "Auto Screen Erase Time,5,-";
    case 0x3513: return "Auto Screen Erase Time,10,-";
    case 0x3613: return "Auto Screen Erase Time,15,-";
    case 0x3713: return "Auto Screen Erase Time,30,-";
    case 0x4413: return "AutoCleaning Timing,Before,-";
    case 0x4513: return "AutoCleaning Timing,After,-";
    case 0x5513: return "Menu TimeOut,1,-";
    case 0x5613: return "Menu TimeOut,3,-";
    case 0x5713: return "Menu TimeOut,5,-";
    case 0x6013: return "Low Temperture Mode,ON,-";
    case 0x6113: return "Low Temperture Mode,OFF,-";
    case 0x6120: return "CR Speed adjusted,-,-";
    case 0x7013: return "Reciving Print,OFF,-";
    case 0x7113: return "Reciving Print,ON,-";
    case 0x8014: return "Setting info Restore,-,-";
    case 0x9012: return "Print Direction,Auto,-";
    case 0x9112: return "Print Direction,BI-Dir,-";
    case 0x9212: return "Print Direction,Forward,-";
    case 0x9312: return "Print Direction,Backward,-";
    case 0x9013: return "Install Ink (Filter),Black,-";
    case 0x9113: return "Install Ink (Filter),Yellow,-";
    case 0x9213: return "Install Ink (Filter),Cyan,-";
    case 0x9313: return "Install Ink (Filter),Magenta,-";
    case 0x9413: return "Install Ink (Filter),White1,-";
    case 0x9513: return "Install Ink (Filter),White2,-";
    case 0x9613: return "Install Ink (Filter),White3,-";
    case 0x9713: return "Install Ink (Filter),White4,-";
    default: return nullptr;
  }
}

// Appends at most one line for an entry. Codes with a fixed text are done first; the others build
// their parameters from p, q or the text that CollectMaintenance stored. Some codes and values
// give no line, so the CSV can have fewer lines than the list has entries.
void MaintenanceLine(std::string& out, const MaintenanceEntry& e) {
  const std::string clock = PrinterClockText(e.time);
  // c points into clock, which therefore has to stay alive until the last AppendCsvLine.
  const char* c = clock.c_str();
  const uint32_t p = e.p;
  const uint32_t q = e.q;
  if (const char* fixed = FixedMaintenanceText(e.code)) {
    AppendCsvLine(out, "%s,%s", c, fixed);
    return;
  }
  switch (e.code) {
    case 0x0030:
      // These four values of p are the ones with a text; any other leaves the CSV unchanged.
      if (p == 0x20000) AppendCsvLine(out, "%s,Print Enable,OFF,-", c);
      else if (p == 0x30000) AppendCsvLine(out, "%s,Print Enable,ON,-", c);
      else if (p == 0x40000) AppendCsvLine(out, "%s,Menu Enable,OFF,-", c);
      else if (p == 0x50000) AppendCsvLine(out, "%s,Menu Enable,ON,-", c);
      break;
    case 0x0192:
      // An unknown cleaning kind drops the line, while an unknown head group is still written as
      // "unknown". With p = 2 and q = 4 the line reads Powerful Cleaning,K,-.
      if (const char* cleaning = CleaningText(p)) AppendCsvLine(out, "%s,%s,%s,-", c, cleaning, HeadGroupText(q));
      break;
    case 0x6212: AppendCsvLine(out, "%s,Firmware Update (USB),%s,-", c, e.text.c_str()); break;
    // The words are stored unsigned; the cast shows 0xFFFFFFFF as -1 and matches %d.
    case 0x3013: AppendCsvLine(out, "%s,Speaker Volume,%d,-", c, static_cast<int32_t>(p)); break;
    // Here p is itself a time on the printer's clock, so it goes through the same conversion as
    // the entry's own time.
    case 0x3020: AppendCsvLine(out, "%s,RTC Date,%s,-", c, PrinterClockText(p).c_str()); break;
    case 0x4013: AppendCsvLine(out, "%s,AutoCleaning Interval,%d,-", c, static_cast<int32_t>(p)); break;
    case 0x4113: AppendCsvLine(out, "%s,Flushing Interval,%d,-", c, static_cast<int32_t>(p)); break;
    case 0x4213:
      AppendCsvLine(out, "%s,Flushing Volume,%s,-", c, p == 1 ? "less" : p == 2 ? "normal" : p == 3 ? "more" : "unknown");
      break;
    case 0x4312: AppendCsvLine(out, "%s,Print Position X,%d,-", c, static_cast<int32_t>(p)); break;
    case 0x4412: AppendCsvLine(out, "%s,Print Position Y,%d,-", c, static_cast<int32_t>(p)); break;
    case 0x5412: AppendCsvLine(out, "%s,Maintenance Part,%08X,%08X", c, p, q); break;
    case 0x6014:
    case 0x6520:
      // The top byte of p comes first. Both codes share the layout and differ only in the word in
      // brackets.
      AppendCsvLine(out, "%s,IP Address (%s),%d.%d.%d.%d,-", c, e.code == 0x6014 ? "Menu" : "PC", int(p >> 24),
           int((p >> 16) & 0xFF), int((p >> 8) & 0xFF), int(p & 0xFF));
      break;
    case 0x6020: {
      // Bits 16 to 23 choose the head and the top byte the resolution: p = 0x01010000 gives
      // White1200, and p = 0 gives Color600.
      const std::string head = std::string((p >> 16) & 0xFF ? "White" : "Color") + ((p >> 24) & 0xFF ? "1200" : "600");
      if (p & 0x100) AppendCsvLine(out, "%s,Firing adjusted,%s,Reset", c, head.c_str());
      else AppendCsvLine(out, "%s,Firing adjusted,%s,%d", c, head.c_str(), int{static_cast<int8_t>(q >> 24)});
      break;
    }
    case 0x6320:
      // The flag in bit 24 is tested before the reset flag in bit 16, so an entry with both set
      // writes nothing.
      if (p & 0x1000000) break;
      if (p & 0x10000) AppendCsvLine(out, "%s,White/Color Aligned,Reset,-", c);
      else AppendCsvLine(out, "%s,White/Color Aligned,%d,%d", c, int{static_cast<int8_t>(p >> 8)}, int{static_cast<int8_t>(p)});
      break;
    case 0x6620:
      // For the profile that reads 0x6620 with SecondWords, p and q come from payload bytes 4 and
      // 8 instead of 0 and 4.
      AppendCsvLine(out, "%s,V-rating assigned,%s,%d", c, p == 0 ? "Color" : p == 1 ? "White" : "unknown",
           static_cast<int32_t>(q));
      break;
    case 0x7114: AppendCsvLine(out, "%s,Back Light,%d,-", c, static_cast<int32_t>(p)); break;
    case 0x9020: AppendCsvLine(out, "%s,Belt&Head corrented,%d,%d", c, static_cast<int32_t>(p), static_cast<int32_t>(q)); break;
    default: break;
  }
}

}  // namespace

// The header is written even when no print is picked. A print counts only if it both starts and
// ends within the range, limits included, so one that runs across a limit is left out. The limits
// are compared with the raw times of the printer's clock, before the epoch is added.
std::string LogFile::HistoryCsv(int64_t from, int64_t to) const {
  std::string out;
  AppendCsvLine(out, "%s", profile_->historyHeader);
  const auto picked = PickEntries(
      history_,
      [&](const HistoryEntry& h) {
        // The job lookup belongs to the filter: a print whose settings weren't in the log has
        // nothing to fill most columns with.
        return int64_t{h.start} >= from && int64_t{h.end} <= to && h.ids.BothNonZero() && FindJob(h.ids) != nullptr;
      },
      [](const HistoryEntry& h) { return h.end; });
  // FindJob can be dereferenced here because the filter kept only prints whose job it finds. The
  // entries are pointers into history_, which nothing changes during the loop.
  for (const HistoryEntry* h : picked) profile_->historyLine(out, *h, *FindJob(h->ids));
  return out;
}

// Events have a single time, so one test against the range is enough. Codes with a name of their
// own get a fixed text, and the default branch writes the error code as eight hex digits.
std::string LogFile::EventCsv(int64_t from, int64_t to) const {
  std::string out;
  AppendCsvLine(out, "#clock,status,parameter");
  const auto picked = PickEntries(
      events_, [&](const EventEntry& e) { return InTimeRange(e.time, from, to); },
      [](const EventEntry& e) { return e.time; });
  for (const EventEntry* e : picked) {
    const std::string clock = PrinterClockText(e->time);
    const char* c = clock.c_str();
    switch (e->code) {
      case 0x0091: {
        // A print start whose ids aren't both set, or whose job isn't in the list, is written as a
        // test print.
        const JobEntry* job = e->ids.BothNonZero() ? FindJob(e->ids) : nullptr;
        if (job != nullptr) AppendCsvLine(out, "%s,Print,\"%s\"", c, QuotedFieldText(job->name).c_str());
        else AppendCsvLine(out, "%s,Test Print,-", c);
        break;
      }
      case 0x0100: AppendCsvLine(out, "%s,Power ON,-", c); break;
      case 0x0191: AppendCsvLine(out, "%s,Idle,End", c); break;
      case 0x0200: AppendCsvLine(out, "%s,Power OFF,-", c); break;
      case 0x0291: AppendCsvLine(out, "%s,Idle,Stop", c); break;
      case 0x1400: AppendCsvLine(out, "%s,Idle,Init", c); break;
      // Kinds above 3 were dropped by CollectEvent for the codes that land here, so "Error" covers
      // kinds 0 to 2.
      default: AppendCsvLine(out, "%s,%s,%08X", c, e->kind == 3 ? "Warning" : "Error", e->errorCode); break;
    }
  }
  return out;
}

// Uses the same range test as the events. An entry is in the list because the profile names its
// code, but MaintenanceLine may still write nothing for it.
std::string LogFile::MaintenanceCsv(int64_t from, int64_t to) const {
  std::string out;
  AppendCsvLine(out, "#clock,status,parameter1,parameter2");
  const auto picked = PickEntries(
      maintenance_, [&](const MaintenanceEntry& e) { return InTimeRange(e.time, from, to); },
      [](const MaintenanceEntry& e) { return e.time; });
  for (const MaintenanceEntry* e : picked) MaintenanceLine(out, *e);
  return out;
}

// The whole CSV is built in memory before the file is touched. False means that the path can't be
// used or the writing failed, and it doesn't tell which.
bool LogFile::WriteHistory(const std::u16string& path, int64_t from, int64_t to) const {
  return WriteText(path, HistoryCsv(from, to));
}
bool LogFile::WriteEvents(const std::u16string& path, int64_t from, int64_t to) const {
  return WriteText(path, EventCsv(from, to));
}
bool LogFile::WriteMaintenance(const std::u16string& path, int64_t from, int64_t to) const {
  return WriteText(path, MaintenanceCsv(from, to));
}

}  // namespace printerlog
