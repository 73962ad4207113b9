/*
 * Throws a plain std::runtime_error, so handlers for ZubBidi::Error do not catch it.
 */
#include "commands/UnexpectedStatusReply.h"

#include <stdexcept>

namespace ZubBidi {

void ThrowUnexpectedStatusReply() { throw std::runtime_error("unexpected reply"); }

}  // namespace ZubBidi
