/*
 * Builds a wheel popup in a world that already runs ads, and offers short readers for the state
 * that tests check. The constructor wires the objects between BeginBuild and EndBuild with the
 * popup inactive, runs a frame, activates the popup and runs another, so a test starts with the
 * wheel just opened. Afterwards tests call the wheel or its buttons, advance time through RunFor
 * or FinishSpin, and read the results. Prizes report through callbacks that append to won, and
 * failed ads are counted by an observer on the wheel.
 */
#pragma once
// A started playground with the ad system running and a fortune wheel popup open: the
// central record (prices at level 1, so the prize base is 55,000), boost timers, a
// reward display, the wheel with one sector per weight whose prize records its index,
// the back button, the free spin button (cover and label) and the video spin button.

#include <functional>
#include <string>
#include <vector>

#include "engine/audio/audio.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/ads/ad_scene.h"
#include "game/bonus/fortune_wheel_manager.h"
#include "game/bonus/spin_buttons.h"
#include "game/bonus/spin_reward.h"
#include "game/core/new_reward.h"
#include "game/core/playground_fixture.h"
#include "game/core/playground_names.h"

namespace bonus_test {

constexpr float kStep = 1.0f / 60.0f;

class AdFailCounter : public engine::Component, public IObserver {
 public:
  // Called for any action the observed subject sends; only AdFail changes the count, so a test can
  // tell a failed ad from other notifications.
  void OnNotify(GameAction action) override {
    if (action == GameAction::AdFail) ++fails;
  }
  int fails = 0;
};

struct WheelScene {
  // The sector callbacks keep a pointer to this object, so a scene must stay where it was
  // constructed and must not be copied or moved.
  explicit WheelScene(const std::vector<float>& weights) {
    engine::World& world = ads.world;
    world.BeginBuild();
    world.CreateObject(playground_names::kTrashbin);
    engine::GameObject& hud = world.CreateObject("PlaygroundUI");
    engine::GameObject& manager = world.CreateObject(playground_names::kGameManager);
    values = &manager.AddComponent<GameValues>();
    manager.AddComponent<core_test::RecordingField>();
    manager.AddComponent<core_test::RecordingCollection>();
    values->speedLevel = values->monsterLevel = values->incomeLevel = 1;
    values->playgroundUI = &hud;
    boosts = &world.CreateObject("AutoMerge").AddComponent<core_test::StandInBoosts>();
    engine::GameObject& display = world.CreateObject("RewardDisplay");
    world.Service<engine::AudioClips>().Register("Audio/Reward", 1);
    auto& sound = display.AddComponent<engine::AudioSource>();
    // Play on awake is turned off so that the display's source does not start its clip by itself
    // and add to what soundsPlayed() reports.
    sound.SetPlayOnAwake(false);
    sound.SetClip(world.Service<engine::AudioClips>().Load("Audio/Reward"));
    reward = &display.AddComponent<NewReward>();
    // A factory, not an object: running it creates a new text object in the world it is given.
    reward->floatingText = {[](engine::World& w) -> engine::GameObject& {
      engine::GameObject& text = w.CreateObject("FloatingReward");
      text.AddComponent<engine::Text>();
      return text;
    }};

    engine::GameObject& popup = world.CreateObject("FortuneWheel");
    // Switched off before its components are added, so the popup is not active while references
    // such as Circle and btn_back are still unset.
    popup.SetActive(false);
    wheel = &popup.AddComponent<FortuneWheelManager>();
    prizes = &popup.AddComponent<SpinReward>();
    prizes->newReward = reward;
    failures = &popup.AddComponent<AdFailCounter>();
    wheel->AddObserver(failures);
    wheel->Circle = &world.CreateObject("Circle", &popup);
    engine::GameObject& back = world.CreateObject("Back", &popup);
    back.AddComponent<engine::Button>();
    wheel->btn_back = &back;
    engine::GameObject& free = world.CreateObject("SpinFree", &popup);
    // Child order matters: the cover must stay child 0 and the label child 1, because coverOn()
    // and freeLabel() fetch them by position.
    world.CreateObject("Cover", &free).AddComponent<engine::Image>();
    world.CreateObject("Label", &free).AddComponent<engine::Text>();
    free.AddComponent<engine::Button>();
    freeButton = &free.AddComponent<SpinFreeBtn>();
    wheel->btn_spin1 = &free;
    engine::GameObject& video = world.CreateObject("SpinVideo", &popup);
    video.AddComponent<engine::Button>();
    wheel->btn_spin2 = &video;
    for (std::size_t i = 0; i < weights.size(); ++i) {
      FortuneWheelSector sector;
      sector.Probability = weights[i];
      // The index is captured by value, so a callback keeps its own number after the loop. With
      // three weights, a prize from the last sector appends 2 to won.
      sector.RewardCallback.push_back([this, i] { won.push_back(static_cast<int>(i)); });
      wheel->Sectors.push_back(std::move(sector));
    }
    world.EndBuild();
    // One frame passes with the popup closed, so opening it is a change of its own and not part of
    // the scene's start.
    RunFor(kStep);
    popup.SetActive(true);
    RunFor(kStep);
  }

  void RunFor(float seconds) { ads.RunFor(seconds); }
  engine::World& world() { return ads.world; }

  float angle() const { return wheel->Circle->transform().localEulerAngles().z; }
  bool backShown() const { return wheel->btn_back->activeSelf(); }
  // This reads the component's enabled flag, whereas freeInteractable() reads the button's
  // interactable flag. They are separate states, and a button can be enabled without being
  // interactable.
  bool spinButtonOn(const engine::Ref<engine::GameObject>& button) const {
    return button->GetComponent<engine::Button>()->enabled();
  }
  std::string freeLabel() const { return wheel->btn_spin1->GetChild(1)->GetComponent<engine::Text>()->text; }
  bool freeInteractable() const { return wheel->btn_spin1->GetComponent<engine::Button>()->interactable; }
  bool coverOn() const { return wheel->btn_spin1->GetChild(0)->GetComponent<engine::Image>()->enabled(); }

  std::size_t soundsPlayed() {
    // The cast is unchecked, so it holds only while the world's audio backend is the null one,
    // which records plays.
    return static_cast<engine::NullAudioBackend&>(world().Service<engine::Audio>().backend()).plays().size();
  }

  // Runs the spin under way to its end.
  void FinishSpin() { RunFor(FortuneWheelManager::kSpinSeconds + 0.1f); }

  // Owns the world in which the objects behind the pointers below live, so those pointers are
  // valid only as long as this scene.
  ads_test::AdScene ads;
  GameValues* values = nullptr;
  core_test::StandInBoosts* boosts = nullptr;
  NewReward* reward = nullptr;
  FortuneWheelManager* wheel = nullptr;
  SpinReward* prizes = nullptr;
  SpinFreeBtn* freeButton = nullptr;
  AdFailCounter* failures = nullptr;
  std::vector<int> won;  // sector indices whose prize ran, in order
};

}  // namespace bonus_test
