// Seam: the transfer-file reader of transferMode 2, built by the raster and transfer
// issue.
#include "pipeline/Seams.h"

namespace imgproc {

int OpenTransferReader(ImageContext&) { return ZK_E_TRANSFER_FILE_OPEN; }

int CloseTransferReader(ImageContext&) { return 0; }

}  // namespace imgproc
