/* The public interface of the image-processing library lumimgproc: the nine exports, the call
 * records the callers fill, the output callback and every negative result code. */
#ifndef LUMIMGPROC_H
#define LUMIMGPROC_H

#include <stddef.h>
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#define ZK_STATIC_ASSERT(cond, text) static_assert(cond, text)
#else
#define ZK_STATIC_ASSERT(cond, text) _Static_assert(cond, text)
#endif

#define ZK_EXPORT __attribute__((visibility("default")))

/* The interface version that GetInfoVersion returns. */
#define ZK_INTERFACE_VERSION 4

/* Every integer of the call records is little-endian (the machine's order on every Linux target
 * the library is built for). Fields marked reserved are not read; callers fill them with zero. */

/* The job descriptor, 376 bytes, passed by value to OpenZkImgProcessParam. */
typedef struct ZkImgProcessDescriptor {
  int32_t inkSet;             /* 0 colour only, 1 white only, 2 colour with white, 3 monochrome */
  char platenName[36];        /* NUL-terminated, 1 to 32 characters written as record 0x34 */
  int32_t platenWidth;        /* 1/100 inch */
  int32_t platenHeight;       /* 1/100 inch */
  int32_t platenOffsetX;      /* signed, 1/100 inch */
  int32_t platenOffsetY;      /* signed, 1/100 inch */
  int32_t compression;        /* 0 none, 1 run-length coder, 2 deflate */
  int32_t compressionPercent; /* a compressed line is used only below this share of the raw size */
  int32_t copies;             /* clamped to 999 in record 0x05 */
  uint8_t reserved68[129];
  char jobName[128]; /* UTF-8, NUL-terminated unless all 128 bytes are name */
  uint8_t reserved325[3];
  int32_t option08Value; /* 0 or 1 */
  int32_t reserved332;
  int32_t uniDirection;
  int32_t debugCopy; /* 1: debug copy of the job stream with check records */
  int32_t headerFlag;
  int32_t configKey; /* key of the plane-configuration table */
  int32_t materialBlack;
  int32_t multiple;
  int32_t whiteEnhance; /* 0..3 */
  int32_t whiteGroupOverride;
  int32_t printMethod;   /* 0, 1 or 2 */
  int32_t inkVolumeCode; /* 254 means none */
} ZkImgProcessDescriptor;

/* The last 76 bytes of the parameter block, copied into records 0x70 and 0x71. */
typedef struct ZkHostInformation {
  uint8_t kind;
  uint8_t reserved1789[3];
  uint32_t versions[3]; /* three version numbers */
  uint8_t value1804[4]; /* a 32-bit value, copied as stored */
  uint8_t text1808[48]; /* copied as given */
  uint16_t value1856;
  uint16_t value1858;
  uint32_t value1860; /* its low 16 bits are written */
} ZkHostInformation;

/* The parameter block, 1864 bytes, passed by pointer to OpenZkImgProcessParam; the library works
 * on its own copy. Bytes 24..103 are also the white settings block of the white-outline filter. */
typedef struct ZkImgProcessParams {
  int32_t horizontalResolution; /* 3: 1200 dpi across, 0: 600 dpi */
  int32_t verticalResolution;   /* 3: 1200 dpi down the page, other: 600 dpi */
  int32_t qualityCode;
  int32_t pageOption;
  int32_t thumbnailMode;    /* 0 none, 1 thumbnail first with groups on streams 1-3, 2 at the end */
  int32_t autoSettingFiles; /* non-zero: the library chooses its setting files */
  int32_t whiteInk;
  uint8_t resolutionOption; /* non-zero: record 0x24 */
  uint8_t reserved29[3];
  int32_t colourMode; /* with white: 1 WCMY, 2 WCMYK, 3 white from a gray image */
  int32_t whiteLayers;
  int32_t chokeWidth;
  int32_t chokeHeight;
  int32_t chokeColourOnly;
  int32_t whiteCurveLevel;
  int32_t inkCurveOption1; /* ink-curve settings; low bytes enter record 0x2D */
  int32_t inkCurveOption2;
  int32_t whiteFactorLevel;
  int32_t whiteMaximum;  /* written by the plane-configuration lookup */
  int32_t whiteMinimum;  /* written by the plane-configuration lookup */
  int32_t whiteFactorOn; /* written by the plane-configuration lookup */
  int32_t whiteAmount;
  int32_t minWhiteIndex; /* 0..6 into the white-limit values */
  int32_t whitePassKey;  /* 0..4 */
  int32_t whiteCapacity; /* written by the plane-configuration lookup */
  int32_t whiteEcoScale;
  int32_t ecoMode;
  int32_t fastMode;
  int32_t transparentColourOn;
  uint8_t transparentColour[3]; /* R, G, B */
  uint8_t reserved115;
  int32_t transparentTolerance; /* tolerance plus 1 */
  int32_t saturation;
  int32_t brightness;
  int32_t contrast;
  int32_t pauseOn;
  int32_t pauseSpan;
  int32_t divideOn;
  int32_t divideSpan;
  int32_t cyanBalance;
  int32_t magentaBalance;
  int32_t yellowBalance;
  int32_t blackBalance;
  int32_t maskLevel; /* 0..9 */
  char calibrationPath[260];
  char lookUpTablePath[260];
  char improvementPath[260];
  int32_t inkLimitPercent;
  int32_t inkLimitFlag;
  int32_t halftoneMode;
  int32_t rawInputCurvesOn;
  float inkLimitDivisor; /* single precision (the ink processing reads it as such) */
  int32_t reserved968;
  int32_t whiteOff;
  int32_t transferMode; /* 1 make transfer data, 2 print with the transfer file */
  char transferPath[260];
  int32_t whiteFloorOff;
  int32_t rawInputOn;
  int32_t rawInputWidth;
  int32_t rawInputLines;
  char rawInputPath[260];
  int32_t halftoneFileOn;
  char halftoneFilePath[260];
  int32_t planeMask;
  int32_t levelMask;
  ZkHostInformation hostInformation;
} ZkImgProcessParams;

/* One band: the width in pixels and the line count. */
typedef struct ZkBandInfo {
  int32_t reserved;
  int32_t width;
  int32_t lineCount;
} ZkBandInfo;

/* Receives every byte the library produces. stream 0 is the job, 1-3 temporary streams. With pad 1
 * the callback pads its stream with zero bytes to the next multiple of 4 counted from its last
 * padding point; flush 1 (null data, length 0) asks it to append the whole temporary stream of that
 * number to the job stream. A negative result is a failure. */
typedef int (*ZkWriteCallback)(const void* data, uint64_t length, void* userData, int pad, int stream,
                               int flush);

/* Opaque contexts. Null and ZK_INVALID_HANDLE are invalid handles to every export. */
typedef struct ZkImgProcessContext* ZkImgProcessHandle;
typedef struct ZkTransferContext* ZkTransferHandle;
#define ZK_INVALID_HANDLE ((void*)(intptr_t)-1)

/* A library that exports these names with records of its own (a printer model's library) defines
 * LUMIMGPROC_NO_PROTOTYPES and declares them itself. */
#ifndef LUMIMGPROC_NO_PROTOTYPES
ZK_EXPORT ZkImgProcessHandle OpenZkImgProcessParam(ZkImgProcessDescriptor descriptor,
                                                   const ZkImgProcessParams* params, int pageWidth,
                                                   void* userData, ZkWriteCallback callback, int* error);
ZK_EXPORT int ZkImgProcess(ZkImgProcessHandle context, const uint8_t* rgb, const ZkBandInfo* band,
                           int firstLine, int alternateChannels, int directSeparation);
ZK_EXPORT int ZkImgProcess_RGBA(ZkImgProcessHandle context, const uint8_t* rgba, const ZkBandInfo* band,
                                int firstLine, int alternateChannels, int directSeparation);
ZK_EXPORT int ZkEndPage(ZkImgProcessHandle context, int alternateChannels);
ZK_EXPORT int CloseZkImgProcessParam(ZkImgProcessHandle context);
ZK_EXPORT int GetInfoVersion(void);
ZK_EXPORT ZkTransferHandle OpenZkMakeTransFileParam(ZkImgProcessHandle context, int width, int headerByte1,
                                                    int headerByte2, int* error);
ZK_EXPORT int ZkMakeTransFile(ZkTransferHandle transfer, const uint8_t* rgb, const ZkBandInfo* band,
                              int firstLine);
ZK_EXPORT int CloseZkMakeTransFileParam(ZkTransferHandle transfer);
#endif

/* Negative result codes, one per failure site, grouped by module; 0 is success. */
enum ZkResultCode {
  ZK_OK = 0,

  /* context */
  ZK_E_CLOSE_INVALID_CONTEXT = -20,
  ZK_E_PROCESS_INVALID_CONTEXT = -21,
  ZK_E_END_PAGE_INVALID_CONTEXT = -23,
  ZK_E_CONTEXT_NO_MEMORY = -24,
  ZK_E_CONTEXT_INCOMPLETE = -25,     /* no stream-0 writer or no first raster output */
  ZK_E_NO_PLANE_CONFIGURATION = -26, /* reported by the open as -25 */

  /* pipeline */
  ZK_E_PIPELINE_INVALID_AT_RELEASE = -40,
  ZK_E_PIPELINE_INVALID_SEPARATION = -41, /* also: the band pipeline is missing */
  ZK_E_PIPELINE_INVALID_HALFTONING = -44,
  ZK_E_PIPELINE_LINE_NO_MEMORY = -46,
  ZK_E_PIPELINE_NO_MEMORY = -47,
  ZK_E_PIPELINE_INVALID_CHOKE = -52,
  ZK_E_PIPELINE_INVALID_RAW_INPUT = -53,
  ZK_E_PIPELINE_INVALID_DRAIN = -54,
  ZK_E_CHOKE_RADIUS_INVALID = -55, /* with white: a choke radius below 0 or above 64 */

  /* halftone engine */
  ZK_E_HALFTONE_NO_PLANES = -142,
  ZK_E_HALFTONE_INVALID = -145,

  /* line records */
  ZK_E_LINE_RECORDS_MISSING = -221,
  ZK_E_LINE_RECORDS_MISSING_2 = -225,
  ZK_E_LINE_COPY_MISMATCH = -228,

  /* raster output */
  ZK_E_RASTER_INVALID_AT_RELEASE = -240,
  ZK_E_RASTER_INVALID = -241,
  ZK_E_RASTER_BUFFER_NO_MEMORY = -242,
  ZK_E_RASTER_NO_MEMORY = -246,

  /* job-stream writer and records */
  ZK_E_COMPRESSION_SWITCH_INVALID_WRITER = -402,
  ZK_E_RASTER_RECORD_INVALID_WRITER = -408,
  ZK_E_RASTER_RECORD_BAD_PLANE = -409,
  ZK_E_RASTER_RECORD_WRITE = -410,
  ZK_E_PAGE_END_INVALID_WRITER = -413,
  ZK_E_JOB_START_WRITE = -415,
  ZK_E_PADDING_WRITE = -416,
  ZK_E_RECORD_04_WRITE = -423,
  ZK_E_OPTION_08_VALUE = -426,
  ZK_E_RECORD_08_WRITE = -427,
  ZK_E_RECORD_0B_COMPRESSED_WRITE = -428,
  ZK_E_RECORD_0B_NONE_WRITE = -429,
  ZK_E_INK_RECORDS_INVALID_WRITER = -430,
  ZK_E_JOB_NAME = -432,
  ZK_E_RECORD_90_WRITE = -433,
  ZK_E_PAGE_HEADER_INVALID_WRITER = -434,
  ZK_E_RECORD_24_WRITE = -436,
  ZK_E_RECORD_2C_2D_WRITE = -437,
  ZK_E_WRITER_NO_MEMORY = -438,
  ZK_E_BAND_START_INVALID_WRITER = -439,
  ZK_E_BAND_START_WRITE = -440,
  ZK_E_JOB_HEADER_INVALID_WRITER = -442,
  ZK_E_PLATEN_NAME = -443,
  ZK_E_CHECK_RECORD_WRITE = -444,
  ZK_E_CHECK_RECORD_NOT_DEBUG = -445,
  ZK_E_PADDING_INVALID_WRITER = -446,
  ZK_E_RASTER_RECORD_NO_MEMORY = -450,
  ZK_E_RECORD_33_WRITE = -452,
  ZK_E_PLATEN_NAME_NO_MEMORY = -454,
  ZK_E_JOB_NAME_NO_MEMORY = -455,
  ZK_E_WRITER_INVALID_AT_RELEASE = -458,
  ZK_E_JOB_END_INVALID_WRITER = -459,
  ZK_E_UNKNOWN_COMPRESSION = -460,
  ZK_E_JOB_END_WRITE = -470,
  ZK_E_PAGE_HEADER_WRITE = -473,
  ZK_E_PAGE_END_WRITE = -474,
  ZK_E_RECORD_05_WRITE = -475,
  ZK_E_RECORD_2B_WRITE = -476,
  ZK_E_INK_RECORDS_WRITE = -477,
  ZK_E_PLATEN_NAME_TEXT_WRITE = -479,
  ZK_E_RECORD_6F_WRITE = -480,
  ZK_E_RECORD_70_WRITE = -481,
  ZK_E_RECORD_71_WRITE = -482,
  ZK_E_GROUP_SUMMARY_INVALID_WRITER = -482,
  ZK_E_GROUP_SUMMARY_WRITE = -483, /* also an invalid writer given a flush request */
  ZK_E_JOB_NAME_CONVERSION_NO_MEMORY = -485,
  ZK_E_JOB_NAME_CONVERSION_NO_MEMORY_2 = -486,
  ZK_E_JOB_NAME_TEXT_WRITE = -488,
  ZK_E_THUMBNAIL_INVALID_WRITER = -489,
  ZK_E_THUMBNAIL_WRITE = -490,

  /* setting-file selection (reported by the open as -25) */
  ZK_E_AUTO_SETTING_INVALID = -521,
  ZK_E_AUTO_SETTING_MISSING = -522,

  /* transfer file reading */
  ZK_E_TRANSFER_READER_NO_MEMORY = -850,
  ZK_E_TRANSFER_FILE_OPEN = -851,
  ZK_E_TRANSFER_FILE_HEADER = -852,
  ZK_E_TRANSFER_LINE_NO_MEMORY = -853,
  ZK_E_TRANSFER_BAD_LINE_RECORD = -855,
  ZK_E_TRANSFER_BAD_DATA_RECORD = -856,
  ZK_E_TRANSFER_DATA_TOO_LONG = -857,
  ZK_E_TRANSFER_DATA_SHORT = -858,
  ZK_E_TRANSFER_DECODE = -859, /* also an invalid reader */
  ZK_E_TRANSFER_BAND_WIDTH = -860,

  /* transfer writing */
  ZK_E_TRANSFER_INVALID_WRITER = -869,
  ZK_E_TRANSFER_BUFFER_NO_MEMORY = -870,
  ZK_E_TRANSFER_NO_WRITER = -871,
  ZK_E_TRANSFER_HEADER_WRITE = -872,
  ZK_E_TRANSFER_CONTEXT_NO_MEMORY = -873,
  ZK_E_TRANSFER_CLOSE_INVALID_CONTEXT = -874,
  ZK_E_TRANSFER_WIDTH = -875,
  ZK_E_TRANSFER_INVALID_CONTEXT = -876,
  ZK_E_TRANSFER_LINE_INVALID_WRITER = -877,
  ZK_E_TRANSFER_LINE_WRITE = -878,
  ZK_E_TRANSFER_DATA_HEADER_WRITE = -879,
  ZK_E_TRANSFER_DATA_WRITE = -880,
  ZK_E_TRANSFER_DATA_INVALID_WRITER = -881,
  ZK_E_TRANSFER_OUT_OF_RANGE = -882, /* a width or page line that the file's 16-bit fields cannot hold */

  /* colour conversion */
  ZK_E_COLOUR_NO_MEMORY = -900,
  ZK_E_COLOUR_INVALID_AT_RELEASE = -901,
  ZK_E_COLOUR_INVALID = -902
};

/* Sizes and offsets of the call records (D1). */
ZK_STATIC_ASSERT(sizeof(ZkImgProcessDescriptor) == 376, "descriptor size");
ZK_STATIC_ASSERT(offsetof(ZkImgProcessDescriptor, platenName) == 4, "platenName");
ZK_STATIC_ASSERT(offsetof(ZkImgProcessDescriptor, platenWidth) == 40, "platenWidth");
ZK_STATIC_ASSERT(offsetof(ZkImgProcessDescriptor, platenHeight) == 44, "platenHeight");
ZK_STATIC_ASSERT(offsetof(ZkImgProcessDescriptor, platenOffsetX) == 48, "platenOffsetX");
ZK_STATIC_ASSERT(offsetof(ZkImgProcessDescriptor, platenOffsetY) == 52, "platenOffsetY");
ZK_STATIC_ASSERT(offsetof(ZkImgProcessDescriptor, compression) == 56, "compression");
ZK_STATIC_ASSERT(offsetof(ZkImgProcessDescriptor, compressionPercent) == 60, "compressionPercent");
ZK_STATIC_ASSERT(offsetof(ZkImgProcessDescriptor, copies) == 64, "copies");
ZK_STATIC_ASSERT(offsetof(ZkImgProcessDescriptor, jobName) == 197, "jobName");
ZK_STATIC_ASSERT(offsetof(ZkImgProcessDescriptor, option08Value) == 328, "option08Value");
ZK_STATIC_ASSERT(offsetof(ZkImgProcessDescriptor, uniDirection) == 336, "uniDirection");
ZK_STATIC_ASSERT(offsetof(ZkImgProcessDescriptor, debugCopy) == 340, "debugCopy");
ZK_STATIC_ASSERT(offsetof(ZkImgProcessDescriptor, headerFlag) == 344, "headerFlag");
ZK_STATIC_ASSERT(offsetof(ZkImgProcessDescriptor, configKey) == 348, "configKey");
ZK_STATIC_ASSERT(offsetof(ZkImgProcessDescriptor, materialBlack) == 352, "materialBlack");
ZK_STATIC_ASSERT(offsetof(ZkImgProcessDescriptor, multiple) == 356, "multiple");
ZK_STATIC_ASSERT(offsetof(ZkImgProcessDescriptor, whiteEnhance) == 360, "whiteEnhance");
ZK_STATIC_ASSERT(offsetof(ZkImgProcessDescriptor, whiteGroupOverride) == 364, "whiteGroupOverride");
ZK_STATIC_ASSERT(offsetof(ZkImgProcessDescriptor, printMethod) == 368, "printMethod");
ZK_STATIC_ASSERT(offsetof(ZkImgProcessDescriptor, inkVolumeCode) == 372, "inkVolumeCode");

ZK_STATIC_ASSERT(sizeof(ZkHostInformation) == 76, "host information size");
ZK_STATIC_ASSERT(sizeof(ZkImgProcessParams) == 1864, "parameter block size");
ZK_STATIC_ASSERT(offsetof(ZkImgProcessParams, verticalResolution) == 4, "verticalResolution");
ZK_STATIC_ASSERT(offsetof(ZkImgProcessParams, qualityCode) == 8, "qualityCode");
ZK_STATIC_ASSERT(offsetof(ZkImgProcessParams, pageOption) == 12, "pageOption");
ZK_STATIC_ASSERT(offsetof(ZkImgProcessParams, thumbnailMode) == 16, "thumbnailMode");
ZK_STATIC_ASSERT(offsetof(ZkImgProcessParams, autoSettingFiles) == 20, "autoSettingFiles");
ZK_STATIC_ASSERT(offsetof(ZkImgProcessParams, whiteInk) == 24, "whiteInk");
ZK_STATIC_ASSERT(offsetof(ZkImgProcessParams, resolutionOption) == 28, "resolutionOption");
ZK_STATIC_ASSERT(offsetof(ZkImgProcessParams, colourMode) == 32, "colourMode");
ZK_STATIC_ASSERT(offsetof(ZkImgProcessParams, whiteLayers) == 36, "whiteLayers");
ZK_STATIC_ASSERT(offsetof(ZkImgProcessParams, chokeWidth) == 40, "chokeWidth");
ZK_STATIC_ASSERT(offsetof(ZkImgProcessParams, chokeHeight) == 44, "chokeHeight");
ZK_STATIC_ASSERT(offsetof(ZkImgProcessParams, chokeColourOnly) == 48, "chokeColourOnly");
ZK_STATIC_ASSERT(offsetof(ZkImgProcessParams, whiteCurveLevel) == 52, "whiteCurveLevel");
ZK_STATIC_ASSERT(offsetof(ZkImgProcessParams, inkCurveOption1) == 56, "inkCurveOption1");
ZK_STATIC_ASSERT(offsetof(ZkImgProcessParams, inkCurveOption2) == 60, "inkCurveOption2");
ZK_STATIC_ASSERT(offsetof(ZkImgProcessParams, whiteFactorLevel) == 64, "whiteFactorLevel");
ZK_STATIC_ASSERT(offsetof(ZkImgProcessParams, whiteMaximum) == 68, "whiteMaximum");
ZK_STATIC_ASSERT(offsetof(ZkImgProcessParams, whiteMinimum) == 72, "whiteMinimum");
ZK_STATIC_ASSERT(offsetof(ZkImgProcessParams, whiteFactorOn) == 76, "whiteFactorOn");
ZK_STATIC_ASSERT(offsetof(ZkImgProcessParams, whiteAmount) == 80, "whiteAmount");
ZK_STATIC_ASSERT(offsetof(ZkImgProcessParams, minWhiteIndex) == 84, "minWhiteIndex");
ZK_STATIC_ASSERT(offsetof(ZkImgProcessParams, whitePassKey) == 88, "whitePassKey");
ZK_STATIC_ASSERT(offsetof(ZkImgProcessParams, whiteCapacity) == 92, "whiteCapacity");
ZK_STATIC_ASSERT(offsetof(ZkImgProcessParams, whiteEcoScale) == 96, "whiteEcoScale");
ZK_STATIC_ASSERT(offsetof(ZkImgProcessParams, ecoMode) == 100, "ecoMode");
ZK_STATIC_ASSERT(offsetof(ZkImgProcessParams, fastMode) == 104, "fastMode");
ZK_STATIC_ASSERT(offsetof(ZkImgProcessParams, transparentColourOn) == 108, "transparentColourOn");
ZK_STATIC_ASSERT(offsetof(ZkImgProcessParams, transparentColour) == 112, "transparentColour");
ZK_STATIC_ASSERT(offsetof(ZkImgProcessParams, transparentTolerance) == 116, "transparentTolerance");
ZK_STATIC_ASSERT(offsetof(ZkImgProcessParams, saturation) == 120, "saturation");
ZK_STATIC_ASSERT(offsetof(ZkImgProcessParams, brightness) == 124, "brightness");
ZK_STATIC_ASSERT(offsetof(ZkImgProcessParams, contrast) == 128, "contrast");
ZK_STATIC_ASSERT(offsetof(ZkImgProcessParams, pauseOn) == 132, "pauseOn");
ZK_STATIC_ASSERT(offsetof(ZkImgProcessParams, pauseSpan) == 136, "pauseSpan");
ZK_STATIC_ASSERT(offsetof(ZkImgProcessParams, divideOn) == 140, "divideOn");
ZK_STATIC_ASSERT(offsetof(ZkImgProcessParams, divideSpan) == 144, "divideSpan");
ZK_STATIC_ASSERT(offsetof(ZkImgProcessParams, cyanBalance) == 148, "cyanBalance");
ZK_STATIC_ASSERT(offsetof(ZkImgProcessParams, magentaBalance) == 152, "magentaBalance");
ZK_STATIC_ASSERT(offsetof(ZkImgProcessParams, yellowBalance) == 156, "yellowBalance");
ZK_STATIC_ASSERT(offsetof(ZkImgProcessParams, blackBalance) == 160, "blackBalance");
ZK_STATIC_ASSERT(offsetof(ZkImgProcessParams, maskLevel) == 164, "maskLevel");
ZK_STATIC_ASSERT(offsetof(ZkImgProcessParams, calibrationPath) == 168, "calibrationPath");
ZK_STATIC_ASSERT(offsetof(ZkImgProcessParams, lookUpTablePath) == 428, "lookUpTablePath");
ZK_STATIC_ASSERT(offsetof(ZkImgProcessParams, improvementPath) == 688, "improvementPath");
ZK_STATIC_ASSERT(offsetof(ZkImgProcessParams, inkLimitPercent) == 948, "inkLimitPercent");
ZK_STATIC_ASSERT(offsetof(ZkImgProcessParams, inkLimitFlag) == 952, "inkLimitFlag");
ZK_STATIC_ASSERT(offsetof(ZkImgProcessParams, halftoneMode) == 956, "halftoneMode");
ZK_STATIC_ASSERT(offsetof(ZkImgProcessParams, rawInputCurvesOn) == 960, "rawInputCurvesOn");
ZK_STATIC_ASSERT(offsetof(ZkImgProcessParams, inkLimitDivisor) == 964, "inkLimitDivisor");
ZK_STATIC_ASSERT(offsetof(ZkImgProcessParams, whiteOff) == 972, "whiteOff");
ZK_STATIC_ASSERT(offsetof(ZkImgProcessParams, transferMode) == 976, "transferMode");
ZK_STATIC_ASSERT(offsetof(ZkImgProcessParams, transferPath) == 980, "transferPath");
ZK_STATIC_ASSERT(offsetof(ZkImgProcessParams, whiteFloorOff) == 1240, "whiteFloorOff");
ZK_STATIC_ASSERT(offsetof(ZkImgProcessParams, rawInputOn) == 1244, "rawInputOn");
ZK_STATIC_ASSERT(offsetof(ZkImgProcessParams, rawInputWidth) == 1248, "rawInputWidth");
ZK_STATIC_ASSERT(offsetof(ZkImgProcessParams, rawInputLines) == 1252, "rawInputLines");
ZK_STATIC_ASSERT(offsetof(ZkImgProcessParams, rawInputPath) == 1256, "rawInputPath");
ZK_STATIC_ASSERT(offsetof(ZkImgProcessParams, halftoneFileOn) == 1516, "halftoneFileOn");
ZK_STATIC_ASSERT(offsetof(ZkImgProcessParams, halftoneFilePath) == 1520, "halftoneFilePath");
ZK_STATIC_ASSERT(offsetof(ZkImgProcessParams, planeMask) == 1780, "planeMask");
ZK_STATIC_ASSERT(offsetof(ZkImgProcessParams, levelMask) == 1784, "levelMask");
ZK_STATIC_ASSERT(offsetof(ZkImgProcessParams, hostInformation) == 1788, "hostInformation");
ZK_STATIC_ASSERT(offsetof(ZkImgProcessParams, hostInformation.versions) == 1792, "host versions");
ZK_STATIC_ASSERT(offsetof(ZkImgProcessParams, hostInformation.value1804) == 1804, "host value 1804");
ZK_STATIC_ASSERT(offsetof(ZkImgProcessParams, hostInformation.text1808) == 1808, "host text 1808");
ZK_STATIC_ASSERT(offsetof(ZkImgProcessParams, hostInformation.value1856) == 1856, "host value 1856");
ZK_STATIC_ASSERT(offsetof(ZkImgProcessParams, hostInformation.value1858) == 1858, "host value 1858");
ZK_STATIC_ASSERT(offsetof(ZkImgProcessParams, hostInformation.value1860) == 1860, "host value 1860");

ZK_STATIC_ASSERT(sizeof(ZkBandInfo) == 12, "band size");
ZK_STATIC_ASSERT(offsetof(ZkBandInfo, width) == 4, "band width");
ZK_STATIC_ASSERT(offsetof(ZkBandInfo, lineCount) == 8, "band line count");

#ifdef __cplusplus
}
#endif

#endif /* LUMIMGPROC_H */
