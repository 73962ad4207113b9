// Resource ids of the viewer library's module: dialog templates, controls, pictures and the
// string-table entries the code names.
#pragma once

namespace viewer {

// Dialog templates.
inline constexpr int kAboutTemplate = 101;
inline constexpr int kMainTemplate = 102;
inline constexpr int kDetailTemplate = 104;
// CPrinterDlg passes this number to its base class and kPrinter carries it as its id, so both must
// use the same constant.
inline constexpr int kPrinterTemplate = 103;

// Pictures.
inline constexpr int kProgramIcon = 100;
// The picture resource, not the control: the About box's banner control has the id kAboutBanner
// (4072) and names 105 as the picture it shows.
inline constexpr int kAboutBannerBitmap = 105;

// Controls of the About box and the details dialog.
inline constexpr int kAboutProgramName = 4069;
inline constexpr int kAboutVersion = 4070;
inline constexpr int kDetailList = 4071;
inline constexpr int kAboutBanner = 4072;

// Controls of the main dialog.
inline constexpr int kViewAnchor = 4002;
// Label and value ids come in pairs, the value being the label plus one, as in 4003 and 4004. The
// template puts both members of a pair on the same row.
inline constexpr int kJobNameLabel = 4003;
inline constexpr int kJobNameValue = 4004;
inline constexpr int kDateLabel = 4005;
inline constexpr int kDateValue = 4006;
inline constexpr int kCommentLabel = 4007;
inline constexpr int kCommentValue = 4008;
inline constexpr int kSeparator1 = 4009;
inline constexpr int kPlatenLabel = 4010;
inline constexpr int kPlatenValue = 4011;
inline constexpr int kSeparator2 = 4014;
inline constexpr int kInkLabel = 4015;
inline constexpr int kInkValue = 4016;
inline constexpr int kHighlightLabel = 4017;
inline constexpr int kHighlightValue = 4018;
inline constexpr int kMaskLabel = 4019;
inline constexpr int kMaskValue = 4020;
inline constexpr int kPrintTimeLabel = 4021;
inline constexpr int kPrintTimeValue = 4022;
inline constexpr int kWhitenessLabel = 4023;
inline constexpr int kWhitenessValue = 4024;
// This pair starts on the same template row (92) as the white version pair, so the two overlap
// until the rows are placed again.
inline constexpr int kInkVolumeLabel = 4025;
inline constexpr int kInkVolumeValue = 4026;
inline constexpr int kDoublePrintingLabel = 4027;
inline constexpr int kDoublePrintingValue = 4028;
inline constexpr int kBackgroundBlackLabel = 4029;
inline constexpr int kBackgroundBlackValue = 4030;
inline constexpr int kUnusedLabel = 4031;
inline constexpr int kUnusedValue = 4032;
inline constexpr int kMultiPassLabel = 4033;
inline constexpr int kMultiPassValue = 4034;
inline constexpr int kDetailsButton = 4035;
inline constexpr int kSeparator3 = 4036;
inline constexpr int kColorInkLabel = 4037;
inline constexpr int kColorInkValue = 4038;
inline constexpr int kWhiteInkLabel = 4039;
inline constexpr int kWhiteInkValue = 4040;
inline constexpr int kPrintLabel = 4041;
inline constexpr int kPrintValue = 4042;
inline constexpr int kSeparator4 = 4043;
inline constexpr int kSendButton = 4044;
inline constexpr int kBrowseButton = 4045;
// Belongs to the printer selection dialog, although its number falls in the main dialog's range;
// CPrinterDlg::OnCommand recognises the list by it.
inline constexpr int kPrinterList = 4067;
// The four radio buttons have consecutive ids in the order C, M, Y, K, the same order in which the
// template lists them.
inline constexpr int kRadioC = 4046;
inline constexpr int kRadioM = 4047;
inline constexpr int kRadioY = 4048;
inline constexpr int kRadioK = 4049;
inline constexpr int kHorizontalBar = 4050;
inline constexpr int kVerticalBar = 4051;
// Top, middle and bottom label the vertical ruler; right, centre and left label the horizontal
// one, numbered from right to left. The middle and centre labels start out as "0" in the template.
inline constexpr int kRulerTop = 4052;
inline constexpr int kRulerMiddle = 4053;
inline constexpr int kRulerBottom = 4054;
inline constexpr int kRulerRight = 4055;
inline constexpr int kRulerCentre = 4056;
inline constexpr int kRulerLeft = 4057;
inline constexpr int kZoomSlider = 4058;
inline constexpr int kZoomMinLabel = 4059;
inline constexpr int kZoomMaxLabel = 4060;
inline constexpr int kLayerLabel = 4061;
inline constexpr int kLayerList = 4062;
inline constexpr int kWhiteDataCheck = 4063;
inline constexpr int kBackgroundLabel = 4064;
inline constexpr int kBackgroundSwatch = 4065;
inline constexpr int kChangeButton = 4066;
// Numbering resumes here because 4067 and 4069 to 4072 are taken by controls of the other dialogs.
inline constexpr int kMethodLabel = 4073;
inline constexpr int kMethodValue = 4074;
inline constexpr int kQualityLabel = 4075;
inline constexpr int kQualityValue = 4076;
inline constexpr int kWhiteVersionLabel = 4079;
inline constexpr int kWhiteVersionValue = 4080;

// The system-menu command of the About box.
inline constexpr unsigned kAboutCommand = 16;

// String-table entries.
enum StringId : int {
  // The enum is unscoped, so its entries convert to int by themselves; SelectPrinter and SendFile
  // return them directly as the message to show.
  kStrAboutMenuItem = 500,
  kStrPreviewCaption = 504,
  kStrDetailsCaption = 505,
  kStrDetailsButton = 506,
  kStrSendToPrinter = 507,
  kStrLoading = 508,
  kStrSending = 509,
  kStrSave = 510,
  kStrBrowse = 511,
  // SelectPrinter also returns 512 when the user cancels, so its result has to be tested for that
  // before it is used as a string id.
  kStrCloseButton = 512,
  kStrPresentLayer = 514,
  kStrBackgroundColor = 515,
  kStrChange = 516,
  kStrWhiteData = 517,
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
  kStrTotal = 566,
  // The message for result -1 of SendPrintFile, the one listed failure that is not shown as a
  // communication error.
  kStrOpenFileError = 570,
  kStrInternalError = 571,
  kStrMemoryError = 572,
  // 573 is not free: ViewerExport.cpp declares it as kStrFileError for a failed copy of a transfer
  // file.
  kStrDataError = 574,
  kStrBlankFile = 575,
  // Returned by SelectPrinter when more than CPrinterDlg::kMaxPrinters printers match.
  kStrTooManyPrinters = 567,
  kStrPrinterNotFound = 568,
  // Covers a printer that cannot be opened, a status that cannot be fetched and most send
  // failures; the accompanying code tells them apart.
  kStrCommunicationError = 569,
  kStrSelectPrinter = 576,
  kStrPrinterNotSelected = 577,
  // SendFile returns this when the roll fitting does not match the job, before anything is sent.
  kStrNotSupported = 600,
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
  // The text is found by adding the code, so code 3 gives 593 and the entries 590 to 594 must stay
  // in sequence. Code 5 would already reach kStrWhiteMultiPass, so the code has to be checked
  // against 4 first.
  kStrQualityStandard = 590,  // 590 + code for the codes 0-4
  kStrWhiteMultiPass = 595,
  kStrDtfRollStar = 596,
  kStrDtfCutSheet = 597,
  kStr1200DpiPq = 598,
  kStrDtfCutSheetStar = 599,
  kStrWhiteInkVersion = 619,
};

}  // namespace viewer
