/*
 * Holds one constant row per model and finds it by a linear search. The values are positional, so
 * they must stay in the order of ModelRow's members. In each row the transfer file path starts 4
 * bytes after the transfer layer, directly behind that 32-bit value.
 */
#include "ModelTable.h"

namespace model_imgproc {

namespace {

constexpr ModelRow kRows[] = {
    {Model::kVok2, "Vok2", "libvok2imgproc.so", 18, 368, 1332, 197, 128, 64, 968, 972, 3, 16, 4, 20, false},
    {Model::kVok500, "Vok500", "libvok500imgproc.so", 1, 380, 1892, 197, 128, 64, 1004, 1008, 3, 16, 4, 20, false},
    {Model::kVok8, "Vok8", "libvok8imgproc.so", 5, 380, 1864, 205, 128, 72, 976, 980, 3, 0x10, 0x01, 0x11, false},
    {Model::kVok8Sp, "Vok8SP", "libvok8spimgproc.so", 5, 384, 1880, 209, 128, 76, 992, 996, 3, 0x10, 0x01, 0x11,
     false},
    {Model::kVok8e, "Vok8e", "libvok8eimgproc.so", 4, 388, 1900, 209, 128, 76, 1012, 1016, 4, 0x10, 0x01, 0x11,
     false},
    // Zub5 is chosen by its file version, not by GetInfoVersion; it answers lumimgproc's interface.
    {Model::kZub5, "Zub5", "libzub5imgproc.so", 4, 208, 1188, 99, 63, 64, 916, 920, 3, 16, 4, 20, true},
};

}  // namespace

const ModelRow& RowOf(Model model) {
  for (const ModelRow& row : kRows) {
    if (row.model == model) return row;
  }
  // A model without a row falls back to the first one, Vok2, so the returned reference is always
  // valid.
  return kRows[0];
}

}  // namespace model_imgproc
