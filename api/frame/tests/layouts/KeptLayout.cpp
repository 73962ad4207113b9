// A model-style public header's structs under their own names, in the shared layouts.
#include <stdint.h>

#include "frame/ApiLayouts.h"

extern "C" {
typedef struct ModelBandSize {
  int32_t nWidth;
  int32_t nLines;
} ModelBandSize;

typedef struct ModelPlacement {
  int32_t nLeft;
  int32_t nTop;
  int32_t nRight;
  int32_t nBottom;
} ModelPlacement;

#pragma pack(push, 1)
// Packing moves no member, since 36 is a multiple of 4: nWidth sits at 36 and the size is 52
// either way. Only the struct's alignment drops, to 1.
typedef struct ModelPlaten {
  char szName[36];
  int32_t nWidth;
  int32_t nHeight;
  int32_t nX;
  int32_t nY;
} ModelPlaten;
#pragma pack(pop)
}

// Compiling is the test; main has nothing to run.
APIFRAME_CHECK_BAND_SIZE(ModelBandSize, nWidth, nLines);
APIFRAME_CHECK_PLACEMENT(ModelPlacement, nLeft, nTop, nRight, nBottom);
APIFRAME_CHECK_PLATEN_ENTRY(ModelPlaten, szName, nWidth, nHeight, nX, nY);

int main() { return 0; }
