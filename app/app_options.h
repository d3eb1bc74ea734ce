#pragma once
// Command-line options of murkle-arena.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace app {

// The program's name: its data folder and log file go by it.
inline constexpr const char* kAppName = "murkle-arena";

struct AppOptions {
  bool showHelp = false;
  bool drive = false;
  std::optional<std::filesystem::path> script;  // absent: commands come from stdin
  std::optional<std::filesystem::path> dataDir;
  std::optional<std::string> locale;
  std::uint32_t seed = 1;
  bool quietLog = false;   // driver: keep stderr for errors only
  bool developer = false;  // show the developer controls (the log's toggle) for this run
  // Window: size in window points, an offscreen screenshot instead of a window.
  int windowWidth = 540;
  int windowHeight = 960;
  std::optional<std::filesystem::path> screenshot;
  float screenshotAfter = 1;
  std::optional<std::filesystem::path> fontFile;
  // Remote services; each one given here wins over the settings file.
  std::optional<std::string> configHost;
  std::optional<std::string> deviceHost;
  std::optional<std::string> probeUrl;
  std::optional<std::filesystem::path> caFile;
  std::optional<float> connectTimeout;  // seconds
  std::optional<float> httpTimeout;     // seconds, the whole request
  bool noRequestLog = false;
  // Instead of playing: write the save code to this file, or import the code in it.
  std::optional<std::filesystem::path> exportSave;
  std::optional<std::filesystem::path> importSave;
};

struct ParsedOptions {
  AppOptions options;
  std::vector<std::string> errors;
};

ParsedOptions ParseOptions(const std::vector<std::string>& arguments);
std::string HelpText();

}  // namespace app
