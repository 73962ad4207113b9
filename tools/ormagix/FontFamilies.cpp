/*
 * Restricts the font enumeration to a fixed list of family names. The list is the only data here:
 * both functions hand it to the shared code in the fonts namespace, which does the matching and
 * calls back, and EnumListedFamilies turns the outcome into the library's status codes. Because
 * names are matched exactly, a family known by a Latin and a native name, such as MS Gothic, has
 * an entry for each.
 */
#include "FontFamilies.h"

#include <iterator>

namespace ormagix {
namespace {

// The family names a document may use, as the printers' applications offer them.
constexpr std::u16string_view kListedFamilies[] = {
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
    u"Yu Gothic UI", u"Yu Gothic UI Semibold", u"Yu Mincho", u"Yu Mincho Demibold", u"メイリオ",
    u"ＭＳ ゴシック", u"ＭＳ 明朝", u"ＭＳ Ｐゴシック", u"ＭＳ Ｐ明朝", u"游ゴシック", u"游明朝",
    u"游明朝 Demibold", u"FangSong", u"KaiTi", u"Microsoft YaHei", u"NSimSun", u"SimHei", u"SimSun", u"仿宋",
    u"楷体", u"新宋体", u"黑体", u"宋体", u"等线",
};
// Catches a lost comma as well as a dropped entry: two neighbouring literals without one would
// silently join into a single name and leave 156. The number must change with the list.
static_assert(std::size(kListedFamilies) == 157);

}  // namespace

// The qualifier picks the shared function that takes the list; without it the name would mean this
// one-argument function and the call would not compile.
bool IsListedFamily(std::u16string_view family) { return fonts::IsListedFamily(family, kListedFamilies); }

int32_t EnumListedFamilies(const std::optional<std::vector<FontFace>>& faces,
                           const std::function<int(const char16_t*)>& callback) {
  // Both ways of stopping share one code, so a caller that must tell them apart has to note in its
  // callback whether it answered 0.
  return fonts::EnumListedFamilies(faces, kListedFamilies, callback) ? kFontsDone : kFontsStopped;
}

}  // namespace ormagix
