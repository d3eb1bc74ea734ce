#include "game/remote/analytic_manager.h"

// Nothing is recorded: the calls stay in the game so that an analytics back end can be
// attached here without touching gameplay.

void AnalyticManager::LogEventLevelUp(int /*level*/, bool /*ads*/, float /*time*/) {}

void AnalyticManager::LogEventUpgrade(std::string_view /*name*/, int /*level*/, bool /*adsUpgrade*/, float /*time*/) {}

void AnalyticManager::LogEventCharacterUnlock(int /*id*/, float /*time*/) {}

void AnalyticManager::LogEventGameplay(std::string_view /*gamemode*/) {}

void AnalyticManager::LogEventBattle(int /*battleLevel*/, float /*levelTimePlay*/, int /*levelCharacter*/, bool /*ads*/,
                                     int /*adsTime*/) {}
