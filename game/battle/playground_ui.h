#pragma once
#include <memory>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/ref.h"
#include "engine/render/camera.h"
#include "game/core/observer.h"

// The switch between the playground and the battle views: on the battle button's
// Battle it hides the playground HUD, makes the battle camera the main one and plays
// the battle music; on the lose screen's EndBattle it switches back.
class PlaygroundUI : public engine::Component, public IObserver {
 public:
  engine::Ref<Subject> battleBtn;
  engine::Ref<Subject> cancelButton;
  engine::Ref<Subject> loseScreen;
  engine::Ref<Subject> gameValues;
  engine::Ref<engine::Camera> mainCamera;
  engine::Ref<engine::Camera> battleCamera;
  engine::Ref<engine::AudioSource> BGM;
  std::shared_ptr<const engine::AudioClip> merge;
  std::shared_ptr<const engine::AudioClip> battle;

  void OnNotify(GameAction action) override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Switch(bool toBattle);
  Subscription subscription_;
};
