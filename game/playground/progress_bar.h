#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/time/routine.h"
#include "engine/ui/image.h"
#include "engine/ui/sprite.h"
#include "game/core/observer.h"
#include "game/playground/monster_spawner.h"

// The bar under the field that fills while the current spawn interval runs; it starts
// again at every timed spawn and stays full while the field is full.
class ProgressBar : public engine::Component, public IObserver {
 public:
  engine::Ref<MonsterSpawner> spawner;  // source of the interval; set in the scene
  float time = 0;                       // game-clock time the current interval started
  engine::Ref<Subject> subject;         // the spawner, observed for Spawn; set in the scene
  engine::Sprite sprite1;               // the normal picture
  engine::Sprite sprite2;               // flashed by a speed-up
  float speed = 0;                      // copy of the spawner's interval
  engine::Ref<engine::Image> image;     // the bar itself, on the same object

  void OnNotify(GameAction action) override;
  // The speed-up's flash: sprite2 for 0.1 s of game time, then sprite1 again.
  engine::Routine ChangeTheme();

  void OnEnable() override;
  void OnDisable() override;
  void Start() override;
  void Update() override;

 private:
  float Now() const;
};
