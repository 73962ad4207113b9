// The Vok500 build's pieces without a printer: the model field of a device identifier, machine
// types by name and by driver, the framings, the choice of framing with a fake connector, and the
// realtime status reply it takes.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "../../tests/support/ErrorOf.h"
#include "../../tests/support/FakeTransport.h"
#include "commands/DriverMachineType.h"
#include "commands/Exchange.h"
#include "commands/LibraryBuild.h"
#include "commands/MachineType.h"
#include "commands/Request.h"
#include "commands/Vok500Build.h"
#include "commands/operations/StatusRecordOperations.h"
#include "communications/DeviceIdModel.h"
#include "platform/TestConfigDirectory.h"

namespace ZubBidi {
namespace {

using communications::ExtractModelFromDeviceId;
using testing::ErrorOf;

TEST(DeviceIdModel, ModelFieldUpToItsSemicolon) {
  const struct {
    std::string id;
    std::string model;
  } cases[] = {
      {"MFG:Quorvel;MDL:Vok500;CMD:ESCPL2;", "Vok500"},
      {"MDL:Vok800 ORGR;", "Vok800 ORGR"},
      {"MFG:X;MDL:Vok500", ""},       // no ';' after the model: not taken
      {"MFG:X;MDL:", ""},             // "MDL:" at the very end
      {"MFG:X;MDL:;CMD:A;", ""},      // an empty field
      {"MFG:X;mdl:Vok500;", ""},      // the key is case-sensitive
      {"MDL", ""},                    // shorter than the key
      {"", ""},
      {"MDL:Vok500;MDL:Vok800;", "Vok500"},  // the first field counts
      {"XMDL:A;B", "A"},                      // found anywhere, as the printer's text has it
      {std::string("MDL:V\0k;", 8), std::string("V\0k", 3)},
  };
  for (const auto& c : cases) EXPECT_EQ(ExtractModelFromDeviceId(c.id), c.model) << c.id;
}

TEST(MachineTypes, ByNameAndByDriver) {
  const char* names[] = {"Vok-2xx", "Vok pro", "Vok800", "Vok800 ORGR", "Vok8INKSERVER", "Vok800NBA", "Vok800SBA",
                         "Vok500"};
  for (uint32_t type = 1; type <= 8; ++type) EXPECT_EQ(MachineTypeOfName(names[type - 1]), type) << names[type - 1];
  for (const char* other : {"", "vok500", "Vok500 ", "Vok", "Vok5000", "Vok Simulated"}) {
    EXPECT_EQ(MachineTypeOfName(other), 0u) << other;
  }

  const struct {
    const char* driver;
    const char* name;
  } drivers[] = {
      {"Quorvel Vok-2", "Vok-2xx"},
      {"Quorvel Vok pro", "Vok pro"},
      {"Quorvel Vok-8", "Vok800"},
      {"Quorvel Vok-8 Extra Colors ORGR", "Vok800 ORGR"},
      {"Quorvel Vok-8 Ink Server", "Vok8INKSERVER"},
      {"Quorvel Vok-8e", "Vok800NBA"},
      {"Quorvel Vok-8e Extra Colors ORGR", "Vok800SBA"},
      {"Quorvel Vok500", "Vok500"},
      {"quorvel vok500", ""},
      {"Quorvel Vok500 Series", ""},
      {"Quorvel Vok-", ""},
      {"", ""},
  };
  for (const auto& d : drivers) EXPECT_EQ(MachineTypeNameOfDriver(d.driver), d.name) << d.driver;
}

// A request whose length after the trailer is `coreLength`: lead, header, one frame, trailer.
Request RequestWithCore(size_t coreLength) {
  const size_t fixed = kRequestLeadSize + kRequestHeaderSize + 8 + kRequestTrailerSize;
  Request request = MakeRequest(0x1234);
  AppendCommand(request, 0x87, std::vector<uint8_t>(coreLength - fixed, 0x5A));
  return request;
}

bool OnlyZerosFrom(const std::vector<uint8_t>& bytes, size_t from) {
  for (size_t i = from; i < bytes.size(); ++i) {
    if (bytes[i] != 0) return false;
  }
  return true;
}

TEST(Vok500Framing, LengthsPerMachineType) {
  for (size_t core : {size_t{2496}, size_t{4096}, size_t{6144}, size_t{9000}, size_t{10240}}) {
    const Request request = RequestWithCore(core);
    const std::vector<uint8_t> canonical = request.Serialize();
    EXPECT_EQ(canonical.size() % 10240, 0u);
    EXPECT_EQ(request.Serialize(SerializationTable(0)), canonical) << core;
    EXPECT_EQ(request.Serialize(SerializationTable(8)), canonical) << core;
    EXPECT_EQ(request.Serialize(SerializationTable(9)), canonical) << core;
    EXPECT_EQ(request.Serialize(SerializationTable(0xFFFFFFFF)), canonical) << core;
    for (MachineType type = 1; type <= 7; ++type) {
      const std::vector<uint8_t> framed = request.Serialize(SerializationTable(type));
      // Padding to the next 2048 boundary (a whole block when already on one), then 2048 zeros.
      const size_t expected = (core / 2048 + 1) * 2048 + 2048;
      ASSERT_EQ(framed.size(), expected) << "type " << type << " core " << core;
      EXPECT_TRUE(std::equal(canonical.begin(), canonical.begin() + static_cast<long>(core), framed.begin()));
      EXPECT_TRUE(OnlyZerosFrom(framed, core));
    }
  }
  // Already a multiple of 2048 after the trailer: 2048 padding bytes, then 2048 more.
  EXPECT_EQ(RequestWithCore(4096).Serialize(SerializationTable(3)).size(), 4096u + 2048 + 2048);
}

class Vok500Connector : public ::testing::Test {
 protected:
  std::shared_ptr<fakes::FakeConnectorState> state_ = std::make_shared<fakes::FakeConnectorState>();
  fakes::FakeConnector connector_{state_};
  platform::TestConfigDirectory config_;
};

TEST_F(Vok500Connector, TypeFromTheModelElseFromTheDriverOfTheStoredName) {
  config_.WriteFile("printers.conf",
                    "[Vok Eight]\ndriver = Quorvel Vok-8e\nport = socket://192.0.2.10:9100\n"
                    "[Odd]\ndriver = Some Other Driver\nport = socket://192.0.2.11:9100\n");
  connector_.SetPrinterName("Vok Eight");

  state_->deviceId = "MFG:Quorvel;MDL:Vok500;";
  EXPECT_EQ(MachineTypeOfConnector(connector_), 8u);
  // A model the table does not know is 0, without asking the spooler.
  state_->deviceId = "MFG:Quorvel;MDL:Vok900;";
  EXPECT_EQ(MachineTypeOfConnector(connector_), 0u);
  state_->deviceId = "MFG:Quorvel;";
  EXPECT_EQ(MachineTypeOfConnector(connector_), 0u);

  // Any failure to read the identifier falls back to the driver.
  state_->deviceIdError = std::make_exception_ptr(std::runtime_error("no identifier"));
  EXPECT_EQ(MachineTypeOfConnector(connector_), 6u);
  EXPECT_EQ(SerializationTable(MachineTypeOfConnector(connector_)).block_size, 2048u);
  connector_.SetPrinterName("Odd");
  EXPECT_EQ(MachineTypeOfConnector(connector_), 0u);
  connector_.SetPrinterName("Missing");
  EXPECT_EQ(ErrorOf([&] { MachineTypeOfConnector(connector_); })->code(), 1001);
}

TEST_F(Vok500Connector, ExchangeIsFramedByTheDriverWhenTheIdentifierFails) {
  config_.WriteFile("printers.conf", "[Vok Eight]\ndriver = Quorvel Vok-8e\nport = socket://192.0.2.10:9100\n");
  connector_.SetPrinterName("Vok Eight");
  state_->deviceIdError = std::make_exception_ptr(Error(1005, nullptr));
  auto script = fakes::ScriptOf({});
  state_->streams.push_back(script);
  Request request = MakeRequest(7);
  AppendCommand(request, 0x1A, {}, false);

  ScopedLibraryBuild vok500(Vok500LibraryBuild());
  ExchangeRequest(connector_, request);
  ASSERT_EQ(script->writes.size(), 1u);
  // Network frame of 8 bytes, then 2496 request bytes padded to 4096 and 2048 zeros.
  EXPECT_EQ(script->writes[0].size(), 8u + 4096u + 2048u);
}

TEST_F(Vok500Connector, EmptyStoredNameFailsBeforeAnythingIsSent) {
  config_.WriteFile("printers.conf", "[Vok Eight]\ndriver = Quorvel Vok-8e\nport = socket://192.0.2.10:9100\n");
  state_->deviceIdError = std::make_exception_ptr(Error(1003, nullptr));
  Request request = MakeRequest(7);
  AppendCommand(request, 0x87, {});

  ScopedLibraryBuild vok500(Vok500LibraryBuild());
  EXPECT_EQ(ErrorOf([&] { ExchangeRequest(connector_, request); })->code(), 1001);
  EXPECT_TRUE(state_->networkOpenPorts.empty());
  EXPECT_EQ(state_->usbOpens, 0);
}

TEST(Vok500RealtimeStatus, RequestAndReplyCodesFollowTheBuild) {
  const auto codeOf = [] { return MakeFetchRealtimeStatusRequest({}, 1).commands.at(0).command.code; };
  EXPECT_EQ(codeOf(), 0x87);
  {
    ScopedLibraryBuild vok500(Vok500LibraryBuild());
    const Request request = MakeFetchRealtimeStatusRequest({}, 1);
    ASSERT_EQ(request.commands.size(), 1u);
    EXPECT_EQ(request.commands[0].command.code, 0xAC);
    EXPECT_EQ(request.commands[0].command.data, std::vector<uint8_t>(8, 0));
    EXPECT_TRUE(request.commands[0].reply_expected);

    const auto replies = [](std::vector<Command> commands) { return std::vector<Reply>{Reply{.transaction_id = 1, .commands = std::move(commands)}}; };
    EXPECT_EQ(ErrorOf([&] { ExtractFetchRealtimeStatusReply(replies({{0x57, std::vector<uint8_t>(428, 0)}})); })->code(),
              1006);
    EXPECT_EQ(ErrorOf([&] { ExtractFetchRealtimeStatusReply(replies({{0x73, {1, 2, 3}}})); })->code(), 1006);
    // The first 0x73 of all replies counts, whatever its length.
    const RawStatusReply status = ExtractFetchRealtimeStatusReply(
        {Reply{.commands = {{0x57, {9, 9, 9, 9}}}}, Reply{.commands = {{0x73, {4, 0, 0, 0, 5}}, {0x73, {6, 0, 0, 0}}}}});
    EXPECT_EQ(status.record, (std::vector<uint8_t>{4, 0, 0, 0, 5}));
  }
  EXPECT_EQ(codeOf(), 0x87);
}

}  // namespace
}  // namespace ZubBidi
