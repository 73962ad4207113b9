// Templates and control ids that only the roll-to-roll build has, or places differently.
#pragma once

#include <array>

namespace maintenance::roll {

inline constexpr int kPos7Template = 312;
inline constexpr int kPos8Template = 313;
inline constexpr int kPos7Step = 1093;
inline constexpr int kPos7Title = 1070;
inline constexpr int kPos7Text = 1071;
inline constexpr int kPos8Step = 1095;
inline constexpr int kPos8Title = 1076;
inline constexpr int kPos8Text = 1077;

// CPos4Page's rows [1] to [4]: label, X box, Y box.
inline constexpr std::array<int, 4> kRowLabels = {1205, 1206, 1207, 1208};
inline constexpr std::array<int, 4> kRowXCombos = {1040, 1041, 1043, 1045};
inline constexpr std::array<int, 4> kRowYCombos = {1039, 1042, 1044, 1046};

// CImpact6Page's reset box.
inline constexpr int kRollImpact6ResetCheck = 1292;
// CImpact9Page, the reprint.
inline constexpr int kRollImpact9Step = 1219;
inline constexpr int kRollImpact9Title = 1220;
inline constexpr int kRollImpact9Text = 1221;
inline constexpr int kRollImpact9After = 1222;
inline constexpr int kRollImpact9Bitmap = 268;
// CImpact10Page, the confirmation.
inline constexpr int kRollImpact10Step = 1177;
inline constexpr int kRollImpact10Title = 1178;
inline constexpr int kRollImpact10Question = 1179;
inline constexpr int kRollImpact10Click = 1180;
inline constexpr int kRollImpact10Restart = 1181;
inline constexpr int kRollImpact10Hint = 1182;
// CImpactExam4Dlg, the good/bad example.
inline constexpr int kRollExam4GoodLabel = 1184;
inline constexpr int kRollExam4GoodText = 1185;
inline constexpr int kRollExam4BadText = 1186;
inline constexpr int kRollExam4BadLabel = 1187;
inline constexpr int kRollExam4GoodBitmap = 274;
inline constexpr int kRollExam4BadBitmap = 272;

}  // namespace maintenance::roll
