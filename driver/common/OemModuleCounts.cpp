/*
 * Keeps both counts in function-local statics, initialised once on first use, even between
 * threads.
 */
#include "driver/OemClassFactory.h"

namespace driver {

std::atomic<long>& OemLiveObjectCount() {
  static std::atomic<long> count{0};
  return count;
}

std::atomic<long>& OemServerLockCount() {
  static std::atomic<long> count{0};
  return count;
}

}  // namespace driver
