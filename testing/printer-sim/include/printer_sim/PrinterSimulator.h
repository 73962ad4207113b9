// A simulated network printer: the request port (48000) answers request jobs with reply
// messages, the control port (48001) answers control packets, and an optional raw-job port keeps
// the unframed bytes of each connection as one print job (what a spooler sends to a
// socket://host:port queue). It listens on one loopback address and serves each connection on a
// thread of its own until it is stopped.
#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <list>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <thread>

#include "platform/Ipv4Address.h"
#include "platform/TcpListener.h"
#include "printer_sim/CommandHandlers.h"
#include "printer_sim/Fault.h"
#include "printer_sim/Journal.h"
#include "printer_sim/PrinterState.h"
#include "printer_sim/ReplyPacing.h"
#include "printer_sim/RequestJob.h"

namespace printer_sim {

inline constexpr uint16_t kRequestPort = 48000;
inline constexpr uint16_t kControlPort = 48001;

class PrinterSimulator {
 public:
  struct Options {
    platform::Ipv4Address address;  // in 127.0.0.0/8, never 127.0.0.1
    PrinterModel model = PrinterModel::Base;
    Fault fault = Fault::None;
    // How long a connection may stay quiet before the simulator drops it; bounds every wait.
    std::chrono::milliseconds idleLimit = std::chrono::seconds(60);
    // The TCP port of the raw-job listener; none listens when empty.
    std::optional<uint16_t> rawJobPort = std::nullopt;
    // A folder that receives a file of every job printed; none is written when empty.
    std::optional<std::filesystem::path> saveJobsDirectory = std::nullopt;
    // Where connections, commands and firmware parts are recorded; nothing is when null.
    std::shared_ptr<Journal> journal = nullptr;
    // How long the printer waits before it sends each reply (request and control port).
    std::chrono::milliseconds replyDelay{0};
  };

  explicit PrinterSimulator(Options options);
  PrinterSimulator(const PrinterSimulator&) = delete;
  PrinterSimulator& operator=(const PrinterSimulator&) = delete;
  ~PrinterSimulator();

  // Starts listening on its ports; false, with the reason in error, when the address is not a
  // simulator address or a port cannot be bound.
  bool Start(std::string& error);
  // Stops listening, ends every connection and waits for their threads.
  void Stop();

  const platform::Ipv4Address& Address() const { return options_.address; }

  void SetFault(Fault fault) {
    faultCode_.store(-1);
    fault_.store(fault);
  }
  // The fault only for request jobs that carry a command of `requestCode` (the printer log's, say),
  // so that the requests before it are answered as usual.
  void SetFaultFor(Fault fault, uint16_t requestCode) {
    faultCode_.store(requestCode);
    fault_.store(fault);
  }
  Fault CurrentFault() const { return fault_.load(); }

  // Hands out the replies that follow (request port, control port, USB device) as `pacing` says;
  // a fault that shapes the reply's sending takes precedence.
  void SetReplyPacing(ReplyPacing pacing);
  // Sends `bytes` as the pacing says when replies are paced, else all at once, through `write`,
  // and notes how many bytes went out. False when `write` failed.
  bool SendPacedReply(std::span<const uint8_t> bytes, const std::atomic<bool>& stopping,
                      const std::function<bool(std::span<const uint8_t>)>& write);
  // How many bytes the last paced reply handed out before it ended: all of them, or fewer when
  // the client went away or the simulator stopped.
  size_t LastPacedReplyBytes() const { return lastPacedReplyBytes_.load(); }

  // Reads and changes the printer state under the simulator's lock.
  void Update(const std::function<void(PrinterState&)>& change);
  PrinterState Snapshot() const;

  // Replaces the handler of one request code.
  void RegisterHandler(uint16_t requestCode, CommandHandler handler);

  // Answers one request job as the printer does on every port: counts and logs its commands and
  // its length in bytes as the port received it, and returns the reply messages, unframed, as
  // the fault shapes them.
  std::vector<std::vector<uint8_t>> AnswerRequestJob(const RequestJob& job, Fault fault, size_t receivedLength);

  // Takes a print job that came to the request port or the USB device: read, counted and kept in
  // printJobs as the raw-job port's jobs are in rawJobs.
  void TakeDirectPrintJob(std::vector<uint8_t> job);

 private:
  struct Worker {
    std::thread thread;
    std::shared_ptr<std::atomic<bool>> finished;
  };

  enum class PortRole { Request, Control, RawJob };

  void AcceptLoop(platform::TcpListener& listener, PortRole role);
  void Serve(platform::TcpConnection& connection, PortRole role);
  void ServeRole(platform::TcpConnection& connection, PortRole role);
  void ServeRequestPort(platform::TcpConnection& connection);
  // Under the state lock.
  std::vector<std::vector<SimCommand>> ReplyMessagesFor(const SimCommand& command);
  void ServeControlPort(platform::TcpConnection& connection);
  void ServeRawJobPort(platform::TcpConnection& connection);
  // Reads a received print job, reports it on standard error when it is malformed, adds it to
  // the state and its print counter, and saves it when a folder is set.
  void TakePrintJob(std::vector<uint8_t> job);
  void TakeJob(std::vector<uint8_t> job, bool requestPort);
  bool ReadExactly(platform::TcpConnection& connection, uint8_t* destination, size_t size);
  void SendReply(platform::TcpConnection& connection, const std::vector<uint8_t>& bytes, Fault fault);
  void FinishConnection(platform::TcpConnection& connection, Fault fault);
  void ReapFinishedWorkers();
  // Waits the reply delay, in slices so that Stop is noticed.
  void DelayReply();

  Options options_;
  std::atomic<Fault> fault_;
  std::atomic<int32_t> faultCode_{-1};  // -1: the fault applies to every request job
  std::atomic<size_t> pacingBytesPerStep_{0};
  std::atomic<int64_t> pacingIntervalMilliseconds_{0};
  std::atomic<size_t> lastPacedReplyBytes_{0};
  std::atomic<bool> stopping_{false};

  mutable std::mutex stateMutex_;
  PrinterState state_;
  CommandHandlers handlers_;

  std::optional<platform::TcpListener> requestListener_;
  std::optional<platform::TcpListener> controlListener_;
  std::optional<platform::TcpListener> rawJobListener_;
  std::thread requestAcceptor_;
  std::thread controlAcceptor_;
  std::thread rawJobAcceptor_;
  std::mutex workersMutex_;
  std::list<Worker> workers_;
};

}  // namespace printer_sim
