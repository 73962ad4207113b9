// The IP address procedure walked through its widgets against the simulator: the manual road with
// the stored address, the refusals 12 and 13, Back re-reading the printer, the automatic road with
// the host-name filter, and demonstration mode.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QTest>

#include <array>
#include <string>

#include "ProcedureFixture.h"
#include "platform/ByteOrder.h"
#include "ui/IpAddressCtrl.h"

namespace maintenance {
namespace {

using printer_sim::SimCommand;
using ui::test::Driver;
using Bytes = std::vector<uint8_t>;

// Works the IP pages by mouse and keyboard, then checks what the fields show, which commands the
// simulator logged and which page is active. SetUp plants an address in the simulated EEPROM that
// differs from the demonstration values, so a field showing it must have been filled from the
// printer. Several tests change the simulator's state in the middle of a walk to prove that going
// Back reads the printer again. In the log, 0x4C sets the method, 0x4D reads it, 0x41 sends the
// address and 0x4A the host name.
constexpr size_t kStoredIpv4Offset = 84;

// Writes three consecutive big-endian words at offsets 84, 88 and 92, so the block must already
// exist and hold at least 96 bytes. 0x0A000005, for example, is stored as 0A 00 00 05, which is
// 10.0.0.5.
void StoreIpv4(printer_sim::PrinterState& state, uint32_t address, uint32_t mask, uint32_t gateway) {
  auto& block = state.eepromBlocks.at(0x8011).data;
  platform::StoreBe32(&block[kStoredIpv4Offset], address);
  platform::StoreBe32(&block[kStoredIpv4Offset + 4], mask);
  platform::StoreBe32(&block[kStoredIpv4Offset + 8], gateway);
}

class IpPages : public testing::ProcedureFixture {
 protected:
  void SetUp() override {
    ProcedureFixture::SetUp();
    simulator_.Update([](printer_sim::PrinterState& s) { StoreIpv4(s, 0x0A000005, 0xFFFFFF00, 0x0A000001); });
  }

  static uint32_t Shown(Driver& d, int id) {
    uint32_t value = 0;
    d.Current().ItemAs<ui::IpAddressCtrl>(id)->GetAddress(value);
    return value;
  }
  // Clicks into each field of the control and types its octet over what it held.
  static void TypeAddress(Driver& d, int id, std::array<const char*, 4> octets) {
    for (int i = 0; i < 4; ++i) {
      // The four edit fields are found by their object names, octet0 to octet3, from left to
      // right.
      auto* field = d.Control(id).Widget()->findChild<QLineEdit*>(QString("octet%1").arg(i));
      QTest::mouseClick(field, Qt::LeftButton);
      // Without the selection the typed digits would be added to the octet already there instead
      // of replacing it.
      field->selectAll();
      QTest::keyClicks(field, octets[static_cast<size_t>(i)]);
    }
  }
};

TEST_F(IpPages, ManualRoadSendsTheMethodFirstShowsTheStoredAddressAndSendsTheTypedOne) {
  driver_.RunSheet(*sheet_, [&](Driver& d) {
    EnterIpProcedure();
    ASSERT_EQ(ActiveTemplate(), kIpMethodTemplate);
    EXPECT_EQ(d.Text(kIpMethodStep), u"Step 1:");
    EXPECT_TRUE(d.Checked(kIpManualRadio)) << "the printer's method (0) is preselected";
    EXPECT_FALSE(d.Checked(kIpAutomaticRadio));
    // Taken just before Next, so that received[before] is the first command this press causes,
    // whatever was read on entering the procedure.
    const size_t before = Received().size();
    Next(d);
    ASSERT_EQ(ActiveTemplate(), kIpSettingsTemplate);
    const auto received = Received();
    // Must stop the test on failure, as the index below would otherwise run past the end of the
    // list.
    ASSERT_GE(received.size(), before + 2);
    // The fourth byte is the method: 0 for manual, 1 for automatic.
    EXPECT_EQ(received[before], (SimCommand{0x4C, {0, 0, 0, 0, 0, 0, 0, 0}})) << "the method goes out before the address is read";
    EXPECT_EQ(Shown(d, kIpAddressField), 0x0A000005u);
    EXPECT_EQ(Shown(d, kIpMaskField), 0xFFFFFF00u);
    EXPECT_EQ(Shown(d, kIpGatewayField), 0x0A000001u);
    EXPECT_EQ(d.Text(kIpSettingsAddressLabel), u"IP Address");

    TypeAddress(d, kIpAddressField, {"192", "168", "3", "7"});
    TypeAddress(d, kIpGatewayField, {"192", "168", "3", "254"});
    Next(d);
    ASSERT_EQ(ActiveTemplate(), kIpDoneTemplate);
    // Twelve bytes in the order address, mask, gateway, with the first octet in front.
    EXPECT_EQ(ReceivedOf(0x41).back(), (SimCommand{0x41, {192, 168, 3, 7, 255, 255, 255, 0, 192, 168, 3, 254}}));
    // Both roads end on the done page, so the page it was reached from has to be recorded; the
    // automatic road records the host page instead.
    EXPECT_EQ(sheet_->GetReturnPage(), kIpSettingsTemplate);
    EXPECT_EQ(d.Text(kIpDoneTitle), u"IP address was assigned.");
    Next(d);
    EXPECT_EQ(ActiveTemplate(), kMainPageTemplate);
    EXPECT_TRUE(Messages().empty());
  });
}

TEST_F(IpPages, RefusalsTwelveAndThirteenShowTheirInformationWithoutTheCodeAndKeepTheTypedValues) {
  driver_.RunSheet(*sheet_, [&](Driver& d) {
    EnterIpProcedure();
    Next(d);
    ASSERT_EQ(ActiveTemplate(), kIpSettingsTemplate);
    TypeAddress(d, kIpAddressField, {"10", "1", "2", "3"});
    const struct {
      int32_t code;
      std::u16string message;
    } rows[] = {{12, u"Assignment Failure of IP address and Subnet Mask to the Printer."},
                {13, u"Assignment Failure of Default Gateway to the Printer."}};
    for (const auto& row : rows) {
      // The code is used up by the next command, so one entry refuses exactly this Next and the
      // one after it starts afresh.
      simulator_.Update([&](printer_sim::PrinterState& s) { s.nextResultCodes = {row.code}; });
      Next(d);
      EXPECT_EQ(ActiveTemplate(), kIpSettingsTemplate) << row.code;
      ASSERT_FALSE(Messages().empty());
      EXPECT_EQ(Messages().back(), row.message);
      EXPECT_EQ(driver_.Requests().back().icon, 0u) << "an information box";
      EXPECT_EQ(Shown(d, kIpAddressField), 0x0A010203u);
    }
    // A code without a text of its own gets the general message, which does show the number.
    simulator_.Update([](printer_sim::PrinterState& s) { s.nextResultCodes = {6}; });
    Next(d);
    EXPECT_EQ(Messages().back(), u"The printer has failed to operate.\n\nRestart the printer and try again.\n\n"
                                 u"If that does not work, please contact your dealer or us. (6)");
    EXPECT_EQ(ActiveTemplate(), kIpSettingsTemplate);
    Next(d);
    EXPECT_EQ(ActiveTemplate(), kIpDoneTemplate) << "Next may be pressed again";
    // Refused attempts are logged too: the ones answered 12, 13 and 6, and the one that succeeded.
    EXPECT_EQ(ReceivedOf(0x41).size(), 4u);
  });
}

TEST_F(IpPages, BackFromTheDonePageShowsThePrinterValuesAndBackFromTheAddressRereadsTheMethod) {
  driver_.RunSheet(*sheet_, [&](Driver& d) {
    EnterIpProcedure();
    Next(d);
    Next(d);
    ASSERT_EQ(ActiveTemplate(), kIpDoneTemplate);
    simulator_.Update([](printer_sim::PrinterState& s) { StoreIpv4(s, 0xAC100101, 0xFFFF0000, 0xAC1001FE); });
    Back(d);
    ASSERT_EQ(ActiveTemplate(), kIpSettingsTemplate);
    EXPECT_EQ(Shown(d, kIpAddressField), 0xAC100101u);
    EXPECT_EQ(Shown(d, kIpMaskField), 0xFFFF0000u);
    EXPECT_EQ(Shown(d, kIpGatewayField), 0xAC1001FEu);

    // The program itself chose manual a moment ago; only a fresh read can make the automatic
    // button the checked one.
    simulator_.Update([](printer_sim::PrinterState& s) { s.ipAddressConfiguration = 1; });
    const size_t reads = ReceivedOf(0x4D).size();
    Back(d);
    ASSERT_EQ(ActiveTemplate(), kIpMethodTemplate);
    EXPECT_EQ(ReceivedOf(0x4D).size(), reads + 1);
    EXPECT_EQ(sheet_->GetReturnPage(), kIpSettingsTemplate);
    EXPECT_TRUE(d.Checked(kIpAutomaticRadio)) << "the method the printer reports now";
    EXPECT_FALSE(d.Checked(kIpManualRadio));
    // Back leads to the main page although the return page still names the address page.
    Back(d);
    EXPECT_EQ(ActiveTemplate(), kMainPageTemplate);
  });
}

TEST_F(IpPages, AutomaticRoadSendsTheMethodAtOnceAndTheFilteredHostName) {
  driver_.RunSheet(*sheet_, [&](Driver& d) {
    EnterIpProcedure();
    d.Click(kIpAutomaticRadio);
    ASSERT_TRUE(d.Checked(kIpAutomaticRadio));
    const size_t before = Received().size();
    Next(d);
    ASSERT_EQ(ActiveTemplate(), kIpHostTemplate);
    // The method is sent on leaving the first page, before a host name has been confirmed.
    EXPECT_EQ(Received()[before], (SimCommand{0x4C, {0, 0, 0, 1, 0, 0, 0, 0}}));
    EXPECT_EQ(simulator_.Snapshot().ipAddressConfiguration, 1u);
    EXPECT_EQ(d.Text(kIpHostEdit), u"PRNSIM");
    EXPECT_EQ(d.Text(kIpHostNote), u"Press \"Next\" to automatically acquire the IP address.");

    // The text is added behind the name read from the printer. Underscore, slash and space are
    // dropped, while hyphen, letters, digits and the period pass.
    d.Type(kIpHostEdit, u"_/ -Ab9.");
    EXPECT_EQ(d.Text(kIpHostEdit), u"PRNSIM-Ab9.");
    // The filter must let editing keys through; this one removes the period again.
    QTest::keyClick(d.Control(kIpHostEdit).Widget(), Qt::Key_Backspace);
    EXPECT_EQ(d.Text(kIpHostEdit), u"PRNSIM-Ab9");
    Next(d);
    ASSERT_EQ(ActiveTemplate(), kIpDoneTemplate);
    // The data may be longer than the name, so only its leading characters are compared.
    const Bytes sent = ReceivedOf(0x4A).back().data;
    const std::string name = "PRNSIM-Ab9";
    ASSERT_GE(sent.size(), name.size());
    EXPECT_EQ(std::string(sent.begin(), sent.begin() + static_cast<std::ptrdiff_t>(name.size())), name);
    EXPECT_EQ(sheet_->GetReturnPage(), kIpHostTemplate);

    // Back re-reads the host name the printer holds now.
    simulator_.Update([](printer_sim::PrinterState& s) { s.hostname = {'N', 'E', 'W'}; });
    Back(d);
    ASSERT_EQ(ActiveTemplate(), kIpHostTemplate);
    EXPECT_EQ(d.Text(kIpHostEdit), u"NEW");
    Back(d);
    EXPECT_EQ(ActiveTemplate(), kIpMethodTemplate);
    // Automatic is what the printer now reports, since the first Next of this road set it.
    EXPECT_TRUE(d.Checked(kIpAutomaticRadio));
  });
}

TEST_F(IpPages, AFailedMethodOrReadKeepsTheMethodPage) {
  driver_.RunSheet(*sheet_, [&](Driver& d) {
    EnterIpProcedure();
    simulator_.Update([](printer_sim::PrinterState& s) { s.nextResultCodes = {7}; });
    Next(d);
    EXPECT_EQ(ActiveTemplate(), kIpMethodTemplate);
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_NE(Messages().back().find(u"(7)"), std::u16string::npos);
    // The 0 lets the method command through and the codes behind it meet the reading of the
    // address, so this failure comes one stage later than the one above.
    simulator_.Update([](printer_sim::PrinterState& s) { s.nextResultCodes = {0, 6, 6}; });
    Next(d);
    EXPECT_EQ(ActiveTemplate(), kIpMethodTemplate) << "the address could not be read";
    EXPECT_NE(Messages().back().find(u"(6)"), std::u16string::npos);
  });
}

TEST_F(IpPages, DemonstrationWalksBothRoadsWithTheSheetsValuesAndReachesNoPrinter) {
  app_.EnableDemoMode();
  driver_.RunSheet(*sheet_, [&](Driver& d) {
    EnterFromMainPage(d, kIpAddressRadio);
    ASSERT_EQ(ActiveTemplate(), kIpMethodTemplate);
    Next(d);
    ASSERT_EQ(ActiveTemplate(), kIpSettingsTemplate);
    EXPECT_EQ(Shown(d, kIpAddressField), 0xC0A80000u);
    EXPECT_EQ(Shown(d, kIpMaskField), 0xFFFFFF00u);
    EXPECT_EQ(Shown(d, kIpGatewayField), 0xC0A800FEu);
    Next(d);
    ASSERT_EQ(ActiveTemplate(), kIpDoneTemplate);
    Back(d);
    Back(d);
    ASSERT_EQ(ActiveTemplate(), kIpMethodTemplate);
    d.Click(kIpAutomaticRadio);
    Next(d);
    ASSERT_EQ(ActiveTemplate(), kIpHostTemplate);
    EXPECT_EQ(d.Text(kIpHostEdit), u"Duvidu");
    Next(d);
    Next(d);
    EXPECT_EQ(ActiveTemplate(), kMainPageTemplate);
    EXPECT_TRUE(Messages().empty());
  });
  // The simulator is not stopped in this test, so a command sent by mistake would appear in its
  // log.
  EXPECT_TRUE(simulator_.Snapshot().commandLog.empty());
}

}  // namespace
}  // namespace maintenance
