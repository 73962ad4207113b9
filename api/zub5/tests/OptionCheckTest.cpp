// The option check as one table: a row per code and per bound, in a driver directory without a
// platen table file unless the row writes one.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "OptionCheck.h"
#include "Zub5TestSetup.h"

namespace {

using zub5_test::ColourOption;
using zub5_test::WhiteOption;
using zub5_test::Zub5Setup;

// A layer file written at 600 dpi for the 14 x 16 platen.
const std::vector<uint8_t> kGoodLayerHeader = {'#', '#', 0, 0, 0, 0, 0, 8, 0, 0, 0, 0, 0, 0, 0, 0};

// Each row has its own setup, so the fixed name does not clash between rows; a second call for the
// same setup replaces the file.
std::string WriteLayerFile(const Zub5Setup& setup, const std::vector<uint8_t>& bytes) {
  const std::filesystem::path path = setup.DriverDirectory() / "layer.bin";
  std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  return path.string();
}

// Selects layer mode 2, the mode in which the check opens and reads the layer file; mode 1 passes
// without one. snprintf cuts a path that is too long for the field and still terminates it.
void UseLayerFile(Zub5PrintOption& option, const std::string& path) {
  option.byTransLayer = 2;
  std::snprintf(option.szTransFile, sizeof option.szTransFile, "%s", path.c_str());
}

// Changes one byte of the good header so that a row can break a single property. The rows use byte
// 7 for the kind of file, byte 10 for the resolution and byte 11 for the platen. The index must be
// below 16, as it is not checked.
std::vector<uint8_t> LayerHeaderWith(size_t index, uint8_t value) {
  std::vector<uint8_t> bytes = kGoodLayerHeader;
  bytes[index] = value;
  return bytes;
}

// One row of the table: a valid record, one change to it, and the code the check must then give,
// where 0 means accepted.
struct CheckCase {
  const char* name;
  Zub5PrintOption base;
  // Receives the row's setup as well as the record, so a row can write a platen table or a layer
  // file before the check runs.
  std::function<void(Zub5PrintOption&, const Zub5Setup&)> change;
  // Passed on to the check. A flag of 1 lets platen 3 through without regard to the platen table.
  int32_t flag;
  int32_t expected;
};

TEST(Zub5CheckOption, EveryCodeAndBound) {
  // Limits are pinned from both sides where it matters: 999 copies pass and 0 or 1000 fail,
  // highlight 10 passes and 0 or 11 fail. Other rows pin when a field counts at all: highlight,
  // mask and tolerance are skipped for colour only, the colour volume is skipped for white only,
  // and choke counts when colour and white are printed together. Where brightness and contrast are
  // both 41, brightness is reported.
  const std::vector<CheckCase> cases = {
      {"colour record", ColourOption(), [](auto&, auto&) {}, 0, 0},
      {"colour and white record", WhiteOption(), [](auto&, auto&) {}, 0, 0},
      {"output file is a folder", ColourOption(),
       [](Zub5PrintOption& o, const Zub5Setup& s) {
         // The driver directory serves as a folder that surely exists, so the refusal is about its
         // kind and not about a missing path.
         std::snprintf(o.szFileName, sizeof o.szFileName, "%s", s.DriverDirectory().c_str());
       },
       0, ZUB5_E_FILE_NAME_IS_FOLDER},
      {"output file missing", ColourOption(),
       [](Zub5PrintOption& o, const Zub5Setup& s) {
         // An output file need not exist beforehand; this path is accepted although nothing is
         // there.
         std::snprintf(o.szFileName, sizeof o.szFileName, "%s/missing.prn", s.DriverDirectory().c_str());
       },
       0, 0},
      {"no copies", ColourOption(), [](Zub5PrintOption& o, auto&) { o.uiCopies = 0; }, 0, ZUB5_E_COPIES},
      {"999 copies", ColourOption(), [](Zub5PrintOption& o, auto&) { o.uiCopies = 999; }, 0, 0},
      {"1000 copies", ColourOption(), [](Zub5PrintOption& o, auto&) { o.uiCopies = 1000; }, 0, ZUB5_E_COPIES},
      {"machine 3", ColourOption(), [](Zub5PrintOption& o, auto&) { o.byMachineMode = 3; }, 0,
       ZUB5_E_MACHINE_MODE},
      {"platen 2 without a table", ColourOption(), [](Zub5PrintOption& o, auto&) { o.byPlatenSize = 2; }, 0,
       0},
      {"platen 3 without a table", ColourOption(), [](Zub5PrintOption& o, auto&) { o.byPlatenSize = 3; }, 0,
       ZUB5_E_PLATEN_SIZE},
      {"platen 3 with four platens", ColourOption(),
       [](Zub5PrintOption& o, const Zub5Setup& s) {
         // Platens count from 0, so platen 3 is the fourth and needs a count of 4. Platens 0 to 2
         // do not depend on this: platen 2 passes with no table at all.
         s.WritePlatenTable("Num:4\n");
         // Without mode 1 the count would be one less than the table says, 3 instead of 4, and
         // platen 3 would be refused.
         s.SetPlatenMode(1);
         o.byPlatenSize = 3;
       },
       0, 0},
      {"platen 3 with three platens offered", ColourOption(),
       [](Zub5PrintOption& o, const Zub5Setup& s) {
         // Here the mode is on and the table itself stops at three, so the refusal comes from the
         // number in the file.
         s.WritePlatenTable("Num:3\n");
         s.SetPlatenMode(1);
         o.byPlatenSize = 3;
       },
       0, ZUB5_E_PLATEN_SIZE},
      {"flag allows platen 3 whatever the table says", ColourOption(),
       [](Zub5PrintOption& o, const Zub5Setup& s) {
         // The same table and mode as in the row before, now with the flag set. The flag widens
         // the range by this one platen only: platen 4 is refused even with it.
         s.WritePlatenTable("Num:3\n");
         s.SetPlatenMode(1);
         o.byPlatenSize = 3;
       },
       1, 0},
      {"flag and platen 4", ColourOption(), [](Zub5PrintOption& o, auto&) { o.byPlatenSize = 4; }, 1,
       ZUB5_E_PLATEN_SIZE},
      {"resolution 2", ColourOption(), [](Zub5PrintOption& o, auto&) { o.byResolution = 2; }, 0,
       ZUB5_E_RESOLUTION},
      {"ink 3", ColourOption(), [](Zub5PrintOption& o, auto&) { o.byInk = 3; }, 0, ZUB5_E_INK},
      {"colour volume 0", ColourOption(), [](Zub5PrintOption& o, auto&) { o.byInkVolume = 0; }, 0,
       ZUB5_E_INK_VOLUME},
      {"colour volume 11", ColourOption(), [](Zub5PrintOption& o, auto&) { o.byInkVolume = 11; }, 0,
       ZUB5_E_INK_VOLUME},
      {"colour ignores highlight and mask", ColourOption(),
       [](Zub5PrintOption& o, auto&) { o.byHighlight = 0, o.byMask = 0, o.byChoke = 99; }, 0, 0},
      {"white ignores the ink volume", WhiteOption(),
       [](Zub5PrintOption& o, auto&) { o.byInk = 1, o.byInkVolume = 0; }, 0, 0},
      {"highlight 0", WhiteOption(), [](Zub5PrintOption& o, auto&) { o.byHighlight = 0; }, 0,
       ZUB5_E_HIGHLIGHT},
      {"highlight 10", WhiteOption(), [](Zub5PrintOption& o, auto&) { o.byHighlight = 10; }, 0, 0},
      {"highlight 11", WhiteOption(), [](Zub5PrintOption& o, auto&) { o.byHighlight = 11; }, 0,
       ZUB5_E_HIGHLIGHT},
      {"mask 0", WhiteOption(), [](Zub5PrintOption& o, auto&) { o.byMask = 0; }, 0, ZUB5_E_MASK},
      {"mask 6", WhiteOption(), [](Zub5PrintOption& o, auto&) { o.byMask = 6; }, 0, ZUB5_E_MASK},
      {"tolerance 60 for colour only", ColourOption(),
       [](Zub5PrintOption& o, auto&) { o.bTransColor = 1, o.byTolerance = 60; }, 0, 0},
      {"tolerance 60 for white", WhiteOption(),
       [](Zub5PrintOption& o, auto&) { o.bTransColor = 1, o.byTolerance = 60; }, 0, ZUB5_E_TOLERANCE},
      {"tolerance 60 without the transparent colour", WhiteOption(),
       [](Zub5PrintOption& o, auto&) { o.byTolerance = 60; }, 0, 0},
      {"choke 11 with colour and white", WhiteOption(), [](Zub5PrintOption& o, auto&) { o.byChoke = 11; }, 0,
       ZUB5_E_CHOKE},
      {"choke 11 with white only", WhiteOption(),
       [](Zub5PrintOption& o, auto&) { o.byInk = 1, o.byChoke = 11; }, 0, 0},
      {"saturation 41", ColourOption(), [](Zub5PrintOption& o, auto&) { o.bySaturation = 41; }, 0,
       ZUB5_E_SATURATION},
      {"brightness 41 wins over contrast", ColourOption(),
       [](Zub5PrintOption& o, auto&) { o.byBrightness = 41, o.byContrast = 41; }, 0, ZUB5_E_BRIGHTNESS},
      {"contrast 41", ColourOption(), [](Zub5PrintOption& o, auto&) { o.byContrast = 41; }, 0,
       ZUB5_E_CONTRAST},
      {"all three at 40", ColourOption(),
       [](Zub5PrintOption& o, auto&) { o.bySaturation = 40, o.byBrightness = 40, o.byContrast = 40; }, 0, 0},
      {"layer mode 3", ColourOption(), [](Zub5PrintOption& o, auto&) { o.byTransLayer = 3; }, 0,
       ZUB5_E_TRANS_LAYER},
      {"mask pass needs no layer file", ColourOption(), [](Zub5PrintOption& o, auto&) { o.byTransLayer = 1; },
       0, 0},
      {"layer file missing", ColourOption(),
       [](Zub5PrintOption& o, const Zub5Setup& s) {
         // Nothing is written under this name, so the open itself fails. A folder in its place
         // gives the same code.
         UseLayerFile(o, (s.DriverDirectory() / "none").string());
       },
       0, ZUB5_E_TRANS_FILE_CANNOT_OPEN},
      {"layer file is a folder", ColourOption(),
       [](Zub5PrintOption& o, const Zub5Setup& s) { UseLayerFile(o, s.DriverDirectory().string()); }, 0,
       ZUB5_E_TRANS_FILE_CANNOT_OPEN},
      {"layer file of 15 bytes", ColourOption(),
       [](Zub5PrintOption& o, const Zub5Setup& s) {
         // Drops the last byte, leaving 15 of the 16 header bytes. The bytes that remain are all
         // good, so only the length can be the reason for the refusal.
         UseLayerFile(o, WriteLayerFile(
                             s, std::vector<uint8_t>(kGoodLayerHeader.begin(), kGoodLayerHeader.end() - 1)));
       },
       0, ZUB5_E_TRANS_FILE_SHORT},
      {"layer file of another kind", ColourOption(),
       [](Zub5PrintOption& o, const Zub5Setup& s) {
         // Byte 7 becomes 9 instead of 8, while the length, resolution and platen stay as in the
         // good header.
         UseLayerFile(o, WriteLayerFile(s, LayerHeaderWith(7, 9)));
       },
       0, ZUB5_E_TRANS_FILE_BAD_HEADER},
      {"layer file at 600 dpi for a 1200 dpi pass", ColourOption(),
       [](Zub5PrintOption& o, const Zub5Setup& s) {
         // The header holds 0 in byte 10, which stands for 600 dpi, while the record asks for
         // resolution 1, which is 1200 dpi.
         UseLayerFile(o, WriteLayerFile(s, kGoodLayerHeader));
         o.byResolution = 1;
       },
       0, ZUB5_E_TRANS_FILE_OTHER_RESOLUTION},
      {"layer file for another platen", ColourOption(),
       [](Zub5PrintOption& o, const Zub5Setup& s) {
         // Byte 11 now names platen 1, while the record keeps the platen it started with.
         UseLayerFile(o, WriteLayerFile(s, LayerHeaderWith(11, 1)));
       },
       0, ZUB5_E_TRANS_FILE_OTHER_PLATEN},
      {"layer file that fits", ColourOption(),
       [](Zub5PrintOption& o, const Zub5Setup& s) {
         // Moves both sides away from the defaults: bytes 10 and 11 hold 1 and 2, and the record
         // asks for resolution 1 and platen 2. Passing therefore shows that the header is compared
         // with the record and not with fixed values.
         std::vector<uint8_t> bytes = LayerHeaderWith(10, 1);
         bytes[11] = 2;
         // Data after the header is allowed; the length check asks for at least 16 bytes, not for
         // exactly 16.
         bytes.insert(bytes.end(), 100, 0x55);
         UseLayerFile(o, WriteLayerFile(s, bytes));
         o.byResolution = 1;
         o.byPlatenSize = 2;
       },
       0, 0},
  };
  for (const CheckCase& c : cases) {
    // A new setup for each row, so that a table, a platen mode or a layer file from one row cannot
    // decide the next.
    const Zub5Setup setup;
    // The change works on a copy, since the rows are const.
    Zub5PrintOption option = c.base;
    c.change(option, setup);
    EXPECT_EQ(zub5::CheckOption(option, c.flag), c.expected) << c.name;
    // The export must give the same code as the inner function for the same record and flag.
    EXPECT_EQ(Zub5CheckOption(option, c.flag), c.expected) << c.name << " through the export";
  }
}

}  // namespace
