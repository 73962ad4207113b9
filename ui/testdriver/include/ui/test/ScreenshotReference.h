// A screenshot compared with a committed reference picture, so that an unintended change of a
// dialog's look fails its test, while the small differences of font rendering between machines
// stay within a tolerance.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

class QImage;

namespace ui {
class Window;
}

namespace ui::test {

// The share of pixels (0 to 1) in which some channel differs by more than `channelTolerance`; 1
// when the pictures differ in size or one is missing.
double DifferentPixelShare(const QImage& shot, const QImage& reference, int channelTolerance);

// Takes a screenshot of `window` (Driver::Screenshot, named `name`) and compares it with the
// reference `referenceFolder`/`name`.png: success when at most `maxDifferentShare` of the pixels
// differ. With DUVIDU_UPDATE_SCREENSHOTS=1 the screenshot first replaces the reference, for a
// deliberate change of the dialog.
testing::AssertionResult MatchesReferenceScreenshot(Window& window, const std::string& name,
                                                    const std::filesystem::path& referenceFolder,
                                                    int channelTolerance = 32, double maxDifferentShare = 0.0002);

}  // namespace ui::test
