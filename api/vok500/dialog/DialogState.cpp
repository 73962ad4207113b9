/*
 * Holds the one process-wide dialog state, built on first call.
 */
#include "DialogState.h"

namespace vok500dialog {

DialogState& ProcessDialogState() {
  static DialogState state;
  return state;
}

}  // namespace vok500dialog
