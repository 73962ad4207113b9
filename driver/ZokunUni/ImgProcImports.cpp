/*
 * Hands out one process-wide, changeable table of the library's functions, filled on first use in
 * member order.
 */
#include "ImgProcImports.h"

namespace zokununi {

ImgProcImports LibraryImgProc() {
  return {&::ZkImgProcess,          &::ZkEndPage,       &::CloseZkImgProcessParam, &::OpenZkMakeTransFileParam,
          &::ZkMakeTransFile, &::CloseZkMakeTransFileParam};
}

ImgProcImports& ImgProc() {
  static ImgProcImports table = LibraryImgProc();
  return table;
}

}  // namespace zokununi
