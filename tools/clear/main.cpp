// lumclear: a window that takes dropped image files and writes, beside each, a PNG copy whose pure
// white is transparent. No command line is read.
#include "ImgConvApp.h"
#include "ui/ProgramStart.h"

int main(int argc, char** argv) {
  lumclear::CImgConvApp app;
  return ui::RunWindowedProgram(app, "lumclear", argc, argv);
}
