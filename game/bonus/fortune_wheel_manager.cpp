/*
 * Runs a wheel spin from the button press to the prize. A free press goes straight to TurnWheel, a
 * paid one only once the ad bridge reports success; TurnWheel fixes the sector and the final
 * angle, Update merely animates toward it, and FinishSpin runs the prize actions. The buttons are
 * switched off at the press, so each way a spin can end, including a failed or closed video, has
 * to pass through RestoreButtons.
 */
#include "game/bonus/fortune_wheel_manager.h"
#include "game/core/player_statistics.h"

#include <cmath>

#include "engine/base/date_time.h"
#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/ads/zq_ad_bridge.h"
#include "game/bonus/bonus_names.h"
#include "game/bonus/spin_reward.h"
#include "game/core/game_values.h"
#include "game/core/rewarded_video.h"

namespace {

constexpr const char* kFreeSpinKey = "FreeSpin";

int DayOfYear(const engine::DateTime& date) {
  static constexpr int kDaysBefore[] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};
  const bool leap = (date.year % 4 == 0 && date.year % 100 != 0) || date.year % 400 == 0;
  // March 1 is 59 + 1 = 60 in a common year and 61 in a leap year. The month must be 1 to 12, as
  // it indexes the table.
  return kDaysBefore[date.month - 1] + date.day + (leap && date.month > 2 ? 1 : 0);
}

// Smoother-step: starts and stops with zero speed and zero acceleration.
float Ease(float u) { return u * u * u * (u * (6 * u - 15) + 10); }

}  // namespace

int PickSector(const std::vector<FortuneWheelSector>& sectors, float r) {
  float runningSum = 0;
  for (std::size_t i = 0; i < sectors.size(); ++i) {
    runningSum += sectors[i].Probability;
    // With weights 10, 20 and 70, a draw of 25 passes the sum 10 and stops at 30, giving index 1.
    // A draw of exactly 10 still belongs to index 0.
    if (r <= runningSum) return static_cast<int>(i);
  }
  return 0;
}

// Whole degrees per sector, meant: 360 / count divides integers, so with a count that
// does not divide 360 the stopping angles stay whole numbers of degrees.
float SectorAngle(int index, int count) { return static_cast<float>((360 / count) * (index + 1)); }

void FortuneWheelManager::OnEnable() {
  // The flag covers the whole time the popup is enabled, not just the turning of the wheel.
  if (GameValues* values = GameValues::values.get()) values->spining = true;
}

void FortuneWheelManager::OnDisable() {
  if (GameValues* values = GameValues::values.get()) values->spining = false;
}

void FortuneWheelManager::TurnWheelButtonClick(bool free) {
  HideButtons();
  if (free) {
    TurnWheel(true);
    // The cooldown restarts at the press, not when the wheel stops.
    if (GameValues* values = GameValues::values.get()) values->freespinTimer = GameValues::kFreeSpinCooldown;
    return;
  }
  QUORIN::ZQ::ZQAdBridge* bridge = QUORIN::ZQ::ZQAdBridge::instance.get();
  if (!bridge) {
    world().log().Write("Fortune wheel: no ad bridge in the scene, so no video spin");
    // A missing bridge is handled like a failed video, so the player gets the buttons back and the
    // notice.
    OnVideoFailed();
    return;
  }
  // Set before the request: if an action ran during the call, setting it afterwards would leave
  // the wheel waiting for a video already settled.
  waitingForVideo_ = true;
  // The popup may be gone when the video ends, so the actions hold a reference and check it
  // instead of using `this`.
  engine::Ref<FortuneWheelManager> self(this);
  bridge->LoadAdRewarded(
      [self] {
        if (FortuneWheelManager* wheel = self.get()) {
          wheel->waitingForVideo_ = false;
          wheel->TurnWheel(false);
        }
      },
      [self] {
        if (FortuneWheelManager* wheel = self.get()) wheel->OnVideoFailed();
      });
}

void FortuneWheelManager::OnVideoFailed() {
  waitingForVideo_ = false;
  RestoreButtons();
  NotifyObserver(GameAction::AdFail);
}

void FortuneWheelManager::TurnWheel(bool isFree) {
  if (Sectors.empty()) {
    world().log().Write("Fortune wheel: no sectors to spin");
    RestoreButtons();
    return;
  }
  _currentLerpRotationTime = 0;
  float total = 0;
  for (const FortuneWheelSector& sector : Sectors) total += sector.Probability;
  // The draw spans the sum of the weights, so they need not add up to 100.
  const float r = world().random().Range(0.0f, total);
  _finalSector = PickSector(Sectors, r);
  // An absolute angle, not added to _startAngle, so where the last spin stopped does not shift the
  // result. For index 2 of 8 it is 45 x 3 + 1780 = 1915 degrees.
  _finalAngle = SectorAngle(_finalSector, static_cast<int>(Sectors.size())) + kSpinTurnDegrees;
  _isStarted = true;
  player_statistics::Count(world(), player_statistics::kWheelSpins);
  // Remembered until the wheel stops, when FinishSpin decides whether to save.
  paidSpin_ = !isFree;
  if (isFree) world().settings().SetInt(kFreeSpinKey, DayOfYear(engine::DateTime::Now()));
}

void FortuneWheelManager::Update() {
  // Repeated every frame, so the labels follow the upgrade prices while the popup is open.
  RefreshSectorLabels();
  if (waitingForVideo_) {
    // Closed before its reward: the bridge settled the request and ran no action.
    const QUORIN::ZQ::ZQAdBridge* bridge = QUORIN::ZQ::ZQAdBridge::instance.get();
    // Both bridge actions clear waitingForVideo_ themselves, so a wait that outlasts the bridge's
    // loading flag means that neither ran.
    if (!bridge || !bridge->loadingrewardad) {
      waitingForVideo_ = false;
      world().log().Write("Fortune wheel: the video closed without a reward; no spin");
      RestoreButtons();
    }
  }
  if (!_isStarted) return;
  _currentLerpRotationTime += world().clock().deltaTime();
  if (_currentLerpRotationTime > kSpinSeconds) {
    FinishSpin();
    return;
  }
  // Halfway, at 2 s, the eased share is 0.5; the wheel is then at its fastest.
  const float s = Ease(_currentLerpRotationTime / kSpinSeconds);
  if (engine::GameObject* circle = Circle.get()) {
    circle->transform().SetLocalEulerAngles({0, 0, _startAngle + (_finalAngle - _startAngle) * s});
  }
}

void FortuneWheelManager::FinishSpin() {
  _currentLerpRotationTime = kSpinSeconds;
  _isStarted = false;
  // Dropping the full turns keeps the same resting position: 1915 becomes 115, from which the next
  // spin starts.
  _startAngle = std::fmod(_finalAngle, 360.0f);
  // The callbacks may open other screens; take a copy in case they touch the sectors.
  const auto callbacks = Sectors[static_cast<std::size_t>(_finalSector)].RewardCallback;
  for (const auto& callback : callbacks) callback();
  // Saved after the prize actions, so that what they changed is already in place.
  if (paidSpin_) SaveWhatAVideoPaidFor(world());
  RestoreButtons();
}

void FortuneWheelManager::RefreshSectorLabels() {
  const GameValues* values = GameValues::values.get();
  if (!values) return;
  // With a dearest upgrade of 1000 the four labels stand for 500, 5000, 3000 and 200. These
  // factors only feed the text; the prize itself comes from the sector's actions.
  const float most = GetMostValuedUpgrade(*values);
  for (const FortuneWheelSector& sector : Sectors) {
    engine::GameObject* object = sector.ValueTextObject.get();
    if (!object) continue;
    engine::Text* label = object->GetComponent<engine::Text>();
    if (!label) continue;
    const std::string& name = object->name();
    float prize;
    if (name == bonus_names::kHalfPrizeLabel)
      prize = most * 0.5f;
    else if (name == bonus_names::kFivePrizeLabel)
      prize = most * 5;
    else if (name == bonus_names::kThreePrizeLabel)
      prize = most * 3;
    else if (name == bonus_names::kFifthPrizeLabel)
      prize = most / 5;
    else
      continue;
    label->text = "+" + GameValues::FormatNumber(prize);
  }
}

void FortuneWheelManager::SetButtonOn(engine::GameObject* buttonObject, bool on) {
  if (!buttonObject) return;
  // Only the Button component is switched, so the spin buttons stay visible, while the back
  // button's whole object is hidden.
  if (engine::Button* button = buttonObject->GetComponent<engine::Button>()) button->SetEnabled(on);
}

void FortuneWheelManager::HideButtons() {
  if (engine::GameObject* back = btn_back.get()) back->SetActive(false);
  SetButtonOn(btn_spin1.get(), false);
  SetButtonOn(btn_spin2.get(), false);
}

void FortuneWheelManager::RestoreButtons() {
  if (engine::GameObject* back = btn_back.get()) back->SetActive(true);
  SetButtonOn(btn_spin1.get(), true);
  SetButtonOn(btn_spin2.get(), true);
}
