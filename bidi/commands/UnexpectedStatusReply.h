// The one way the status decoders of the command set report a missing, short or malformed reply.
#pragma once

namespace ZubBidi {

[[noreturn]] void ThrowUnexpectedStatusReply();

}  // namespace ZubBidi
