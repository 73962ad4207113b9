/*
 * Matches the installed faces against a fixed list of family names. A call first has its callback
 * tested for null; then the optional listing, the list and the callback all go to
 * fonts::EnumListedFamilies, which does the walk. Its yes or no is turned into 0 or kFontsStopped,
 * so a caller cannot tell a missing listing from a callback that ended the walk. Nothing is kept
 * between calls.
 */
#include "FontList.h"

#include <iterator>

namespace zub5 {
namespace {

// The families applications of the model may use, compared exactly, so each entry stays as written.
constexpr std::u16string_view kOfferedFamilies[] = {
    u"Aharoni", u"Aldhabi", u"Andalus", u"Angsana New", u"AngsanaUPC", u"Aparajita", u"Arabic Typesetting",
    u"Arial", u"Arial Black", u"Batang", u"BatangChe", u"Browallia New", u"BrowalliaUPC", u"Calibri",
    u"Cambria", u"Cambria Math", u"Candara", u"Comic Sans MS", u"Consolas", u"Constantia", u"Corbel",
    u"Cordia New", u"CordiaUPC", u"Courier New", u"David", u"DilleniaUPC", u"DokChampa", u"Dotum",
    u"DotumChe", u"Ebrima", u"Estrangelo Edessa", u"EucrosiaUPC", u"Euphemia", u"FrankRuehl", u"FreesiaUPC",
    u"Gabriola", u"Gadugi", u"Gautami", u"Georgia", u"Gisha", u"Gulim", u"GulimChe", u"Gungsuh",
    u"GungsuhChe", u"Impact", u"IrisUPC", u"Iskoola Pota", u"JasmineUPC", u"Javanese Text", u"Kalinga",
    u"Kartika", u"Khmer UI", u"KodchiangUPC", u"Kokila", u"Lao UI", u"Latha", u"Leelawadee",
    u"Leelawadee UI", u"Levenim MT", u"LilyUPC", u"Lucida Console", u"Lucida Sans Unicode", u"Malgun Gothic",
    u"Mangal", u"Meiryo UI", u"Microsoft Himalaya", u"Microsoft JhengHei", u"Microsoft JhengHei UI",
    u"Microsoft New Tai Lue", u"Microsoft PhagsPa", u"Microsoft Sans Serif", u"Microsoft Tai Le",
    u"Microsoft Uighur", u"Microsoft YaHei UI", u"Microsoft Yi Baiti", u"MingLiU", u"MingLiU_HKSCS",
    u"MingLiU_HKSCS-ExtB", u"MingLiU-ExtB", u"Miriam", u"Miriam Fixed", u"Mongolian Baiti", u"MoolBoran",
    u"MS UI Gothic", u"MV Boli", u"Myanmar Text", u"Narkisim", u"Nirmala UI", u"Nyala", u"Palatino Linotype",
    u"Plantagenet Cherokee", u"PMingLiU", u"PMingLiU-ExtB", u"Raavi", u"Rod", u"Sakkal Majalla",
    u"Segoe MDL2 Assets", u"Segoe Print", u"Segoe Script", u"Segoe UI", u"Segoe UI Black", u"Segoe UI Emoji",
    u"Segoe UI Historic", u"Segoe UI Symbol", u"Shonar Bangla", u"Shruti", u"Simplified Arabic",
    u"Simplified Arabic Fixed", u"SimSun-ExtB", u"Sitka Banner", u"Sitka Display", u"Sitka Heading",
    u"Sitka Small", u"Sitka Subheading", u"Sitka Text", u"Sylfaen", u"Tahoma", u"Times New Roman",
    u"Traditional Arabic", u"Trebuchet MS", u"Tunga", u"Urdu Typesetting", u"Utsaah", u"Vani", u"Verdana",
    u"Vijaya", u"Vrinda", u"Meiryo", u"MS Gothic", u"MS Mincho", u"MS PGothic", u"MS PMincho", u"Yu Gothic",
    u"Yu Gothic UI", u"Yu Gothic UI Semibold", u"Yu Mincho", u"Yu Mincho Demibold", u"メイリオ", u"ＭＳ ゴシック",
    u"ＭＳ 明朝", u"ＭＳ Ｐゴシック", u"ＭＳ Ｐ明朝", u"游ゴシック", u"游明朝", u"游明朝 Demibold", u"FangSong", u"KaiTi",
    u"Microsoft YaHei", u"NSimSun", u"SimHei", u"SimSun", u"仿宋", u"楷体", u"微鳃砼黑", u"新宋体", u"黑体", u"宋体", u"等线",
};
// Adding or removing a family stops the build until this number is changed too. The header's
// comments and FontListTest state the same count.
static_assert(std::size(kOfferedFamilies) == 158);

}  // namespace

// The span looks into an array of static storage, so it stays valid for the whole run and the
// caller frees nothing.
std::span<const std::u16string_view> OfferedFontFamilies() { return kOfferedFamilies; }

int32_t EnumFonts(const std::optional<std::vector<fonts::FontFace>>& faces, FontNameCallback callback) {
  // Tested before the walk, so a null callback gives -2101 even when the listing holds no family
  // to report.
  if (callback == nullptr) return kFontsStopped;
  // The listing is passed on still optional because absent and empty differ: without a listing the
  // answer is -2101, while a listing whose only family is "arial" matches nothing, calls nobody
  // and gives 0.
  return fonts::EnumListedFamilies(faces, kOfferedFamilies, callback) ? 0 : kFontsStopped;
}

}  // namespace zub5
