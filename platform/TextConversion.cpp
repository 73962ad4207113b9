/*
 * Converts between UTF-8 and UTF-16 and finds places where UTF-8 may be cut. Both directions run
 * through Convert, which decodes one code point at a time, checks it and appends it in the other
 * form. Strict and lossy functions differ only in a flag: the former return nullopt on ill-formed
 * input, the latter substitute U+FFFD. Validation and prefix search use the same UTF-8 decoder, so
 * they agree with the conversions on what is well formed.
 */
#include "platform/TextConversion.h"

namespace platform {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

// Decodes one well-formed UTF-8 sequence at `pos`; returns its length, or 0 when ill-formed.
size_t DecodeUtf8(std::string_view text, size_t pos, char32_t& out) {
  auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
  unsigned char b0 = byte(pos);
  size_t length;
  char32_t cp;
  char32_t minimum;
  if (b0 < 0x80) {
    out = b0;
    return 1;
  } else if ((b0 & 0xE0) == 0xC0) {
    length = 2, cp = b0 & 0x1F, minimum = 0x80;
  } else if ((b0 & 0xF0) == 0xE0) {
    length = 3, cp = b0 & 0x0F, minimum = 0x800;
  } else if ((b0 & 0xF8) == 0xF0) {
    length = 4, cp = b0 & 0x07, minimum = 0x10000;
  } else {
    return 0;
  }
  // Checked before the continuation bytes are read, so a sequence cut off by the end of the text
  // is ill-formed and not read past it.
  if (pos + length > text.size()) return 0;
  for (size_t i = 1; i < length; ++i) {
    unsigned char b = byte(pos + i);
    if ((b & 0xC0) != 0x80) return 0;
    cp = (cp << 6) | (b & 0x3F);
  }
  // `minimum` refuses overlong forms: C0 80 decodes to 0, which is below 0x80. Surrogates and
  // values above 0x10FFFF are no characters either.
  if (cp < minimum || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
  out = cp;
  return length;
}

void AppendUtf16(std::u16string& out, char32_t cp) {
  if (cp < 0x10000) {
    out.push_back(static_cast<char16_t>(cp));
  } else {
    // The remaining 20 bits are split in halves: U+1F600 leaves 0xF600, whose upper part 0x3D and
    // lower part 0x200 give D83D DE00.
    cp -= 0x10000;
    out.push_back(static_cast<char16_t>(0xD800 + (cp >> 10)));
    out.push_back(static_cast<char16_t>(0xDC00 + (cp & 0x3FF)));
  }
}

// Expects a code point that a decoder has already checked. U+20AC takes the three-byte branch and
// becomes E2 82 AC.
void AppendUtf8(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out.push_back(static_cast<char>(cp));
  } else if (cp < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else if (cp < 0x10000) {
    out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  }
}

// Decodes one UTF-16 unit or surrogate pair at `pos`; returns its length, or 0 when ill-formed.
size_t DecodeUtf16(std::u16string_view text, size_t pos, char32_t& out) {
  char16_t u = text[pos];
  if (u < 0xD800 || u > 0xDFFF) {
    out = u;
    return 1;
  }
  // A low surrogate cannot come first, and a high one at the end of the text has no partner.
  if (u >= 0xDC00 || pos + 1 >= text.size()) return 0;
  char16_t low = text[pos + 1];
  if (low < 0xDC00 || low > 0xDFFF) return 0;
  out = 0x10000 + ((char32_t{u} - 0xD800) << 10) + (char32_t{low} - 0xDC00);
  return 2;
}

// Converts with `decode` (one sequence of the input → its length, 0 when ill-formed) and `append`.
// Strict conversions stop at the first ill-formed sequence; lossy ones put U+FFFD in its place.
template <class Out, class In, class Decode, class Append>
std::optional<Out> Convert(In text, bool lossy, Decode decode, Append append) {
  Out out;
  // Only a first guess at the size; the output may still grow.
  out.reserve(text.size());
  for (size_t pos = 0; pos < text.size();) {
    char32_t cp;
    size_t n = decode(text, pos, cp);
    if (n == 0) {
      if (!lossy) return std::nullopt;
      cp = kReplacement;
      // Skips a single unit and tries again from the next, so no well-formed text after the error
      // is lost. A truncated E2 82 thus gives two replacement characters.
      n = 1;
    }
    append(out, cp);
    pos += n;
  }
  return out;
}

std::optional<std::u16string> FromUtf8(std::string_view text, bool lossy) {
  return Convert<std::u16string>(text, lossy, DecodeUtf8, AppendUtf16);
}

std::optional<std::string> FromUtf16(std::u16string_view text, bool lossy) {
  return Convert<std::string>(text, lossy, DecodeUtf16, AppendUtf8);
}

}  // namespace

std::optional<std::u16string> Utf8ToUtf16(std::string_view text) { return FromUtf8(text, false); }

std::optional<std::string> Utf16ToUtf8(std::u16string_view text) { return FromUtf16(text, false); }

// The dereference is sound because a lossy conversion has no path that returns nullopt.
std::u16string Utf8ToUtf16Lossy(std::string_view text) { return *FromUtf8(text, true); }

std::string Utf16ToUtf8Lossy(std::u16string_view text) { return *FromUtf16(text, true); }

bool IsValidUtf8(std::string_view text) {
  for (size_t pos = 0; pos < text.size();) {
    char32_t cp;
    size_t n = DecodeUtf8(text, pos, cp);
    if (n == 0) return false;
    pos += n;
  }
  return true;
}

// Gives the longest prefix of at most `limit` bytes that does not split a character. For the four
// bytes 61 E2 82 AC and a limit of 3 the result is 1, as the three-byte character would end at 4.
size_t Utf8SafePrefixLength(std::string_view text, size_t limit) {
  if (text.size() <= limit) return text.size();
  size_t pos = 0;
  while (pos < limit) {
    char32_t cp;
    size_t n = DecodeUtf8(text, pos, cp);
    // Ill-formed bytes count as one each, so the search always advances; the prefix is not thereby
    // valid UTF-8.
    if (n == 0) n = 1;
    if (pos + n > limit) break;
    pos += n;
  }
  return pos;
}

}  // namespace platform
