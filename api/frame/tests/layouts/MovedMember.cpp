// A model-style placement whose members come in another order: same size, but its check must
// not compile.
#include <stdint.h>

#include "frame/ApiLayouts.h"

extern "C" {
typedef struct ModelPlacement {
  int32_t nTop;
  int32_t nLeft;
  int32_t nRight;
  int32_t nBottom;
} ModelPlacement;
}

APIFRAME_CHECK_PLACEMENT(ModelPlacement, nLeft, nTop, nRight, nBottom);

int main() { return 0; }
