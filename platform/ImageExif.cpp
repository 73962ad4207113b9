/*
 * Extracts orientation and resolution from an EXIF block by way of libexif. ReadExif brings the
 * block into the form libexif loads, then fetches typed values from the first directory and
 * converts the resolution to pixels per inch. Missing or unusable entries leave their fact empty
 * without affecting the others.
 */
#include <libexif/exif-data.h>

#include <cmath>
#include <cstring>
#include <vector>

#include "ImageDecoders.h"

namespace platform::image_decoders {
namespace {

constexpr uint8_t kExifHeader[6] = {'E', 'x', 'i', 'f', 0, 0};

ExifEntry* FirstDirectoryEntry(ExifData* data, ExifTag tag) {
  ExifContent* directory = data->ifd[EXIF_IFD_0];
  return directory == nullptr ? nullptr : exif_content_get_entry(directory, tag);
}

std::optional<unsigned> ShortValue(ExifData* data, ExifTag tag) {
  ExifEntry* entry = FirstDirectoryEntry(data, tag);
  // exif_get_short takes no length and reads two bytes, so format and size are checked first.
  if (entry == nullptr || entry->format != EXIF_FORMAT_SHORT || entry->components < 1 || entry->size < 2 ||
      entry->data == nullptr) {
    return std::nullopt;
  }
  return exif_get_short(entry->data, exif_data_get_byte_order(data));
}

std::optional<double> RationalValue(ExifData* data, ExifTag tag) {
  ExifEntry* entry = FirstDirectoryEntry(data, tag);
  // A rational is two 32-bit numbers, numerator then denominator, hence eight bytes.
  if (entry == nullptr || entry->format != EXIF_FORMAT_RATIONAL || entry->components < 1 || entry->size < 8 ||
      entry->data == nullptr) {
    return std::nullopt;
  }
  const ExifRational value = exif_get_rational(entry->data, exif_data_get_byte_order(data));
  if (value.denominator == 0) return std::nullopt;
  // The cast keeps the fraction: 145/2 gives 72.5, not 72.
  return static_cast<double>(value.numerator) / value.denominator;
}

}  // namespace

std::optional<double> ResolutionPerInch(double value, int unit) {
  if (!std::isfinite(value) || value <= 0) return std::nullopt;
  switch (unit) {
    case 2: return value;
    // There are 2.54 centimetres in an inch, so 100 pixels per centimetre are 254 per inch.
    case 3: return value * 2.54;
    default: return std::nullopt;
  }
}

ExifFacts ReadExif(std::span<const uint8_t> block) {
  ExifFacts facts;
  std::vector<uint8_t> withHeader;
  if (block.size() < 6 || std::memcmp(block.data(), kExifHeader, 6) != 0) {
    // libexif looks for this header, so a block that starts directly with the TIFF header gets it
    // put in front. `withHeader` owns the bytes `block` then refers to and must live until loading
    // is done.
    withHeader.assign(std::begin(kExifHeader), std::end(kExifHeader));
    withHeader.insert(withHeader.end(), block.begin(), block.end());
    block = withHeader;
  }
  // The load call takes its length as an unsigned int, so a longer block would be truncated by the
  // cast.
  if (block.size() > 0xFFFFFFFFu) return facts;
  ExifData* data = exif_data_new();
  if (data == nullptr) return facts;
  // Read the block as it is: no entries added or corrected, the maker note left alone.
  exif_data_unset_option(data, EXIF_DATA_OPTION_FOLLOW_SPECIFICATION);
  exif_data_set_option(data, EXIF_DATA_OPTION_DONT_CHANGE_MAKER_NOTE);
  exif_data_load_data(data, block.data(), static_cast<unsigned>(block.size()));
  if (const auto orientation = ShortValue(data, EXIF_TAG_ORIENTATION)) {
    facts.orientation = static_cast<uint16_t>(*orientation);
  }
  // Without a unit entry the values count as per inch; a stored unit of 1 yields no resolution.
  const int unit = static_cast<int>(ShortValue(data, EXIF_TAG_RESOLUTION_UNIT).value_or(2));
  if (const auto x = RationalValue(data, EXIF_TAG_X_RESOLUTION)) facts.xResolution = ResolutionPerInch(*x, unit);
  if (const auto y = RationalValue(data, EXIF_TAG_Y_RESOLUTION)) facts.yResolution = ResolutionPerInch(*y, unit);
  // The entries belong to `data`, so it is released only after the facts have been copied out.
  exif_data_unref(data);
  return facts;
}

}  // namespace platform::image_decoders
