/*
 * Drives the upgrade buttons: each frame Update picks a look from the level, the gold and the time
 * since the last click, and a click either pays with gold or asks for a video. Both ways of paying
 * end in Upgrade, which raises the level, calls SetPrice, then shows the effects. Subclasses
 * supply a Track of member pointers into GameValues, a cap and an optional hook, so the base works
 * on the right fields without knowing which upgrade it is.
 */
#include "game/progression/upgrade_button.h"

#include "engine/core/world.h"
#include "engine/input/input.h"
#include "game/core/playground_names.h"
#include "game/playground/monster_collections.h"
#include "game/remote/analytic_manager.h"

namespace {

constexpr int kPriceChild = 0;
constexpr int kInfoChild = 1;
constexpr int kArrowChild = 2;
constexpr int kAdsChild = 3;
constexpr int kAdsPriceChild = 1;  // of the video icon

engine::Text* LabelOfChild(engine::GameObject& object, int index) {
  engine::GameObject* child = object.GetChild(index);
  return child ? child->GetComponent<engine::Text>() : nullptr;
}

void SetShown(const engine::Ref<engine::GameObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}

}  // namespace

void UpgradeButton::Start() {
  price = LabelOfChild(gameObject(), kPriceChild);
  info = LabelOfChild(gameObject(), kInfoChild);
  arrow = gameObject().GetChild(kArrowChild);
  ads = gameObject().GetChild(kAdsChild);
  if (ads) adsPrice = LabelOfChild(*ads, kAdsPriceChild);
  button = gameObject().GetComponent<engine::Button>();
  if (button) button->onClick.AddListener([this] { OnClick(); });
}

void UpgradeButton::Update() {
  GameValues* values = GameValues::values.get();
  if (!values) return;
  // The dot binds tighter than `->*`, so this reads values->*(track_.level): the pointer stored in
  // the track selects the field.
  const int level = values->*track_.level;
  const double nextPrice = values->*track_.nextPrice;
  ShowLabels(level, nextPrice);

  if (level >= Cap()) {
    ShowLook(false, true, false, false);
  } else if (values->gold > nextPrice) {
    // Strictly more gold than the price is needed, here and in OnClick: at a price of 100, exactly
    // 100 gold is not enough.
    ShowLook(true, true, false, true);
  } else {
    // The timer advances just in this branch and keeps its value while gold suffices. With a
    // disableTime of 5 and 3 seconds already counted, the video is offered a little over 2 seconds
    // after gold falls short again.
    adsTimer += world().clock().deltaTime();
    const bool videoOffered = adsTimer > disableTime;
    ShowLook(videoOffered, !videoOffered, videoOffered, false);
  }

  // The key bypasses the interactable flag, which is why OnClick checks the cap and the gold
  // itself.
  if (world().input().GetKeyDown(track_.developmentKey)) OnClick();
}

void UpgradeButton::ShowLabels(int level, double nextPrice) {
  const Notation notation = CurrentNotation();
  if (level == shownLevel_ && nextPrice == shownPrice_ && notation == shownNotation_) return;
  shownLevel_ = level;
  shownPrice_ = nextPrice;
  shownNotation_ = notation;
  const std::string priceText = level >= Cap() ? std::string("Max") : GameValues::FormatNumber(nextPrice);
  if (price) price->text = priceText;
  if (adsPrice) adsPrice->text = priceText;
  if (info) info->text = track_.infoPrefix + std::to_string(level);
}

void UpgradeButton::ShowLook(bool interactable, bool showPrice, bool showAds, bool showArrow) {
  if (button) button->interactable = interactable;
  if (price) price->gameObject().SetActive(showPrice);
  SetShown(ads, showAds);
  SetShown(arrow, showArrow);
}

void UpgradeButton::OnClick() {
  adsTimer = 0;
  GameValues* values = GameValues::values.get();
  if (!values) return;
  // At the cap neither gold nor a video buys another level (the development key can
  // press a button whose look says "Max").
  if (values->*track_.level >= Cap()) return;
  if (values->gold > values->*track_.nextPrice) {
    // The price is taken off before Upgrade, as the SetPrice call there may change nextPrice.
    values->gold -= values->*track_.nextPrice;
    Upgrade(*values, false);
    return;
  }
  RequestVideoReward();
}

void UpgradeButton::DelayReward(bool success) {
  GameValues* values = GameValues::values.get();
  if (!success || !values) return;
  Upgrade(*values, true);
}

void UpgradeButton::Upgrade(GameValues& values, bool byVideo) {
  values.*track_.level += 1;
  values.SetPrice();
  AnalyticManager::LogEventUpgrade(track_.analyticsName, values.*track_.level, byVideo, values.playTime);
  // A bought level clears the flashes still showing; the particles of a video reward
  // sit on the camera itself.
  effects.Show(gameObject(), true, !byVideo);
  OnUpgraded();
}

SpeedUpgrade::SpeedUpgrade()
    : UpgradeButton({&GameValues::speedLevel, &GameValues::nextSpeedPrice, "Speed Lvl: ", "SpeedUpgrade", "1"}) {}

MonsterUpgrade::MonsterUpgrade()
    : UpgradeButton({&GameValues::monsterLevel, &GameValues::nextMonsterPrice, "Boxer Lvl: ", "MonsterUpgrade", "2"}) {}

// Without a catalogue the cap is 0, so a level of 0 already reads "Max" and a click buys nothing;
// with 12 allies the cap is 12.
int MonsterUpgrade::Cap() const {
  const MonsterCollections* catalogue = MonsterCollections::instance.get();
  return catalogue ? static_cast<int>(catalogue->allies.size()) : 0;
}

void MonsterUpgrade::OnUpgraded() {
  const GameValues* values = GameValues::values.get();
  // Whichever monster is found will do, as it serves just as the audio source; with none on the
  // field the level is gained silently.
  engine::GameObject* any = world().FindWithTag(playground_names::kMonsterTag);
  auto* source = any ? any->GetComponent<engine::AudioSource>() : nullptr;
  if (values && source) values->PlaySound(source, mergeSucess);
}

IncomeUpgrade::IncomeUpgrade()
    : UpgradeButton({&GameValues::incomeLevel, &GameValues::nextIncomePrice, "Income Lvl: ", "IncomeUpgrade", "3"}) {}
