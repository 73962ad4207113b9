// Printer names and addresses turned into IPv4 addresses, on the test's own loopback address.
// Every printer whose name reaches the host-name fallback is named under ".invalid", so no
// lookup leaves the machine.
#include "access/PrinterAddress.h"

#include <gtest/gtest.h>

#include "platform/TestAddresses.h"
#include "platform/TestConfigDirectory.h"
#include "platform/TextConversion.h"

namespace {

std::u16string Wide(const std::string& text) { return platform::Utf8ToUtf16Lossy(text); }

TEST(PrinterAddress, ResolvesAddressesPrintersAndNames) {
  platform::TestConfigDirectory config;
  const platform::Ipv4Address own = platform::UniqueLoopbackAddress();
  config.WriteFile("printers.conf",
                   "[press.invalid]\ndriver = Quorvel Vok pro\nport = socket://" + own.ToText() +
                       ":9100\n"
                       "[usb.invalid]\ndriver = Quorvel Vok pro\nport = /dev/usb/lp0\n");

  EXPECT_EQ(printeraccess::ResolveHostIpv4(Wide(own.ToText())), own);
  EXPECT_EQ(printeraccess::ResolvePrinterAddress(Wide(own.ToText())), own);
  EXPECT_EQ(printeraccess::ResolvePrinterAddress(u"press.invalid"), own);
  EXPECT_EQ(printeraccess::GetPortIpAddress(Wide("socket://" + own.ToText() + ":9100")), Wide(own.ToText()));

  EXPECT_FALSE(printeraccess::GetPortIpAddress(u"/dev/usb/lp0"));
  EXPECT_FALSE(printeraccess::ResolvePrinterAddress(u"usb.invalid"));
  EXPECT_FALSE(printeraccess::ResolvePrinterAddress(u"nothing.invalid"));
  EXPECT_FALSE(printeraccess::ResolveHostIpv4(u""));
  EXPECT_FALSE(printeraccess::IsResolvableHost(u"nothing.invalid"));
  EXPECT_TRUE(printeraccess::IsResolvableHost(Wide(own.ToText())));
  EXPECT_TRUE(printeraccess::HasPrinterAddress(u"press.invalid"));
  EXPECT_TRUE(printeraccess::PrinterHasAddress(u"PRESS.INVALID"));
  EXPECT_FALSE(printeraccess::PrinterHasAddress(u"usb.invalid"));
}

// A printer named by a dotted address whose port leads elsewhere: the order decides which of
// the two addresses the name stands for.
TEST(PrinterAddress, TheOrderDecidesBetweenHostAndPort) {
  platform::TestConfigDirectory config;
  const platform::Ipv4Address host = platform::UniqueLoopbackAddress();
  const platform::Ipv4Address port = platform::UniqueLoopbackAddress();
  config.WriteFile("printers.conf", "[" + host.ToText() + "]\ndriver = Quorvel Vok pro\nport = socket://" +
                                        port.ToText() + ":9100\n");
  const auto name = Wide(host.ToText());
  EXPECT_EQ(printeraccess::ResolvePrinterAddress(name), port);
  EXPECT_EQ(printeraccess::ResolvePrinterAddress(name, printeraccess::AddressOrder::PortFirst), port);
  EXPECT_EQ(printeraccess::ResolvePrinterAddress(name, printeraccess::AddressOrder::HostFirst), host);
  // Either order falls back to the other reading.
  EXPECT_EQ(printeraccess::ResolvePrinterAddress(u"press.invalid", printeraccess::AddressOrder::HostFirst),
            std::nullopt);
  config.WriteFile("printers.conf", "[press.invalid]\ndriver = Quorvel Vok pro\nport = socket://" + port.ToText() +
                                        ":9100\n");
  EXPECT_EQ(printeraccess::ResolvePrinterAddress(u"press.invalid", printeraccess::AddressOrder::HostFirst), port);
  EXPECT_EQ(printeraccess::ResolvePrinterAddress(name, printeraccess::AddressOrder::PortFirst), host);
  EXPECT_TRUE(printeraccess::HasPrinterAddress(u"press.invalid", printeraccess::AddressOrder::HostFirst));
}

}  // namespace
