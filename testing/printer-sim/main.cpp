// printer-sim: a simulated printer on one loopback address, on a simulated USB device, or both,
// serving until SIGINT or SIGTERM.
#include <signal.h>

#include <charconv>
#include <cstdio>
#include <memory>
#include <optional>
#include <cstring>
#include <filesystem>
#include <string>
#include <string_view>

#include "printer_sim/PrinterSimulator.h"
#include "printer_sim/SimulatedUsbDevice.h"
#include "printer_sim/SnmpAgent.h"
#include "printer_sim/StateFile.h"

namespace {

// Printed on stdout by --help and on stderr after every usage error. A new option needs three
// edits: this text, the list in IsKnownOption and a branch in main's option chain.
constexpr const char* kUsage =
    "usage: printer-sim --address 127.X.Y.Z [--model base|vok8|vok8sp|vok8sp-enhance|vok500|proroll]\n"
    "                   [--fault none|silence|close-mid-reply|overstated-frame-length|\n"
    "                            foreign-transaction-ids|wrong-control-reply-code|one-byte-segments|\n"
    "                            stale-reply-first]\n"
    "                   [--raw-port PORT]   also take raw print jobs on PORT (e.g. 9100)\n"
    "                   [--save-jobs DIR]   write every print job received to a file in DIR\n"
    "                   [--usb-root DIR]    also a USB device: node DIR/dev/usb/lp0, sysfs DIR/sys\n"
    "                   [--usb-serial TEXT] [--usb-packet-size N]   of that device\n"
    "                   [--snmp-port PORT]  also answer SNMP GETs of the device identifier on UDP PORT\n"
    "                   [--snmp-community TEXT]   the community it answers (default public)\n"
    "                   [--state FILE]      seed the printer's state from a JSON file\n"
    "                   [--journal FILE]    append one JSON line per connection, command and firmware part\n"
    "                   [--reply-delay-ms N]   wait N ms before each reply\n"
    "       --address may be left out when --usb-root is given\n"
    "Serves on ports 48000 and 48001 of the address until SIGINT or SIGTERM; reports each print\n"
    "job it cannot read on standard error.\n";

// Reads a decimal number within low and high, both included. from_chars stops at the first
// character it cannot use, so the end check is what refuses "12x"; an empty text, a sign or an
// overflowing number gives none as well. With high 65535, "65536" parses but fails the range test.
std::optional<unsigned> ParseUnsigned(std::string_view value, unsigned low, unsigned high) {
  unsigned number = 0;
  auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), number);
  if (error != std::errc() || end != value.data() + value.size() || number < low || number > high) return std::nullopt;
  return number;
}

// Gives main its exit status 2 for a bad command line or state file. Failures to start a service
// return 1 instead, without the usage text.
int UsageError(const std::string& message) {
  std::fprintf(stderr, "printer-sim: %s\n%s", message.c_str(), kUsage);
  return 2;
}

// Separate from the option chain in main so that an unknown option is reported as such even when
// no value follows it. A name listed here but lacking a branch there would have its value consumed
// without effect.
bool IsKnownOption(std::string_view option) {
  for (std::string_view known : {"--address", "--model", "--fault", "--raw-port", "--save-jobs", "--usb-root", "--usb-serial",
                                 "--usb-packet-size", "--snmp-port", "--snmp-community", "--state", "--journal",
                                 "--reply-delay-ms"}) {
    if (option == known) return true;
  }
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  printer_sim::PrinterSimulator::Options options;
  bool haveAddress = false;
  bool haveUsb = false;
  printer_sim::SimulatedUsbDevice::Options usbOptions;
  std::optional<uint16_t> snmpPort;
  std::string snmpCommunity = "public";
  std::optional<std::filesystem::path> stateFile;
  // Options are taken left to right, so a repeated one replaces the earlier value, and --help
  // succeeds only if no earlier argument was in error.
  for (int i = 1; i < argc; ++i) {
    std::string_view option = argv[i];
    if (option == "--help" || option == "-h") {
      std::fputs(kUsage, stdout);
      return 0;
    }
    if (!option.starts_with("-")) return UsageError("unexpected argument: " + std::string(option));
    if (!IsKnownOption(option)) return UsageError("unknown option: " + std::string(option));
    if (i + 1 >= argc) return UsageError("missing value after " + std::string(option));
    // Every option but help takes the next argument as it stands, even one that begins with a
    // dash: "--state --journal" names a state file called "--journal".
    std::string_view value = argv[++i];
    if (option == "--address") {
      auto address = platform::Ipv4Address::FromText(value);
      if (!address) return UsageError("not an IPv4 address: " + std::string(value));
      options.address = *address;
      haveAddress = true;
    } else if (option == "--model") {
      auto model = printer_sim::ParsePrinterModel(value);
      if (!model) return UsageError("unknown model: " + std::string(value));
      options.model = *model;
    } else if (option == "--fault") {
      auto fault = printer_sim::ParseFault(value);
      if (!fault) return UsageError("unknown fault: " + std::string(value));
      options.fault = *fault;
    } else if (option == "--raw-port") {
      unsigned port = 0;
      auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), port);
      // The range is tested before the narrowing cast below, which would turn 65537 into port 1.
      if (error != std::errc() || end != value.data() + value.size() || port == 0 || port > 65535) {
        return UsageError("not a TCP port: " + std::string(value));
      }
      options.rawJobPort = static_cast<uint16_t>(port);
    } else if (option == "--snmp-port") {
      auto port = ParseUnsigned(value, 1, 0xFFFF);
      if (!port) return UsageError("not a UDP port: " + std::string(value));
      snmpPort = static_cast<uint16_t>(*port);
    } else if (option == "--snmp-community") {
      snmpCommunity = std::string(value);
    } else if (option == "--usb-root") {
      usbOptions.root = std::string(value);
      haveUsb = true;
    } else if (option == "--usb-serial") {
      usbOptions.serial = std::string(value);
    } else if (option == "--usb-packet-size") {
      auto size = ParseUnsigned(value, 1, 0xFFFF);
      if (!size) return UsageError("not a packet size: " + std::string(value));
      usbOptions.inPacketSize = static_cast<uint16_t>(*size);
    } else if (option == "--state") {
      stateFile = std::filesystem::path(value);
    } else if (option == "--journal") {
      // The journal is opened during parsing, so a file that cannot be written ends the program
      // before any service starts. Copies of the options share this one journal.
      options.journal = std::make_shared<printer_sim::Journal>(std::filesystem::path(value));
      if (!options.journal->IsOpen()) return UsageError("cannot write the journal: " + std::string(value));
    } else if (option == "--reply-delay-ms") {
      // Zero is accepted here, unlike for the ports; the upper bound is one hour, 3600 s * 1000.
      auto delay = ParseUnsigned(value, 0, 3600000);
      if (!delay) return UsageError("not a delay in milliseconds: " + std::string(value));
      options.replyDelay = std::chrono::milliseconds(*delay);
    } else if (option == "--save-jobs") {
      std::error_code error;
      // The error_code overload returns false where the other would throw, for instance on an
      // unreadable parent folder. The folder must already exist.
      if (value.empty() || !std::filesystem::is_directory(value, error)) {
        return UsageError("not a folder: " + std::string(value));
      }
      options.saveJobsDirectory = std::filesystem::path(value);
    }
  }
  // The other --usb options only fill in usbOptions; a device is made only when --usb-root is
  // given.
  if (!haveAddress && !haveUsb) return UsageError("--address or --usb-root is required");

  // The signals are taken by sigwait below, on this thread only; every thread started later
  // inherits the mask.
  sigset_t stopSignals;
  sigemptyset(&stopSignals);
  sigaddset(&stopSignals, SIGINT);
  sigaddset(&stopSignals, SIGTERM);
  // A thread started before this call could take SIGTERM with its default action, which ends the
  // process before Unplug removes the node and sysfs entries. A signal that arrives during
  // start-up stays pending until sigwait takes it.
  pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

  // Declared before the agent and the device, so it is destroyed after them on every return path;
  // the device keeps a reference to it.
  printer_sim::PrinterSimulator simulator(options);
  std::string error;
  if (stateFile) {
    bool applied = false;
    // The state is seeded before Start and Plug, so no client can read the unseeded values. The
    // callback passes its result out through the captured variable.
    simulator.Update([&](printer_sim::PrinterState& state) { applied = printer_sim::ApplyStateFile(*stateFile, state, error); });
    if (!applied) return UsageError("--state: " + error);
  }
  // With --usb-root alone the simulator never listens on the network, but still supplies the state
  // and handlers the USB device answers with.
  if (haveAddress) {
    if (!simulator.Start(error)) {
      std::fprintf(stderr, "printer-sim: %s\n", error.c_str());
      return 1;
    }
    std::printf("printer-sim: %s printer on %s ports %u and %u\n",
                std::string(printer_sim::PrinterModelName(options.model)).c_str(), options.address.ToText().c_str(),
                printer_sim::kRequestPort, printer_sim::kControlPort);
    if (options.rawJobPort) std::printf("printer-sim: raw jobs on port %u\n", *options.rawJobPort);
  }
  std::unique_ptr<printer_sim::SnmpAgent> snmpAgent;
  // The agent binds to the printer's own address, so --snmp-port takes effect only together with
  // --address.
  if (haveAddress && snmpPort) {
    snmpAgent = std::make_unique<printer_sim::SnmpAgent>(
        printer_sim::SnmpAgent::Options{.address = options.address, .port = *snmpPort, .community = snmpCommunity});
    if (!snmpAgent->Start(error)) {
      std::fprintf(stderr, "printer-sim: SNMP: %s\n", error.c_str());
      return 1;
    }
    std::printf("printer-sim: SNMP on UDP port %u\n", snmpAgent->Port());
  }
  std::unique_ptr<printer_sim::SimulatedUsbDevice> usbDevice;
  if (haveUsb) {
    usbDevice = std::make_unique<printer_sim::SimulatedUsbDevice>(simulator, usbOptions);
    if (!usbDevice->Plug(error)) {
      std::fprintf(stderr, "printer-sim: USB device: %s\n", error.c_str());
      return 1;
    }
    std::printf("printer-sim: USB device %s (DUVIDU_SYSFS_ROOT=%s DUVIDU_DEV_ROOT=%s)\n", usbDevice->NodePath().c_str(),
                usbDevice->SysfsRoot().c_str(), usbDevice->DeviceRoot().c_str());
  }
  if (options.saveJobsDirectory) std::printf("printer-sim: saving print jobs in %s\n", options.saveJobsDirectory->c_str());
  // Stdout is block-buffered when it goes to a pipe or file; without the flush, a process waiting
  // for these lines would not see them while sigwait blocks.
  std::fflush(stdout);

  int received = 0;
  // Either signal leads to the same orderly stop, so the number received is not looked at.
  sigwait(&stopSignals, &received);
  // The device stops first because its thread answers from the simulator, which must still be
  // there until that thread has ended.
  if (usbDevice) usbDevice->Unplug();
  if (snmpAgent) snmpAgent->Stop();
  simulator.Stop();
  return 0;
}
