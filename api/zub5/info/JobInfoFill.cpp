/*
 * Translates a parsed job's state into the caller's fixed-layout record and picks the garment
 * colour. Most fields come straight from single driver-settings bytes; texts are cut to their
 * fields, dot totals are capped at 32 bits and conditions become 0 or 1. Nothing here changes the
 * state.
 */
#include "JobInfoFill.h"

#include <algorithm>
#include <cstring>
#include <ctime>

namespace zub5 {
namespace {

// Copies a NUL-terminated text into a field, cut to `keep` bytes; the field ends in NUL.
void CopyText(char* field, size_t fieldSize, const char* text, size_t keep) {
  // strnlen bounds the read and fieldSize - 1 leaves room for the NUL: 31 bytes with a keep of 30
  // become 30 bytes and a NUL if the field has room.
  const size_t length = std::min({strnlen(text, fieldSize), keep, fieldSize - 1});
  std::memcpy(field, text, length);
  field[length] = '\0';
}

// Caps instead of wrapping: 0x100000000 gives 0xFFFFFFFF, where a bare cast would give 0.
uint32_t Saturated32(uint64_t value) { return static_cast<uint32_t>(std::min<uint64_t>(value, UINT32_MAX)); }

int32_t Flag(bool on) { return on ? 1 : 0; }

// The job comment field keeps at most this many bytes.
constexpr size_t kCommentBytes = 30;

}  // namespace

void FormatPrintTime(const Zk5JobState& state, char* out, size_t size) {
  out[0] = '\0';
  if (!state.hasPrintTime) return;
  const std::time_t seconds = static_cast<std::time_t>(state.printTime);
  std::tm local{};
  if (localtime_r(&seconds, &local) == nullptr) return;
  // strftime returns 0 when the 16 characters and the NUL do not fit, and the buffer's contents
  // are then unspecified, so it is emptied again.
  if (std::strftime(out, size, "%m/%d/%Y %H:%M", &local) == 0) out[0] = '\0';
}

uint32_t GarmentColour(const Zk5JobState& state) {
  const uint8_t* d = state.driverSettings;
  // Bytes 0x11, 0x22, 0x33 give 0x332211, red lowest. Ink byte 16 skips this even when byte 16 is
  // set.
  if (state.inkSetByte != 16 && d[16] != 0) return uint32_t{d[17]} | uint32_t{d[18]} << 8 | uint32_t{d[19]} << 16;
  return state.planeMode == 2 ? 0u : 0xFFFFFFu;
}

void FillJobInfo(const Zk5JobState& state, Zub5JobInfo& info) {
  std::memset(&info, 0, sizeof info);
  const uint8_t* d = state.driverSettings;
  info.byWhiteAccumulation = d[22];
  FormatPrintTime(state, info.szPrintTime, sizeof info.szPrintTime);
  CopyText(info.szJobComment, sizeof info.szJobComment, state.jobComment, kCommentBytes);
  CopyText(info.szJobName, sizeof info.szJobName, state.jobName, sizeof state.jobName - 1);
  CopyText(info.szPlatenName, sizeof info.szPlatenName, state.platenName, sizeof state.platenName - 1);
  info.byResolutions = static_cast<uint8_t>(state.resolutionFlags);
  // 15 gives 1, 16 gives 0 and 17 gives 2.
  info.byInkSet = state.inkSetByte == 16 ? 0 : (state.inkSetByte > 16 ? 2 : 1);
  info.byDriver8 = d[8];
  info.byDriver15 = d[15];
  info.byDriver13 = d[13];
  info.byDriver14 = d[14];
  // The driver writes this pair high byte first, as the whiteness the other builds read there.
  info.uiDriver23 = uint32_t{d[23]} << 8 | d[24];
  info.bDriver11 = Flag(d[11] != 0);
  info.bDriver12Zero = Flag(d[12] == 0);
  info.bGraphics10 = Flag(state.graphicsByte10 > 1);
  info.bDriverColour = Flag(d[16] != 0);
  info.uiDriverColour = uint32_t{d[17]} | uint32_t{d[18]} << 8 | uint32_t{d[19]} << 16;
  info.byDriver20 = d[20];
  info.byDriver21 = d[21];
  info.bGraphics11 = Flag(state.graphicsByte11 != 0);
  info.byDriver6 = d[6];
  info.byDriver25 = d[25];
  info.byDriver7 = d[7];
  info.bDriver10 = Flag(d[10] != 0);
  info.uiDotTotal2 = Saturated32(state.dotTotal2);
  info.uiDotTotal1 = Saturated32(state.dotTotal1);
  info.uiPrintCount = static_cast<uint32_t>(state.printCount);
}

}  // namespace zub5
