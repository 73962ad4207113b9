// Measures the most memory held at once while a fuzz input is processed, in builds with
// AddressSanitizer (elsewhere nothing is measured), so a target can stop on an input that makes
// the code allocate far more than the input's size.
#pragma once

#include <cstddef>
#include <cstdint>

#if defined(__SANITIZE_ADDRESS__)
#define ZUBBIDI_FUZZ_MEASURES_ALLOCATIONS 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ZUBBIDI_FUZZ_MEASURES_ALLOCATIONS 1
#endif
#endif

#ifdef ZUBBIDI_FUZZ_MEASURES_ALLOCATIONS
// The sanitizer run-time's allocation hooks (declared here: not every compiler installs the
// sanitizer headers).
extern "C" {
int __sanitizer_install_malloc_and_free_hooks(void (*mallocHook)(const volatile void*, std::size_t),
                                              void (*freeHook)(const volatile void*));
std::size_t __sanitizer_get_allocated_size(const volatile void* pointer);
}
#endif

namespace zubbidi_fuzz {

class AllocationPeak {
 public:
  AllocationPeak() {
#ifdef ZUBBIDI_FUZZ_MEASURES_ALLOCATIONS
    static const bool installed = __sanitizer_install_malloc_and_free_hooks(OnMalloc, OnFree) != 0;
    (void)installed;
    live_ = 0;
    peak_ = 0;
    armed_ = true;
#endif
  }
  ~AllocationPeak() { armed_ = false; }

  // Bytes held at the peak since construction beyond what was held before.
  int64_t Peak() const { return peak_; }

  // Traps when the peak passes `factor` times the input size plus `slack` bytes.
  void Check(std::size_t inputSize, int64_t factor, int64_t slack) const {
    if (peak_ > static_cast<int64_t>(inputSize) * factor + slack) __builtin_trap();
  }

 private:
#ifdef ZUBBIDI_FUZZ_MEASURES_ALLOCATIONS
  static void OnMalloc(const volatile void*, std::size_t size) {
    if (!armed_) return;
    live_ += static_cast<int64_t>(size);
    if (live_ > peak_) peak_ = live_;
  }
  static void OnFree(const volatile void* pointer) {
    if (!armed_ || pointer == nullptr) return;
    live_ -= static_cast<int64_t>(__sanitizer_get_allocated_size(pointer));
  }
#endif
  static inline bool armed_ = false;
  static inline int64_t live_ = 0;
  static inline int64_t peak_ = 0;
};

}  // namespace zubbidi_fuzz
