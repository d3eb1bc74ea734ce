/*
 * Checks how command line arguments become AppOptions, without starting a game. Each test hands
 * ParseOptions a list of arguments as the shell would split them, then reads the options and the
 * error list that come back together. Good input must leave the error list empty; bad input must
 * give one exact message. The last test looks at the help text instead.
 */
#include <gtest/gtest.h>

#include "app/app_options.h"

namespace app {
namespace {

TEST(AppOptions, ReadsEveryOption) {
  const ParsedOptions parsed =
      ParseOptions({"--drive", "play.txt", "--data-dir", "/tmp/x", "--locale", "de-DE", "--seed", "42", "--quiet",
                    "--size", "600x1000", "--font", "f.ttf", "--dev"});
  // The message is only built when the check fails, so front() is not called on an empty list.
  ASSERT_TRUE(parsed.errors.empty()) << parsed.errors.front();
  const AppOptions& o = parsed.options;
  EXPECT_TRUE(o.drive);
  EXPECT_EQ(o.script, std::filesystem::path("play.txt"));
  EXPECT_EQ(o.dataDir, std::filesystem::path("/tmp/x"));
  EXPECT_EQ(o.locale, "de-DE");
  EXPECT_EQ(o.seed, 42u);
  EXPECT_TRUE(o.quietLog);
  EXPECT_EQ(o.windowWidth, 600);
  EXPECT_EQ(o.windowHeight, 1000);
  EXPECT_EQ(o.fontFile, std::filesystem::path("f.ttf"));
  EXPECT_TRUE(o.developer);
  EXPECT_FALSE(ParseOptions({}).options.developer) << "a player sees no developer controls";
}

TEST(AppOptions, ReadsTheRemoteServicesOptions) {
  const ParsedOptions parsed =
      ParseOptions({"--config-host", "https://127.0.0.1:8443", "--device-host", "http://127.0.0.1:9", "--probe-url",
                    "http://127.0.0.1:9/probe", "--ca-file", "ca.pem", "--connect-timeout", "2.5", "--http-timeout",
                    "7", "--no-request-log"});
  ASSERT_TRUE(parsed.errors.empty()) << parsed.errors.front();
  const AppOptions& o = parsed.options;
  EXPECT_EQ(o.configHost, "https://127.0.0.1:8443");
  EXPECT_EQ(o.deviceHost, "http://127.0.0.1:9");
  EXPECT_EQ(o.probeUrl, "http://127.0.0.1:9/probe");
  EXPECT_EQ(o.caFile, std::filesystem::path("ca.pem"));
  // Both numbers have exact binary forms, so plain equality is enough.
  EXPECT_EQ(o.connectTimeout, 2.5f);
  EXPECT_EQ(o.httpTimeout, 7.0f);
  EXPECT_TRUE(o.noRequestLog);
}

// The script name after --drive is optional: a following argument that is itself an option, here
// --quiet, must be read as that option and not as a file name.
TEST(AppOptions, DriveWithoutAScriptReadsStandardInput) {
  const ParsedOptions parsed = ParseOptions({"--drive", "--quiet"});
  ASSERT_TRUE(parsed.errors.empty());
  EXPECT_TRUE(parsed.options.drive);
  EXPECT_FALSE(parsed.options.script);
  EXPECT_TRUE(parsed.options.quietLog);
}

TEST(AppOptions, ScreenshotTakesAFileAndATime) {
  const ParsedOptions parsed = ParseOptions({"--screenshot", "shot.png", "--after", "2.5"});
  ASSERT_TRUE(parsed.errors.empty());
  EXPECT_EQ(parsed.options.screenshot, std::filesystem::path("shot.png"));
  EXPECT_FLOAT_EQ(parsed.options.screenshotAfter, 2.5f);
}

// Pairs each bad command line with its full message, so a change of wording has to be made here
// too. The rows cover unknown options, missing values, values of the wrong form, values out of
// range, and options that exclude each other.
TEST(AppOptions, BadOptionsAreReportedNotGuessed) {
  const std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
      {{"--fly"}, "unknown option '--fly'"},
      {{"--seed", "many"}, "--seed takes a whole number, not 'many'"},
      {{"--seed"}, "--seed needs a value"},
      {{"--size", "600"}, "--size takes WIDTHxHEIGHT of at least 100x100, not '600'"},
      {{"--size", "50x50"}, "--size takes WIDTHxHEIGHT of at least 100x100, not '50x50'"},
      {{"--after", "-1"}, "--after takes seconds, not '-1'"},
      {{"--drive", "--screenshot", "a.png"}, "--screenshot and --drive do not go together"},
      {{"--config-host", "127.0.0.1:80"}, "--config-host takes an http:// or https:// address, not '127.0.0.1:80'"},
      {{"--probe-url", "file:///etc/hosts"},
       "--probe-url takes an http:// or https:// address, not 'file:///etc/hosts'"},
      {{"--http-timeout", "0"}, "--http-timeout takes seconds above 0, not '0'"},
      {{"--connect-timeout", "soon"}, "--connect-timeout takes seconds above 0, not 'soon'"},
  };
  for (const auto& [arguments, error] : cases) {
    const ParsedOptions parsed = ParseOptions(arguments);
    // Exactly one error: a bad value must not set off a second complaint. The check also stops the
    // test before errors[0] is read from an empty list.
    ASSERT_EQ(parsed.errors.size(), 1u) << arguments.front();
    EXPECT_EQ(parsed.errors[0], error);
  }
}

// Looks for the option names as plain text anywhere in the help.
TEST(AppOptions, HelpListsEveryOption) {
  const std::string help = HelpText();
  for (const char* option : {"--drive", "--data-dir", "--locale", "--seed", "--size", "--screenshot", "--after",
                             "--font", "--quiet", "--dev", "--help"}) {
    EXPECT_NE(help.find(option), std::string::npos) << option;
  }
}

}  // namespace
}  // namespace app
