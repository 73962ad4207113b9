/* A stand-in for the image-processing library that exports nothing but GetInfoVersion, answering
 * FAKE_INTERFACE_VERSION: with 5 the API library must refuse it, with 4 it must keep it and fail
 * every other forwarded call cleanly. */
__attribute__((visibility("default"))) int GetInfoVersion(void) { return FAKE_INTERFACE_VERSION; }
