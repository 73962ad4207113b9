// Embedded resources: raw data by type and id byte for byte, empty and unknown resources, bitmaps
// and icons by id, the committed pictures, and the check the build runs on templates' bitmaps.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "PictureIds.h"
#include "ui/Bitmap.h"
#include "ui/DialogTemplate.h"
#include "ui/Module.h"
#include "ui/test/Driver.h"
#include "ui_modules/PictureModule.h"

namespace {

// The bytes make_blob.py writes.
std::vector<uint8_t> ExpectedBlob() {
  std::vector<uint8_t> bytes(3 * 1024 * 1024 + 5);
  uint32_t x = 1;
  for (uint8_t& byte : bytes) {
    x = x * 1103515245u + 12345u;
    byte = static_cast<uint8_t>(x >> 24);
  }
  return bytes;
}

TEST(Resources, RawDataIsFoundByTypeAndIdByteForByte) {
  const ui::Module& module = PictureModule();
  const ui::RawResource* job = module.FindRaw("ZKP", kTestPatternJob);
  ASSERT_NE(job, nullptr);
  EXPECT_STREQ(job->type, "ZKP");
  const std::vector<uint8_t> expected = ExpectedBlob();
  ASSERT_EQ(job->data.size(), expected.size());
  EXPECT_TRUE(std::equal(job->data.begin(), job->data.end(), expected.begin()));
  // Resource types compare without regard to case.
  EXPECT_EQ(module.FindRaw("zkp", kTestPatternJob), job);

  // An empty resource is there, with no bytes; an unknown id or type is nothing.
  const ui::RawResource* empty = module.FindRaw("ZKP", kEmptyJob);
  ASSERT_NE(empty, nullptr);
  EXPECT_TRUE(empty->data.empty());
  EXPECT_EQ(module.FindRaw("ZKP", 212), nullptr);
  EXPECT_EQ(module.FindRaw("ZK", kTestPatternJob), nullptr);
  EXPECT_EQ(module.FindRaw("ZKPX", kTestPatternJob), nullptr);
  EXPECT_EQ(module.FindRaw("BITMAP", kViewerBanner), nullptr);
}

TEST(Resources, BitmapsAndIconsById) {
  ui::test::Driver driver;  // decoding runs where the programs decode: with the GUI started
  const ui::Module& module = PictureModule();
  for (int id : {kViewerBanner, kMaintenanceBanner, kFirmwareBanner}) {
    const auto bitmap = ui::Bitmap::Load(module, id);
    ASSERT_NE(bitmap, nullptr) << id;
    EXPECT_EQ(bitmap->Width(), 330);
    EXPECT_EQ(bitmap->Height(), 42);
  }
  EXPECT_EQ(module.FindBitmap(kLeftOutBitmap), nullptr);
  EXPECT_EQ(ui::Bitmap::Load(module, kLeftOutBitmap), nullptr);
  const ui::IconResource* icon = module.FindIcon(kProgramIconId);
  ASSERT_NE(icon, nullptr);
  ASSERT_EQ(icon->images.size(), 2u);
  EXPECT_EQ(module.FindIcon(kFirmwareIconId)->images.size(), 2u);
  EXPECT_EQ(module.FindIcon(101), nullptr);
}

// Every committed picture decodes, at the size its kind has: banners 330 x 42, icons 16 or 32
// square, the procedure pages' pictures at their own sizes.
TEST(Resources, CommittedPicturesDecode) {
  const std::set<std::string> banners = {"bitmap-105.png", "bitmap-129.png", "bitmap-184.png", "bitmap-216.png"};
  ui::test::Driver driver;
  const char* source = std::getenv("DUVIDU_SOURCE_DIR");
  ASSERT_NE(source, nullptr);
  const std::filesystem::path folder = std::filesystem::path(source) / "data" / "pictures" / "png";
  int seen = 0;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    std::ifstream in(entry.path(), std::ios::binary);
    const std::vector<uint8_t> file{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    const auto bitmap = ui::Bitmap::Decode(file);
    ASSERT_NE(bitmap, nullptr) << entry.path();
    const std::string name = entry.path().filename().string();
    if (banners.contains(name)) {
      EXPECT_EQ(bitmap->Width(), 330) << name;
      EXPECT_EQ(bitmap->Height(), 42) << name;
    } else if (name.starts_with("bitmap-")) {
      EXPECT_GT(bitmap->Width(), 0) << name;
      EXPECT_GT(bitmap->Height(), 0) << name;
      continue;
    } else {
      ASSERT_TRUE(name.starts_with("icon-")) << name;
      const int size = name.ends_with("-16.png") ? 16 : 32;
      EXPECT_EQ(bitmap->Width(), size) << name;
      EXPECT_EQ(bitmap->Height(), size) << name;
    }
    ++seen;
  }
  EXPECT_EQ(seen, 10) << "the banners and icons";
  const std::array<uint8_t, 4> notAnImage = {1, 2, 3, 4};
  EXPECT_EQ(ui::Bitmap::Decode(notAnImage), nullptr);
  EXPECT_EQ(ui::Bitmap::Decode({}), nullptr);
}

// The build's resource step: a picture naming a bitmap the module lacks is found, unless the
// variant leaves that bitmap out on purpose.
TEST(Resources, TemplatesNamingMissingBitmapsAreFound) {
  using ui::ControlKind;
  using ui::ControlTemplate;
  static constexpr std::array controls = {
      ControlTemplate{1060, ControlKind::Picture, 0, u"", 0, 0, 10, 10, 105},
      ControlTemplate{1061, ControlKind::Picture, 0, u"", 0, 0, 10, 10, 204},
      ControlTemplate{1062, ControlKind::Picture, 0, u"", 0, 0, 10, 10, 0},  // set at run time
      ControlTemplate{1063, ControlKind::Icon, 0, u"", 0, 0, 10, 10, 999},   // icons are not bitmaps
      ControlTemplate{1064, ControlKind::Picture, 0, u"", 0, 0, 10, 10, 298},
  };
  static constexpr ui::DialogTemplate page{.id = 131, .cx = 100, .cy = 100, .caption = u"Page", .controls = controls};
  static const std::array<const ui::DialogTemplate*, 1> templates = {&page};
  ui::Module module = PictureModule();
  module.templates = templates;

  const std::vector<ui::MissingBitmap> missing = ui::FindMissingBitmaps(module);
  EXPECT_EQ(missing, (std::vector<ui::MissingBitmap>{{131, 1061, 204}, {131, 1064, 298}}));
  const std::array leftOut = {298, 204};
  EXPECT_TRUE(ui::FindMissingBitmaps(module, leftOut).empty());

  // The test module itself passed the build's check only because it leaves 203 out.
  const std::array testModuleLeftOut = {kLeftOutBitmap};
  EXPECT_EQ(ui::FindMissingBitmaps(PictureModule()).size(), 1u);
  EXPECT_TRUE(ui::FindMissingBitmaps(PictureModule(), testModuleLeftOut).empty());
}

}  // namespace
