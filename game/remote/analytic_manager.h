#pragma once

#include <string_view>

#include "engine/core/component.h"

// The game's analytics interface: gameplay reports level-ups, upgrades, unlocks, mode
// choices and battles here. No event leaves the device: every operation returns at
// once, and the analytics service only gathers what it collects by itself.
class AnalyticManager : public engine::Component {
 public:
  static void LogEventLevelUp(int level, bool ads, float time);
  // `name` is "SpeedUpgrade", "MonsterUpgrade" or "IncomeUpgrade".
  static void LogEventUpgrade(std::string_view name, int level, bool adsUpgrade, float time);
  static void LogEventCharacterUnlock(int id, float time);
  static void LogEventGameplay(std::string_view gamemode);
  static void LogEventBattle(int battleLevel, float levelTimePlay, int levelCharacter, bool ads, int adsTime);
};
