// The three CSV texts of a saved printer log, and writing them to files. Line ends are CR LF,
// written here, so the files are the same on every system.
#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <ctime>

#include "printerlog/LogFile.h"
#include "platform/OutputFile.h"
#include "platform/TextConversion.h"

namespace printerlog {
namespace {

// The printer counts seconds from 2000-01-01 00:00:00; the system from 1970-01-01.
constexpr int64_t kPrinterEpoch = 946684800;

// Appends one formatted line and its CR LF.
[[gnu::format(printf, 2, 3)]] void Line(std::string& out, const char* format, ...) {
  char buffer[1024];
  va_list arguments;
  va_start(arguments, format);
  const int length = std::vsnprintf(buffer, sizeof buffer, format, arguments);
  va_end(arguments);
  if (length > 0) out.append(buffer, std::min<size_t>(static_cast<size_t>(length), sizeof buffer - 1));
  out += "\r\n";
}

// A system time as local "%d/%m/%Y %H:%M:%S".
std::string SystemClock(int64_t seconds) {
  const std::time_t when = static_cast<std::time_t>(seconds);
  std::tm local{};
  if (localtime_r(&when, &local) == nullptr) return "-";
  char text[64];
  const size_t length = std::strftime(text, sizeof text, "%d/%m/%Y %H:%M:%S", &local);
  return std::string(text, length);
}
std::string PrinterClock(uint32_t seconds) { return SystemClock(int64_t{seconds} + kPrinterEpoch); }

bool InRange(uint32_t time, int64_t from, int64_t to) { return from <= int64_t{time} && int64_t{time} <= to; }

// The entries in the range, by time; entries of equal time keep their order in the file.
template <class Entry, class Selected, class TimeOf>
std::vector<const Entry*> Pick(const std::vector<Entry>& entries, Selected selected, TimeOf timeOf) {
  std::vector<const Entry*> picked;
  for (const Entry& entry : entries) {
    if (selected(entry)) picked.push_back(&entry);
  }
  std::stable_sort(picked.begin(), picked.end(),
                   [&](const Entry* x, const Entry* y) { return timeOf(*x) < timeOf(*y); });
  return picked;
}

const char* HeadGroupText(uint32_t group) {
  static const char* const kTexts[] = {"All Heads", "All Color", "All White", "K", "MCY", "W1", "W2W3W4"};
  return group >= 1 && group <= 7 ? kTexts[group - 1] : "unknown";
}

// The cleaning kind of a 0x0192 entry, or null for none.
const char* CleaningText(uint32_t kind) {
  switch (kind) {
    case 1: return "Normal Cleaning";
    case 2: return "Powerful Cleaning";
    case 3: return "Super Cleaning";
    case 4: return "Auto Cleaning";
    case 5: return "White Ink Refilling (Normal)";
    case 6: return "White Ink Refilling (Powerful)";
    case 7: return "Closure Cleaning (Normal)";
    case 8: return "Install Ink (Initial)";
    case 9: return "White Head Cleaning";
    case 10: return "Install White Ink (Cleaning)";
    case 11: return "Tube Cleaning";
    case 12: return "Exhaust Cleaning (Small)";
    case 13: return "Exhaust Cleaning (Normal)";
    case 14: return "White Ink Circulation";
    case 15: return "Install Ink (Replacing Head)";
    case 19: return "Closure Cleaning (Cleaning Solution)";
    case 20: return "Install White Ink (Pause)";
    default: return nullptr;
  }
}

// The fixed "status,parameter1,parameter2" text of codes whose line holds nothing else.
const char* FixedMaintenanceText(uint32_t code) {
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

void MaintenanceLine(std::string& out, const MaintenanceEntry& e) {
  const std::string clock = PrinterClock(e.time);
  const char* c = clock.c_str();
  const uint32_t p = e.p;
  const uint32_t q = e.q;
  if (const char* fixed = FixedMaintenanceText(e.code)) {
    Line(out, "%s,%s", c, fixed);
    return;
  }
  switch (e.code) {
    case 0x0030:
      if (p == 0x20000) Line(out, "%s,Print Enable,OFF,-", c);
      else if (p == 0x30000) Line(out, "%s,Print Enable,ON,-", c);
      else if (p == 0x40000) Line(out, "%s,Menu Enable,OFF,-", c);
      else if (p == 0x50000) Line(out, "%s,Menu Enable,ON,-", c);
      break;
    case 0x0192:
      if (const char* cleaning = CleaningText(p)) Line(out, "%s,%s,%s,-", c, cleaning, HeadGroupText(q));
      break;
    case 0x6212: Line(out, "%s,Firmware Update (USB),%s,-", c, e.text.c_str()); break;
    case 0x3013: Line(out, "%s,Speaker Volume,%d,-", c, static_cast<int32_t>(p)); break;
    case 0x3020: Line(out, "%s,RTC Date,%s,-", c, PrinterClock(p).c_str()); break;
    case 0x4013: Line(out, "%s,AutoCleaning Interval,%d,-", c, static_cast<int32_t>(p)); break;
    case 0x4113: Line(out, "%s,Flushing Interval,%d,-", c, static_cast<int32_t>(p)); break;
    case 0x4213:
      Line(out, "%s,Flushing Volume,%s,-", c, p == 1 ? "less" : p == 2 ? "normal" : p == 3 ? "more" : "unknown");
      break;
    case 0x4312: Line(out, "%s,Print Position X,%d,-", c, static_cast<int32_t>(p)); break;
    case 0x4412: Line(out, "%s,Print Position Y,%d,-", c, static_cast<int32_t>(p)); break;
    case 0x5412: Line(out, "%s,Maintenance Part,%08X,%08X", c, p, q); break;
    case 0x6014:
    case 0x6520:
      Line(out, "%s,IP Address (%s),%d.%d.%d.%d,-", c, e.code == 0x6014 ? "Menu" : "PC", int(p >> 24),
           int((p >> 16) & 0xFF), int((p >> 8) & 0xFF), int(p & 0xFF));
      break;
    case 0x6020: {
      const std::string head = std::string((p >> 16) & 0xFF ? "White" : "Color") + ((p >> 24) & 0xFF ? "1200" : "600");
      if (p & 0x100) Line(out, "%s,Firing adjusted,%s,Reset", c, head.c_str());
      else Line(out, "%s,Firing adjusted,%s,%d", c, head.c_str(), int{static_cast<int8_t>(q >> 24)});
      break;
    }
    case 0x6320:
      if (p & 0x1000000) break;
      if (p & 0x10000) Line(out, "%s,White/Color Aligned,Reset,-", c);
      else Line(out, "%s,White/Color Aligned,%d,%d", c, int{static_cast<int8_t>(p >> 8)}, int{static_cast<int8_t>(p)});
      break;
    case 0x6620:
      Line(out, "%s,V-rating assigned,%s,%d", c, p == 0 ? "Color" : p == 1 ? "White" : "unknown",
           static_cast<int32_t>(q));
      break;
    case 0x7114: Line(out, "%s,Back Light,%d,-", c, static_cast<int32_t>(p)); break;
    case 0x9020: Line(out, "%s,Belt&Head corrented,%d,%d", c, static_cast<int32_t>(p), static_cast<int32_t>(q)); break;
    default: break;
  }
}

// The text of a field written between double quotes: a quote inside it is doubled, as CSV readers
// expect, so a job name never ends its field early.
std::string QuotedFieldText(const std::string& text) {
  std::string escaped;
  escaped.reserve(text.size());
  for (const char c : text) {
    if (c == '"') escaped += '"';
    escaped += c;
  }
  return escaped;
}

const char* OnOff(bool on) { return on ? "ON" : "OFF"; }

const char* MachineText(uint8_t machine) { return machine == 2 ? "Vok-222" : machine == 1 ? "Vok-211" : "unknown"; }

const char* MethodText(const JobEntry& job) {
  if (job.cutSheetMode == 2) return "DTF Cut Sheet";
  if (job.cutSheetMode == 1) return "DTF Cut Sheet*";
  if (job.rollMode == 2) return "DTF-Roll";
  if (job.rollMode == 1) return "DTF-Roll*";
  return "DTG";
}

const char* SelectInkText(uint8_t select) {
  return select == 0 ? "Color Only" : select == 1 ? "White Only" : select == 2 ? "Color+White" : "unknown";
}

const char* QualityText(const JobEntry& job) {
  if (job.rollMode == 0) return "none";
  static const char* const kTexts[] = {"Normal", "High-Speed", "High-Quality", "Enhanced-Quality", "Premium-Quality"};
  return job.qualityLevel <= 4 ? kTexts[job.qualityLevel] : "unknown";
}

double ColourInk(const JobEntry& job) {
  if (job.colourInk != 0) return job.colourInk / 100.0;
  uint64_t dots = 0;
  for (uint32_t count : job.colourDots) dots += count;
  if (dots == 0) return 0;
  return static_cast<double>(dots) * (job.resolution == 1200 ? 1.6e-8 : 3.8e-8) + 0.06;
}

double WhiteInk(const JobEntry& job) {
  if (job.whiteInk != 0) return job.whiteInk / 100.0;
  uint64_t dots = 0;
  for (uint32_t count : job.whiteDots) dots += count;
  if (dots == 0) return 0;
  return static_cast<double>(dots) * 2e-8 / 0.95 + 0.2;
}

std::string Duration(int64_t seconds) {
  char text[64];
  std::snprintf(text, sizeof text, "%02lld:%02lld:%02lld", static_cast<long long>(seconds / 3600),
                static_cast<long long>(seconds / 60 % 60), static_cast<long long>(seconds % 60));
  return text;
}

void HistoryLine(std::string& out, const HistoryEntry& h, const JobEntry& job) {
  const double colour = ColourInk(job);
  const double white = WhiteInk(job);
  char transColor[16] = "OFF";
  if (job.transColorOn) {
    std::snprintf(transColor, sizeof transColor, "0x%02X%02X%02X", job.transColor[0], job.transColor[1],
                  job.transColor[2]);
  }
  Line(out,
       "%s,\"%s\",%s,%d,%d,%d,%d,%f,%f,%f,%s,%s,%s,%s,%d,%d,%s,%d,%d,%s,%s,%d,%s,%d,%s,%d,%d,%d,%d,%d,%s,%d,%d,%s",
       PrinterClock(h.end).c_str(), QuotedFieldText(job.name).c_str(),
       Duration(int64_t{h.end} - int64_t{h.start}).c_str(), h.purgeK, h.purgeMcy, h.purgeW1, h.purgeW234, colour,
       white, colour + white, MachineText(job.machine), MethodText(job), job.platen.c_str(), SelectInkText(job.selectInk), job.whiteInkVersion, job.resolution,
       QualityText(job), job.highlight, job.mask, job.blackInk != 0 ? "OFF" : "ON", OnOff(job.multiPass != 0),
       job.minWhite, transColor, job.choke, OnOff(job.pause != 0), job.saturation, job.brightness, job.contrast,
       job.volume, job.doublePrint, OnOff(job.uniDirection != 0), h.temperature, h.humidity,
       SystemClock(job.created).c_str());
}

// Written beside the CSV file and renamed over it once whole: a failed write leaves no cut-off
// CSV, and what stands at the path is never replaced unless it is a regular file.
bool WriteText(const std::u16string& path, const std::string& text) {
  const auto name = platform::Utf16ToUtf8(path);
  if (!name || name->empty() || name->find('\0') != std::string::npos) return false;
  return platform::WriteOutputFile(*name, text);
}

}  // namespace

std::string LogFile::HistoryCsv(int64_t from, int64_t to) const {
  std::string out;
  Line(out, "#clock,name,time,purgeK,purgeMCY,purgeW1,purgeW234,inkCMYK,inkW,inkAll,machine,print method,platen,"
            "select ink,winkver,resoltion,quality,highlight,mask,blackink,multipass,minwhite,transcolor,choke,pause,"
            "saturation,brightness,constrast,volume,double,uni-direction,temperture,humidity,create");
  const auto picked = Pick(
      history_,
      [&](const HistoryEntry& h) {
        return int64_t{h.start} >= from && int64_t{h.end} <= to && h.ids.BothNonZero() && FindJob(h.ids) != nullptr;
      },
      [](const HistoryEntry& h) { return h.end; });
  for (const HistoryEntry* h : picked) HistoryLine(out, *h, *FindJob(h->ids));
  return out;
}

std::string LogFile::EventCsv(int64_t from, int64_t to) const {
  std::string out;
  Line(out, "#clock,status,parameter");
  const auto picked = Pick(
      events_, [&](const EventEntry& e) { return InRange(e.time, from, to); },
      [](const EventEntry& e) { return e.time; });
  for (const EventEntry* e : picked) {
    const std::string clock = PrinterClock(e->time);
    const char* c = clock.c_str();
    switch (e->code) {
      case 0x0091: {
        const JobEntry* job = e->ids.BothNonZero() ? FindJob(e->ids) : nullptr;
        if (job != nullptr) Line(out, "%s,Print,\"%s\"", c, QuotedFieldText(job->name).c_str());
        else Line(out, "%s,Test Print,-", c);
        break;
      }
      case 0x0100: Line(out, "%s,Power ON,-", c); break;
      case 0x0191: Line(out, "%s,Idle,End", c); break;
      case 0x0200: Line(out, "%s,Power OFF,-", c); break;
      case 0x0291: Line(out, "%s,Idle,Stop", c); break;
      case 0x1400: Line(out, "%s,Idle,Init", c); break;
      default: Line(out, "%s,%s,%08X", c, e->kind == 3 ? "Warning" : "Error", e->errorCode); break;
    }
  }
  return out;
}

std::string LogFile::MaintenanceCsv(int64_t from, int64_t to) const {
  std::string out;
  Line(out, "#clock,status,parameter1,parameter2");
  const auto picked = Pick(
      maintenance_, [&](const MaintenanceEntry& e) { return InRange(e.time, from, to); },
      [](const MaintenanceEntry& e) { return e.time; });
  for (const MaintenanceEntry* e : picked) MaintenanceLine(out, *e);
  return out;
}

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
