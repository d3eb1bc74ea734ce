#pragma once

#include "engine/audio/audio_source.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"

#include <vector>

// Silences the scene while the game clock stands still (an ad is on screen): every
// audio source the scene had at start, shown or hidden, is paused while the time
// scale is 0 and resumed as soon as it is not.
class DisableAuudioOnPause : public engine::Component {
 public:
  void Start() override;
  void Update() override;

 private:
  std::vector<engine::Ref<engine::AudioSource>> sources_;
};
