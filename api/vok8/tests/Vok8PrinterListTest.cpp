// The Vok-8 printers of a local spooler of several models, and the custom setting of the Vok-8
// tools key.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Vok8Api.h"
#include "Vok8OnSimulator.h"
#include "platform/Registry.h"

namespace vok8api_test {
namespace {

// Collects the printer names the spooler listing reports and checks one registry value. Record
// takes only a name and no context pointer, so the names and the stopping point live in these two
// globals, which the fixture resets before each test.
std::vector<std::u16string> listed;
int32_t stopAfter = 0;

int32_t Record(const char16_t* name) {
  listed.emplace_back(name);
  // 1 continues and 0 stops: with stopAfter 1 the first name gives size 1, 1 < 1 is false, and the
  // listing ends with -1304.
  return stopAfter == 0 || static_cast<int32_t>(listed.size()) < stopAfter ? 1 : 0;
}

class Vok8PrinterList : public Vok8OnSimulator {
 protected:
  void SetUp() override {
    Vok8OnSimulator::SetUp();
    listed.clear();
    stopAfter = 0;
  }
};

TEST_F(Vok8PrinterList, ListsTheVok8PrintersInOrder) {
  EXPECT_EQ(Vok8EnumPrinters(Record), 0);
  EXPECT_EQ(listed, (std::vector<std::u16string>{u"first.invalid", u"second.invalid"}));
  listed.clear();
  stopAfter = 1;
  EXPECT_EQ(Vok8EnumPrinters(Record), -1304);
  EXPECT_EQ(listed, (std::vector<std::u16string>{u"first.invalid"}));
  EXPECT_EQ(Vok8EnumPrinters(nullptr), -1303);
}

TEST_F(Vok8PrinterList, GetCustomAnswersTheSetupModeWhateverItsArgument) {
  EXPECT_EQ(Vok8GetCustom(0), 0);
  ASSERT_TRUE(platform::Registry().SetDword(kVok8ToolsKey, "SetupMode", 0x5));
  // A different value, 2, under another tools key shows which key the answer comes from.
  ASSERT_TRUE(platform::Registry().SetDword("SOFTWARE\\Quorvel\\Duvidu Tools", "SetupMode", 0x2));
  for (const int32_t argument : {0, 1, -1, 12345}) EXPECT_EQ(Vok8GetCustom(argument), 5) << argument;
}

}  // namespace
}  // namespace vok8api_test
