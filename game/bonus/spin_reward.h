#pragma once

#include <string>

#include "engine/core/object_template.h"
#include "engine/core/ref.h"
#include "game/core/observer.h"

class BoostTimers;
class GameValues;
class NewReward;

// The prize base of the wheel: the most expensive of the three next upgrades, in
// single precision.
float GetMostValuedUpgrade(const GameValues& values);

// The wheel's prize actions, wired to the sectors. Gold prizes are multiples of the
// prize base taken when the prize is granted; boosts add 30 seconds to a boost timer.
// Every prize is named in a short message on the wheel ("+1.5K gold", "Speed boost
// +30 s"), the prize paid straight into gold too.
class SpinReward : public Subject {
 public:
  static constexpr float kBoostSeconds = 30;

  engine::Ref<NewReward> newReward;     // pays the gold prizes
  engine::ObjectTemplate prizeMessage;  // carries a Text label; made on this object; optional

  void Reward1();  // speed boost
  void Reward2();  // half the prize base
  void Reward3();  // nothing
  void Reward4();  // auto-merge
  void Reward5();  // five times the prize base
  void Reward6();  // three times the prize base
  void Reward7();  // three times the prize base, straight into gold, shown nowhere
  void Reward8();  // a fifth of the prize base

 private:
  // `prize` is the single-precision amount, widened here.
  void Pay(float prize);
  void Announce(const std::string& message);
  static std::string GoldMessage(float prize);
  static std::string BoostMessage(const char* boost);
  // The boost timers of the scene; null, with a log line naming the prize lost, if none.
  BoostTimers* Boosts(const char* prize);
};
