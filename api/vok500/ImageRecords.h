// The two records the model's image-processing library is opened with, as named fields over the
// byte records of its contract header: the 380-byte job descriptor with its platen entry, and the
// 1892-byte parameter block with the white settings at byte 24 and the host block at its end.
// Every byte that is not named is zero.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "Vok500ModelLibrary.h"
#include "lumimgproc.h"

namespace vok500 {

#pragma pack(push, 1)
// One platen: its name and its size and offsets in 1/600 inch.
struct PlatenEntry {
  // The table's names are short literals, so the rest of the 36 bytes is zero. The longest,
  // "14x16.5", takes 7 characters and its terminator.
  char name[36];
  // Inches times 600: the 14x16 platen is 14 * 600 = 8400 wide and 16 * 600 = 9600 high.
  int32_t width;
  int32_t height;
  // Signed, since a platen wider than the 14-inch one starts left of its origin. Each row of the
  // table keeps xOffset = (8400 - width) / 2: 16 inches give (8400 - 9600) / 2 = -600, 10 inches
  // give 1200. The y offsets follow no such single formula, so a new row needs its own figure.
  int32_t xOffset;
  int32_t yOffset;
};

// The number in a reserved or constant name is the byte offset at which that field starts, so
// inserting or widening a field means renaming and resizing what follows. The comment beside a
// constant gives the value it has to carry.
struct ImgDescriptor {
  uint32_t ink;
  PlatenEntry platen;
  uint32_t constant56;  // 1
  uint32_t constant60;  // 99
  uint32_t copies;
  // Ends at 68 + 129 = 197, an odd offset that suits the character array behind it. The three
  // bytes of reserved325 then bring the next 32-bit field back to a multiple of four.
  uint8_t reserved68[129];
  char jobName[128];
  uint8_t reserved325[3];
  uint32_t constant328;  // 1
  uint8_t reserved332[4];
  uint32_t uniDirection;
  uint8_t reserved340[8];
  uint32_t constant348;  // 1
  uint32_t materialBlack;
  uint32_t multiple;
  uint32_t doublePrint;
  uint8_t reserved364[4];
  uint32_t printMethod;
  uint32_t qualityCode;
  int32_t convIcc;
};

// Offsets in these names count from the start of this record. It sits at byte 24 of ImgParams, so
// whiteFactor at 104 here is byte 128 of the block.
struct ImageSettings {
  uint32_t whitePrinted;
  // A single byte, unlike the other constants; reserved5 fills up the word so that inkMode starts
  // at 8.
  uint8_t constant4;  // 1
  uint8_t reserved5[3];
  uint32_t inkMode;
  uint8_t reserved12[4];
  uint32_t chokeWidth;
  uint32_t chokeHeight;
  uint32_t constant24;  // 1
  uint32_t maskAmount;
  uint32_t mask;
  uint32_t passes;
  uint32_t highlight;
  uint8_t reserved44[12];
  uint32_t whiteness;
  uint32_t minWhite;
  uint32_t whiteStrength;
  uint8_t reserved68[4];
  uint32_t constant72;  // 1
  uint32_t ecoMode;
  uint32_t fastMode;
  uint32_t whiteEnhance;
  uint32_t nonBleed;
  uint32_t nonBleedOn1;
  uint32_t nonBleedOn2;
  uint32_t nonBleedWhiteness;
  // The one floating-point value of the record, and its last: 104 + 4 = 108 bytes.
  float whiteFactor;
};

// Laid out as 24 bytes of leading values, the 108 bytes of ImageSettings, the remaining settings
// from byte 132, and the 76-byte host block from 1816 to the end at 1892.
struct ImgParams {
  uint32_t constant0;  // 3
  uint32_t constant4;  // 3
  uint32_t resolutionMode;
  uint32_t constant12;  // 0
  uint32_t transferMode;
  uint32_t constant20;  // 1
  ImageSettings image;
  uint32_t transColorOn;
  uint32_t transColor;
  uint32_t tolerance;
  uint32_t saturation;
  uint32_t brightness;
  uint32_t contrast;
  uint32_t pauseOn;
  uint32_t pauseSpan;
  uint32_t divideOn;
  uint32_t divideSpan;
  // Signed like the balances of the option record, which the option check holds to -5 to 5.
  int32_t cyanBalance;
  int32_t magentaBalance;
  int32_t yellowBalance;
  int32_t blackBalance;
  uint32_t inkVolumeDown;
  // Spans 192 to 971, so that constant972 falls on its offset.
  uint8_t reserved192[780];
  uint32_t constant972;  // 180
  uint8_t reserved976[16];
  uint32_t constant992;  // 1
  uint8_t reserved996[4];
  int32_t bleedReduce;
  uint32_t transferLayer;
  // Fixed room of 260 bytes including a terminator, from 1008 to 1267.
  char transferFile[260];
  // Fills 1268 to 1815. A field carved out of this run must shorten it by the same number of
  // bytes, or the host block moves.
  uint8_t reserved1268[548];
  ZkHostInformation host;
};
#pragma pack(pop)

// These checks turn a shifted field into a build error; without them the library would read the
// wrong bytes with no sign at run time.
static_assert(sizeof(PlatenEntry) == 52);
static_assert(offsetof(PlatenEntry, width) == 36 && offsetof(PlatenEntry, yOffset) == 48);

// The sizes are compared with the byte records of the contract header, while the offsets are
// literals, so a change to either side stops the build.
static_assert(sizeof(ImgDescriptor) == sizeof(Vok500ImgDescriptor));
static_assert(offsetof(ImgDescriptor, platen) == 4);
static_assert(offsetof(ImgDescriptor, constant56) == 56);
static_assert(offsetof(ImgDescriptor, constant60) == 60);
static_assert(offsetof(ImgDescriptor, copies) == 64);
static_assert(offsetof(ImgDescriptor, jobName) == 197);
static_assert(offsetof(ImgDescriptor, constant328) == 328);
static_assert(offsetof(ImgDescriptor, uniDirection) == 336);
static_assert(offsetof(ImgDescriptor, constant348) == 348);
static_assert(offsetof(ImgDescriptor, materialBlack) == 352);
static_assert(offsetof(ImgDescriptor, multiple) == 356);
static_assert(offsetof(ImgDescriptor, doublePrint) == 360);
static_assert(offsetof(ImgDescriptor, printMethod) == 368);
static_assert(offsetof(ImgDescriptor, qualityCode) == 372);
static_assert(offsetof(ImgDescriptor, convIcc) == 376);

static_assert(sizeof(ImageSettings) == 108);
static_assert(offsetof(ImageSettings, constant4) == 4);
static_assert(offsetof(ImageSettings, inkMode) == 8);
static_assert(offsetof(ImageSettings, chokeWidth) == 16);
static_assert(offsetof(ImageSettings, maskAmount) == 28);
static_assert(offsetof(ImageSettings, passes) == 36);
static_assert(offsetof(ImageSettings, highlight) == 40);
static_assert(offsetof(ImageSettings, whiteness) == 56);
static_assert(offsetof(ImageSettings, whiteStrength) == 64);
static_assert(offsetof(ImageSettings, constant72) == 72);
static_assert(offsetof(ImageSettings, whiteEnhance) == 84);
static_assert(offsetof(ImageSettings, nonBleedOn1) == 92);
static_assert(offsetof(ImageSettings, nonBleedWhiteness) == 100);
static_assert(offsetof(ImageSettings, whiteFactor) == 104);

// The host block's type comes from the contract header. Its size is pinned here because the block
// has to end exactly at 1816 + 76 = 1892.
static_assert(sizeof(ZkHostInformation) == 76);
static_assert(sizeof(ImgParams) == sizeof(Vok500ImgParams));
static_assert(offsetof(ImgParams, resolutionMode) == 8);
static_assert(offsetof(ImgParams, transferMode) == 16);
static_assert(offsetof(ImgParams, image) == 24);
static_assert(offsetof(ImgParams, transColorOn) == 132);
static_assert(offsetof(ImgParams, tolerance) == 140);
static_assert(offsetof(ImgParams, pauseOn) == 156);
static_assert(offsetof(ImgParams, divideSpan) == 168);
static_assert(offsetof(ImgParams, cyanBalance) == 172);
static_assert(offsetof(ImgParams, blackBalance) == 184);
static_assert(offsetof(ImgParams, inkVolumeDown) == 188);
static_assert(offsetof(ImgParams, constant972) == 972);
static_assert(offsetof(ImgParams, constant992) == 992);
static_assert(offsetof(ImgParams, bleedReduce) == 1000);
static_assert(offsetof(ImgParams, transferLayer) == 1004);
static_assert(offsetof(ImgParams, transferFile) == 1008);
static_assert(offsetof(ImgParams, host) == 1816);

// The platens by byPlatenSize. Rows 5 and 6 are kept although the option check refuses them.
inline constexpr std::array<PlatenEntry, 8> kPlatenTable = {{
    {"16x21", 9600, 12600, -600, -591},
    {"16x18", 9600, 10800, -600, -600},
    {"14x16", 8400, 9600, 0, 0},
    {"10x12", 6000, 7200, 1200, 1200},
    {"7 x 8", 4200, 4800, 2100, 1800},
    {"24x24", 14400, 14400, -3000, -1169},
    {"18x22", 10800, 13200, -1200, -694},
    {"14x16.5", 8400, 9924, 0, 0},
}};

}  // namespace vok500
