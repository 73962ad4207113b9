// The three records the Zub-5 image-processing library receives when a job opens, with their
// fields named, each the size of the byte record of the library's contract header, and their
// conversion from a checked option record.
#pragma once

#include <cstddef>
#include <cstdint>

#include "Zub5Api.h"
#include "Zub5ModelLibrary.h"

namespace zub5 {

#pragma pack(push, 1)
struct ImgDescriptorFields {
  int32_t ink;
  char platenName[33];
  uint8_t reserved37[3];
  int32_t platenWidth;  // hundredths of an inch, as the three below
  int32_t platenHeight;
  int32_t platenXOffset;
  int32_t platenYOffset;
  int32_t fixed56;  // 1
  int32_t fixed60;  // 99
  uint32_t copies;
  char jobComment[30];
  uint8_t zero98;
  char jobName[63];
  uint8_t zero162[2];
  int32_t fixed164;  // 1
  int32_t zero168;
  int32_t zero172;
  int32_t uniDirection;
  uint8_t fixed180;  // 1
  uint8_t zero181[3];
  int32_t zero184;
  int32_t zero188;
  int32_t machineMode;
  int32_t withoutBlackInk;
  int32_t multiplePass;
  int32_t zero204;
};

struct InkSetupFields {
  int32_t whiteUsed;
  int32_t blackMode;
  int32_t zero8;
  int32_t choke;
  int32_t chokeAgain;
  int32_t fixed20;  // 1
  int32_t maskAmount;
  int32_t mask;
  int32_t printTime;
  int32_t highlight;
  int32_t zero40[3];
  int32_t whiteness;
  int32_t fixed56;  // 2
};

struct ImgParamsFields {
  int32_t resolutionMode;
  int32_t resolutionModeAgain;
  int32_t zero8;
  int32_t fixed12;  // 1
  InkSetupFields ink;
  int32_t transColor;
  uint32_t colorTrans;
  int32_t tolerance;
  int32_t saturation;
  int32_t brightness;
  int32_t contrast;
  int32_t pause;
  int32_t inkVolumeStep;
  uint8_t zero108[780];
  int32_t fixed888;  // 180
  uint8_t zero892[16];
  int32_t machineMode;
  int32_t withoutCmyGray;
  int32_t transLayer;
  char transFile[260];
  uint8_t zero1180[8];
};
#pragma pack(pop)

static_assert(sizeof(ImgDescriptorFields) == sizeof(Zub5ImgDescriptor));
static_assert(offsetof(ImgDescriptorFields, platenWidth) == 40);
static_assert(offsetof(ImgDescriptorFields, copies) == 64);
static_assert(offsetof(ImgDescriptorFields, jobComment) == 68);
static_assert(offsetof(ImgDescriptorFields, jobName) == 99);
static_assert(offsetof(ImgDescriptorFields, fixed164) == 164);
static_assert(offsetof(ImgDescriptorFields, uniDirection) == 176);
static_assert(offsetof(ImgDescriptorFields, fixed180) == 180);
static_assert(offsetof(ImgDescriptorFields, machineMode) == 192);
static_assert(offsetof(ImgDescriptorFields, multiplePass) == 200);
static_assert(sizeof(InkSetupFields) == 60);
static_assert(offsetof(InkSetupFields, whiteness) == 52);
static_assert(sizeof(ImgParamsFields) == sizeof(Zub5ImgParams));
static_assert(offsetof(ImgParamsFields, ink) == 16);
static_assert(offsetof(ImgParamsFields, transColor) == 76);
static_assert(offsetof(ImgParamsFields, inkVolumeStep) == 104);
static_assert(offsetof(ImgParamsFields, fixed888) == 888);
static_assert(offsetof(ImgParamsFields, machineMode) == 908);
static_assert(offsetof(ImgParamsFields, transFile) == 920);

// Each works on its own copy of the record and never fails. Values beyond a table (the mask
// amount of a byMask above 5, the whiteness of a byHighlight above 10, which colour-only records
// may hold unchecked) read 0.
Zub5ImgDescriptor BuildImgDescriptor(Zub5PrintOption option);
InkSetupFields BuildInkSetup(Zub5PrintOption option);
Zub5ImgParams BuildImgParams(Zub5PrintOption option);

// The whiteness figure of a white highlight 0 to 10; 0 for any other.
int32_t WhitenessOfHighlight(uint8_t highlight);

}  // namespace zub5
