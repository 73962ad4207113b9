/*
 * Runs a simulated printer on TCP ports, with one acceptor thread for each port and one worker
 * thread for each connection, which is served according to its port's role. The printer state is
 * shared behind one mutex and changed through Update, while the list of workers has a mutex of its
 * own. Waits for connections, data and delays are cut into slices that check the stop flag, so
 * Stop can join the threads. SendReply and FinishConnection apply the faults that affect how a
 * reply is sent and how its connection ends.
 */
#include "printer_sim/PrinterSimulator.h"

#include <algorithm>
#include <cstring>

namespace printer_sim {
namespace {

using namespace std::chrono_literals;

// Waits are cut into slices this long so that Stop is noticed soon.
constexpr auto kStopCheckInterval = 50ms;

bool IsSimulatorAddress(const platform::Ipv4Address& address) {
  return address.octets[0] == 127 && !(address == platform::Ipv4Address{{127, 0, 0, 1}});
}

}  // namespace

PrinterSimulator::PrinterSimulator(Options options) : options_(options), fault_(options.fault) {
  state_.model = options.model;
  state_.status.ipAddress = options.address.octets;
}

// The threads use this object, so they must be joined before its members are destroyed. Calling
// Stop a second time does no harm, as it then finds nothing to join.
PrinterSimulator::~PrinterSimulator() { Stop(); }

bool PrinterSimulator::Start(std::string& error) {
  if (!IsSimulatorAddress(options_.address)) {
    error = "the simulator listens on an address of 127.0.0.0/8 other than 127.0.0.1, not " + options_.address.ToText();
    return false;
  }
  // Every port is opened before the first thread starts, so a failure can return without any
  // thread to stop.
  auto request = platform::TcpListener::Listen(options_.address, kRequestPort);
  auto control = platform::TcpListener::Listen(options_.address, kControlPort);
  std::optional<platform::ListenResult> rawJob;
  if (options_.rawJobPort) rawJob = platform::TcpListener::Listen(options_.address, *options_.rawJobPort);
  std::vector<const platform::ListenResult*> results{&request, &control};
  if (rawJob) results.push_back(&*rawJob);
  for (const auto* result : results) {
    if (!result->listener) {
      error = "cannot listen on " + options_.address.ToText() + ": " + std::strerror(result->error);
      return false;
    }
  }
  // Must be cleared before the threads start, or after an earlier Stop their loops would end at
  // once.
  stopping_ = false;
  requestListener_.emplace(std::move(*request.listener));
  controlListener_.emplace(std::move(*control.listener));
  requestAcceptor_ = std::thread([this] { AcceptLoop(*requestListener_, PortRole::Request); });
  controlAcceptor_ = std::thread([this] { AcceptLoop(*controlListener_, PortRole::Control); });
  if (rawJob) {
    rawJobListener_.emplace(std::move(*rawJob->listener));
    rawJobAcceptor_ = std::thread([this] { AcceptLoop(*rawJobListener_, PortRole::RawJob); });
  }
  return true;
}

void PrinterSimulator::Stop() {
  stopping_ = true;
  // The acceptors are joined first because they add the workers; after that the list can no longer
  // grow.
  for (std::thread* acceptor : {&requestAcceptor_, &controlAcceptor_, &rawJobAcceptor_}) {
    if (acceptor->joinable()) acceptor->join();
  }
  std::list<Worker> remaining;
  {
    std::lock_guard<std::mutex> lock(workersMutex_);
    // The list is emptied under the lock and joined outside it, so the lock is not held during the
    // wait.
    remaining.swap(workers_);
  }
  for (Worker& worker : remaining) worker.thread.join();
  // The acceptors hold references to the listeners, so these may go only after the joins above.
  requestListener_.reset();
  controlListener_.reset();
  rawJobListener_.reset();
}

// The change runs with the mutex held, and the mutex is not recursive: calling Update, Snapshot or
// RegisterHandler from inside it would deadlock.
void PrinterSimulator::Update(const std::function<void(PrinterState&)>& change) {
  std::lock_guard<std::mutex> lock(stateMutex_);
  change(state_);
}

// Returns a copy, so the caller sees the state of one moment and can read it without a lock.
PrinterState PrinterSimulator::Snapshot() const {
  std::lock_guard<std::mutex> lock(stateMutex_);
  return state_;
}

void PrinterSimulator::RegisterHandler(uint16_t requestCode, CommandHandler handler) {
  std::lock_guard<std::mutex> lock(stateMutex_);
  handlers_.Register(requestCode, std::move(handler));
}

void PrinterSimulator::AcceptLoop(platform::TcpListener& listener, PortRole role) {
  while (!stopping_) {
    // Reaping on every turn keeps ended threads from piling up while the simulator runs.
    ReapFinishedWorkers();
    auto accepted = listener.Accept(kStopCheckInterval);
    if (accepted.outcome != platform::AcceptOutcome::Accepted) continue;
    // The worker sets this flag as its last action, so a join after seeing it set returns almost
    // at once.
    auto finished = std::make_shared<std::atomic<bool>>(false);
    // The thread's closure shares ownership of the connection, which therefore lives as long as
    // the worker needs it.
    auto connection = std::make_shared<platform::TcpConnection>(std::move(*accepted.connection));
    std::lock_guard<std::mutex> lock(workersMutex_);
    workers_.push_back({std::thread([this, connection, finished, role] {
                          Serve(*connection, role);
                          finished->store(true);
                        }),
                        finished});
  }
}

void PrinterSimulator::Serve(platform::TcpConnection& connection, PortRole role) {
  uint16_t port = role == PortRole::Request ? kRequestPort
                  : role == PortRole::Control ? kControlPort
                                              : options_.rawJobPort.value_or(0);
  if (options_.journal) options_.journal->ConnectionOpened(port);
  ServeRole(connection, role);
  if (options_.journal) options_.journal->ConnectionClosed(port);
}

// A delay of 120 ms is slept as about 50, 50 and 20 ms, and a stop ends it after the current
// slice.
void PrinterSimulator::DelayReply() {
  auto until = std::chrono::steady_clock::now() + options_.replyDelay;
  while (!stopping_ && std::chrono::steady_clock::now() < until) {
    std::this_thread::sleep_for(std::min<std::chrono::steady_clock::duration>(kStopCheckInterval,
                                                                              until - std::chrono::steady_clock::now()));
  }
}

void PrinterSimulator::ServeRole(platform::TcpConnection& connection, PortRole role) {
  switch (role) {
    case PortRole::Request:
      ServeRequestPort(connection);
      return;
    case PortRole::Control:
      ServeControlPort(connection);
      return;
    case PortRole::RawJob:
      ServeRawJobPort(connection);
      return;
  }
}

void PrinterSimulator::ReapFinishedWorkers() {
  std::lock_guard<std::mutex> lock(workersMutex_);
  for (auto it = workers_.begin(); it != workers_.end();) {
    if (it->finished->load()) {
      it->thread.join();
      it = workers_.erase(it);
    } else {
      ++it;
    }
  }
}

// The idle limit runs from the last bytes received, not from the start, so a slow but steady
// sender is not cut off. On false, because of a stop, a quiet client, a close or a failure, the
// destination may be partly filled.
bool PrinterSimulator::ReadExactly(platform::TcpConnection& connection, uint8_t* destination, size_t size) {
  auto quietSince = std::chrono::steady_clock::now();
  size_t done = 0;
  while (done < size) {
    if (stopping_ || std::chrono::steady_clock::now() - quietSince > options_.idleLimit) return false;
    auto result = connection.Receive({destination + done, size - done}, kStopCheckInterval);
    if (result.outcome == platform::ReceiveOutcome::TimedOut) continue;
    if (result.outcome != platform::ReceiveOutcome::Received) return false;
    done += result.count;
    quietSince = std::chrono::steady_clock::now();
  }
  return true;
}

void PrinterSimulator::SendReply(platform::TcpConnection& connection, const std::vector<uint8_t>& bytes, Fault fault) {
  switch (fault) {
    case Fault::Silence:
      return;
    case Fault::CloseMidReply:
      // Half is rounded down, so a reply of 9 bytes is cut after 4.
      connection.SendAll(std::span(bytes).first(bytes.size() / 2));
      connection.Shutdown();
      return;
    case Fault::OneByteSegments:
      // Without this the system could merge the single bytes into larger segments.
      connection.SetNoDelay(true);
      for (uint8_t byte : bytes) {
        if (!connection.SendAll(std::span(&byte, 1)).sent) return;
      }
      return;
    // The other faults do not change how the bytes are sent, so they share the normal path with
    // its optional pacing.
    default:
      SendPacedReply(bytes, stopping_,
                     [&](std::span<const uint8_t> piece) { return connection.SendAll(piece).sent; });
      return;
  }
}

// The values are atomic so that they can be set while replies are being sent; a reply already
// under way keeps the pacing it loaded.
void PrinterSimulator::SetReplyPacing(ReplyPacing pacing) {
  pacingIntervalMilliseconds_.store(pacing.interval.count());
  pacingBytesPerStep_.store(pacing.bytesPerStep);
}

bool PrinterSimulator::SendPacedReply(std::span<const uint8_t> bytes, const std::atomic<bool>& stopping,
                                      const std::function<bool(std::span<const uint8_t>)>& write) {
  const ReplyPacing pacing{pacingBytesPerStep_.load(), std::chrono::milliseconds(pacingIntervalMilliseconds_.load())};
  // Without pacing the reply goes out in one write and the count of the last paced reply stays as
  // it was.
  if (!pacing.Paced()) return write(bytes);
  const size_t sent = SendPaced(bytes, pacing, stopping, write);
  // Stored even if the reply was cut short, so it tells how far sending got.
  lastPacedReplyBytes_.store(sent);
  return sent == bytes.size();
}

// The printer ends its side and waits for the client to close, so that the client reads every
// byte and the end of the data instead of a reset. A silent printer ends nothing and only waits.
void PrinterSimulator::FinishConnection(platform::TcpConnection& connection, Fault fault) {
  // SendReply has already shut this connection down.
  if (fault == Fault::CloseMidReply) return;
  if (fault != Fault::Silence) connection.ShutdownSending();
  uint8_t discard[4096];
  auto quietSince = std::chrono::steady_clock::now();
  // Whatever the client still sends is discarded, but it restarts the quiet time; a client that
  // neither sends nor closes is given up after the idle limit.
  while (!stopping_ && std::chrono::steady_clock::now() - quietSince <= options_.idleLimit) {
    auto result = connection.Receive(discard, kStopCheckInterval);
    if (result.outcome == platform::ReceiveOutcome::Received) quietSince = std::chrono::steady_clock::now();
    if (result.outcome == platform::ReceiveOutcome::Closed || result.outcome == platform::ReceiveOutcome::Failed) return;
  }
}

}  // namespace printer_sim
