// libzubbidi.so used as callers in other languages use it: a C program loads it with dlopen,
// looks every function up by name and queries a printer on the simulator, by address and by
// its name in the local spooler, then loads and stores an EEPROM block through the records. The program checks for leaks itself at exit (it is built with
// the library's sanitizers).
#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <string>

#include "capi/tests/RunProgram.h"
#include "platform/TestConfigDirectory.h"
#include "tests/support/SimulatedPrinter.h"

namespace {

struct ProgramRun {
  int exitCode = -1;
  // The program's lines by function name: what follows the name.
  std::map<std::string, std::string> lines;
};

ProgramRun RunDlopenCaller(const std::string& mode, const std::string& printer) {
  const zubbidi_test::ProgramOutput output =
      zubbidi_test::RunProgram({ZUBBIDI_DLOPEN_CALLER, ZUBBIDI_SHARED_LIBRARY, mode, printer});
  ProgramRun run;
  run.exitCode = output.exitCode;
  std::istringstream stream(output.text);
  for (std::string line; std::getline(stream, line);) {
    const size_t space = line.find(' ');
    run.lines[line.substr(0, space)] = space == std::string::npos ? "" : line.substr(space + 1);
  }
  return run;
}

class DlopenCaller : public ZubBidi::testing::SimulatedPrinter {
 protected:
  void SetUp() override {
    SimulatedPrinter::SetUp();
    simulator_.Update([](printer_sim::PrinterState& s) {
      s.serialNumber = "SN-C-0042";
      s.inkVersions = {0, 3, 1, 4};
      s.ipAddressConfiguration = 1;
    });
  }

  static void ExpectEveryQueryAnswered(const ProgramRun& run) {
    ASSERT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.lines.at("zubbidi_get_connection_interface"), "2");
    EXPECT_EQ(run.lines.at("zubbidi_fetch_serial_number"), "SN-C-0042");
    EXPECT_EQ(run.lines.at("zubbidi_fetch_hostname"), "PRNSIM");
    EXPECT_EQ(run.lines.at("zubbidi_fetch_ink_versions"), "[0,3,1,4]");
    EXPECT_EQ(run.lines.at("zubbidi_fetch_ink_versions_raw"), "bytes 00030104");
    EXPECT_EQ(run.lines.at("zubbidi_fetch_ip_address_configuration"), "1");
    EXPECT_EQ(run.lines.at("zubbidi_fetch_ipv4_address"), "-1 not implemented 0");
    for (const char* json :
         {"zubbidi_fetch_printer_status", "zubbidi_fetch_firmware_version", "zubbidi_fetch_status",
          "zubbidi_fetch_identifiers", "zubbidi_fetch_local_time", "zubbidi_fetch_realtime_status",
          "zubbidi_fetch_realtime_status_ex", "zubbidi_fetch_live_status"}) {
      EXPECT_EQ(run.lines.at(json).front(), '{') << json;
    }
    for (const char* raw : {"zubbidi_fetch_realtime_status_raw", "zubbidi_fetch_realtime_status_ex_raw",
                            "zubbidi_fetch_live_status_raw"}) {
      EXPECT_EQ(run.lines.at(raw).substr(0, 8), "bytes 00") << raw;
    }
    // The command functions: the simulator's three default blocks, 0x8011 of 96 bytes starting
    // with its own low byte, stored back with a changed first byte.
    EXPECT_EQ(run.lines.at("zubbidi_is_maintenance_mode_acceptable"), "1 0");
    EXPECT_EQ(run.lines.at("zubbidi_list_eeprom_blocks"), "3 8011:96 8013:52 8016:434");
    EXPECT_EQ(run.lines.at("zubbidi_load_eeprom_block_data"), "8011 1 96 11");
    EXPECT_EQ(run.lines.at("zubbidi_store_eeprom_block_data"), "0");
    EXPECT_EQ(run.lines.at("zubbidi_update_ipv4_address"), "0");
    // The Vok8-family documents carry the simulator's host name; each raw record is as long as
    // its model's form (two hex digits a byte, after "bytes ").
    const struct {
      const char* json;
      const char* raw;
      size_t length;
    } vok8Records[] = {
        {"zubbidi_fetch_realtime_status_vok8", "zubbidi_fetch_realtime_status_vok8_raw", 708},
        {"zubbidi_fetch_realtime_status_vok8sp", "zubbidi_fetch_realtime_status_vok8sp_raw", 712},
        {"zubbidi_fetch_realtime_status_vok8sp_enhance", "zubbidi_fetch_realtime_status_vok8sp_enhance_raw", 780},
        {"zubbidi_fetch_live_status_vok8", "zubbidi_fetch_live_status_vok8_raw", 760},
        {"zubbidi_fetch_live_status_vok8sp", "zubbidi_fetch_live_status_vok8sp_raw", 764},
    };
    for (const auto& r : vok8Records) {
      EXPECT_NE(run.lines.at(r.json).find(R"("hostname":"PRNSIM")"), std::string::npos) << r.json;
      EXPECT_EQ(run.lines.at(r.raw).size(), 6 + 2 * r.length) << r.raw;
    }
  }
};

TEST_F(DlopenCaller, QueriesAPrinterByItsAddress) {
  const ProgramRun run = RunDlopenCaller("network", AddressText());
  ExpectEveryQueryAnswered(run);
  EXPECT_EQ(run.lines.at("zubbidi_get_device_info"), R"({"device":"unknown","driver":"unknown"})");
  EXPECT_EQ(simulator_.Snapshot().eepromBlocks.at(0x8011).data.front(), 0xEE);
}

TEST_F(DlopenCaller, QueriesAPrinterByItsSpoolerName) {
  platform::TestConfigDirectory config;
  config.WriteFile("printers.conf",
                   "[Press Room]\ndriver = Quorvel Vok pro\nport = socket://" + AddressText() + ":9100\n");
  const ProgramRun run = RunDlopenCaller("name", "Press Room");
  ExpectEveryQueryAnswered(run);
  EXPECT_EQ(run.lines.at("zubbidi_get_device_info"), R"({"device":"unknown","driver":"vok_pro"})");
}

TEST_F(DlopenCaller, UnknownSpoolerNameOpensAndItsFirstCallFails) {
  platform::TestConfigDirectory config;
  config.WriteFile("printers.conf", "[Press Room]\nport = socket://" + AddressText() + ":9100\n");
  EXPECT_EQ(RunDlopenCaller("name", "No Such Press").exitCode, 1);
}

}  // namespace
