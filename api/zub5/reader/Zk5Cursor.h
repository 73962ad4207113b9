// The state of one CZk5File::Parse call that its command readers share.
#pragma once

#include <cstdint>

#include "Zk5File.h"

namespace zub5 {

struct CZk5File::Cursor {
  bool started = false;
  bool ended = false;
  int compression = 1;
  uint32_t linePosition = 0;
  int direction = 0;
};

}  // namespace zub5
