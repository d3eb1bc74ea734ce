#pragma once

#include "engine/audio/audio_source.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"

// Plays its object's audio source whenever the object is shown (a popup's entrance
// sound), while sound is on.
class OnActiveSound : public engine::Component {
 public:
  void Awake() override;
  void OnEnable() override;

 private:
  engine::Ref<engine::AudioSource> source_;
};

// Plays its object's audio source when a button bound to PlaySound is clicked, while
// sound is on.
class OnClickSound : public engine::Component {
 public:
  void PlaySound();

  void Start() override;

 private:
  engine::Ref<engine::AudioSource> source_;
};
