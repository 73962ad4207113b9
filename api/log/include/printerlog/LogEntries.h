// The four lists a saved printer log is read into: job settings, print-history entries, events and
// maintenance entries. Times are in the printer's time base (seconds since 2000-01-01).
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace printerlog {

// The two job-id words of a job, as the records hold them.
struct JobIds {
  std::array<uint8_t, 4> a{};
  std::array<uint8_t, 4> b{};
  bool BothNonZero() const;
  bool operator==(const JobIds&) const = default;
};

// The settings of one printed job.
struct JobEntry {
  JobIds ids;
  uint32_t created = 0;  // system time, seconds since 1970
  std::string name;
  uint8_t machine = 0;
  std::string platen;
  uint8_t selectInk = 0;
  uint16_t resolution = 0;
  uint8_t highlight = 0;
  uint8_t mask = 0;
  uint8_t blackInk = 0;
  uint8_t minWhite = 0;
  bool transColorOn = false;
  std::array<uint8_t, 3> transColor{};
  uint8_t choke = 0;
  uint8_t saturation = 0;
  uint8_t brightness = 0;
  uint8_t contrast = 0;
  uint8_t volume = 0;
  uint8_t uniDirection = 0;
  uint8_t multiPass = 0;
  uint8_t pause = 0;
  uint8_t doublePrint = 0;
  uint8_t cutSheetMode = 0;
  uint8_t rollMode = 0;
  uint8_t qualityLevel = 0;
  uint8_t whiteInkVersion = 0;
  // Vok500 settings.
  uint8_t ecoMode = 0;
  uint8_t whiteEnhance = 0;
  uint8_t whiteEnhanceNonBleed = 0;
  uint8_t bleedReduce = 0;
  std::array<uint32_t, 4> colourDots{};
  std::array<uint32_t, 4> whiteDots{};
  uint32_t whiteInk = 0;   // hundredths
  uint32_t colourInk = 0;  // hundredths
};

struct HistoryEntry {
  JobIds ids;
  uint32_t start = 0;
  uint32_t end = 0;
  int32_t purgeK = 0;
  int32_t purgeMcy = 0;
  int32_t purgeW1 = 0;
  int32_t purgeW234 = 0;
  int32_t temperature = 0;
  int32_t humidity = 0;
};

struct EventEntry {
  uint32_t time = 0;
  uint32_t code = 0;       // the record's event code
  uint8_t kind = 0;        // the record's event kind (0-2 error, 3 warning)
  uint32_t errorCode = 0;  // the code's bytes read big-endian
  JobIds ids;              // of a print start
};

struct MaintenanceEntry {
  uint32_t time = 0;
  uint32_t code = 0;
  uint32_t p = 0;
  uint32_t q = 0;
  std::string text;  // of a firmware update from USB
};

}  // namespace printerlog
