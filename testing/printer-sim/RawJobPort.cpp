#include "printer_sim/PrinterSimulator.h"

namespace printer_sim {

// A job is everything the client sends before it ends its side. It is recorded before the
// simulator closes, so a client that waits for the close finds its job in the state.
void PrinterSimulator::ServeRawJobPort(platform::TcpConnection& connection) {
  std::vector<uint8_t> job;
  uint8_t buffer[65536];
  auto quietSince = std::chrono::steady_clock::now();
  while (!stopping_ && std::chrono::steady_clock::now() - quietSince <= options_.idleLimit) {
    auto result = connection.Receive(buffer, std::chrono::milliseconds(50));
    if (result.outcome == platform::ReceiveOutcome::TimedOut) continue;
    if (result.outcome == platform::ReceiveOutcome::Closed) {
      TakePrintJob(std::move(job));
      return;
    }
    if (result.outcome != platform::ReceiveOutcome::Received) return;
    job.insert(job.end(), buffer, buffer + result.count);
    quietSince = std::chrono::steady_clock::now();
  }
}

}  // namespace printer_sim
