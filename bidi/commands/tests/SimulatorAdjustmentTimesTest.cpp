// The simulated printer stamps the adjustment times of its status record when an adjustment is
// updated, so the library's adjustment commands and its status decoding can be checked together.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "../../tests/support/SimulatedPrinter.h"
#include "commands/Bidi.h"

namespace ZubBidi {
namespace {

constexpr const char* kNeverUpdated = "2000-01-01T00:00:00Z";

// Holds TZ at UTC so that the printer clock the library sets equals the UTC time it is given.
class UtcZone {
 public:
  UtcZone() {
    if (const char* zone = std::getenv("TZ")) saved_ = zone;
    setenv("TZ", "UTC", 1);
    tzset();
  }
  ~UtcZone() {
    if (saved_) {
      setenv("TZ", saved_->c_str(), 1);
    } else {
      unsetenv("TZ");
    }
    tzset();
  }

 private:
  std::optional<std::string> saved_;
};

std::string UtcText(std::time_t time) {
  std::tm parts{};
  gmtime_r(&time, &parts);
  char text[32];
  std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &parts);
  return text;
}

class SimulatorAdjustmentTimes : public testing::SimulatedPrinter {
 protected:
  nlohmann::json Realtime() const { return nlohmann::json::parse(bidi_.FetchRealtimeStatus()); }
  static std::string UpdatedAt(const nlohmann::json& status, const char* key) {
    return status.at(key).at("last_updated_at").get<std::string>();
  }

  Bidi bidi_{*printer_};
};

TEST_F(SimulatorAdjustmentTimes, EachAdjustmentTakesThePrinterClockOfItsUpdate) {
  const UtcZone utc;
  bidi_.UpdateLocalTime(1719810000);  // 2024-07-01 05:00:00 UTC
  bidi_.UpdateColorFiringAdjustment(1, 10, 20, 30, 40);

  nlohmann::json status = Realtime();
  EXPECT_EQ(UpdatedAt(status, "firing_adjustment"), "2024-07-01T05:00:00Z");
  EXPECT_EQ(UpdatedAt(status, "carriage_speed_adjustment"), kNeverUpdated);
  EXPECT_EQ(UpdatedAt(status, "v_rating_setting"), kNeverUpdated);
  EXPECT_EQ(UpdatedAt(status, "platen_rolling_adjustment"), kNeverUpdated);
  EXPECT_EQ(UpdatedAt(status, "white_color_alignment"), kNeverUpdated);

  bidi_.UpdateLocalTime(1719813723);  // 2024-07-01 06:02:03 UTC
  bidi_.ExecuteCarriageSpeedAdjustment(false);
  bidi_.UpdateWhiteColorAlignment(1, 2, 3);

  status = Realtime();
  EXPECT_EQ(UpdatedAt(status, "carriage_speed_adjustment"), "2024-07-01T06:02:03Z");
  EXPECT_EQ(UpdatedAt(status, "white_color_alignment"), "2024-07-01T06:02:03Z");
  EXPECT_EQ(UpdatedAt(status, "firing_adjustment"), "2024-07-01T05:00:00Z");
}

// The bounds come from the clock the simulator stamps with (std::chrono::system_clock), cut to whole
// seconds as the stamp is; std::time reads the kernel's coarse clock, which may still show the
// previous second when the stamp already shows the next.
std::time_t WallClockSeconds() {
  return std::chrono::system_clock::to_time_t(std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now()));
}

TEST_F(SimulatorAdjustmentTimes, WithoutAClockSettingTheWallClockStampsTheUpdate) {
  const std::time_t before = WallClockSeconds();
  bidi_.UpdateWhiteFiringAdjustmentWithIndex(1, 0, 1, 2, 3, 4);
  const std::time_t after = WallClockSeconds();

  const std::string stamped = UpdatedAt(Realtime(), "firing_adjustment");
  // The texts have one fixed width, so their order is that of the times.
  EXPECT_GE(stamped, UtcText(before));
  EXPECT_LE(stamped, UtcText(after));
}

}  // namespace
}  // namespace ZubBidi
