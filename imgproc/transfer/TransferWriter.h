// The transfer context (`TransferWriter`) behind the transfer exports: it turns RGB bands into the
// records of a transfer file and sends them through the stream-0 writer of the image-processing
// context it was opened on, past that writer's accounting. It must be closed before that context.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "jobstream/JobStreamWriter.h"
#include "lumimgproc.h"

namespace imgproc {

class TransferWriter {
 public:
  // Creates the context and writes the header record: 0, or -873, -870, -871, -872, or -882 for a
  // width outside 1..65535.
  static int Open(JobStreamWriter* writer, int width, int headerByte1, int headerByte2,
                  std::unique_ptr<TransferWriter>& out);

  // The records of one band of rows of 3-byte pixels, each row padded to a multiple of 4 bytes; null
  // pixels make every line 255. 0, -875 for a band of another width, -882 for page lines outside
  // 0..65535 (nothing of the band is written then), or the first record's failure.
  int WriteBand(const uint8_t* rgb, const ZkBandInfo* band, int firstLine);

  int width() const { return width_; }

 private:
  TransferWriter(JobStreamWriter* writer, int width) : writer_(writer), width_(width) {}
  int WriteHeader(int headerByte1, int headerByte2);
  void FillMask(const uint8_t* row);
  int WriteLine(int32_t pageLine);

  JobStreamWriter* writer_;
  int width_;
  std::vector<uint8_t> line_;     // the mask of one line
  std::vector<uint8_t> encoded_;  // its middle run-length coded: width + 1 bytes
};

}  // namespace imgproc

// The handle the transfer exports hand out.
struct ZkTransferContext {
  std::unique_ptr<imgproc::TransferWriter> writer;
};
