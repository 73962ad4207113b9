// The models whose image-processing libraries the stand-ins take the place of, and everything in
// which their libraries differ: file name, interface version, record sizes, where the few fields the
// stand-in reads lie, how many temporary streams a page uses and the dialect of the job stream.
#pragma once

#include <cstddef>
#include <cstdint>

namespace model_imgproc {

enum class Model { kVok2, kVok500, kVok8, kVok8Sp, kVok8e, kZub5 };

struct ModelRow {
  Model model;
  const char* name;      // "Vok2", ...
  const char* fileName;  // "libvok2imgproc.so", ...
  int32_t infoVersion;   // what GetInfoVersion answers in the standard build
  size_t descriptorSize;
  size_t blockSize;
  size_t jobNameOffset;  // descriptor
  size_t jobNameBytes;
  size_t copiesOffset;   // descriptor, u32
  size_t transferLayerOffset;  // parameter block, u32
  size_t transferFileOffset;   // parameter block, NUL-terminated path of at most 260 bytes
  int tempStreams;
  uint8_t startByteColour;  // job-start escape byte 7 for colour ink only (and black only)
  uint8_t startByteWhite;   // white ink only
  uint8_t startByteBoth;    // colour and white
  bool zub5Dialect;         // short job-start escape, own band header and 32-bit callback length
};

const ModelRow& RowOf(Model model);

// Descriptor offset of the ink selection and parameter-block offset of the resolution code: the
// same in every model.
constexpr size_t kInkOffset = 0;
constexpr size_t kResolutionOffset = 0;
constexpr uint32_t kResolutionCode1200 = 3;
constexpr size_t kTransferFileBytes = 260;

}  // namespace model_imgproc
