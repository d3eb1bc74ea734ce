#pragma once
// How a merge is seen and heard beyond its effect: the bonus rises over the new monster
// as "+amount", the new model squashes and stretches, and the merge sound is pitched by
// the level reached, higher for stronger monsters. The text and the pitch rule are scene
// content; the hand merge and the auto-merge share them.

#include <memory>

#include "engine/audio/audio_clip.h"
#include "engine/base/math.h"
#include "engine/core/object_template.h"
#include "engine/fwd.h"

class GameValues;

struct MergeFeedback {
  engine::ObjectTemplate bonusText;  // carries a TextMesh; made over the new monster
  float bonusTextHeight = 1.9f;      // above the monster's feet, clear of its level badge
  float levelTwoPitch = 1;           // the merge sound's pitch for a merge into level 2
  float semitonesPerLevel = 0;       // how much higher each further level sounds

  float PitchFor(int level) const;
  // The bonus over `at` and the bounce of what the merge made (its model, or the whole
  // monster).
  void Show(engine::World& world, engine::Vector3 at, double bonus, engine::GameObject& made) const;
  // Plays `clip` (or the source's own clip) at the level's pitch while sound is on; the
  // source's later sounds keep the pitch it had.
  void PlaySound(const GameValues& values, engine::AudioSource* source, std::shared_ptr<const engine::AudioClip> clip,
                 int level) const;
};
