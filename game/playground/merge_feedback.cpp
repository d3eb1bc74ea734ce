/*
 * Plays the shared response to a merge in two independent calls: Show bounces the new object and
 * raises the bonus text, PlaySound sounds the clip at a pitch from PitchFor. Neither keeps state
 * between merges.
 */
#include "game/playground/merge_feedback.h"

#include <cmath>
#include <string>
#include <utility>

#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/render/text_mesh.h"
#include "game/core/game_values.h"
#include "game/ui/squash_stretch.h"

namespace {

constexpr int kFirstMergedLevel = 2;

}  // namespace

float MergeFeedback::PitchFor(int level) const {
  const float semitones = semitonesPerLevel * static_cast<float>(level - kFirstMergedLevel);
  // Twelve semitones double the pitch: at 2 semitones per level, level 5 is 6 above level 2, a
  // factor of about 1.41.
  return levelTwoPitch * std::exp2(semitones / 12);
}

void MergeFeedback::Show(engine::World& world, engine::Vector3 at, double bonus, engine::GameObject& made) const {
  SquashAndStretch(made);
  // Without a text template the bounce has still been started.
  if (!bonusText) return;
  engine::GameObject& shown = world.Instantiate(bonusText, at + engine::Vector3::up() * bonusTextHeight);
  if (auto* text = shown.GetComponentInChildren<engine::TextMesh>(true)) {
    text->text = std::string("+").append(GameValues::FormatNumber(bonus));
  }
}

void MergeFeedback::PlaySound(const GameValues& values, engine::AudioSource* source,
                              std::shared_ptr<const engine::AudioClip> clip, int level) const {
  if (!source) return;
  const float before = source->pitch();
  source->SetPitch(PitchFor(level));
  values.PlaySound(source, std::move(clip));
  source->SetPitch(before);
}
