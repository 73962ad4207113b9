// The transfer context behind the transfer exports (transfer/).
#include <new>

#include "pipeline/ContextStages.h"
#include "transfer/TransferWriter.h"

namespace imgproc {

// The caller owns the returned object and hands it back through CloseTransferWriter. The error is
// set on every path, also on success.
ZkTransferContext* OpenTransferWriter(ImageContext& context, int width, int headerByte1, int headerByte2,
                                      int* error) {
  std::unique_ptr<ZkTransferContext> transfer(new (std::nothrow) ZkTransferContext);
  if (!transfer) {
    *error = ZK_E_TRANSFER_CONTEXT_NO_MEMORY;
    return nullptr;
  }
  *error =
      TransferWriter::Open(context.StreamZeroWriter(), width, headerByte1, headerByte2, transfer->writer);
  // On a negative code the unique_ptr still owns the object and frees it; otherwise ownership
  // passes to the caller.
  return *error < 0 ? nullptr : transfer.release();
}

int MakeTransferBand(ZkTransferContext& transfer, const uint8_t* rgb, const ZkBandInfo* band, int firstLine) {
  return transfer.writer->WriteBand(rgb, band, firstLine);
}

// Destroys the object behind the reference, which must not be used afterwards.
int CloseTransferWriter(ZkTransferContext& transfer) {
  delete &transfer;
  return 0;
}

}  // namespace imgproc
