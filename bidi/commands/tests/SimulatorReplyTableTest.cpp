// The simulated printer's reply table is written apart from the library's command table, so that a
// mistake in one shows up here instead of passing every protocol test.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "commands/CommandTraits.h"
#include "printer_sim/ReplyCodeTable.h"

namespace {

// The commands of the library's table whose reply the printer gives for the request as a whole:
// a firmware part is answered only through the opening command.
bool AnsweredThroughOpening(const ZubBidi::CommandTraits& traits) {
  return traits == ZubBidi::kFirmwarePartTraits;
}

TEST(SimulatorReplyTable, AgreesWithTheLibraryCommandTable) {
  std::vector<ZubBidi::NamedCommandTraits> library(ZubBidi::kCommandTraitsTable.begin(),
                                                   ZubBidi::kCommandTraitsTable.end());
  library.insert(library.end(), ZubBidi::kFurtherCommandTraits.begin(), ZubBidi::kFurtherCommandTraits.end());

  for (const ZubBidi::NamedCommandTraits& named : library) {
    const ZubBidi::CommandTraits& traits = named.traits;
    std::vector<const printer_sim::CommandReplyEntry*> matches;
    for (const printer_sim::CommandReplyEntry& entry : printer_sim::CommandReplyTable()) {
      if (entry.requestCode == traits.request_code) matches.push_back(&entry);
    }
    if (matches.empty()) {
      // Commands the simulator does not serve yet (ink cartridges, the printer log) are not
      // compared; every other command must be there.
      EXPECT_TRUE(traits == ZubBidi::kFetchInkCartridgeStatusTraits || traits == ZubBidi::kFetchLogTraits)
          << named.operation;
      continue;
    }
    bool found = false;
    for (const printer_sim::CommandReplyEntry* entry : matches) {
      bool sameReply = AnsweredThroughOpening(traits) ? !entry->replyCode.has_value()
                                                      : entry->replyCode == traits.reply_code;
      if (sameReply && entry->needsOpeningCommand == traits.needs_opening_command) found = true;
    }
    EXPECT_TRUE(found) << named.operation;
  }

  for (const printer_sim::CommandReplyEntry& entry : printer_sim::CommandReplyTable()) {
    bool known = false;
    for (const ZubBidi::NamedCommandTraits& named : library) {
      known = known || named.traits.request_code == entry.requestCode;
    }
    EXPECT_TRUE(known) << std::string(entry.operation);
  }
}

}  // namespace
