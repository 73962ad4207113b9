/*
 * Creates a named mutex once, in the constructor, and keeps the result for AlreadyExisted and
 * Failed to read. The mutex belongs to the state, so it lasts as long as the lock object.
 */
#include "ui/SingleInstance.h"

#include <system_error>

#include "platform/NamedMutex.h"

namespace ui {

struct SingleInstanceLock::State {
  std::unique_ptr<platform::NamedMutex> mutex;
  platform::NamedMutex::CreateResult result = platform::NamedMutex::CreateResult::Failed;
};

SingleInstanceLock::SingleInstanceLock(std::string_view name) : state_(std::make_unique<State>()) {
  state_->result = platform::NamedMutex::CreateOwned(name, state_->mutex);
}

// Defaulted here because State must be complete where its owner deletes it.
SingleInstanceLock::~SingleInstanceLock() = default;

bool SingleInstanceLock::AlreadyExisted() const {
  return state_->result == platform::NamedMutex::CreateResult::AlreadyExisted;
}

bool SingleInstanceLock::Failed() const { return state_->result == platform::NamedMutex::CreateResult::Failed; }

bool IsHeldElsewhere(std::string_view name) {
  try {
    return platform::NamedMutex::IsHeldElsewhere(name);
  } catch (const std::system_error&) {
    return false;
  }
}

}  // namespace ui
