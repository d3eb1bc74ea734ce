/*
 * Builds two JSON snapshots of the progression HUD by searching the world for its components on
 * each call, so nothing is cached or changed. A UI part that is not linked gives an empty text,
 * zero or false instead of an error.
 */
#include "app/driver/progression_json.h"

#include <string>

#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "game/progression/level_up.h"
#include "game/progression/upgrade_button.h"

namespace app {

namespace {

// The price label is tested first, so a button reading "Max" is "max" even while its video object
// is active, and the interactable flag only decides between "buy" and "locked" when neither
// applies.
std::string Look(const UpgradeButton& upgrade) {
  const bool interactable = upgrade.button && upgrade.button->interactable;
  const bool videoShown = upgrade.ads && upgrade.ads->activeSelf();
  if (upgrade.price && upgrade.price->text == "Max") return "max";
  if (videoShown) return "video";
  return interactable ? "buy" : "locked";
}

}  // namespace

nlohmann::ordered_json UpgradeButtonsJson(engine::World& world) {
  nlohmann::ordered_json buttons = nlohmann::ordered_json::object();
  for (const UpgradeButton* upgrade : world.FindObjectsOfType<UpgradeButton>()) {
    // Keys are object names, so of two buttons with the same name only the later one found is
    // kept.
    buttons[upgrade->gameObject().name()] = {
        {"price", upgrade->price ? upgrade->price->text : ""},
        {"info", upgrade->info ? upgrade->info->text : ""},
        {"interactable", upgrade->button && upgrade->button->interactable},
        {"look", Look(*upgrade)},
    };
  }
  return buttons;
}

nlohmann::ordered_json LevelUpJson(engine::World& world) {
  const LevelUpButton* bar = world.FindObjectOfType<LevelUpButton>();
  if (!bar) return nlohmann::ordered_json::object();
  // The popup is the canvas's first child, so the order of the canvas's children matters here.
  const engine::GameObject* popup = bar->levelUpCanvas ? bar->levelUpCanvas->GetChild(0) : nullptr;
  return {
      {"text", bar->expText ? bar->expText->text : ""},
      {"fillAmount", bar->expbarImage ? bar->expbarImage->fillAmount() : 0.0f},
      {"interactable", bar->button && bar->button->interactable},
      {"popupOpen", popup && popup->activeInHierarchy()},
  };
}

}  // namespace app
