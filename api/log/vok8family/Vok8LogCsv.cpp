// The three CSV texts of a Vok8-family log per build, and writing them to files. Line ends are
// CR LF, written here, so the files are the same on every system.
#include <cstdio>
#include <string>

#include "Vok8MaintenanceCodes.h"
#include "printerlog/LogCsvFormat.h"
#include "vok8log/Vok8LogFile.h"

namespace vok8log {
namespace {

using printerlog::AppendCsvLine;
using printerlog::PickEntries;
using printerlog::PrinterClockText;
using printerlog::SystemClockText;

const char* OnOff(bool on) { return on ? "ON" : "OFF"; }

// Per dot of the colour inks, by resolution.
double DotFactor(const Vok8JobEntry& job) { return job.resolution == 1200 ? 1.6e-8 : 3.8e-8; }

// Millilitres: the stored amount / 100, else an estimate from the dots (0 without). The dot sums
// are counted in 64 bits, so four large counts never wrap to a small amount.
double ColourInk(const Vok8JobEntry& job) {
  if (job.colourInk != 0) return job.colourInk / 100.0;
  uint64_t dots = 0;
  for (uint32_t count : job.colourDots) dots += count;
  return dots == 0 ? 0 : static_cast<double>(dots) * DotFactor(job) + 0.06;
}

double WhiteInk(const Vok8JobEntry& job) {
  if (job.whiteInk != 0) return job.whiteInk / 100.0;
  uint64_t dots = 0;
  for (uint32_t count : job.whiteDots) dots += count;
  return dots == 0 ? 0 : static_cast<double>(dots) * 2e-8 / 0.95 + 0.2;
}

double FfInk(const Vok8JobEntry& job) {
  if (job.ffInk != 0) return job.ffInk / 100.0;
  const uint64_t dots = uint64_t{job.ffDots[0]} + job.ffDots[1];
  return dots == 0 ? 0 : static_cast<double>(dots) * DotFactor(job) + 0.06;
}

const char* MachineText(uint8_t machine) { return machine == 2 ? "Vok-822" : machine == 1 ? "Vok-811" : "unknown"; }

const char* MethodText(uint8_t method) {
  return method == 2 ? "DTF Cut Sheet" : method == 1 ? "DTF Cut Sheet*" : "DTG";
}

const char* SelectInkText(uint8_t select) {
  return select == 0 ? "Color Only" : select == 1 ? "White Only" : select == 2 ? "Color+White" : "unknown";
}

const char* ColourModeText(uint8_t mode) { return mode == 0 ? "Vibrant" : mode == 254 ? "-" : "Natural"; }

std::string TransColorText(const Vok8JobEntry& job) {
  if (job.transColorOn == 0) return "OFF";
  char text[16];
  std::snprintf(text, sizeof text, "0x%02X%02X%02X", job.transColor[0], job.transColor[1], job.transColor[2]);
  return text;
}

// The columns every build's line has, from clock to create.
struct CommonColumns {
  std::string clock;
  std::string duration;
  double colour;
  double white;
  std::string transColor;
  std::string created;
};

CommonColumns CommonOf(const Vok8InkUseEntry& use, const Vok8JobEntry& job) {
  // The duration is the unsigned 32-bit difference: an end before its start shows as a very long
  // run, never a negative one.
  return {PrinterClockText(static_cast<uint32_t>(use.end)),
          printerlog::DurationText(static_cast<uint32_t>(use.end - use.start)),
          ColourInk(job),
          WhiteInk(job),
          TransColorText(job),
          SystemClockText(job.created)};
}

constexpr const char* kVok8Header =
    "#clock,name,time,purgeColor,purgeWhite,inkColor,inkWhite,inkAll,machine,print method,platen,select ink,"
    "winkver,resoltion,highlight,mask,blackink,multipass,minwhite,transcolor,choke,pause,saturation,brightness,"
    "constrast,volume,double,ecomode,uni-direction,temperture,humidity,create";

void Vok8HistoryLine(std::string& out, const Vok8InkUseEntry& u, const Vok8JobEntry& j) {
  const CommonColumns k = CommonOf(u, j);
  AppendCsvLine(out,
                "%s,\"%s\",%s,%d,%d,%f,%f,%f,%s,%s,%s,%s,%d,%d,%d,%d,%s,%s,%d,%s,%d,%s,%d,%d,%d,%d,%d,%s,%s,%d,%d,%s",
                k.clock.c_str(), j.name.c_str(), k.duration.c_str(), u.purges[0], u.purges[1], k.colour, k.white,
                k.colour + k.white, MachineText(j.machine), MethodText(j.printMethod), j.platen.c_str(),
                SelectInkText(j.selectInk), j.whiteInkVersion == 254 ? 0 : j.whiteInkVersion, j.resolution,
                j.highlight, j.mask, OnOff(j.blackInk == 0), OnOff(j.multiPass != 0), j.minWhite,
                k.transColor.c_str(), j.choke, OnOff(j.pause != 0), j.saturation, j.brightness, j.contrast, j.volume,
                j.doubleLevel, OnOff((j.flags & 0x02) != 0), OnOff(j.uniDirection != 0), u.temperature, u.humidity,
                k.created.c_str());
}

constexpr const char* kVok8SPHeader =
    "#clock,name,time,purgeColor,purgeWhite,purgeORGR,inkColor,inkWhite,inkAll,machine,print method,platen,"
    "select ink,subink,winkver,resoltion,highlight,mask,blackink,multipass,minwhite,transcolor,choke,pause,"
    "saturation,brightness,constrast,volume,double,colormode,ecomode,nonbleed,uni-direction,temperture,humidity,"
    "create";

void Vok8SPHistoryLine(std::string& out, const Vok8InkUseEntry& u, const Vok8JobEntry& j) {
  const CommonColumns k = CommonOf(u, j);
  const char* subInk = u.extraInkKind == 0 ? "-" : u.extraInkKind == 2 ? "ORGR" : "unknown";
  AppendCsvLine(
      out,
      "%s,\"%s\",%s,%d,%d,%d,%f,%f,%f,%s,%s,%s,%s,%s,%d,%d,%d,%d,%s,%s,%d,%s,%d,%s,%d,%d,%d,%d,%d,%s,%s,%s,%s,%d,%d,%s",
      k.clock.c_str(), j.name.c_str(), k.duration.c_str(), u.purges[0], u.purges[1], u.purges[2], k.colour, k.white,
      k.colour + k.white, MachineText(j.machine), MethodText(j.printMethod), j.platen.c_str(),
      SelectInkText(j.selectInk), subInk, j.whiteInkVersion == 254 ? 0 : j.whiteInkVersion, j.resolution, j.highlight,
      j.mask, OnOff(j.blackInk == 0), OnOff(j.multiPass != 0), j.minWhite, k.transColor.c_str(), j.choke,
      OnOff(j.pause != 0), j.saturation, j.brightness, j.contrast, j.volume, j.doubleLevel,
      ColourModeText(j.colourMode), OnOff((j.flags & 0x02) != 0), OnOff((j.flags & 0x04) != 0),
      OnOff(j.uniDirection != 0), u.temperature, u.humidity, k.created.c_str());
}

constexpr const char* kVok8eHeader =
    "#clock,name,time,purgeColor,purgeWhite,purgeFF,inkColor,inkWhite,inkFF,inkAll,machine,platen,finishing,"
    "resoltion,select ink,subink,winkver,highlight,mask,whiteenhance,we_nonbleed,blackink,multipass,minwhite,"
    "transcolor,choke,pause,saturation,brightness,constrast,volume,double,colormode,ecomode,nonbleed,"
    "uni-direction,cutsheet,temperture,humidity,create";

void Vok8eHistoryLine(std::string& out, const Vok8InkUseEntry& u, const Vok8JobEntry& j) {
  const CommonColumns k = CommonOf(u, j);
  const double ff = FfInk(j);
  const char* subInk = u.extraInkKind == 0   ? "-"
                       : u.extraInkKind == 1 ? "FF"
                       : u.extraInkKind == 2 ? "ORGR"
                                             : "unknown";
  const bool whiteVersion0 = j.whiteInkVersion == 0 || j.whiteInkVersion == 254;
  const bool cutSheet = j.printMethod != 0 && j.printMethod != 254;
  AppendCsvLine(out,
                "%s,\"%s\",%s,%d,%d,%d,%f,%f,%f,%f,%s,%s,%d,%d,%s,%s,%s,%d,%d,%d,%d,%s,%s,%d,%s,%d,%s,%d,%d,%d,%d,%d,"
                "%s,%s,%s,%s,%s,%d,%d,%s",
                k.clock.c_str(), j.name.c_str(), k.duration.c_str(), u.purges[0], u.purges[1], u.purges[2], k.colour,
                k.white, ff, k.white + k.colour + ff, MachineText(j.machine), j.platen.c_str(), j.finishing,
                j.resolution, SelectInkText(j.selectInk), subInk, whiteVersion0 ? "W0" : "W1", j.highlight, j.mask,
                j.whiteEnhance, j.whiteEnhanceNonBleed, OnOff(j.blackInk == 0), OnOff(j.multiPass != 0), j.minWhite,
                k.transColor.c_str(), j.choke, OnOff(j.pause != 0), j.saturation, j.brightness, j.contrast, j.volume,
                j.doubleLevel, ColourModeText(j.colourMode), OnOff((j.flags & 0x02) != 0),
                OnOff((j.flags & 0x04) != 0), OnOff(j.uniDirection != 0), OnOff(cutSheet), u.temperature, u.humidity,
                k.created.c_str());
}

bool InRange(int64_t time, int64_t from, int64_t to) { return from <= time && time <= to; }

}  // namespace

std::string Vok8LogFile::HistoryCsv(int64_t from, int64_t to) const {
  const char* header = build_ == Vok8LogBuild::Vok8e ? kVok8eHeader : build_ == Vok8LogBuild::Vok8SP ? kVok8SPHeader
                                                                                                     : kVok8Header;
  auto line = build_ == Vok8LogBuild::Vok8e    ? Vok8eHistoryLine
              : build_ == Vok8LogBuild::Vok8SP ? Vok8SPHistoryLine
                                               : Vok8HistoryLine;
  std::string out;
  AppendCsvLine(out, "%s", header);
  const auto picked = PickEntries(
      inkUse_, [&](const Vok8InkUseEntry& u) { return from <= u.start && u.end <= to; },
      [](const Vok8InkUseEntry& u) { return u.end; });
  for (const Vok8InkUseEntry* u : picked) {
    if (const Vok8JobEntry* job = FindJob(u->ids)) line(out, *u, *job);
  }
  return out;
}

std::string Vok8LogFile::EventCsv(int64_t from, int64_t to) const {
  std::string out;
  AppendCsvLine(out, "#clock,status,parameter");
  const auto picked = PickEntries(
      events_, [&](const Vok8LogEntry& e) { return InRange(e.time, from, to); },
      [](const Vok8LogEntry& e) { return e.time; });
  for (const Vok8LogEntry* e : picked) {
    const std::string clock = PrinterClockText(static_cast<uint32_t>(e->time));
    const char* c = clock.c_str();
    switch (e->code) {
      case 0: case 1: case 2: AppendCsvLine(out, "%s,Error,%08X", c, e->value1); break;
      case 3: AppendCsvLine(out, "%s,Warning,%08X", c, e->value1); break;
      case Code(0x91, 0x00): {
        const Vok8JobIds ids{e->value1, e->value2};
        const Vok8JobEntry* job = ids.BothNonZero() ? FindJob(ids) : nullptr;
        if (job != nullptr) AppendCsvLine(out, "%s,Print,\"%s\"", c, job->name.c_str());
        else AppendCsvLine(out, "%s,Test Print,-", c);
        break;
      }
      case Code(0x00, 0x01): AppendCsvLine(out, "%s,Power ON,-", c); break;
      case Code(0x00, 0x02): AppendCsvLine(out, "%s,Power OFF,-", c); break;
      case Code(0x00, 0x14): AppendCsvLine(out, "%s,Idle,Init", c); break;
      case Code(0x91, 0x01): case Code(0x91, 0x03): case Code(0x91, 0x05): AppendCsvLine(out, "%s,Idle,End", c); break;
      case Code(0x91, 0x02): case Code(0x91, 0x04): AppendCsvLine(out, "%s,Idle,Stop", c); break;
      default: break;
    }
  }
  return out;
}

std::string Vok8LogFile::MaintenanceCsv(int64_t from, int64_t to) const {
  std::string out;
  AppendCsvLine(out, "#clock,status,parameter1,parameter2");
  const auto picked = PickEntries(
      maintenance_, [&](const Vok8LogEntry& e) { return InRange(e.time, from, to); },
      [](const Vok8LogEntry& e) { return e.time; });
  for (const Vok8LogEntry* e : picked) AppendVok8MaintenanceLine(out, *e, build_);
  return out;
}

bool Vok8LogFile::WriteHistory(const std::u16string& path, int64_t from, int64_t to) const {
  return printerlog::WriteText(path, HistoryCsv(from, to));
}
bool Vok8LogFile::WriteEvents(const std::u16string& path, int64_t from, int64_t to) const {
  return printerlog::WriteText(path, EventCsv(from, to));
}
bool Vok8LogFile::WriteMaintenance(const std::u16string& path, int64_t from, int64_t to) const {
  return printerlog::WriteText(path, MaintenanceCsv(from, to));
}

int Vok8FamilyPickLogImpl(Vok8LogBuild build, const char16_t* log, const char16_t* historyCsv,
                          const char16_t* eventCsv, const char16_t* maintenanceCsv, int64_t from, int64_t to) {
  Vok8LogFile parser(build);
  return printerlog::PickLogImpl(parser, log, historyCsv, eventCsv, maintenanceCsv, from, to);
}

}  // namespace vok8log
