// The preview handed to the caller: one allocation holding the bitmap header, a colour table of
// 256 greys and the pixels, bottom-up (the preview buffer's row 0 is the bitmap's bottom row).
#pragma once

#include "JobInfoSource.h"
#include "Zub5Api.h"

namespace zub5 {

// Null when the preview is empty or the memory cannot be had.
DuviduBitmap* MakePreviewBitmap(const printfile::PreviewView& preview);
void FreePreviewBitmap(DuviduBitmap* bitmap);

}  // namespace zub5
