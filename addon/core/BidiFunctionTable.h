// The table of the communication library's C functions that the addon calls: one slot per bound
// function, each holding the resolved address or the reason the lookup failed. Operations reach
// the library only through Function<slot>(), which throws BidiError for a slot that cannot be
// called, so that the operation ends and the process goes on.
#pragma once

#include <array>
#include <cstddef>
#include <stdexcept>
#include <string>
#include <tuple>

#include "BoundFunctions.h"
#include "zubbidi.h"

namespace zubbidi_bindings {

// The slot numbers, named after the functions they hold.
enum class BidiSlot : std::size_t {
#define ZUBBIDI_SLOT_ENUMERATOR(name) name,
  ZUBBIDI_BOUND_FUNCTIONS(ZUBBIDI_SLOT_ENUMERATOR)
#undef ZUBBIDI_SLOT_ENUMERATOR
};

inline constexpr std::size_t kBidiSlotCount = 0
#define ZUBBIDI_SLOT_COUNT(name) +1
    ZUBBIDI_BOUND_FUNCTIONS(ZUBBIDI_SLOT_COUNT)
#undef ZUBBIDI_SLOT_COUNT
    ;
static_assert(kBidiSlotCount == 73);

// The exported names in slot order, as NUL-terminated constants that dlsym takes as they are.
inline constexpr std::array<const char*, kBidiSlotCount> kBidiSlotNames = {
#define ZUBBIDI_SLOT_NAME(name) #name,
    ZUBBIDI_BOUND_FUNCTIONS(ZUBBIDI_SLOT_NAME)
#undef ZUBBIDI_SLOT_NAME
};

// The C type of each slot's function, taken from the library's own declarations.
using BidiSlotTypes = std::tuple<
#define ZUBBIDI_SLOT_TYPE(name) decltype(&::name),
    ZUBBIDI_BOUND_FUNCTIONS(ZUBBIDI_SLOT_TYPE)
#undef ZUBBIDI_SLOT_TYPE
    void>;

template <BidiSlot S>
using BidiSlotType = std::tuple_element_t<static_cast<std::size_t>(S), BidiSlotTypes>;

// A failure to load the library or to call through a slot; what() is the text the operation
// that met it is rejected with.
class BidiError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

inline constexpr const char* kExpectedFunction = "Expected function, got error.";

class BidiFunctionTable {
 public:
  // A table whose library could not be loaded: every slot reports `loadError`.
  static BidiFunctionTable Failed(std::string loadError);
  // Looks every name up in `handle` (a dlopen handle that is never closed).
  static BidiFunctionTable Resolve(void* handle);
  // A table of functions of this process (tests): a null address reads as a failed lookup.
  static BidiFunctionTable FromAddresses(const std::array<void*, kBidiSlotCount>& addresses);

  template <BidiSlot S>
  BidiSlotType<S> Function() const {
    return reinterpret_cast<BidiSlotType<S>>(Address(static_cast<std::size_t>(S)));
  }

  // The address in slot `index`; throws BidiError when the slot holds an error.
  void* Address(std::size_t index) const;
  bool IsResolved(std::size_t index) const;
  bool Loaded() const { return handle_ != nullptr; }
  void* Handle() const { return handle_; }

 private:
  void* handle_ = nullptr;
  std::string loadError_;
  std::array<void*, kBidiSlotCount> addresses_{};
  std::array<std::string, kBidiSlotCount> lookupErrors_{};
};

}  // namespace zubbidi_bindings
