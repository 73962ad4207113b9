// The body of Zub5ExtractData: the job information and preview bitmap of a saved print file.
#pragma once

#include "Zub5Api.h"

namespace zub5 {

// Returns 0 with *info filled and *bitmap set, or -2201, -2202 or -2203 (*bitmap left null).
int ExtractData(const char16_t* path, Zub5JobInfo* info, DuviduBitmap** bitmap);

}  // namespace zub5
