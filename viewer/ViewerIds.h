// Resource ids of the viewer library's module: dialog templates, controls, pictures and the
// string-table entries the code names.
#pragma once

namespace viewer {

// Dialog templates.
inline constexpr int kAboutTemplate = 101;
inline constexpr int kMainTemplate = 102;
inline constexpr int kDetailTemplate = 104;

// Pictures.
inline constexpr int kProgramIcon = 100;
inline constexpr int kAboutBannerBitmap = 105;

// Controls of the About box and the details dialog.
inline constexpr int kAboutProgramName = 4069;
inline constexpr int kAboutVersion = 4070;
inline constexpr int kDetailList = 4071;
inline constexpr int kAboutBanner = 4072;

// String-table entries.
enum StringId : int {
  kStrAboutMenuItem = 500,
  kStrDetailsCaption = 505,
  kStrClose = 513,
  kStrJobName = 519,
  kStrDate = 520,
  kStrPlatenSize = 522,
  kStrResolution = 523,
  kStrSelectInk = 524,
  kStrHighlight = 525,
  kStrMask = 526,
  kStrPrintTime = 527,
  kStrWhiteness = 528,
  kStrColorInkVolume = 529,
  kStrDoublePrinting = 530,
  kStrBackgroundBlack = 531,
  kStrColorMultiPass = 533,
  kStrColorInk = 534,
  kStrWhiteInk = 535,
  kStrPrint = 536,
  kStrTransparentColor = 537,
  kStrTolerance = 538,
  kStrMinimumWhiteness = 539,
  kStrChokeWidth = 540,
  kStrWhiteColorPause = 541,
  kStrSaturation = 542,
  kStrBrightness = 543,
  kStrContrast = 544,
  kStrCyanBalance = 545,
  kStrMagentaBalance = 546,
  kStrYellowBalance = 547,
  kStrBlackBalance = 548,
  kStrUniDirection = 549,
  kStrItemColumn = 550,
  kStrValueColumn = 551,
  kStrColorInkOnly = 555,
  kStrWhiteInkOnly = 556,
  kStrColorWhiteInk = 557,
  kStrOn = 558,
  kStrOff = 559,
  kStr600Dpi = 560,
  kStr1200Dpi = 561,
  kStr1200DpiHq = 562,
  kStrTimesPrefix = 563,
  kStrPiece = 564,
  kStrPieces = 565,
  kStrModeLabel = 578,
  kStrNormal = 579,
  kStrEcoMode = 580,
  kStrBlackInkOnly = 581,
  kStrInterval = 582,
  kStrTwoLayerWhite = 583,
  kStrFastWhite = 584,
  kStrPercent = 585,
  kStrPrintingMethod = 586,
  kStrDtg = 587,
  kStrDtfRoll = 588,
  kStrPrintQuality = 589,
  kStrQualityStandard = 590,  // 590 + code for the codes 0-4
  kStrWhiteMultiPass = 595,
  kStrDtfRollStar = 596,
  kStrDtfCutSheet = 597,
  kStr1200DpiPq = 598,
  kStrDtfCutSheetStar = 599,
  kStrWhiteInkVersion = 619,
};

}  // namespace viewer
