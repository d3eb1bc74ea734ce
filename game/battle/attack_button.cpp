/*
 * Turns one press into a timed fight. OnClick starts two coroutines side by side: FightCor plays
 * the call, while Begin runs the countdown and then hands over to Attack. OnNotify records the
 * outcome in battleWin, battleLose and cancel, which Attack tests before each beat, so the
 * subscriptions made in OnEnable have to last as long as the fight.
 */
#include "game/battle/attack_button.h"

#include "engine/core/world.h"
#include "engine/time/tween.h"
#include "engine/ui/button.h"
#include "game/core/game_values.h"

namespace {

// Equals the three one-second counts in Begin, so the sound falls together with "Fight!". Change
// it, kCountdownSeconds and the list of counts together.
constexpr float kFightCallDelay = 3;
constexpr float kCountdownSeconds = 3;
constexpr float kAfterFightCall = 0.8f;
constexpr float kFightRhythm = 0.5f;

void SetChildrenActive(engine::GameObject& object, bool active) {
  for (engine::GameObject* child : object.children()) child->SetActive(active);
}

void EnableImage(engine::GameObject& object, bool enabled) {
  if (auto* image = object.GetComponent<engine::Image>()) image->SetEnabled(enabled);
}

}  // namespace

void AttackButton::Awake() {
  audioSource = gameObject().GetComponent<engine::AudioSource>();
  if (engine::GameObject* caption = gameObject().GetChild(0)) text = caption->GetComponent<engine::Text>();
}

void AttackButton::OnEnable() {
  // The only place that clears cancel, so after a cancelled battle the button must be enabled
  // again before Attack sends anything.
  battleLose = battleWin = cancel = false;
  ShowReady();
  if (text) text->text = "Attack!";
  subscription_.Subscribe(this, {battlefield, cancelButton, winScreen});
}

void AttackButton::OnDisable() {
  subscription_.Unsubscribe(this);
  // Cleared here too, so that fightRhythmRunning says no after a disable even if Attack has not
  // reached its last line.
  rhythmRunning_ = false;
}

void AttackButton::ShowReady() {
  EnableImage(gameObject(), true);
  SetChildrenActive(gameObject(), true);
  if (TapTapButton) TapTapButton->SetActive(false);
}

void AttackButton::OnNotify(GameAction action) {
  switch (action) {
    case GameAction::Battle:
      battleWin = false;
      ShowReady();
      break;
    case GameAction::WinBattle:
      battleWin = true;
      battleLose = false;
      break;
    case GameAction::LoseBattle:
      battleLose = true;
      break;
    case GameAction::BattleCancel:
      battleWin = false;
      cancel = true;
      break;
    default:
      break;
  }
}

void AttackButton::OnClick() {
  if (cancelButton) {
    engine::GameObject& control = cancelButton->gameObject();
    EnableImage(control, false);
    if (auto* button = control.GetComponent<engine::Button>()) button->SetEnabled(false);
    if (engine::GameObject* face = control.GetChild(0)) face->SetActive(false);
  }
  StartCoroutine(FightCor());
  StartCoroutine(Begin());
}

engine::Routine AttackButton::FightCor() {
  co_await engine::WaitForSeconds{kFightCallDelay};
  if (GameValues* values = GameValues::values.get()) values->PlaySound(audioSource.get());
}

engine::Routine AttackButton::Begin() {
  if (TapTapButton) {
    TapTapButton->SetActive(true);
    if (engine::GameObject* hint = TapTapButton->GetChild(0)) hint->SetActive(true);
  }
  // Hides the image and not the object, because OnDisable would drop the subscriptions that end
  // the fight.
  EnableImage(gameObject(), false);
  if (Circle) {
    Circle->SetEnabled(true);
    Circle->SetFillAmount(1);
    engine::Image* ring = Circle.get();
    world()
        .Service<engine::Tweens>()
        .To(
            *ring, [ring] { return ring->fillAmount(); }, [ring](float fill) { ring->SetFillAmount(fill); }, 0,
            kCountdownSeconds)
        .SetEase(engine::Ease::Linear)
        .KeepDuration();  // the ring shows the countdown's time
  }
  SetChildrenActive(gameObject(), false);

  for (const char* count : {"3", "2", "1"}) {
    if (countdownText) countdownText->text = count;
    co_await engine::WaitForSeconds{1};
  }
  if (TapTapButton) {
    if (engine::GameObject* hint = TapTapButton->GetChild(0)) hint->SetActive(false);
  }
  if (countdownText) countdownText->text = "Fight!";
  NotifyObserver(GameAction::Begin);
  // Counted from the press, Begin goes out at 3 seconds, the first Attack at about 3.8, and the
  // next ones at 4.3 and 4.8.
  co_await engine::WaitForSeconds{kAfterFightCall};

  StartCoroutine(Attack());
  if (countdownText) countdownText->text.clear();
  if (Circle) {
    Circle->SetFillAmount(1);
    Circle->SetEnabled(false);
  }
}

engine::Routine AttackButton::Attack() {
  rhythmRunning_ = true;
  // An outcome that arrives during the wait stops the next beat, and one already set during the
  // countdown means that no Attack is sent.
  while (!(battleWin || cancel || battleLose)) {
    NotifyObserver(GameAction::Attack);
    co_await engine::WaitForSeconds{kFightRhythm};
  }
  rhythmRunning_ = false;
}
