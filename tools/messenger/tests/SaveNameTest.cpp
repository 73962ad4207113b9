// The names of the Save flow: the viewer's answer, the default name and the path saved under.
#include <gtest/gtest.h>

#include "SaveName.h"

namespace messenger {
namespace {

TEST(SaveNameTest, ViewerAnswer) {
  EXPECT_TRUE(ViewerAsksToSave(1));
  // 257 is 0x101: the low byte 1 asks for saving, and the 1 above it makes the kind Roll in the
  // check further down.
  EXPECT_TRUE(ViewerAsksToSave(257));
  EXPECT_FALSE(ViewerAsksToSave(2));
  EXPECT_FALSE(ViewerAsksToSave(0));
  EXPECT_FALSE(ViewerAsksToSave(-1));  // low byte 0xFF
  EXPECT_EQ(KindOfViewerResult(1), PrintFileKind::Ordinary);
  EXPECT_EQ(KindOfViewerResult(257), PrintFileKind::Roll);
  // As a signed number this is -255, and shifting it right by 8 bits gives -1, which is not zero
  // and so still counts as Roll.
  EXPECT_EQ(KindOfViewerResult(static_cast<int32_t>(0xFFFFFF01)), PrintFileKind::Roll);  // shifted arithmetically
}

// Both slash styles end the folder part, and only the last extension is replaced. A name that is
// too long is cut before the extension is added: 255 - 5 leaves 250 characters for .zkxp, 255 - 6
// leaves 249 for .zkxpr.
TEST(SaveNameTest, DefaultNameIsTheDocumentsBaseName) {
  struct Case {
    std::string document;
    PrintFileKind kind;
    std::string name;
  } cases[] = {
      {"C:\\Users\\me\\shirt.front.png", PrintFileKind::Ordinary, "shirt.front.zkxp"},
      {"/home/me/shirt.png", PrintFileKind::Roll, "shirt.zkxpr"},
      {"Microsoft Word - Doc1", PrintFileKind::Ordinary, "Microsoft Word - Doc1.zkxp"},
      {"", PrintFileKind::Ordinary, ".zkxp"},
      {"folder.d/", PrintFileKind::Ordinary, ".zkxp"},
      {std::string(300, 'n'), PrintFileKind::Ordinary, std::string(250, 'n') + ".zkxp"},
      {std::string(300, 'n'), PrintFileKind::Roll, std::string(249, 'n') + ".zkxpr"},
  };
  for (const Case& c : cases) EXPECT_EQ(DefaultSaveName(c.document, c.kind), c.name) << c.document;
  // Never a name Linux refuses.
  EXPECT_EQ(DefaultSaveName(std::string(300, 'n'), PrintFileKind::Roll).size(), 255U);
}

TEST(SaveNameTest, ChosenPathChangesOnlyItsFileName) {
  struct Case {
    std::string chosen;
    PrintFileKind kind;
    std::string path;
  } cases[] = {
      {"/home/me/x.txt", PrintFileKind::Roll, "/home/me/x.zkxpr"},
      {"/home/me/x.zkxpr", PrintFileKind::Ordinary, "/home/me/x.zkxp"},
      {"/home/me/x", PrintFileKind::Ordinary, "/home/me/x.zkxp"},
      {"\\\\?\\/home/me/x.zkxp", PrintFileKind::Ordinary, "/home/me/x.zkxp"},
      {"/home/me.d/x", PrintFileKind::Ordinary, "/home/me.d/x.zkxp"},
      {"/media/usb/a.b.c", PrintFileKind::Roll, "/media/usb/a.b.zkxpr"},
      {"/" + std::string(240, 'd') + "/" + std::string(260, 'f') + ".txt", PrintFileKind::Ordinary,
       "/" + std::string(240, 'd') + "/" + std::string(250, 'f') + ".zkxp"},
  };
  for (const Case& c : cases) EXPECT_EQ(SavePathOfChoice(c.chosen, c.kind), c.path) << c.chosen;
}

}  // namespace
}  // namespace messenger
