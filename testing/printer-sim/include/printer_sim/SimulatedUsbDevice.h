// The simulated printer seen through a USB port: a device node that takes request jobs as a USB
// printer receives them (no "@@" frame, NUL padding around each job) and gives the reply
// messages unframed, as soon as a job's trailer has arrived.
//
// A device file cannot be stood in for by a socket pair, since it is opened by path, so the
// device is a pseudo-terminal pair in raw mode: the slave is published as usb/lpN under a fake
// device root, with a matching fake sysfs device (FakeSysfs.h), and the simulator serves the
// master on a thread of its own. The simulator's faults apply: silence; a reply cut short, then
// silence; one-byte writes; a stale reply of another transaction first; and so does its reply
// pacing. Unplug makes the node and its sysfs entries vanish and hangs the pseudo-terminal up.
#pragma once

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "printer_sim/FakeSysfs.h"
#include "printer_sim/PrinterSimulator.h"

namespace printer_sim {

class SimulatedUsbDevice {
 public:
  struct Options {
    // A folder of the caller's; sysfs goes to root/sys, nodes to root/dev.
    std::filesystem::path root;
    std::string deviceName = "1-1";
    uint16_t vendorId = 0x04b8;
    uint16_t productId = 0x0001;
    std::optional<std::string> serial = "SIM0001";
    std::string ieee1284Id = "MFG:Quorvel;MDL:Vok Simulated;CMD:ESCPL2;CLS:PRINTER;";
    uint16_t inPacketSize = 512;
    unsigned printerNumber = 0;
  };

  // The device answers with the printer's state, handlers and fault; the printer need not listen
  // on the network and must outlive the device.
  SimulatedUsbDevice(PrinterSimulator& printer, Options options);
  SimulatedUsbDevice(const SimulatedUsbDevice&) = delete;
  SimulatedUsbDevice& operator=(const SimulatedUsbDevice&) = delete;
  ~SimulatedUsbDevice();

  // Opens the pseudo-terminal pair, publishes the device and starts serving; false, with the
  // reason in error, when it cannot.
  bool Plug(std::string& error);
  // Stops serving, removes the node and the sysfs entries, and closes the master so that the
  // node's open descriptors see a hang-up. Nothing happens when it is not plugged in.
  void Unplug();

  std::filesystem::path NodePath() const { return sysfs_.NodePath(options_.printerNumber); }
  std::filesystem::path SysfsRoot() const { return sysfs_.SysfsRoot(); }
  std::filesystem::path DeviceRoot() const { return sysfs_.DeviceRoot(); }
  const FakeUsbDevice& Device() const { return device_; }

 private:
  void Serve();
  void AnswerPendingJobs(std::vector<uint8_t>& pending);
  void Send(const std::vector<uint8_t>& bytes, Fault fault);
  bool WriteAll(const uint8_t* bytes, size_t size);

  PrinterSimulator& printer_;
  Options options_;
  FakeSysfs sysfs_;
  FakeUsbDevice device_;
  int master_ = -1;
  int slave_ = -1;
  std::atomic<bool> stopping_{false};
  std::thread server_;
};

// How many bytes at the start of `bytes` make the next whole request job, leading NULs
// included: 0 while it is still incomplete, none when the bytes cannot begin a job.
std::optional<size_t> WholeRequestJobLength(const std::vector<uint8_t>& bytes);

// The same for a print job: leading NULs, the job-start escape, padded "##" records and the
// job-end escape. None when the bytes are no print job (byte 6 after the NULs is not 'P').
std::optional<size_t> WholePrintJobLength(const std::vector<uint8_t>& bytes);

}  // namespace printer_sim
