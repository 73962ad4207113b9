// The two records libvok2imgproc.so is opened with, as named fields over the byte records of its
// call: the 368-byte job descriptor (by value) and the 1332-byte parameter block (by address),
// filled from a checked option record.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "Vok2Api.h"
#include "Vok2ModelLibrary.h"

namespace vok2 {

#pragma pack(push, 1)
struct JobDescriptor {
  uint32_t ink;
  char platenName[36];
  int32_t platenWidth;    // 1/100 inch
  int32_t platenHeight;   // 1/100 inch
  int32_t platenOffsetX;  // 1/100 inch
  int32_t platenOffsetY;  // 1/100 inch
  uint32_t compression;         // 1
  uint32_t compressionPercent;  // 99
  uint32_t copies;
  uint8_t reserved68[129];
  char jobName[128];
  uint8_t reserved325[3];
  uint32_t option328;  // 1
  uint32_t reserved332;
  uint32_t uniDirection;
  uint8_t reserved340[8];
  uint32_t machineMode;
  uint32_t materialBlack;
  uint32_t multiple;
  uint32_t doublePrint;
  uint32_t reserved364;
};

// The white and pass settings, 80 bytes at byte 20 of the parameter block.
struct PrintModeRecord {
  uint32_t whiteInk;
  uint8_t whiteInkVersion;
  uint8_t reserved5[3];
  uint32_t colourMode;  // with colour and white: 1 black garment, 2 other; else 3
  uint32_t reserved12;
  uint32_t chokeWidth;   // pixels
  uint32_t chokeHeight;  // pixels
  uint32_t option24;     // 1
  uint32_t maskLevel;
  uint32_t mask;
  uint32_t passCount;
  uint32_t highlight;
  uint8_t reserved44[12];
  uint32_t highlightLevel;
  uint32_t minWhite;
  uint32_t whiteLayers;  // 4 for strong white, else 2
  uint32_t reserved68;
  uint32_t option72;  // 1
  uint32_t ecoMode;
};

// The 76-byte driver record at the block's end: who calls, from which machine.
using DriverRecord = ZkHostInformation;

struct ParameterBlock {
  uint32_t horizontalResolution;  // 3 at 1200 dpi, else 0
  uint32_t verticalResolution;    // the same
  uint32_t reserved8;
  uint32_t outputKind;  // OutputKind
  uint32_t option16;    // 1
  PrintModeRecord printMode;
  uint32_t transparentColourOn;
  uint32_t transparentColour;  // 0x00BBGGRR
  uint32_t transparentTolerance;  // tolerance plus 1
  uint32_t saturation;
  uint32_t brightness;
  uint32_t contrast;
  uint32_t pauseOn;
  uint32_t pauseSpan;
  uint32_t divideOn;
  uint32_t divideSpan;
  int32_t cyanBalance;
  int32_t magentaBalance;
  int32_t yellowBalance;
  int32_t blackBalance;
  uint32_t inkVolumeStep;  // 10 less the ink volume on the colour branch, else 0
  uint8_t reserved160[780];
  uint32_t inkLimitPercent;  // 180
  uint8_t reserved944[16];
  uint32_t machineMode;
  uint32_t reserved964;
  uint32_t transferLayer;
  char transferFile[260];
  uint8_t reserved1232[20];
  uint32_t extendedWhite;  // bit 17 of uiReserved1
  DriverRecord driver;
};
#pragma pack(pop)

static_assert(sizeof(JobDescriptor) == sizeof(Vok2ImgDescriptor));
static_assert(sizeof(ParameterBlock) == sizeof(Vok2ImgParams));
static_assert(sizeof(PrintModeRecord) == 80);
static_assert(sizeof(DriverRecord) == 76);
static_assert(offsetof(JobDescriptor, platenName) == 4 && offsetof(JobDescriptor, platenWidth) == 40);
static_assert(offsetof(JobDescriptor, copies) == 64 && offsetof(JobDescriptor, jobName) == 197);
static_assert(offsetof(JobDescriptor, option328) == 328 && offsetof(JobDescriptor, uniDirection) == 336);
static_assert(offsetof(JobDescriptor, machineMode) == 348 && offsetof(JobDescriptor, doublePrint) == 360);
static_assert(offsetof(PrintModeRecord, whiteInkVersion) == 4 && offsetof(PrintModeRecord, colourMode) == 8);
static_assert(offsetof(PrintModeRecord, chokeWidth) == 16 && offsetof(PrintModeRecord, passCount) == 36);
static_assert(offsetof(PrintModeRecord, highlightLevel) == 56 && offsetof(PrintModeRecord, whiteLayers) == 64);
static_assert(offsetof(PrintModeRecord, option72) == 72 && offsetof(PrintModeRecord, ecoMode) == 76);
static_assert(offsetof(ParameterBlock, outputKind) == 12 && offsetof(ParameterBlock, printMode) == 20);
static_assert(offsetof(ParameterBlock, transparentColourOn) == 100 && offsetof(ParameterBlock, blackBalance) == 152);
static_assert(offsetof(ParameterBlock, inkVolumeStep) == 156 && offsetof(ParameterBlock, inkLimitPercent) == 940);
static_assert(offsetof(ParameterBlock, machineMode) == 960 && offsetof(ParameterBlock, transferLayer) == 968);
static_assert(offsetof(ParameterBlock, transferFile) == 972 && offsetof(ParameterBlock, extendedWhite) == 1252);
static_assert(offsetof(ParameterBlock, driver) == 1256);

// Where the job's output goes, as the image processing is told.
enum class OutputKind : uint32_t {
  kTransferData = 0,  // the bands become transfer data
  kFileOutputPort = 1,  // a spooler printer on the file-output port
  kPrinter = 2,  // any other spooler port, or a network printer
};

// The file-output port of the Vok2 driver, matched in full.
inline constexpr std::string_view kFileOutputPortName = "Vok2FPort";

// A platen of the table, sizes and offsets in 1/100 inch.
struct Platen {
  const char* name;
  int32_t width;
  int32_t height;
  int32_t xOffset;
  int32_t yOffset;
};
// Indexed by byPlatenSize.
inline constexpr Platen kPlatens[] = {
    {"16x21", 1600, 2100, -100, -100}, {"16x18", 1600, 1800, -100, -100}, {"14x16", 1400, 1600, 0, 0},
    {"10x12", 1000, 1200, 200, 200},   {"7 x 8", 700, 800, 350, 300},
};

// Pixels per 1/100 inch: 6 at 600 dpi, 12 at 1200 dpi.
int32_t PixelsPerHundredth(const Vok2PrintOption& record);
// The page of a checked record in pixels.
int32_t PageWidth(const Vok2PrintOption& record);
int32_t PageHeight(const Vok2PrintOption& record);

// The output kind of a job on a spooler printer whose port is `portName`, or on a network
// printer (no port).
OutputKind OutputKindOf(const Vok2PrintOption& record, std::optional<std::string_view> portName);

uint32_t PassCount(const Vok2PrintOption& record);
// The highlight level of table B for a highlight, which the print-settings dialog shows as the
// whiteness in percent; 0 beyond the table.
uint32_t WhitenessOfHighlight(uint8_t highlight);
PrintModeRecord FillPrintMode(const Vok2PrintOption& record);
JobDescriptor FillDescriptor(const Vok2PrintOption& record);
// The driver record from the host facts: the caller's kind and version word, this library's
// version and the Vok2 driver plug-in's.
DriverRecord FillDriverRecord(const Vok2PrintOption& record);
ParameterBlock FillParameterBlock(const Vok2PrintOption& record, OutputKind outputKind);

}  // namespace vok2
