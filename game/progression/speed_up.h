#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "game/playground/monster_spawner.h"
#include "game/playground/progress_bar.h"
#include "game/progression/upgrade_effects.h"
#include "game/ui/auto_pressable.h"

// The free speed button under the field: every tap brings the next spawn 0.5 seconds
// closer, with no limit. While the speed boost runs the automatic presser on the same
// object taps it by itself.
class SpeedUp : public engine::Component, public AutoPressable {
 public:
  static constexpr float kSecondsPerTap = 0.5f;

  engine::Ref<ProgressBar> progressBar;  // the spawn bar; set in the scene
  engine::Ref<MonsterSpawner> spawner;   // set in the scene
  UpgradeEffects effects;                // set in the scene

  void OnClick() override;

  void Start() override;
};
