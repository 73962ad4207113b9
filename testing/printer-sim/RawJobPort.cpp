#include "printer_sim/PrinterSimulator.h"

namespace printer_sim {

// A job is everything the client sends before it ends its side. It is recorded before the
// simulator closes, so a client that waits for the close finds its job in the state. While the
// port is stalled nothing is read, and the quiet time does not count against the connection.
void PrinterSimulator::ServeRawJobPort(platform::TcpConnection& connection) {
  std::vector<uint8_t> job;
  uint8_t buffer[65536];
  auto quietSince = std::chrono::steady_clock::now();
  while (!stopping_ && std::chrono::steady_clock::now() - quietSince <= options_.idleLimit) {
    bool stalled = false;
    {
      std::lock_guard<std::mutex> lock(stateMutex_);
      stalled = state_.rawJobsStalled;
    }
    if (stalled) {
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
      quietSince = std::chrono::steady_clock::now();
      continue;
    }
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
