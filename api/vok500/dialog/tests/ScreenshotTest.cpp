// The Vok500 print-settings dialog rendered offscreen for each ink of each method, compared with
// the committed screenshot of the same name (tests/screenshots) within a tolerance, and each
// window shown exactly where the model shows its control. The new pictures go to
// $DUVIDU_SCREENSHOT_DIR (default build/screenshots) for a person to look at; with
// DUVIDU_UPDATE_SCREENSHOTS=1 they also replace the committed ones.
#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "Vok500DialogFixture.h"

namespace vok500dialog::test {
namespace {

// The share of pixels in which some channel differs by more than `threshold`; 1 for pictures of
// different sizes.
double DifferingShare(const QImage& a, const QImage& b, int threshold) {
  if (a.size() != b.size() || a.isNull()) return 1.0;
  const QImage first = a.convertToFormat(QImage::Format_RGB32);
  const QImage second = b.convertToFormat(QImage::Format_RGB32);
  long differing = 0;
  for (int y = 0; y < first.height(); ++y) {
    for (int x = 0; x < first.width(); ++x) {
      const QColor p = first.pixelColor(x, y);
      const QColor q = second.pixelColor(x, y);
      if (std::abs(p.red() - q.red()) > threshold || std::abs(p.green() - q.green()) > threshold ||
          std::abs(p.blue() - q.blue()) > threshold) {
        ++differing;
      }
    }
  }
  return static_cast<double>(differing) / (static_cast<double>(first.width()) * first.height());
}

struct Shot {
  const char* name;
  uint8_t ink;
  uint8_t method;
};

class Vok500DialogScreenshot : public Vok500DialogTest, public testing::WithParamInterface<Shot> {};

TEST_P(Vok500DialogScreenshot, MatchesTheCommittedPictureAndTheModel) {
  const Shot shot = GetParam();
  PrintOption record = Record(shot.ink, shot.method);
  record.bTransColor = 1;
  record.colorTrans = 0x2080E0;
  Run(record, [&](Driver& d) {
    const OptionDialogModel& model = ModelOf(d);
    for (const auto& [id, state] : model.Controls()) EXPECT_EQ(d.Visible(id), state.shown) << id;

    const std::filesystem::path made = Driver::Screenshot(d.Current(), shot.name);
    const std::filesystem::path committed =
        std::filesystem::path(VOK500_DIALOG_SCREENSHOTS) / (std::string(shot.name) + ".png");
    if (const char* update = std::getenv("DUVIDU_UPDATE_SCREENSHOTS");
        update != nullptr && std::string(update) == "1") {
      std::filesystem::copy_file(made, committed, std::filesystem::copy_options::overwrite_existing);
    }
    const QImage now(QString::fromStdString(made.string()));
    const QImage before(QString::fromStdString(committed.string()));
    ASSERT_FALSE(before.isNull()) << committed << " is missing; DUVIDU_UPDATE_SCREENSHOTS=1 makes it";
    // Font rendering may move a few edges; a control moved, shown or hidden changes far more.
    EXPECT_LE(DifferingShare(now, before, 48), 0.002) << made << " against " << committed;
    d.Click(kCancel);
  });
}

INSTANTIATE_TEST_SUITE_P(
    EachInkAndMethod, Vok500DialogScreenshot,
    testing::Values(Shot{"vok500-settings-dtg-colour-white", vok500::kInkColourAndWhite, vok500::kMethodDtg},
                    Shot{"vok500-settings-dtg-white-only", vok500::kInkWhite, vok500::kMethodDtg},
                    Shot{"vok500-settings-dtg-colour-only", vok500::kInkColour, vok500::kMethodDtg},
                    Shot{"vok500-settings-dtg-black-only", vok500::kInkBlack, vok500::kMethodDtg},
                    Shot{"vok500-settings-dtf-colour-white", vok500::kInkColourAndWhite,
                         vok500::kMethodDtfCutSheet},
                    Shot{"vok500-settings-dtf-white-only", vok500::kInkWhite, vok500::kMethodDtfCutSheet}),
    [](const testing::TestParamInfo<Shot>& info) {
      std::string name = info.param.name;
      for (char& c : name) {
        if (c == '-') c = '_';
      }
      return name;
    });

}  // namespace
}  // namespace vok500dialog::test
