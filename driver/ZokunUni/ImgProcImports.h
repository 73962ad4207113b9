// The image-processing library's functions the page flow calls, as one table. It starts with the
// library's own exports; tests may put wrappers in its place (and restore it).
#pragma once

#include "lumimgproc.h"

namespace zokununi {

struct ImgProcImports {
  decltype(&::ZkImgProcess) ZkImgProcess;
  decltype(&::ZkEndPage) ZkEndPage;
  decltype(&::CloseZkImgProcessParam) CloseZkImgProcessParam;
  decltype(&::OpenZkMakeTransFileParam) OpenZkMakeTransFileParam;
  decltype(&::ZkMakeTransFile) ZkMakeTransFile;
  decltype(&::CloseZkMakeTransFileParam) CloseZkMakeTransFileParam;
};

// The table in force.
ImgProcImports& ImgProc();
// The library's own functions.
ImgProcImports LibraryImgProc();

}  // namespace zokununi
