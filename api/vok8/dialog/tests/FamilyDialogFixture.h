// Runs a Vok8-family print-settings dialog headless through its library's ConfigOption export,
// with a configuration directory of the test's own: the script runs once the dialog the export
// opens is shown. Each build's fixture names its record, export and tools key.
#pragma once

#include <gtest/gtest.h>

#include <QImage>

#include <cstdint>
#include <cstring>
#include <functional>
#include <set>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "platform/Registry.h"
#include "platform/TestConfigDirectory.h"
#include "ui/Controls.h"
#include "ui/test/Driver.h"
#include "vok8dialog/SettingsDialogIds.h"
#include "vok8dialog/SettingsDialogProfile.h"

namespace vok8dialog::test {

using ui::test::Driver;

// byInk and byPrintMethod values.
inline constexpr uint8_t kColour = 0, kWhite = 1, kBoth = 2, kBlack = 3;
inline constexpr uint8_t kDtg = 0, kDtf = 2;

// A copy of a field of the packed record: the test macros take references, which a packed field
// cannot bind to.
template <class T>
T Field(T value) {
  return value;
}

inline std::u16string Number(int value) {
  const std::string text = std::to_string(value);
  return std::u16string(text.begin(), text.end());
}

// Controls first..last under one visibility mask: 1 black only, 2 colour only, 4 white only, 8
// colour and white, 16 and 32 colour only and colour and white with the extra inks on.
struct Shown {
  int first, last;
  uint8_t inks;
};

// Each control of the rows with its mask, in order.
inline std::vector<std::pair<int, int>> Expanded(std::span<const Shown> rows) {
  std::vector<std::pair<int, int>> expanded;
  for (const Shown& row : rows) {
    for (int id = row.first; id <= row.last; ++id) expanded.emplace_back(id, row.inks);
  }
  return expanded;
}

// The pairs of a dialog's visibility table before the row that ends it.
inline std::vector<std::pair<int, int>> TableRows(std::span<const VisibilityPair> table) {
  std::vector<std::pair<int, int>> rows;
  for (const VisibilityPair& pair : table) {
    if (pair.id == -1) break;
    rows.emplace_back(pair.id, pair.inks);
  }
  return rows;
}

// Each control of the rows is shown exactly when its mask has one of `bits`. The minimum
// whiteness's tick labels, which also follow its range, are left out.
inline void ExpectShownFor(Driver& d, std::span<const Shown> rows, uint8_t bits) {
  for (const auto& [id, inks] : Expanded(rows)) {
    if (id >= kMinWhiteTickFirst && id <= kMinWhiteTickLast) continue;
    EXPECT_EQ(d.Visible(id), (inks & bits) != 0) << "control " << id;
  }
}

// Saves a screenshot of the dialog as `name` (into $DUVIDU_SCREENSHOT_DIR, default
// build/screenshots) and expects the template's 505 x `height` dialog units in the dialog's font,
// with more than one colour in it.
inline void SaveScreenshot(Driver& d, const std::string& name, int height) {
  const auto path = Driver::Screenshot(d.Current(), name);
  const QImage image(QString::fromStdString(path.string()));
  ASSERT_FALSE(image.isNull());
  const ui::Rect client = d.Current().MapDialogRect({0, 0, 505, height});
  EXPECT_EQ(image.width(), client.right - client.left);
  EXPECT_EQ(image.height(), client.bottom - client.top);
  std::set<QRgb> colours;
  for (int y = 0; y < image.height() && colours.size() < 2; y += 7) {
    for (int x = 0; x < image.width() && colours.size() < 2; x += 7) colours.insert(image.pixel(x, y));
  }
  EXPECT_GT(colours.size(), 1u);
}

template <class Record, int32_t (*ConfigOption)(void*, Record*), const char* ToolsKey>
class FamilyDialogTest : public testing::Test {
 protected:
  platform::TestConfigDirectory config;
  Driver driver;

  // A DWORD under the build's tools key, such as "SetupMode" or "SetupLangID".
  void SetToolsDword(const char* name, uint32_t value) {
    ASSERT_TRUE(platform::Registry().SetDword(ToolsKey, name, value));
  }

  // Calls the export on `record`; `script` runs inside the dialog. The result is the export's; a
  // dialog that never opened (a record the option check refuses) fails the test.
  int32_t Run(Record& record, const std::function<void(Driver&)>& script, void* owner = nullptr) {
    bool opened = false;
    driver.OnModal(kTemplateId, [&](Driver& d) {
      opened = true;
      script(d);
    });
    const int32_t result = ConfigOption(owner, &record);
    EXPECT_TRUE(opened) << "the dialog did not open: " << result;
    return result;
  }

  // Default then Cancel leaves `record` as it was; Default then OK writes the build's Default
  // record into it, all but the job name, which the dialog never writes. `onDefault` runs after
  // the first Default click.
  void ExpectDefaultWrittenOnlyByOk(Record& record, const Record& defaults,
                                    const std::function<void(Driver&)>& onDefault = [](Driver&) {}) {
    const Record before = record;
    EXPECT_EQ(Run(record,
                  [&](Driver& d) {
                    d.Click(kDefault);
                    onDefault(d);
                    d.Click(kCancel);
                  }),
              0);
    EXPECT_EQ(std::memcmp(&record, &before, sizeof record), 0);

    EXPECT_EQ(Run(record,
                  [](Driver& d) {
                    d.Click(kDefault);
                    d.Click(kOk);
                  }),
              1);
    Record expected = defaults;
    std::memcpy(expected.szJobName, record.szJobName, sizeof expected.szJobName);
    EXPECT_EQ(std::memcmp(&record, &expected, sizeof record), 0);
  }

  static ui::Trackbar& Bar(Driver& d, int id) { return *d.Current().ItemAs<ui::Trackbar>(id); }
};

}  // namespace vok8dialog::test
