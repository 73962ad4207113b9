// The device mode stored with a printer: it round-trips, and bytes from outside decode to the
// defaults or merge, never read past their end.
#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <vector>

#include "driver/StoredDevMode.h"
#include "platform/LocalSpooler.h"
#include "platform/TestConfigDirectory.h"

namespace {

using Bytes = std::vector<uint8_t>;
using driver::StoredDevMode;

StoredDevMode Sample() {
  StoredDevMode dm;
  dm.head.dmPrintQuality = 1200;
  dm.head.dmYResolution = 1200;
  dm.head.iFormIndex = 4;
  dm.head.iColorManagement = 1;
  dm.head.iMediaType = 2;
  dm.head.iQuality = 3;
  dm.privateData.iSaturation = 17;
  dm.privateData.iPlatenForm = 4;
  std::strcpy(dm.privateData.szTransFile, "/tmp/t.zktr");
  dm.privateData.overrides.bEnable1 = 1;
  dm.privateData.byInkVer = 0;
  return dm;
}

Bytes Encoded(const StoredDevMode& dm) { return driver::EncodeStoredDevMode(dm); }

// The decoder's input on the heap, exactly as long as given, so a read past it is caught.
StoredDevMode Decode(const Bytes& bytes) {
  std::vector<uint8_t> exact(bytes.begin(), bytes.end());
  return driver::DecodeStoredDevMode(exact);
}

TEST(StoredDevMode, RoundTrips) {
  const Bytes bytes = Encoded(Sample());
  ASSERT_EQ(bytes.size(), 32u + 2512u);
  EXPECT_EQ(Encoded(Decode(bytes)), bytes);
  EXPECT_EQ(Encoded(Decode(Encoded(StoredDevMode{}))), Encoded(StoredDevMode{}));
}

TEST(StoredDevMode, OutsideBytesDecodeToDefaultsOrMerge) {
  const Bytes good = Encoded(Sample());
  const Bytes defaults = Encoded(StoredDevMode{});
  auto withHead = [&](uint32_t size, uint32_t version) {
    Bytes b = good;
    std::memcpy(b.data(), &size, 4);
    std::memcpy(b.data() + 4, &version, 4);
    return b;
  };
  // The sample's head with the private part's defaults: what a head of ours with no usable
  // private part gives.
  StoredDevMode headOnly;
  headOnly.head = Sample().head;

  struct Case {
    const char* name;
    Bytes input;
    Bytes expected;
  } const cases[] = {
      {"empty", {}, defaults},
      {"cut head", Bytes(good.begin(), good.begin() + 31), defaults},
      {"head alone", Bytes(good.begin(), good.begin() + 32), Encoded(headOnly)},
      {"head size past end", withHead(0xFFFFFFFF, 1), defaults},
      {"head size too small", withHead(8, 1), defaults},
      {"version 0", withHead(32, 0), defaults},
      {"cut private header", Bytes(good.begin(), good.begin() + 40), Encoded(headOnly)},
      {"oversized", [&] { Bytes b = good; b.resize(b.size() + 300, 0xEE); return b; }(), good},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Encoded(Decode(c.input)), c.expected);
  }
}

TEST(StoredDevMode, AnOlderPrivatePartMergesIntoDefaults) {
  StoredDevMode sample = Sample();
  Bytes bytes = Encoded(sample);
  bytes.resize(32 + 400);  // a private part of 400 bytes from an older build
  const uint32_t olderSize = 400;
  std::memcpy(bytes.data() + 32, &olderSize, 4);
  const StoredDevMode decoded = Decode(bytes);
  EXPECT_EQ(decoded.privateData.dmOEMExtra.dwSize, 2512u);
  EXPECT_EQ(decoded.privateData.iSaturation, 17);             // inside the 400 bytes
  EXPECT_STREQ(decoded.privateData.szTransFile, "/tmp/t.zktr");  // 384..643 is partly inside
  EXPECT_EQ(decoded.privateData.iPlatenForm, 2);              // behind them: the default
  EXPECT_EQ(decoded.privateData.byInkVer, 1);

  // A longer head of a later version: the known fields count, the private part follows it.
  Bytes later(32 + 16, 0);
  std::memcpy(later.data(), bytes.data(), 32);
  const uint32_t longer = 48;
  std::memcpy(later.data(), &longer, 4);
  const Bytes privatePart = Encoded(sample);
  later.insert(later.end(), privatePart.begin() + 32, privatePart.end());
  EXPECT_EQ(Encoded(Decode(later)), Encoded(sample));
}

TEST(StoredDevMode, RandomBytesNeverReadPastTheirEnd) {
  std::mt19937 random(20261217);
  const Bytes good = Encoded(Sample());
  for (int round = 0; round < 400; ++round) {
    Bytes bytes = good;
    bytes.resize(random() % (good.size() + 64));
    for (int flips = random() % 16; flips > 0 && !bytes.empty(); --flips) {
      bytes[random() % bytes.size()] = static_cast<uint8_t>(random());
    }
    const StoredDevMode decoded = Decode(bytes);
    ASSERT_EQ(decoded.privateData.dmOEMExtra.dwSize, 2512u);
    ASSERT_EQ(decoded.privateData.dmOEMExtra.dwSignature, driver::kOemDevmodeSignature);
  }
}

TEST(StoredDevMode, LivesInThePrintersData) {
  platform::TestConfigDirectory config;
  config.WriteFile("printers.conf", "[Press]\nport = socket://127.0.0.1:9100\n[Odd]\nport = /dev/null\ndata.DuviduDevMode = text\n");
  platform::LocalSpooler spooler(config.Path() / "printers.conf");
  auto admin = spooler.OpenPrinter("Press", platform::SpoolerAccess::Administer);
  ASSERT_TRUE(admin);
  EXPECT_EQ(Encoded(driver::LoadStoredDevMode(**admin.value)), Encoded(StoredDevMode{}));  // none yet
  ASSERT_TRUE(driver::SaveStoredDevMode(**admin.value, Sample()));
  auto reader = spooler.OpenPrinter("Press");
  ASSERT_TRUE(reader);
  EXPECT_EQ(Encoded(driver::LoadStoredDevMode(**reader.value)), Encoded(Sample()));
  auto odd = spooler.OpenPrinter("Odd");
  ASSERT_TRUE(odd);
  EXPECT_EQ(Encoded(driver::LoadStoredDevMode(**odd.value)), Encoded(StoredDevMode{}));  // a text value
}

}  // namespace
