// pngmake input output: converts a picture into a PNG file turned upright by its EXIF
// orientation. Prints nothing; the exit status is 0, 255 (not two arguments), 254 (the input is no
// picture) or 253 (the PNG could not be saved).
#include "PngMake.h"

int main(int argc, char** argv) { return pngmake::ExitStatus(pngmake::Run(argc, argv)); }
