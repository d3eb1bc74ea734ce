#include "game/bonus/spin_reward.h"

#include <algorithm>
#include <string>

#include "engine/core/world.h"
#include "engine/ui/text.h"
#include "game/core/boost_timers.h"
#include "game/core/game_values.h"
#include "game/core/instance_lookup.h"
#include "game/core/new_reward.h"

namespace {

// The prize base now: prizes are taken at the moment they are granted.
float Base() {
  const GameValues* values = GameValues::values.get();
  return values ? GetMostValuedUpgrade(*values) : 0.0f;
}

}  // namespace

float GetMostValuedUpgrade(const GameValues& values) {
  return std::max({static_cast<float>(values.nextIncomePrice), static_cast<float>(values.nextMonsterPrice),
                   static_cast<float>(values.nextSpeedPrice)});
}

BoostTimers* SpinReward::Boosts(const char* prize) {
  BoostTimers* boosts = FindInstance<BoostTimers>(world());
  if (!boosts)
    world().log().Write(std::string("Fortune wheel: no boost timers in the scene; the ") + prize + " is lost");
  return boosts;
}

void SpinReward::Announce(const std::string& message) {
  if (!prizeMessage) return;
  engine::GameObject& shown = world().Instantiate(prizeMessage, gameObject());
  if (auto* label = shown.GetComponentInChildren<engine::Text>(true)) label->text = message;
}

std::string SpinReward::GoldMessage(float prize) {
  // Appended rather than "+" + text, which GCC 12 misreads as an overlapping copy.
  return std::string("+").append(GameValues::FormatNumber(static_cast<double>(prize))).append(" gold");
}

std::string SpinReward::BoostMessage(const char* boost) {
  return std::string(boost) + " +" + std::to_string(static_cast<int>(kBoostSeconds)) + " s";
}

void SpinReward::Pay(float prize) {
  Announce(GoldMessage(prize));
  if (NewReward* display = newReward.get()) {
    display->AddReward(static_cast<double>(prize));
    return;
  }
  // Without a display the prize still reaches the player, just without its show.
  world().log().Write("Fortune wheel: no reward display; the prize goes straight to gold");
  if (GameValues* values = GameValues::values.get()) values->gold += static_cast<double>(prize);
}

void SpinReward::Reward1() {
  Announce(BoostMessage("Speed boost"));
  if (BoostTimers* boosts = Boosts("speed boost")) boosts->speedTimer += kBoostSeconds;
}

void SpinReward::Reward2() { Pay(Base() * 0.5f); }

void SpinReward::Reward3() { Announce("No prize this time"); }

void SpinReward::Reward4() {
  Announce(BoostMessage("Auto-merge"));
  if (BoostTimers* boosts = Boosts("auto-merge")) boosts->mergeTimer += kBoostSeconds;
}

void SpinReward::Reward5() { Pay(Base() * 5); }

void SpinReward::Reward6() { Pay(Base() * 3); }

void SpinReward::Reward7() {
  // No reward display, so no floating amount and no sound: only the message names it.
  const float prize = Base() * 3;
  Announce(GoldMessage(prize));
  if (GameValues* values = GameValues::values.get()) values->gold += static_cast<double>(prize);
}

void SpinReward::Reward8() { Pay(Base() / 5); }
