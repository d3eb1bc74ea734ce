#pragma once
// UiManagerMain: the game hub's controller. Every frame it shows each mode's statistics
// as stored and which side modes are unlocked; it starts a mode, unlocks one by a
// rewarded video (which also starts it), and goes back to the merge game. It keeps no
// state of its own beyond a parsed copy of the stored record, checked against the stored
// text every frame, so what another scene stored shows as soon as the hub does.

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object_template.h"
#include "engine/core/ref.h"
#include "engine/time/routine.h"
#include "engine/ui/text.h"
#include "game/core/save_system.h"

class UiManagerMain : public engine::Component {
 public:
  static inline engine::Ref<UiManagerMain> instance;
  engine::Ref<engine::Text> merg_level, merg_monster, merg_battle;
  engine::Ref<engine::Text> sdt_level, sdt_win, sdt_lose;
  engine::Ref<engine::Text> mbd_level, mbd_win, mbd_lose;
  engine::Ref<engine::Text> kx_level, kx_win, kx_lose;
  // Play buttons of side modes 1 to 3: child 0 the play state, child 1 the locked state.
  engine::Ref<engine::GameObject> button1, button2, button3;
  bool game1 = false, game2 = false;
  engine::ObjectTemplate errorAdsEff;  // the notice of a failed video
  engine::Ref<engine::GameObject> errorConatainer;

  // Seconds between a tap and what it starts.
  static constexpr float kTapDelay = 0.3f;

  void GetGameInfor();
  void UpdatePlayButtonState();
  // `index` is a scene number (3 to 5).
  void ChooseGame(int index);
  // `game` is a side mode's number (1 to 3).
  void UnlockGame(int game);
  void DelayReward(bool success, int game);
  void BackToMerge();
  // Waits `time` seconds of game time, then runs `action`.
  static engine::Routine Delay(std::function<void()> action, float time);

  // The analytics label of the mode a scene number starts.
  static std::string_view LabelOfScene(int index);

  void Awake() override;
  void Update() override;

 private:
  // Whether side mode `number` (1 to 3) is unlocked: its key holds 1. Any value but 0 or
  // 1 reads as locked and is kept as stored; the log says so once for each new value.
  bool IsUnlocked(std::string_view unlockKey, int number);

  std::optional<SaveSystem::ParsedGame> parsedGame_;
  std::array<std::string, 3> reportedUnlockValues_;  // the odd value last logged, per mode
};

// The hub's quit button: quits the application after the tap's delay.
class QuitGame : public engine::Component {
 public:
  void OnClick();
};
