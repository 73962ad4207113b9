/*
 * Compares a freshly taken screenshot with a stored picture, pixel by pixel.
 * MatchesReferenceScreenshot has the driver write the shot, optionally copies it over the
 * reference, then loads both files and passes them to DifferentPixelShare. Both pictures are read
 * back from PNG files, so they have gone through the same encoding.
 */
#include "ui/test/ScreenshotReference.h"

#include <QImage>

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "ui/test/Driver.h"

namespace ui::test {

double DifferentPixelShare(const QImage& shot, const QImage& reference, int channelTolerance) {
  // A share of 1 exceeds any limit below 1, so pictures that cannot be compared fail the match.
  if (shot.isNull() || reference.isNull() || shot.size() != reference.size()) return 1.0;
  // One fixed format makes each row an array of QRgb, whatever the files were stored as; the casts
  // below depend on it.
  const QImage a = shot.convertToFormat(QImage::Format_RGB32);
  const QImage b = reference.convertToFormat(QImage::Format_RGB32);
  long long different = 0;
  for (int y = 0; y < a.height(); ++y) {
    const auto* rowA = reinterpret_cast<const QRgb*>(a.constScanLine(y));
    const auto* rowB = reinterpret_cast<const QRgb*>(b.constScanLine(y));
    for (int x = 0; x < a.width(); ++x) {
      const int most = std::max({std::abs(qRed(rowA[x]) - qRed(rowB[x])), std::abs(qGreen(rowA[x]) - qGreen(rowB[x])),
                                 std::abs(qBlue(rowA[x]) - qBlue(rowB[x]))});
      // The largest channel difference decides. With tolerance 32, (10,10,10) against (10,50,12)
      // differs by 40 and counts.
      if (most > channelTolerance) ++different;
    }
  }
  return static_cast<double>(different) / (static_cast<double>(a.width()) * a.height());
}

testing::AssertionResult MatchesReferenceScreenshot(Window& window, const std::string& name,
                                                    const std::filesystem::path& referenceFolder,
                                                    int channelTolerance, double maxDifferentShare) {
  const std::filesystem::path shot = Driver::Screenshot(window, name);
  const std::filesystem::path reference = referenceFolder / (name + ".png");
  // Just the value "1" updates. The comparison still runs afterwards, now against the copied shot.
  if (const char* update = std::getenv("DUVIDU_UPDATE_SCREENSHOTS"); update != nullptr && std::strcmp(update, "1") == 0) {
    std::filesystem::create_directories(referenceFolder);
    std::filesystem::copy_file(shot, reference, std::filesystem::copy_options::overwrite_existing);
  }
  const QImage taken(QString::fromStdString(shot.string()));
  const QImage expected(QString::fromStdString(reference.string()));
  if (expected.isNull()) return testing::AssertionFailure() << "no reference " << reference << " for " << shot;
  const double share = DifferentPixelShare(taken, expected, channelTolerance);
  // The limit itself still passes: 0.0002 of a 400x300 picture is 24 pixels.
  if (share > maxDifferentShare) {
    return testing::AssertionFailure() << shot << " differs from " << reference << " in " << share * 100
                                       << "% of its pixels (size " << taken.width() << "x" << taken.height() << ", reference "
                                       << expected.width() << "x" << expected.height() << ")";
  }
  return testing::AssertionSuccess();
}

}  // namespace ui::test
