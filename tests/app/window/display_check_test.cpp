#include "app/window/display_check.h"

#include <gtest/gtest.h>

#include <string>

namespace app {
namespace {

struct EnvironmentRow {
  const char* name;
  DisplayEnvironment environment;
  const char* startedDriver;  // what SDL then started with
  bool beforeStart;           // a display is expected before SDL starts
  bool afterStart;            // and still once SDL has started with that driver
};

void PrintTo(const EnvironmentRow& row, std::ostream* out) { *out << row.name; }

class DisplayCheck : public ::testing::TestWithParam<EnvironmentRow> {};

TEST_P(DisplayCheck, TellsAWindowThatWouldShowFromOneThatWouldNot) {
  const EnvironmentRow& row = GetParam();
  EXPECT_EQ(!WhyNoDisplay(row.environment).has_value(), row.beforeStart);
  EXPECT_EQ(!WhyNoDisplay(row.environment, row.startedDriver).has_value(), row.afterStart);
}

INSTANTIATE_TEST_SUITE_P(
    Environments, DisplayCheck,
    ::testing::Values(EnvironmentRow{"nothing_set", {"", "", ""}, "offscreen", false, false},
                      EnvironmentRow{"x11", {":0", "", ""}, "x11", true, true},
                      EnvironmentRow{"wayland", {"", "wayland-0", ""}, "wayland", true, true},
                      EnvironmentRow{"both", {":1", "wayland-0", ""}, "wayland", true, true},
                      // DISPLAY names a server SDL cannot use: it falls back to drawing nowhere.
                      EnvironmentRow{"x11_fell_back_offscreen", {":99", "", ""}, "offscreen", true, false},
                      EnvironmentRow{"x11_fell_back_dummy", {":99", "", ""}, "dummy", true, false},
                      // A driver the user names is theirs, an invisible one included.
                      EnvironmentRow{"chosen_offscreen", {"", "", "offscreen"}, "offscreen", true, true},
                      EnvironmentRow{"chosen_console", {"", "", "kmsdrm"}, "kmsdrm", true, true}),
    [](const ::testing::TestParamInfo<EnvironmentRow>& info) { return std::string(info.param.name); });

TEST(NoDisplayMessage, SaysWhatIsMissingAndHowToPlayWithoutADisplay) {
  const std::string message = NoDisplayMessage("neither DISPLAY nor WAYLAND_DISPLAY is set");
  EXPECT_NE(message.find("no display found"), std::string::npos);
  EXPECT_NE(message.find("neither DISPLAY nor WAYLAND_DISPLAY is set"), std::string::npos);
  EXPECT_NE(message.find("--drive"), std::string::npos);
  EXPECT_NE(message.find("--screenshot"), std::string::npos);
}

}  // namespace
}  // namespace app
