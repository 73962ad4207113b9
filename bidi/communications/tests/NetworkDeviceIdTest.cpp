// The network connector's device identifier: one SNMP GET to the simulator's agent on the test's
// own loopback address, with the read community from the registry.
#include <gtest/gtest.h>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <string>

#include "communications/win/NetworkConnector.h"
#include "communications/win/SnmpReadCommunity.h"
#include "platform/NameResolution.h"
#include "platform/Registry.h"
#include "platform/SnmpClient.h"
#include "platform/TestAddresses.h"
#include "platform/TestConfigDirectory.h"
#include "platform/TextConversion.h"
#include "printer_sim/SnmpAgent.h"
#include "tests/support/ErrorOf.h"

namespace {

namespace win = ZubBidi::communications::win;
using printer_sim::SnmpAgent;
using printer_sim::SnmpFault;
using ZubBidi::testing::ErrorOf;

// Enough tries that a loaded machine still gets its answer; silence tests lower it.
constexpr int kPatientRetransmissions = 30;

// The identifier, or "error N".
std::string Query(const platform::Ipv4Address& address) {
  // A new connector is made for each query, so nothing is carried over between queries through the
  // connector. Errors become text so that a single comparison covers both outcomes.
  win::NetworkConnector connector(platform::Utf8ToUtf16Lossy(address.ToText()));
  try {
    return connector.GetIeee1284DeviceId();
  } catch (const ZubBidi::Error& error) {
    return "error " + std::to_string(error.code());
  }
}

// Joins a simulated SNMP agent, a test configuration directory and platform overrides for port,
// retries and resolver. A test starts an agent, which also points the client at the agent's port,
// and then calls Query.
class NetworkDeviceId : public ::testing::Test {
 protected:
  void SetUp() override { platform::SetSnmpRetransmissionsForTesting(kPatientRetransmissions); }
  // The overrides are set through free functions and would outlive the fixture, so they are put
  // back even when a test stops early. The default port test depends on no agent port being left
  // behind.
  void TearDown() override {
    platform::SetSnmpAgentPortForTesting(0);
    platform::SetSnmpRetransmissionsForTesting(-1);
    platform::SetResolverForTesting(nullptr);
  }

  std::unique_ptr<SnmpAgent> StartAgent(std::string community = "public", uint16_t port = 0) {
    auto agent = std::make_unique<SnmpAgent>(SnmpAgent::Options{.address = address_, .port = port,
                                                                .community = std::move(community)});
    std::string error;
    if (!agent->Start(error)) {
      // ASSERT macros cannot be used in a function that returns a value, so the failure is
      // recorded and null returned; callers must check the pointer before using it.
      ADD_FAILURE() << error;
      return nullptr;
    }
    // Port 0 lets the system choose, so the real port is known only after Start has succeeded.
    platform::SetSnmpAgentPortForTesting(agent->Port());
    return agent;
  }

  void SetCommunity(const std::u16string& community) {
    platform::RegistryValue value{platform::RegistryType::String, {}};
    // Registry strings are stored as UTF-16 with the low byte first and a terminating NUL, so 'A'
    // becomes 41 00 and the value ends in 00 00.
    for (char16_t unit : community + u'\0') {
      value.data.push_back(static_cast<uint8_t>(unit));
      value.data.push_back(static_cast<uint8_t>(unit >> 8));
    }
    ASSERT_TRUE(platform::Registry().SetValue(win::kZubBidiRegistryKey, win::kSnmpReadCommunityValue, value));
  }

  platform::TestConfigDirectory config_;
  platform::Ipv4Address address_ = platform::UniqueLoopbackAddress();
};

TEST_F(NetworkDeviceId, IdentifierComesBackByteForByte) {
  auto agent = StartAgent();
  ASSERT_TRUE(agent);
  EXPECT_EQ(Query(address_), "MFG:Quorvel;MDL:Vok Simulated;CMD:ESCPL2;CLS:PRINTER;");
  // The length is given explicitly because the text contains a NUL, where a plain C string would
  // end after 20 of the 25 bytes. The bytes FF 80 are not valid UTF-8 and must also pass
  // unchanged.
  const std::string raw("MFG:Qu\xC3\xB6rvel;MDL:\xFF\x80;\0tail", 25);
  agent->SetDeviceId(raw);
  EXPECT_EQ(Query(address_), raw);
  agent->SetDeviceId("");
  EXPECT_EQ(Query(address_), "");
}

// What counts is whether an octet string arrives in the matching answer: an error status beside
// the octets does not matter, and answers with another request id or from another port are skipped
// until the right one comes.
TEST_F(NetworkDeviceId, ValuesOtherThanOctetsAndSilenceAreNotReachable) {
  auto agent = StartAgent();
  ASSERT_TRUE(agent);
  const struct {
    const char* name;
    SnmpFault fault;
    std::string expected;
  } cases[] = {
      {"no such object", SnmpFault::NoSuchObject, "error 1003"},
      {"no such instance", SnmpFault::NoSuchInstance, "error 1003"},
      {"integer", SnmpFault::IntegerValue, "error 1003"},
      {"error status with octets", SnmpFault::ErrorStatusWithValue, "MFG:Quorvel;MDL:Vok Simulated;CMD:ESCPL2;CLS:PRINTER;"},
      {"other request id first", SnmpFault::OtherRequestIdFirst, "MFG:Quorvel;MDL:Vok Simulated;CMD:ESCPL2;CLS:PRINTER;"},
      {"other port first", SnmpFault::OtherPortFirst, "MFG:Quorvel;MDL:Vok Simulated;CMD:ESCPL2;CLS:PRINTER;"},
  };
  for (const auto& c : cases) {
    agent->SetFault(c.fault);
    EXPECT_EQ(Query(address_), c.expected) << c.name;
  }
  // Silence ends after the bounded tries (here two of 100 ms).
  platform::SetSnmpRetransmissionsForTesting(1);
  agent->SetFault(SnmpFault::Silence);
  EXPECT_EQ(Query(address_), "error 1003");
}

// The first query gives up while the agent still holds its answer. The second must reject that
// answer by its request id and keep waiting, otherwise it would return "old".
TEST_F(NetworkDeviceId, LateAnswerOfAQueryThatGaveUpIsNotTakenByTheNext) {
  auto agent = StartAgent();
  ASSERT_TRUE(agent);
  agent->SetFault(SnmpFault::Late);
  agent->SetDeviceId("old");
  platform::SetSnmpRetransmissionsForTesting(1);
  EXPECT_EQ(Query(address_), "error 1003");
  // The next query first receives the held answer "old" with the first query's id.
  agent->SetDeviceId("new");
  platform::SetSnmpRetransmissionsForTesting(kPatientRetransmissions);
  EXPECT_EQ(Query(address_), "new");
}

TEST_F(NetworkDeviceId, ReadCommunityComesFromTheRegistry) {
  SetCommunity(u"s3cret");
  EXPECT_EQ(win::SnmpReadCommunity(), "s3cret");
  {
    auto agent = StartAgent("s3cret");
    ASSERT_TRUE(agent);
    EXPECT_EQ(Query(address_), "MFG:Quorvel;MDL:Vok Simulated;CMD:ESCPL2;CLS:PRINTER;");
  }
  // The registry still holds the other community, so this agent does not answer and the query has
  // to run out of tries. Fewer tries keep that wait short.
  platform::SetSnmpRetransmissionsForTesting(1);
  auto agent = StartAgent("public");
  ASSERT_TRUE(agent);
  EXPECT_EQ(Query(address_), "error 1003");
  // Without the value the conventional community is sent.
  ASSERT_TRUE(platform::Registry().DeleteValue(win::kZubBidiRegistryKey, win::kSnmpReadCommunityValue));
  // An answer is expected again, so the patient count is restored before the query.
  platform::SetSnmpRetransmissionsForTesting(kPatientRetransmissions);
  EXPECT_EQ(Query(address_), "MFG:Quorvel;MDL:Vok Simulated;CMD:ESCPL2;CLS:PRINTER;");
}

// Two failures are kept apart: a name that does not resolve gives 1011, while a name that
// resolves, but only to addresses of another family, gives 1001. The .invalid domain is reserved
// and never exists in public DNS.
TEST_F(NetworkDeviceId, NamesThatGiveNoIpv4Address) {
  win::NetworkConnector unresolvable(u"printer.invalid");
  EXPECT_EQ(ErrorOf([&] { unresolvable.GetIeee1284DeviceId(); })->code(), 1011);

  platform::SetResolverForTesting([](const std::string&, platform::ResolveFamilies) {
    platform::ResolveResult result;
    result.otherFamilyCount = 1;
    return result;
  });
  win::NetworkConnector onlyIpv6(u"printer.example");
  EXPECT_EQ(ErrorOf([&] { onlyIpv6.GetIeee1284DeviceId(); })->code(), 1001);
}

TEST_F(NetworkDeviceId, AnAgentThatRefusesTheDatagramIsNotReachable) {
  // Nothing listens on the port: the kernel answers with ICMP port unreachable.
  auto agent = StartAgent();
  ASSERT_TRUE(agent);
  // The port override stays in place after the stop, so the query goes to the port the agent has
  // just left.
  agent->Stop();
  EXPECT_EQ(Query(address_), "error 1003");
}

TEST_F(NetworkDeviceId, DefaultPortIsTheSnmpPort) {
  // The agent is built directly because StartAgent would set the port override, and the client's
  // own default is what is tested.
  auto agent = std::make_unique<SnmpAgent>(SnmpAgent::Options{.address = address_, .port = platform::kSnmpAgentPort});
  std::string error;
  // Binding a port below 1024 often needs extra rights, so a failed start skips the test instead
  // of failing it.
  if (!agent->Start(error)) GTEST_SKIP() << "port 161 cannot be bound here: " << error;
  EXPECT_EQ(Query(address_), "MFG:Quorvel;MDL:Vok Simulated;CMD:ESCPL2;CLS:PRINTER;");
}

}  // namespace
