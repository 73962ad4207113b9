// A cancelled job against a running test messenger: the real plug-in, driven by the raster host,
// sends the messenger no message for the refused writes that follow a cancel, while the same
// refusal without a cancel shows the spooler error.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "HostilePaths.h"
#include "driver/OemPrivateDevmode.h"
#include "filter/RasterHost.h"
#include "support/JobOpenFixtures.h"
#include "support/MessengerPeer.h"

namespace {

using driver::test::MessengerPeer;
using driver::test::ReadFileBytes;
using driver::test::TextRecordBytes;
using driver_test::ScopedEnv;
using driver_test::TestDriverDirectory;
using raster_host::MemoryPageSource;

TEST(RasterHostCancel, ACancelledJobSendsTheMessengerNoMessage) {
  // Made before the driver directory, which points TMPDIR at a folder of its own.
  test_support::ScratchFolder scratch;
  ScopedEnv data("DUVIDU_DATA_DIR", (scratch.Path() / "data").string());
  TestDriverDirectory dir(DUVIDU_BUILD_DRIVER_DIR, "");
  ASSERT_TRUE(dir.Ready());
  const auto log = scratch.Path() / "messenger.log";
  MessengerPeer peer(log);
  ASSERT_TRUE(peer.Ready());

  struct Case {
    const char* name;
    bool cancelled;        // the user cancels the job as its first bytes are written
    std::string messages;  // what the messenger reads
  } const cases[] = {
      {"cancelled", true, ""},
      {"refused", false, TextRecordBytes("Spooler Error(-401)")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::filesystem::remove(log);
    bool cancelled = false;
    std::vector<std::string> lines;
    raster_host::JobSettings settings;
    settings.devmode = driver::DefaultOemDevmode();
    settings.title = "Garment 1";
    settings.report = [&lines](std::string_view line) { lines.emplace_back(line); };
    settings.stopRequested = [&cancelled] { return cancelled; };
    // As the CUPS filter's output after a cancel: every write is refused from then on.
    MemoryPageSource pages({MemoryPageSource::Solid(64, 64, 0x20, 0x80, 0xC0)});
    const auto result = raster_host::Run(pages, settings, [&](const void*, size_t) {
      cancelled = c.cancelled;
      return false;
    });
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.stopped, c.cancelled);
    const std::string read = ReadFileBytes(log);
    EXPECT_EQ(read.substr(0, c.messages.size()), c.messages);
    if (c.cancelled) {
      EXPECT_TRUE(read.empty()) << read.size() << " bytes read";
      EXPECT_TRUE(lines.empty()) << lines.front();
    } else {
      ASSERT_FALSE(lines.empty());
      EXPECT_EQ(lines.front(), "Spooler Error(-401)");
    }
    EXPECT_EQ(dir.TemporaryFiles(), 0u);
  }
  EXPECT_EQ(peer.Stop(), 0);
}

}  // namespace
