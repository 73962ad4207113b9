// The entries the Vok8 family's saved-log parser keeps: jobs (their settings), ink use (a job's
// run from its start to its end), and the event and maintenance entries. Times are record times,
// seconds since 2000-01-01.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace vok8log {

// A record code as its four bytes stand in the file, the last two zero: Code(0x91, 0x01) is the
// byte sequence 91 01 00 00 (the little-endian number the record head holds).
constexpr uint32_t Code(uint8_t first, uint8_t second) { return uint32_t{first} | uint32_t{second} << 8; }

// Job ids as their four raw bytes, read big-endian so that equal bytes compare equal.
struct Vok8JobIds {
  uint32_t first = 0;
  uint32_t second = 0;
  bool BothNonZero() const { return first != 0 && second != 0; }
  bool operator==(const Vok8JobIds&) const = default;
};

struct Vok8JobEntry {
  Vok8JobIds ids;
  uint32_t created = 0;  // seconds since 1970
  std::string name;
  uint8_t machine = 0;
  std::string platen;
  uint8_t selectInk = 0;
  uint16_t resolution = 0;
  uint8_t highlight = 0;
  uint8_t mask = 0;
  uint8_t blackInk = 0;
  uint8_t multiPass = 0;
  uint8_t minWhite = 0;
  uint8_t transColorOn = 0;
  std::array<uint8_t, 3> transColor{};
  uint8_t choke = 0;
  uint8_t pause = 0;
  uint8_t saturation = 0;
  uint8_t brightness = 0;
  uint8_t contrast = 0;
  uint8_t volume = 0;
  uint8_t doubleLevel = 0;
  uint8_t uniDirection = 0;
  // The print-method record: method (the cut-sheet mode), colour mode, finishing, white enhance
  // without bleed, white enhance and white-ink version, as stored.
  uint8_t printMethod = 0;
  uint8_t colourMode = 0;
  uint8_t finishing = 0;
  uint8_t whiteEnhanceNonBleed = 0;
  uint8_t whiteEnhance = 0;
  uint8_t whiteInkVersion = 0;
  uint8_t flags = 0;
  std::array<uint32_t, 4> colourDots{};
  std::array<uint32_t, 4> whiteDots{};
  std::array<uint32_t, 2> extraValues{};
  uint32_t colourInk = 0;  // hundredths
  uint32_t whiteInk = 0;   // hundredths
  uint32_t thirdInk = 0;   // hundredths
  // FF usage (Vok8e).
  std::array<uint32_t, 2> ffDots{};
  uint32_t ffInk = 0;  // hundredths
};

struct Vok8InkUseEntry {
  Vok8JobIds ids;
  int64_t start = 0;
  int64_t end = 0;
  // Colour heads, white heads, and the extra-colour (or FF) heads.
  std::array<int32_t, 3> purges{};
  std::array<uint32_t, 10> endValues{};
  std::array<uint32_t, 2> thirdFormValues{};
  int32_t temperature = 0;
  int32_t humidity = 0;
  uint32_t extraInkKind = 0;
};

// An event or maintenance entry. Events: `code` is the record code, or the severity (0-3) of an
// error or warning whose record code, as printed, is `value1`; a job start keeps its ids in
// `value1` and `value2`. Maintenance: the record code, its two values and the firmware text.
struct Vok8LogEntry {
  int64_t time = 0;
  uint32_t code = 0;
  uint32_t value1 = 0;
  uint32_t value2 = 0;
  std::string text;
};

}  // namespace vok8log
