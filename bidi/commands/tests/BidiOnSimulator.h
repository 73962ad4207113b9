// A ZubBidi::Bidi bound to a printer simulated on a loopback address of the test process, for the
// tests that run the members of Bidi end to end over TCP.
#pragma once

#include <cstdint>
#include <vector>

#include "../../tests/support/SimulatedPrinter.h"
#include "commands/Bidi.h"

namespace ZubBidi::testing {

class BidiOnSimulator : public SimulatedPrinter {
 protected:
  Bidi bidi_{*printer_};
};

// The opening command as the printer receives it ahead of most commands.
inline printer_sim::SimCommand OpeningCommand() { return {0x16, std::vector<uint8_t>(8, 0)}; }

}  // namespace ZubBidi::testing
