// The transfer-file reader of transferMode 2 (transfer/).
#include <cstring>
#include <string>

#include "pipeline/ContextStages.h"

namespace imgproc {

int OpenTransferReader(ImageContext& context) {
  const char* path = context.params.transferPath;
  // The bound is taken from the array member, since sizeof path would give only the size of a
  // pointer.
  return TransferReader::Open(std::string(path, strnlen(path, sizeof context.params.transferPath)),
                              context.transferReader);
}

// Gives 0 whether or not a reader is open.
int CloseTransferReader(ImageContext& context) {
  context.transferReader.reset();
  return 0;
}

}  // namespace imgproc
