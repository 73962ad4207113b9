// The key state of the key message being pre-translated: while it is set, IsKeyDown reports the
// modifiers that message carried, as the platform's key state does while a message is handled.
#pragma once

#include <Qt>

namespace ui {

class ScopedMessageModifiers {
 public:
  explicit ScopedMessageModifiers(Qt::KeyboardModifiers modifiers);
  ~ScopedMessageModifiers();
  ScopedMessageModifiers(const ScopedMessageModifiers&) = delete;
  ScopedMessageModifiers& operator=(const ScopedMessageModifiers&) = delete;

 private:
  bool hadOuter_;
  Qt::KeyboardModifiers outer_;
};

}  // namespace ui
