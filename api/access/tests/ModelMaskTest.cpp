// Model and port class of a printer record, the plug-in paths and the tools key.
#include "access/ModelMask.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <string>
#include <vector>

#include "platform/Registry.h"
#include "platform/TestConfigDirectory.h"
#include "toolsregistry/ToolsRegistry.h"

namespace {

using printeraccess::ModelMask;

// Every expected mask in this file is one model bit ORed with one of these port class bits, and
// the two parts are checked together, so a right model on a wrong port still fails.
constexpr ModelMask kFile = printeraccess::kFileOutputPort;
constexpr ModelMask kLocal = printeraccess::kLocalPort;
constexpr ModelMask kNetwork = printeraccess::kNetworkPort;

// The spooler knows the network ports by their host address.
constexpr const char* kPrintersConf =
    "[Net]\n"
    "driver = Quorvel Vok pro\n"
    "port = socket://192.0.2.10:9100\n"
    "[Usb]\n"
    "driver = Quorvel Vok pro\n"
    "port = /dev/usb/lp0\n"
    "[Pool]\n"
    "driver = Quorvel Vok pro\n"
    "port = socket://192.0.2.11:9100\n"
    "port = socket://192.0.2.12:9100\n";

// One printer record and the full mask it must give. A driver outside the model list leaves just
// the port class bit, while an empty printer name gives 0 even when port and driver are both
// known.
struct MaskCase {
  std::u16string printer;
  std::u16string port;
  std::u16string driver;
  ModelMask expected;
};

// The model bits are powers of two from 1 to 1024, so no two models share a bit. The rows after
// them hold the driver at "Quorvel Vok pro" (bit 4) for the most part and vary name and port, so
// that a failure there points at the port class.
std::vector<MaskCase> MaskCases() {
  std::vector<MaskCase> cases = {
      {u"Zub", u"FILE:", u"Quorvel Zub-5", 1 | kFile},
      {u"Vok2", u"FILE:", u"Quorvel Vok-2", 2 | kFile},
      {u"Pro", u"FILE:", u"Quorvel Vok pro", 4 | kFile},
      {u"Vok8", u"FILE:", u"Quorvel Vok-8", 8 | kFile},
      {u"Vok8SP", u"FILE:", u"Quorvel Vok-8 Extra Colors ORGR", 16 | kFile},
      {u"Vok8IS", u"FILE:", u"Quorvel Vok-8 Ink Server", 32 | kFile},
      {u"Vok900", u"FILE:", u"Quorvel Vok900PB", 64 | kFile},
      {u"Vok230", u"FILE:", u"Quorvel Vok230", 128 | kFile},
      {u"Vok8e", u"FILE:", u"Quorvel Vok-8e", 256 | kFile},
      {u"Vok8eSP", u"FILE:", u"Quorvel Vok-8e Extra Colors ORGR", 512 | kFile},
      {u"Vok500", u"FILE:", u"Quorvel Vok500", 1024 | kFile},
      // Driver names compare whole and with their letter case.
      {u"Lower", u"FILE:", u"quorvel vok pro", kFile},
      {u"Prefix", u"FILE:", u"Quorvel Vok pro 2", kFile},
      // "FileOutput" in the printer name decides whatever the port.
      {u"Press FileOutput", u"socket://192.0.2.10:9100", u"Quorvel Vok pro", 4 | kFile},
      {u"FileOutput", u"/dev/usb/lp0", u"Quorvel Vok pro", 4 | kFile},
      // Ports by kind.
      {u"Net", u"socket://192.0.2.10:9100", u"Quorvel Vok pro", 4 | kNetwork},
      {u"Usb", u"/dev/usb/lp0", u"Quorvel Vok pro", 4 | kLocal},
      {u"Pool", u"socket://192.0.2.11:9100,socket://192.0.2.12:9100", u"Quorvel Vok pro", 4 | kLocal},
      {u"Unknown port", u"nowhere", u"Quorvel Vok pro", 4 | kLocal},
      {u"Other", u"/dev/usb/lp0", u"Another maker's driver", kLocal},
      // No printer name, no mask.
      {u"", u"FILE:", u"Quorvel Vok pro", 0},
  };
  // The port name must set the class and leave the model alone: "Zub5FPort:" with the Vok pro
  // driver expects 4 | kFile, not 1 | kFile.
  for (const char16_t* port : {u"Zub5FPort:", u"Vok2FPort:", u"DuviduFPort:", u"Vok8FPort:", u"Vok8SPFPort:",
                               u"Vok900PBFPort:", u"Vok230FPort:", u"Vok8eFPort:", u"Vok8eSPFPort:", u"Vok500FPort:"}) {
    cases.push_back({u"On file port", port, u"Quorvel Vok pro", 4 | kFile});
  }
  // A file-output port name only counts whole.
  cases.push_back({u"Near miss", u"DuviduFPort", u"Quorvel Vok pro", 4 | kLocal});
  return cases;
}

// The records are passed in directly, yet the configuration has to be written first, since telling
// a network port from a local one goes through the spooler. "Pool" joins two socket ports in one
// string and is expected in the local class.
TEST(ModelMask, OfPrinterRecords) {
  platform::TestConfigDirectory config;
  config.WriteFile("printers.conf", kPrintersConf);
  for (const MaskCase& c : MaskCases()) {
    // The fields are filled by position: printer name, port, driver. All three are strings, so a
    // changed field order would still compile and only show as wrong masks.
    const printeraccess::PrinterInfo2 info{c.printer, c.port, c.driver};
    EXPECT_EQ(printeraccess::ModelMaskOf(info), c.expected)
        << std::string(c.printer.begin(), c.printer.end()) << " on " << std::string(c.port.begin(), c.port.end());
  }
}

// Here only the name is given and the record comes from the spooler. "usb" must find the section
// "[Usb]", so letter case does not count. An unknown name gives 0, unlike a known printer with an
// unknown port, which still gets the local class.
TEST(ModelMask, OfPrinterNamesThroughTheSpooler) {
  platform::TestConfigDirectory config;
  config.WriteFile("printers.conf", kPrintersConf);
  EXPECT_EQ(printeraccess::ModelMaskOfPrinterName(u"Net"), 4 | kNetwork);
  EXPECT_EQ(printeraccess::ModelMaskOfPrinterName(u"usb"), 4 | kLocal);
  EXPECT_EQ(printeraccess::ModelMaskOfPrinterName(u"Pool"), 4 | kLocal);
  EXPECT_EQ(printeraccess::ModelMaskOfPrinterName(u"No such printer"), 0u);
  EXPECT_EQ(printeraccess::ModelMaskOfPrinterName(u""), 0u);
  const auto info = printeraccess::GetPrinterInfo2(u"Pool");
  // A fatal check, because the next lines dereference the optional. The expected port name shows
  // the two port lines joined by a comma in file order.
  ASSERT_TRUE(info);
  EXPECT_EQ(info->portName, u"socket://192.0.2.11:9100,socket://192.0.2.12:9100");
  EXPECT_EQ(info->driverName, u"Quorvel Vok pro");
}

TEST(ModelMask, DriverUiPaths) {
  const char* previous = std::getenv("DUVIDU_DRIVER_DIR");
  // The value is copied into a string because a later setenv may invalidate the pointer getenv
  // returned.
  const std::string saved = previous ? previous : "";
  setenv("DUVIDU_DRIVER_DIR", "/opt/drivers", 1);
  EXPECT_EQ(printeraccess::DriverUiPathOf(4), "/opt/drivers/libDuviduUi.so");
  EXPECT_EQ(printeraccess::DriverUiPathOf(1024), "/opt/drivers/libVok500Ui.so");
  EXPECT_EQ(printeraccess::DriverUiPathOf(32), "/opt/drivers/");  // no plug-in
  EXPECT_EQ(printeraccess::DriverUiPathOf(3), "/opt/drivers/");   // not one model
  // A directory of 301 characters, the slash and 300 letters. The result must then be wholly
  // empty, not a shortened path.
  setenv("DUVIDU_DRIVER_DIR", ("/" + std::string(300, 'd')).c_str(), 1);
  EXPECT_EQ(printeraccess::DriverUiPathOf(4), "");  // no directory that fits a path buffer
  // The variable belongs to the whole process, so later tests would see the change. One that was
  // unset before is removed again, since an empty value is not the same as none.
  if (previous) {
    setenv("DUVIDU_DRIVER_DIR", saved.c_str(), 1);
  } else {
    unsetenv("DUVIDU_DRIVER_DIR");
  }
}

TEST(ModelMask, ToolsKeyOnlyForSingleModels) {
  platform::TestConfigDirectory config;
  platform::Registry registry;
  // Both keys exist with different non-zero values, so the 0 expected for mask 3 (1 | 2) cannot
  // come from a missing key, and a read from the wrong key would show as 9 instead of 7.
  ASSERT_TRUE(registry.SetDword("SOFTWARE\\Quorvel\\Zub-5 Tools", "SetupMode", 7));
  ASSERT_TRUE(registry.SetDword("SOFTWARE\\Quorvel\\Vok-2 Tools", "SetupMode", 9));
  EXPECT_FALSE(toolsregistry::ToolsRegistryKeyOf(3));
  EXPECT_EQ(toolsregistry::GetSetupModeOfModel(3), 0u);
  EXPECT_EQ(toolsregistry::GetSetupModeOfModel(1), 7u);
  EXPECT_EQ(toolsregistry::ReadToolsDword("SOFTWARE\\Quorvel\\Vok-2 Tools", "SetupMode"), 9u);
  // A key that does not exist reads as 0, the same answer as for a mask that is not a single
  // model.
  EXPECT_EQ(toolsregistry::ReadToolsDword("SOFTWARE\\Quorvel\\Nothing", "SetupMode"), 0u);
}

}  // namespace
