/*
 * Drives the hub by polling: each frame the labels and play buttons are set again from the
 * settings, so actions only need to write a setting and the next frame shows it. Starting a mode,
 * returning to the merge game and quitting go through Delay, which runs a function after the tap's
 * pause. A rewarded video ends in DelayReward, which stores the unlock and starts the mode, or
 * shows the error notice.
 */
#include "game/frontend/ui_manager_main.h"

#include <climits>
#include <cstdint>
#include <string>
#include <variant>

#include "engine/core/world.h"
#include "engine/storage/json_text.h"
#include "game/core/rewarded_video.h"
#include "game/core/save_system.h"
#include "game/core/stored_number.h"
#include "game/frontend/loading_screen.h"
#include "game/frontend/side_modes.h"
#include "game/remote/analytic_manager.h"

namespace {

// A label the scene does not have is skipped, so the callers need no checks of their own.
void SetLabel(const engine::Ref<engine::Text>& label, const std::string& text) {
  if (engine::Text* shown = label.get()) shown->text = text;
}

void ShowStatistics(engine::World& world, const StatisticsKeys& keys, const engine::Ref<engine::Text>& level,
                    const engine::Ref<engine::Text>& win, const engine::Ref<engine::Text>& lose) {
  constexpr PlayableRange<int> kCount{0, INT_MAX};
  // The stored number counts completed levels and the label shows the next one: 4 stored reads
  // "Level: 5". The wider type keeps the addition from overflowing when the largest int is stored.
  const std::int64_t completed = ReadStoredInt(world, keys.level, kCount);
  SetLabel(level, "Level: " + std::to_string(completed + 1));
  SetLabel(lose, "Lose: " + std::to_string(ReadStoredInt(world, keys.lose, kCount)));
  SetLabel(win, "Win: " + std::to_string(ReadStoredInt(world, keys.win, kCount)));
}

// What an unlock key holds when that is neither 0 nor 1 ("5", "1.5 as a float"); empty
// for 0, 1 or no value.
std::string OddUnlockValue(const engine::Settings& settings, std::string_view key) {
  // Looks at the stored value itself, because its type matters as well as its number: a 1 stored
  // as a float is still odd.
  const auto found = settings.values().find(key);
  if (found == settings.values().end()) return {};
  if (const int* value = std::get_if<int>(&found->second)) {
    return *value == 0 || *value == 1 ? std::string() : std::to_string(*value);
  }
  if (const float* value = std::get_if<float>(&found->second)) {
    std::string text;
    engine::AppendJsonFloat(text, *value);
    return text + " as a float";
  }
  // Whatever is neither int nor float is taken to be a string; a further type in the settings
  // would make std::get throw here.
  return "\"" + std::get<std::string>(found->second) + "\" as a text";
}

void ShowChild(engine::GameObject& parent, int index, bool shown) {
  if (engine::GameObject* child = parent.GetChild(index)) child->SetActive(shown);
}

}  // namespace

void UiManagerMain::Awake() { instance = this; }

// Setting the scale first also lets Delay finish, since it waits in game time and would hang on a
// stopped clock.
void UiManagerMain::Update() {
  // A scene left before may have left the clock slowed or stopped.
  world().clock().SetTimeScale(1);
  GetGameInfor();
  UpdatePlayButtonState();
}

void UiManagerMain::GetGameInfor() {
  // Read every frame (parsed only when a save changed it): what another scene stored
  // shows at once.
  if (const GameData* saved = SaveSystem::ReadGame(world(), parsedGame_)) {
    SetLabel(merg_level, "Level: " + std::to_string(saved->level));
    SetLabel(merg_monster, "Monster: " + std::to_string(saved->highestMonsterLevel));
    SetLabel(merg_battle, "Battle: " + std::to_string(saved->currentBattle));
  } else {
    SetLabel(merg_level, "Level: 1");
    SetLabel(merg_monster, "Monster: 1");
    SetLabel(merg_battle, "Battle: 1");
  }
  ShowStatistics(world(), kShadowTagStatistics, sdt_level, sdt_win, sdt_lose);
  ShowStatistics(world(), kMarbleDashStatistics, mbd_level, mbd_win, mbd_lose);
  ShowStatistics(world(), kFourthModeStatistics, kx_level, kx_win, kx_lose);
}

void UiManagerMain::UpdatePlayButtonState() {
  const engine::Ref<engine::GameObject>* buttons[] = {&button1, &button2, &button3};
  for (const SideMode& mode : kSideModes) {
    // The array follows the mode numbers, so mode 1 takes button1 at index 0. A new side mode
    // needs an entry here and in reportedUnlockValues_.
    engine::GameObject* button = buttons[mode.number - 1]->get();
    if (!button) continue;
    const bool unlocked = IsUnlocked(mode.unlockKey, mode.number);
    ShowChild(*button, 0, unlocked);
    ShowChild(*button, 1, !unlocked);
  }
}

// Runs each frame, so the last odd value is remembered to keep the log short. If the key holds 5,
// the first frame logs it and later ones are silent. Once it holds 0 or 1 the memory is emptied,
// and a later 5 is logged again.
bool UiManagerMain::IsUnlocked(std::string_view unlockKey, int number) {
  const std::string odd = OddUnlockValue(world().settings(), unlockKey);
  std::string& reported = reportedUnlockValues_[static_cast<std::size_t>(number - 1)];
  if (!odd.empty() && odd != reported) {
    world().log().Write("Setting " + std::string(unlockKey) + " = " + odd + " is neither 0 nor 1; side mode " +
                        std::to_string(number) + " stays locked and the stored value is kept");
  }
  reported = odd;
  return odd.empty() && world().settings().GetInt(unlockKey) == 1;
}

std::string_view UiManagerMain::LabelOfScene(int index) {
  for (const SideMode& mode : kSideModes) {
    if (mode.scene == index) return mode.label;
  }
  // Any other scene number reports the last mode's label.
  return kSideModes.back().label;
}

void UiManagerMain::ChooseGame(int index) {
  engine::World& w = world();
  StartCoroutine(Delay(
      [&w, index] {
        LoadThroughLoadingScreen(w, index);
        AnalyticManager::LogEventGameplay(LabelOfScene(index));
      },
      kTapDelay));
}

void UiManagerMain::UnlockGame(int game) {
  // The video may end after the hub is gone; then there is nothing left to update.
  RequestRewardedVideoFor<UiManagerMain>(
      *this, [game](UiManagerMain& hub) { hub.DelayReward(true, game); },
      [game](UiManagerMain& hub) { hub.DelayReward(false, game); });
}

// Both outcomes of the video arrive here. An unknown mode number does nothing on success, while a
// failure still shows the notice.
void UiManagerMain::DelayReward(bool success, int game) {
  const std::optional<SideMode> mode = SideModeNumber(game);
  if (success) {
    if (!mode) return;
    // Stored before the delay, so the unlock does not depend on the delayed start being reached.
    world().settings().SetInt(mode->unlockKey, 1);
    AnalyticManager::LogEventGameplay(mode->label);
    engine::World& w = world();
    StartCoroutine(Delay([&w, scene = mode->scene] { LoadThroughLoadingScreen(w, scene); }, kTapDelay));
    return;
  }
  if (mode) world().settings().SetInt(mode->unlockKey, 0);
  if (engine::GameObject* container = errorConatainer.get()) world().Instantiate(errorAdsEff, *container);
}

void UiManagerMain::BackToMerge() {
  engine::World& w = world();
  StartCoroutine(Delay([&w] { w.scenes().LoadScene(0); }, kTapDelay));
}

// The function is taken by value so that it lives in the routine across the wait; a reference to
// the caller's temporary would dangle by the time it runs.
engine::Routine UiManagerMain::Delay(std::function<void()> action, float time) {
  co_await engine::WaitForSeconds{time};
  action();
}

void QuitGame::OnClick() {
  engine::World& w = world();
  // Delay is static and the routine runs on this button, so quitting works without a
  // UiManagerMain.
  StartCoroutine(UiManagerMain::Delay([&w] { w.RequestQuit(); }, UiManagerMain::kTapDelay));
}
