// What a full settings file costs at start: a settings file just under the size limit,
// of 80,000 small entries and the save record, read by the stored settings, and the
// whole game started on it up to the playground.

#include "app/game_session.h"
#include "bench/bench_folder.h"
#include "engine/base/log.h"
#include "engine/storage/atomic_file.h"
#include "engine/storage/json_record.h"
#include "engine/storage/settings.h"
#include "engine/storage/settings_format.h"
#include "game/core/game_data.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <string>

namespace {

constexpr int kEntries = 80'000;

// The settings text: the record of a game under way and kEntries - 1 small entries,
// padded so that the file is as large as the limit allows.
std::string FullSettingsText() {
  GameData record;
  record.speedLevel = record.monsterLevel = record.incomeLevel = record.level = 3;
  record.currentBattle = record.highestMonsterLevel = 3;
  record.gold = 1234.5;
  record.monstersOnField = std::vector<int>(GameData::kPlatformCount, 2);
  engine::SettingValues values{{"gameData", engine::ToJson(record)}};
  for (int i = 1; i < kEntries; ++i) {
    char key[16];
    std::snprintf(key, sizeof key, "entry-%05d", i);
    values.emplace(key, std::string());
  }
  const std::size_t room = engine::Settings::kMaxFileBytes - engine::EncodeSettings(values).size();
  const std::size_t each = room / (kEntries - 1);
  for (auto& [key, value] : values) {
    if (key != "gameData") value = std::string(each, 'x');
  }
  return engine::EncodeSettings(values);
}

std::filesystem::path FolderWithFullSettings() {
  static const std::filesystem::path folder = [] { return bench::FreshFolder("start-up"); }();
  static const std::string text = FullSettingsText();
  engine::WriteFileAtomically(folder / "settings.json", text);
  return folder;
}

void BM_ReadFullSettingsFile(benchmark::State& state) {
  const std::filesystem::path folder = FolderWithFullSettings();
  engine::Log log;
  log.SetEcho(false);
  for (auto _ : state) {
    engine::Settings settings;
    settings.AttachFile(folder / "settings.json", log);
    if (settings.values().size() != kEntries) state.SkipWithError("entries were not all read");
    benchmark::DoNotOptimize(settings);
  }
  state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(folder / "settings.json"));
}
BENCHMARK(BM_ReadFullSettingsFile)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_StartUpToThePlaygroundOnAFullSettingsFile(benchmark::State& state) {
  app::AppOptions options;
  options.quietLog = true;
  for (auto _ : state) {
    state.PauseTiming();
    options.dataDir = FolderWithFullSettings();  // as it was before the last run saved
    state.ResumeTiming();
    {
      app::GameSession session(options);
      if (!session.RunUntilPlayground()) state.SkipWithError("the playground did not start");
      state.PauseTiming();  // not its end
    }
    state.ResumeTiming();
  }
}
BENCHMARK(BM_StartUpToThePlaygroundOnAFullSettingsFile)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
