// The fixed 245-byte job-information record that the API library hands to applications: what a
// saved print file holds (name, date, settings, ink amounts), read without printing it.
#pragma once

#include <cstddef>
#include <cstdint>

namespace printfile {

class CZkpFile;

#pragma pack(push, 1)
struct JobInfoRecord {
  char jobName[128];
  char jobTime[20];  // "%d/%m/%Y %H:%M"
  uint8_t printingMethod;
  char platenName[8];
  uint8_t inkSelection;
  uint8_t whiteInkVersion;
  int32_t ecoMode;
  uint8_t printQuality;
  uint8_t resolutionCode;
  uint8_t highlight;
  uint8_t mask;
  uint8_t colorInkVolume;
  uint8_t doublePrinting;
  int32_t printTimeFactor;  // hundredths
  int32_t whiteness;
  int32_t fastWhitePrint;
  int32_t twoLayerWhite;
  uint8_t twoLayerWhiteInterval;
  int32_t whiteColorPause;
  uint8_t whiteColorPauseInterval;
  int32_t blackBackground;
  int32_t multiPass;
  int32_t transColorOn;
  uint32_t transColor;  // 0x00BBGGRR
  uint8_t tolerance;
  uint8_t minWhiteness;
  uint8_t chokeWidth;
  uint8_t saturation;
  uint8_t brightness;
  uint8_t contrast;
  int32_t cyanBalance;
  int32_t magentaBalance;
  int32_t yellowBalance;
  int32_t blackBalance;
  int32_t uniDirection;
  int32_t colorInkAmount;  // hundredths of a cubic centimetre
  int32_t whiteInkAmount;  // hundredths of a cubic centimetre
  int32_t printCount;
};
#pragma pack(pop)

static_assert(sizeof(JobInfoRecord) == 245);
static_assert(offsetof(JobInfoRecord, jobName) == 0);
static_assert(offsetof(JobInfoRecord, jobTime) == 128);
static_assert(offsetof(JobInfoRecord, printingMethod) == 148);
static_assert(offsetof(JobInfoRecord, platenName) == 149);
static_assert(offsetof(JobInfoRecord, inkSelection) == 157);
static_assert(offsetof(JobInfoRecord, whiteInkVersion) == 158);
static_assert(offsetof(JobInfoRecord, ecoMode) == 159);
static_assert(offsetof(JobInfoRecord, printQuality) == 163);
static_assert(offsetof(JobInfoRecord, resolutionCode) == 164);
static_assert(offsetof(JobInfoRecord, highlight) == 165);
static_assert(offsetof(JobInfoRecord, mask) == 166);
static_assert(offsetof(JobInfoRecord, colorInkVolume) == 167);
static_assert(offsetof(JobInfoRecord, doublePrinting) == 168);
static_assert(offsetof(JobInfoRecord, printTimeFactor) == 169);
static_assert(offsetof(JobInfoRecord, whiteness) == 173);
static_assert(offsetof(JobInfoRecord, fastWhitePrint) == 177);
static_assert(offsetof(JobInfoRecord, twoLayerWhite) == 181);
static_assert(offsetof(JobInfoRecord, twoLayerWhiteInterval) == 185);
static_assert(offsetof(JobInfoRecord, whiteColorPause) == 186);
static_assert(offsetof(JobInfoRecord, whiteColorPauseInterval) == 190);
static_assert(offsetof(JobInfoRecord, blackBackground) == 191);
static_assert(offsetof(JobInfoRecord, multiPass) == 195);
static_assert(offsetof(JobInfoRecord, transColorOn) == 199);
static_assert(offsetof(JobInfoRecord, transColor) == 203);
static_assert(offsetof(JobInfoRecord, tolerance) == 207);
static_assert(offsetof(JobInfoRecord, minWhiteness) == 208);
static_assert(offsetof(JobInfoRecord, chokeWidth) == 209);
static_assert(offsetof(JobInfoRecord, saturation) == 210);
static_assert(offsetof(JobInfoRecord, brightness) == 211);
static_assert(offsetof(JobInfoRecord, contrast) == 212);
static_assert(offsetof(JobInfoRecord, cyanBalance) == 213);
static_assert(offsetof(JobInfoRecord, magentaBalance) == 217);
static_assert(offsetof(JobInfoRecord, yellowBalance) == 221);
static_assert(offsetof(JobInfoRecord, blackBalance) == 225);
static_assert(offsetof(JobInfoRecord, uniDirection) == 229);
static_assert(offsetof(JobInfoRecord, colorInkAmount) == 233);
static_assert(offsetof(JobInfoRecord, whiteInkAmount) == 237);
static_assert(offsetof(JobInfoRecord, printCount) == 241);

// Clears the record and fills it from the settings a parsed reader holds. The multi-byte fields
// are written little-endian whatever the host's byte order.
void FillJobInfoRecord(const CZkpFile& reader, JobInfoRecord& record);

// The print-time factor in hundredths, from the reader's settings (shown as "x " and factor / 100).
int32_t PrintTimeFactor(const CZkpFile& reader);

}  // namespace printfile
