/*
 * Copies what fontconfig reports about the installed faces into plain records, then offers the
 * family names that pass a filter to a callback. Smart pointers own the fontconfig objects for the
 * length of the listing, and the records hold their own strings, so they outlive those objects.
 * The filter needs only the records and makes no fontconfig calls itself.
 */
#include "fonts/FontFamilies.h"

#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <memory>
#include <set>

#include "platform/TextConversion.h"

namespace fonts {
namespace {

constexpr char kTrueTypeFormat[] = "TrueType";

struct ConfigDeleter {
  void operator()(FcConfig* config) const { FcConfigDestroy(config); }
};
struct PatternDeleter {
  void operator()(FcPattern* pattern) const { FcPatternDestroy(pattern); }
};
struct ObjectSetDeleter {
  void operator()(FcObjectSet* objects) const { FcObjectSetDestroy(objects); }
};
struct FontSetDeleter {
  void operator()(FcFontSet* fonts) const { FcFontSetDestroy(fonts); }
};

// Copies the text, because fontconfig hands out pointers into the pattern, which goes away with
// the font set.
std::string StringOf(FcChar8* text) { return std::string(reinterpret_cast<const char*>(text)); }

}  // namespace

std::optional<std::vector<FontFace>> ListFontconfigFaces() {
  // A configuration of this call's own: nothing is kept between calls, and a change of
  // FONTCONFIG_FILE or of the installed fonts is seen by the next call.
  std::unique_ptr<FcConfig, ConfigDeleter> config(FcInitLoadConfigAndFonts());
  if (!config) return std::nullopt;
  // A pattern with no properties matches every font, so the selection is left to
  // EnumListedFamilies.
  std::unique_ptr<FcPattern, PatternDeleter> pattern(FcPatternCreate());
  // The argument list is variadic and ends at a null pointer; the cast makes sure a full pointer
  // is passed.
  std::unique_ptr<FcObjectSet, ObjectSetDeleter> objects(
      FcObjectSetBuild(FC_FAMILY, FC_FONTFORMAT, FC_OUTLINE, static_cast<char*>(nullptr)));
  if (!pattern || !objects) return std::nullopt;
  std::unique_ptr<FcFontSet, FontSetDeleter> fonts(FcFontList(config.get(), pattern.get(), objects.get()));
  if (!fonts) return std::nullopt;

  std::vector<FontFace> faces;
  faces.reserve(static_cast<size_t>(fonts->nfont));
  for (int i = 0; i < fonts->nfont; ++i) {
    FcPattern* font = fonts->fonts[i];
    FontFace face;
    FcChar8* text = nullptr;
    for (int n = 0; FcPatternGetString(font, FC_FAMILY, n, &text) == FcResultMatch; ++n) {
      face.families.push_back(StringOf(text));
    }
    if (FcPatternGetString(font, FC_FONTFORMAT, 0, &text) == FcResultMatch) face.format = StringOf(text);
    FcBool outline = FcTrue;
    // A face that does not state the property keeps the default of true; one without a format
    // keeps an empty string and later fails the TrueType test.
    if (FcPatternGetBool(font, FC_OUTLINE, 0, &outline) == FcResultMatch) face.outline = outline != FcFalse;
    faces.push_back(std::move(face));
  }
  return faces;
}

bool IsListedFamily(std::u16string_view family, std::span<const std::u16string_view> listed) {
  return std::find(listed.begin(), listed.end(), family) != listed.end();
}

bool EnumListedFamilies(const std::optional<std::vector<FontFace>>& faces, std::span<const std::u16string_view> listed,
                        const std::function<int(const char16_t*)>& callback) {
  if (!faces || !callback) return false;
  // Faces such as regular and bold share a family name; the set merges them and supplies the
  // code-unit order.
  std::set<std::u16string> families;
  for (const FontFace& face : *faces) {
    if (face.format != kTrueTypeFormat || !face.outline) continue;
    for (const std::string& name : face.families) {
      // Vertical variants ("@") and the other system-only names ("$") are never offered.
      if (name.empty() || name.front() == '@' || name.front() == '$') continue;
      std::u16string family = platform::Utf8ToUtf16Lossy(name);
      if (IsListedFamily(family, listed)) families.insert(std::move(family));
    }
  }
  for (const std::u16string& family : families) {
    // The pointer belongs to the local set, so a callback must copy a name it wants to keep. A 0
    // answer gives false even on the last name.
    if (callback(family.c_str()) == 0) return false;
  }
  return true;
}

}  // namespace fonts
