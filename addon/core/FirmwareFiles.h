// Firmware files as the FirmwareVersion class reads them: version texts, the part layouts chosen by
// the layout flags, the big-endian words of a file, the process-wide store of the file read last,
// and the update entries built from that store for the library.
#pragma once

#include <cstddef>
#include <cstdint>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "zubbidi.h"

namespace zubbidi_bindings {

// A version as "AA.BB.CCCC": eight upper-case hexadecimal digits with a "." after the 2nd and 4th.
std::string format_qwf_version(uint32_t version);

// A caller's version text: every "." removed, then an optional "+" and one or more hexadecimal
// digits of a value that fits 32 bits. Anything else is no version.
std::optional<uint32_t> parse_qwf_version(std::string_view text);

// One row of a part layout: the part id and the indexes of its version, offset and length words.
struct PartLayoutRow {
  uint32_t partId;
  uint32_t versionWord;
  uint32_t offsetWord;
  uint32_t lengthWord;
};

// The rows chosen by the low byte of the layout flags: 7 rows of the seven-part table for bit
// 0x04; else its first 6 rows for bit 0x08 or 0x10; else the 8 rows of the eight-part table.
std::span<const PartLayoutRow> PartLayoutFor(int32_t layoutFlags);

// Big-endian word `index` of `bytes` (at byte 4 * index); 0 unless it lies wholly inside them.
uint32_t ReadFirmwareWord(std::span<const uint8_t> bytes, uint32_t index);

// One part of the stored file: its version word and whether it is newer than the caller's.
struct StoredPart {
  uint32_t version = 0;
  bool newer = false;
};

// The file that readQwfData read last and its parts; one for the whole process, every field
// guarded by `mutex`.
struct FirmwareFileStore {
  std::mutex mutex;
  std::vector<uint8_t> file_bytes;
  std::vector<StoredPart> parts;
  // Counts the files read, so that an update empties the store only while it still holds the
  // file the update sent, not one a readQwfData read after the transfer.
  uint64_t generation = 0;

  void Clear() {
    file_bytes.clear();
    parts.clear();
  }
};

FirmwareFileStore& ProcessFirmwareStore();

// What readQwfData settles with.
struct QwfComparison {
  int32_t code = 0;
  std::vector<std::string> fileVersions;
  std::vector<std::string> resultingVersions;
};

// Reads the file at `path` into the store (emptied first) and compares its version words with
// `currentVersions`, one per row of `layout`, which the caller has checked. The store's lock must
// be held. Codes: -1 unreadable file, -3 all equal, 0 some part newer, -2 otherwise.
QwfComparison LoadFirmwareFile(FirmwareFileStore& store, std::span<const PartLayoutRow> layout,
                               std::span<const uint32_t> currentVersions, const std::string& path);

// The entries of the parts marked newer, in row order, `data` pointing into `store.file_bytes`.
// Empty optional when a part's offset plus length (counted in 64 bits) passes the file's end.
std::optional<std::vector<FirmwareUpdateEntry>> BuildUpdateEntries(const FirmwareFileStore& store,
                                                                   std::span<const PartLayoutRow> layout);

}  // namespace zubbidi_bindings
