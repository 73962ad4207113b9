// Seam: the transfer context behind the transfer exports, built by the raster and
// transfer issue.
#include "pipeline/Seams.h"

namespace imgproc {

ZkTransferContext* OpenTransferWriter(ImageContext&, int, int, int, int* error) {
  *error = ZK_E_TRANSFER_HEADER_WRITE;
  return nullptr;
}

int MakeTransferBand(ZkTransferContext&, const uint8_t*, const ZkBandInfo*, int) {
  return ZK_E_TRANSFER_INVALID_CONTEXT;
}

int CloseTransferWriter(ZkTransferContext&) { return ZK_E_TRANSFER_CLOSE_INVALID_CONTEXT; }

}  // namespace imgproc
