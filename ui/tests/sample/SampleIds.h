// Template and control ids of the sample module.
#pragma once

inline constexpr int kSampleDialogId = 100;
inline constexpr int kNestedDialogId = 101;

inline constexpr int kNameLabel = 1000;
inline constexpr int kCentredLabel = 1001;
inline constexpr int kEtchedLine = 1002;
inline constexpr int kGreyFrame = 1003;
inline constexpr int kOptionsGroup = 1004;
inline constexpr int kNameEdit = 1010;
inline constexpr int kDigitFreeEdit = 1011;
inline constexpr int kNumberEdit = 1012;
inline constexpr int kFeatureCheck = 1020;
inline constexpr int kLongCheck = 1021;
inline constexpr int kFirstRadio = 1030;
inline constexpr int kSecondRadio = 1031;
inline constexpr int kThirdRadio = 1032;
inline constexpr int kSortedCombo = 1040;
inline constexpr int kList = 1041;
inline constexpr int kTrackbar = 1050;
inline constexpr int kScrollBar = 1051;
inline constexpr int kProgress = 1052;
inline constexpr int kOpenNested = 1060;
inline constexpr int kNestedText = 1100;
// An id that no template has.
inline constexpr int kMissingControl = 1999;

// The five pages of the sample wizard: templates 301-305, each with one label.
inline constexpr int kWizardPageFirst = 301;
inline constexpr int kWizardPageCount = 5;
inline constexpr int kWizardPageText = 1200;
// A page with a tree view, for tabbed sheets.
inline constexpr int kTreePageId = 310;
inline constexpr int kTreePageTree = 1201;
