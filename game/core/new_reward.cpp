#include "game/core/new_reward.h"

#include <algorithm>

#include "engine/core/world.h"
#include "engine/ui/text.h"

namespace {

constexpr float kCreditDelaySeconds = 1.9f;

}  // namespace

void NewReward::AddReward(double reward) {
  _reward = reward;
  if (reward == 0) return;
  PlayRewardSound();
  const std::string amount = GameValues::FormatNumber(reward);
  ShowFloatingText(inBattle ? "+" + amount : amount, !inBattle);
  if (!inBattle) {
    ShowCoins();
    // The playground display shows fresh gold; whatever was pending is superseded.
    if (GameValues::values) GameValues::values->newReward = 0;
  }
  CreditLater(reward);
}

void NewReward::Awake() {
  instance = this;
  audioSource = gameObject().GetComponent<engine::AudioSource>();
}

void NewReward::OnEnable() {
  // The central record does not exist yet while the scene starts; its first-frame
  // restore credits the pending amount instead.
  GameValues* values = GameValues::values.get();
  const double amount = values ? values->newReward : 0;
  if (amount == 0) return;
  PlayRewardSound();
  ShowFloatingText(GameValues::FormatNumber(amount), true);
  // A battle screen only shows the winnings; the playground display collects them.
  if (inBattle) return;
  ShowCoins();
  values->newReward = 0;
  CreditLater(amount);
}

void NewReward::OnDisable() { CreditAllPending(); }

void NewReward::OnApplicationQuit() {
  if (!inBattle) CreditAllPending();
}

void NewReward::PlayRewardSound() {
  if (GameValues::values) GameValues::values->PlaySound(audioSource.get());
}

void NewReward::ShowFloatingText(const std::string& text, bool onFieldRow) {
  if (!floatingText) return;
  engine::GameObject& shown = world().Instantiate(floatingText, gameObject());
  clone = &shown;
  if (onFieldRow) shown.transform().SetPosition({transform().position().x, 0, 0});
  if (auto* label = shown.GetComponentInChildren<engine::Text>(true)) label->text = text;
}

void NewReward::ShowCoins() {
  // A hidden display credits at once: there is no flight to see.
  if (coins && isActiveAndEnabled()) world().Instantiate(coins, gameObject());
}

void NewReward::CreditLater(double amount) {
  // A hidden display runs no routines, so it cannot wait.
  if (!isActiveAndEnabled()) {
    Credit(amount);
    return;
  }
  const std::uint64_t id = nextCreditId_++;
  pending_.push_back({id, amount});
  StartCoroutine(CreditAfterDelay(id));
}

engine::Routine NewReward::CreditAfterDelay(std::uint64_t id) {
  co_await engine::WaitForSeconds{kCreditDelaySeconds};
  // Gone when an earlier deactivation or quit credited it already.
  const auto found =
      std::find_if(pending_.begin(), pending_.end(), [id](const PendingCredit& credit) { return credit.id == id; });
  if (found == pending_.end()) co_return;
  const double amount = found->amount;
  pending_.erase(found);
  Credit(amount);
}

void NewReward::CreditAllPending() {
  std::vector<PendingCredit> due;
  due.swap(pending_);
  for (const PendingCredit& credit : due) Credit(credit.amount);
}

void NewReward::AddOwedTo(SavedValues& record) const {
  for (const PendingCredit& credit : pending_) CreditTo(record, credit.amount);
}

void NewReward::Credit(double amount) const {
  if (GameValues* values = GameValues::values.get()) CreditTo(*values, amount);
}

void NewReward::CreditTo(SavedValues& record, double amount) const {
  (inBattle ? record.newReward : record.gold) += amount;
}
