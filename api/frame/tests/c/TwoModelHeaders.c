/* Two model libraries' headers and DuviduApi's in one C11 unit: the shared bitmap is declared once. */
#include "DuviduApi.h"
#include "ModelHeaderA.h"
#include "ModelHeaderB.h"

int32_t TakesEither(const DuviduBitmap* bitmap);
int32_t TakesEither(const DuviduBitmap* bitmap) {
  return ModelHeaderAProcessBitmap(bitmap, 0) + ModelHeaderBProcessBitmap(bitmap, 0);
}
