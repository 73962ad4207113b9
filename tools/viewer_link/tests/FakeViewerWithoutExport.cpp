// A library of the viewer's file name that lacks the export `lumview`.
extern "C" __attribute__((visibility("default"))) int lumview_is_not_here() { return 0; }
