// murkle-balance: plays a new game as an active player for a number of game minutes
// through the headless driver and writes what happened for a designer to check
// against the balance targets: balance.csv (one row per game minute), balance.png (the
// chart) and balance.md (the figures), in the output folder.

#include <unistd.h>

#include <charconv>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <string_view>

#include "app/app_options.h"
#include "app/balance/active_player.h"
#include "app/balance/balance_chart.h"
#include "app/balance/balance_record.h"
#include "app/game_session.h"
#include "app/window/text_cache.h"

namespace {

constexpr const char* kUsage =
    "usage: murkle-balance [--minutes N] [--out DIR] [--seed N]\n"
    "  --minutes N  game minutes to play (default 30)\n"
    "  --out DIR    where balance.csv, balance.png and balance.md go (default: the current folder)\n"
    "  --seed N     seed of the game's random source (default 1)\n";

bool ParseWhole(std::string_view text, long& value) {
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  return ec == std::errc() && end == text.data() + text.size();
}

int Fail(const std::string& why) {
  std::cerr << "murkle-balance: " << why << "\n";
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  long minutes = 30, seed = 1;
  std::filesystem::path out = ".";
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    const bool hasValue = i + 1 < argc;
    if (arg == "--help") {
      std::cout << kUsage;
      return 0;
    } else if (arg == "--minutes" && hasValue && ParseWhole(argv[i + 1], minutes) && minutes > 0) {
      ++i;
    } else if (arg == "--seed" && hasValue && ParseWhole(argv[i + 1], seed) && seed >= 0) {
      ++i;
    } else if (arg == "--out" && hasValue) {
      out = argv[++i];
    } else {
      std::cerr << "murkle-balance: bad argument '" << arg << "'\n" << kUsage;
      return 2;
    }
  }

  // A fresh data folder: the run always starts a new game and leaves no save behind.
  const std::filesystem::path data =
      std::filesystem::temp_directory_path() / ("murkle-balance-" + std::to_string(getpid()));
  std::filesystem::remove_all(data);
  app::AppOptions options;
  options.dataDir = data;
  options.quietLog = true;
  options.seed = static_cast<std::uint32_t>(seed);

  app::BalanceRecord record;
  try {
    app::ActivePlayer player([&options] { return std::make_unique<app::GameSession>(options); });
    record = player.Play(static_cast<int>(minutes));
  } catch (const std::exception& e) {
    std::filesystem::remove_all(data);
    return Fail(std::string("the run stopped: ") + e.what());
  }
  std::filesystem::remove_all(data);

  std::error_code made;
  std::filesystem::create_directories(out, made);
  std::string error;
  if (!app::WriteBalanceCsv(out / "balance.csv", record, &error)) return Fail(error);
  if (!app::WriteBalanceChart(out / "balance.png", record, app::FindFontFile(std::nullopt), &error)) {
    return Fail(error);
  }
  const std::string summary = app::BalanceSummary(record);
  std::ofstream notes(out / "balance.md");
  notes << "# Balance run\n\nA new game played by `murkle-balance` (`make balance`) for " << minutes
        << " game minutes, seed " << seed
        << ": it merges every equal pair, buys the cheapest upgrade it can afford, collects each level "
           "reward with the plain button and taps every bubble. Per-minute data: balance.csv; chart: "
           "balance.png.\n\n"
        << summary;
  if (!notes) return Fail("cannot write " + (out / "balance.md").string());
  std::cout << summary;
  return 0;
}
