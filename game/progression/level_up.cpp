#include "game/progression/level_up.h"

#include <cmath>
#include <string>

#include "engine/core/world.h"
#include "game/core/game_values.h"
#include "game/remote/analytic_manager.h"

namespace {

constexpr int kFillChild = 0;
constexpr int kLabelChild = 1;
constexpr int kPopupChild = 0;
constexpr double kBonusMultiplier = 3;
// The plain collect asks for an interstitial only from this new level on.
constexpr int kFirstLevelWithInterstitial = 3;

// Experience progress as the bar shows it, 0 to 1; an unreachable target shows empty.
float Progress(const GameValues& values) {
  const double ratio = values.currentEXP / values.nextEXP;
  if (!(ratio > 0)) return 0;
  return ratio >= 1 ? 1.0f : static_cast<float>(ratio);
}

engine::GameObject* Popup(const engine::Ref<engine::GameObject>& canvas) {
  return canvas ? canvas->GetChild(kPopupChild) : nullptr;
}

}  // namespace

// --- LevelUpButton -------------------------------------------------------------------

void LevelUpButton::Start() {
  if (engine::GameObject* fill = gameObject().GetChild(kFillChild)) {
    expbarImage = fill->GetComponent<engine::Image>();
  }
  if (engine::GameObject* label = gameObject().GetChild(kLabelChild)) {
    expText = label->GetComponent<engine::Text>();
  }
  button = gameObject().GetComponent<engine::Button>();
  animator = gameObject().GetComponent<engine::Animator>();
  if (button) button->onClick.AddListener([this] { OnCLick(); });
}

void LevelUpButton::Update() {
  const GameValues* values = GameValues::values.get();
  if (!values) return;
  if (expbarImage) expbarImage->SetFillAmount(Progress(*values));
  if (Full()) {
    if (button) button->interactable = true;
    if (expText) expText->text = "Level Up!";
    if (animator) animator->SetEnabled(true);
    return;
  }
  if (expText) {
    const double percent = std::trunc(values->currentEXP * 100 / values->nextEXP);
    expText->text = std::to_string(static_cast<long long>(percent > 0 ? percent : 0)) + "/100%";
  }
  if (button) button->interactable = false;
  StopPulse();
}

bool LevelUpButton::Full() const {
  const GameValues* values = GameValues::values.get();
  return values && Progress(*values) >= 1;
}

void LevelUpButton::StopPulse() {
  if (animator) animator->SetEnabled(false);
  transform().SetLocalScale(engine::Vector3::one());
}

void LevelUpButton::OnCLick() {
  if (!Full()) return;
  if (engine::GameObject* popup = Popup(levelUpCanvas)) popup->SetActive(true);
  StopPulse();
}

// --- GetCoinButton -------------------------------------------------------------------

void GetCoinButton::Start() {
  if (auto* button = gameObject().GetComponent<engine::Button>()) {
    button->onClick.AddListener([this] { OnClick(); });
  }
}

void GetCoinButton::OnClick() {
  if (!bonus) {
    if (Collect(1)) RequestInterstitialAfterPlainCollect();
    return;
  }
  // Nothing changes until the video has an outcome; a video closed early has none.
  RequestVideoReward();
}

void GetCoinButton::DelayReward(bool success) { Collect(success ? kBonusMultiplier : 1); }

bool GetCoinButton::Collect(double multiplier) {
  GameValues* values = GameValues::values.get();
  // A bar that is not full has nothing to collect: the level was already paid (by the
  // other button, or by a video that reported twice).
  if (!values || Progress(*values) < 1) return false;
  // The reward of the level just completed, before the target moves on.
  const double paid = values->reward * multiplier;
  values->level += 1;
  values->currentEXP = 0;
  AnalyticManager::LogEventLevelUp(values->level, bonus, values->playTime);
  if (newReward) {
    newReward->AddReward(paid);
  } else {
    values->gold += paid;
  }
  values->SetExpAndReward();
  HidePopup();
  return true;
}

void GetCoinButton::RequestInterstitialAfterPlainCollect() {
  GameValues* values = GameValues::values.get();
  if (values->level < kFirstLevelWithInterstitial || values->interDelay < GameValues::kMinSecondsBetweenInterstitials) {
    return;
  }
  world().log().Write(std::to_string(values->interDelay));
  values->RequestPacedInterstitial();
}

void GetCoinButton::HidePopup() {
  if (engine::GameObject* popup = Popup(levelUpCanvas)) popup->SetActive(false);
}

// --- ShowLevelText -------------------------------------------------------------------

void ShowLevelText::Awake() { text = gameObject().GetComponent<engine::Text>(); }

void ShowLevelText::Update() {
  const GameValues* values = GameValues::values.get();
  if (!text || !values) return;
  text->text = std::to_string(current ? values->level : values->level + 1);
}
