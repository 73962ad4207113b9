/*
 * Writes one plane's bytes as a raster record, trying the output's compression first and falling
 * back to the raw bytes when it does not pay. Compress fills the scratch buffer in RasterOutput,
 * SwitchCompression then announces a changed state, and the raster record goes out last, so the
 * state it relies on is already in the stream.
 */
#include "raster/RasterPlaneRecord.h"

#include <optional>

#include "jobstream/PageRecords.h"
#include "raster/RunLengthCoder.h"

namespace imgproc {
namespace {

constexpr int kRunLength = 1;
constexpr int kDeflate = 2;

std::optional<size_t> Compress(RasterOutput& output, const uint8_t* data, size_t n) {
  // The run-length coder may store up to n + 1 bytes. The buffer only grows, so later planes reuse
  // it.
  if (output.compressed.size() < n + 1) output.compressed.resize(n + 1);
  uint8_t* out = output.compressed.data();
  if (output.compression == kRunLength) {
    const size_t encoded = RunLengthEncode(data, n, out);
    // With n = 100 and 90 percent, 88 encoded bytes gain (89 < 90) but 89 do not.
    if (RunLengthGains(encoded, n, output.compressionPercent)) return encoded;
    return std::nullopt;
  }
  return output.deflater.Compress(data, n, out, n);
}

// Brings the stream into the state the record needs: 1 compressed, 0 raw.
int SwitchCompression(RasterOutput& output, int state) {
  if (output.compressionState == state) return 0;
  const int result = WriteCompressionRecord(output.writer, state == 1 ? output.compression : 0);
  if (result < 0) return result;
  // Updated only after a successful write, so a failed one leaves the old state in force.
  output.compressionState = state;
  return 0;
}

}  // namespace

int WriteRasterPlane(RasterOutput& output, uint16_t code, int32_t leftBlank, int32_t rightBlank,
                     const uint8_t* data, size_t n) {
  if (output.compression == kRunLength || output.compression == kDeflate) {
    if (std::optional<size_t> encoded = Compress(output, data, n)) {
      if (int result = SwitchCompression(output, 1); result < 0) return result;
      return WriteRasterRecord(output.writer, code, leftBlank, rightBlank, output.compressed.data(),
                               *encoded);
    }
    if (int result = SwitchCompression(output, 0); result < 0) return result;
  }
  return WriteRasterRecord(output.writer, code, leftBlank, rightBlank, data, n);
}

}  // namespace imgproc
