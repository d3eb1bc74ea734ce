#pragma once
// The interface scene of the engine's tests with what widget effects read from the
// playground: the central record, started (sound on, dragging allowed), the boost
// timers and a recording audio backend with one clip.

#include "engine/audio/audio.h"
#include "engine/audio/audio_source.h"
#include "engine/ui/interface_scene.h"
#include "game/core/game_values.h"
#include "game/core/playground_fixture.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace ui_test {

constexpr float kStep = engine::testing::InterfaceScene::kStep;
constexpr const char* kClickClip = "Audio/Click";

class WidgetScene : public engine::testing::InterfaceScene {
 public:
  explicit WidgetScene(bool withGameValues = true) {
    world.log().SetEcho(false);
    world.Service<engine::AudioClips>().Register(kClickClip, 0.3f);
    if (withGameValues) {
      values = &world.CreateObject("GameManager").AddComponent<GameValues>();
      boosts = &world.CreateObject("AutoMerge").AddComponent<core_test::StandInBoosts>();
      world.Step(kStep);  // the record starts and sets its instance reference
    }
  }

  // A source of the click clip that plays only when asked.
  engine::AudioSource& AddSound(engine::GameObject& object) {
    auto& source = object.AddComponent<engine::AudioSource>();
    source.SetClip(world.Service<engine::AudioClips>().Load(kClickClip));
    source.SetPlayOnAwake(false);
    return source;
  }

  int Plays(const std::string& sourceName) const {
    const auto& plays = backend.plays();
    return static_cast<int>(
        std::count_if(plays.begin(), plays.end(), [&](const auto& play) { return play.sourceName == sourceName; }));
  }

  // Fixed frames for about `seconds` of unscaled time.
  void RunFor(float seconds) {
    for (long i = std::lround(seconds / kStep); i > 0; --i) world.Step(kStep);
  }

  double Now() const { return world.clock().time(); }

  int LogCount(const std::string& line) {
    const auto& lines = world.log().Lines();
    return static_cast<int>(std::count(lines.begin(), lines.end(), line));
  }

  engine::NullAudioBackend& backend = world.Service<engine::Audio>().UseBackend<engine::NullAudioBackend>();
  GameValues* values = nullptr;
  core_test::StandInBoosts* boosts = nullptr;
};

}  // namespace ui_test
