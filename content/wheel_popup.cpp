/*
 * Turns the sector table into a wheel popup: each row yields a colour on the disc, a label and an
 * entry in the manager's Sectors, pushed in the same order so that an index means the same sector
 * in each. The manager and the prize component go on the canvas first, because the sector
 * callbacks and spin buttons refer to them. Those callbacks hold references that are checked for
 * null on each use.
 */
#include "content/wheel_popup.h"

#include <functional>
#include <string>

#include "content/reward_feedback.h"
#include "content/wheel_table.h"
#include "content/widget_kit.h"
#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/sector_disc.h"
#include "engine/ui/text.h"
#include "game/bonus/bonus_names.h"
#include "game/bonus/fortune_wheel_manager.h"
#include "game/bonus/spin_buttons.h"
#include "game/bonus/spin_reward.h"
#include "game/core/instance_lookup.h"
#include "game/core/new_reward.h"
#include "game/ui/orbit.h"

namespace content {

namespace {

namespace names = bonus_names;

// The wheel reaches from 120 - 410 = -290 up to 530 in the panel. The pointer and the prize
// message are placed from these two constants, but the title at 650 and the buttons at -440 are
// fixed numbers and do not follow a change.
constexpr float kWheelSize = 820;
constexpr float kWheelCentreY = 120;
// With eight sectors the label centres lie 2 x 270 x sin 22.5 degrees, about 207 units, apart;
// that exceeds the 199-unit diagonal of a 190 by 60 label.
constexpr float kLabelRadius = 270;

// The prize action of a row, as the sector's callback.
std::function<void()> PrizeAction(SpinReward& prizes, int prize) {
  using Action = void (SpinReward::*)();
  static constexpr Action kActions[] = {&SpinReward::Reward1, &SpinReward::Reward2, &SpinReward::Reward3,
                                        &SpinReward::Reward4, &SpinReward::Reward5, &SpinReward::Reward6,
                                        &SpinReward::Reward7, &SpinReward::Reward8};
  // Prize 3 picks entry 2, Reward3. The index is not checked here: a prize must be 1 to 8, which
  // the table parser ensures for its rows.
  return [target = engine::Ref<SpinReward>(&prizes), action = kActions[prize - 1]] {
    if (SpinReward* spin = target.get()) (spin->*action)();
  };
}

// The sector rows, or one empty sector when the table has none, so the wheel can spin.
std::vector<WheelSectorRow> SectorRows(engine::World& world) {
  auto table = ParseWheelTable(ShippedWheelTable());
  for (const auto& error : table.errors) world.log().Write("wheel_sectors.tsv " + error);
  // BuildWheel divides the circle by the number of rows, so there must be at least one. The
  // substitute row skips the parser, so its "-" stays as visible text.
  if (table.rows.empty()) {
    world.log().Write("wheel_sectors.tsv has no sectors; the wheel has one that pays nothing");
    table.rows.push_back({0, 3, 1, "NothingLabel", "-", kSwitchedOff});
  }
  return table.rows;
}

void BuildWheel(engine::World& world, engine::GameObject& panel, FortuneWheelManager& wheel, SpinReward& prizes) {
  const std::vector<WheelSectorRow> rows = SectorRows(world);
  auto& disc = AddRect(world, panel, names::kWheelCircle, {{0.5f, 0.5f}, {0, kWheelCentreY}, {kWheelSize, kWheelSize}})
                   .AddComponent<engine::SectorDisc>();
  const int count = static_cast<int>(rows.size());
  // At rest after a spin the wheel has turned by the winner's angle less 20 degrees;
  // sector 0's centre sits so that the winner then lies under the pointer at the top.
  disc.firstSectorCentre = 90 + 20 - SectorAngle(0, count);
  const float share = 360.0f / static_cast<float>(count);
  for (int i = 0; i < count; ++i) {
    const WheelSectorRow& row = rows[static_cast<std::size_t>(i)];
    disc.sectors.push_back(row.color);
    // Low and narrow enough that neighbours 45 degrees apart never meet, however the
    // wheel comes to rest.
    engine::Text& label = AddText(world, disc.gameObject(), row.label, {{0.5f, 0.5f}, {0, 0}, {190, 60}}, row.text,
                                  row.text.size() > 6 ? font::kSmall : font::kCaption, kDarkText);
    auto& orbit = label.gameObject().AddComponent<Orbit>();
    orbit.radius = kLabelRadius;
    // The angles fall from sector to sector: eight sectors have a share of 45, so sector 2 sits 90
    // degrees below the first centre.
    orbit.angle = disc.firstSectorCentre - share * static_cast<float>(i);
    FortuneWheelSector sector;
    sector.ValueTextObject = &label.gameObject();
    sector.Probability = row.weight;
    sector.RewardCallback.push_back(PrizeAction(prizes, row.prize));
    wheel.Sectors.push_back(std::move(sector));
  }
  auto& hub = AddRect(world, disc.gameObject(), "WheelHub", {{0.5f, 0.5f}, {0, 0}, {110, 110}})
                  .AddComponent<engine::SectorDisc>();
  hub.sectors = {kLightFace};
  // Hangs from the panel, not the disc, so it does not turn with the wheel. Centred at 120 + 410 -
  // 20 = 510 and 110 high, it reaches from 565 down to 455, across the rim at 530.
  AddImage(world, panel, "WheelPointer", {{0.5f, 0.5f}, {0, kWheelCentreY + kWheelSize / 2 - 20}, {34, 110}}, kAlert);
  wheel.Circle = &disc.gameObject();
}

// A spin button: child 0 its grey cover while it cools down, child 1 its label.
engine::GameObject& AddSpinButton(engine::World& world, const Popup& popup, const char* name, float x,
                                  engine::Color color, const std::string& label, FortuneWheelManager& wheel,
                                  bool free) {
  engine::Button& button = AddPopupButton(world, popup, popup.panel,
                                          {.name = name,
                                           .placement = {{0.5f, 0.5f}, {x, -440}, {400, spacing::kPopupButtonHeight}},
                                           .label = label,
                                           .look = Look(color),
                                           .onClick = [target = engine::Ref<FortuneWheelManager>(&wheel), free] {
                                             if (FortuneWheelManager* manager = target.get())
                                               manager->TurnWheelButtonClick(free);
                                           }});
  engine::GameObject& face = button.gameObject();
  engine::Image& cover = AddImage(world, face, std::string(name) + "Cover",
                                  {{0.5f, 0.5f}, {0, 0}, {400, spacing::kPopupButtonHeight}}, kCover);
  // Presses must pass the cover and reach the button. Only its image is disabled; the object stays
  // in place as a child.
  cover.raycastTarget = false;
  cover.SetEnabled(false);
  // The cover is created after the label, so it has to be moved to reach index 0; the label then
  // becomes child 1.
  cover.gameObject().SetSiblingIndex(0);
  return face;
}

}  // namespace

engine::GameObject& BuildWheelPopup(engine::World& world) {
  const Popup popup = AddPopup(world, names::kWheelPopup, layer::kPopup, {980, 1500});
  auto& wheel = popup.canvas.AddComponent<FortuneWheelManager>();
  auto& prizes = popup.canvas.AddComponent<SpinReward>();
  prizes.newReward = FindInstance<NewReward>(world);
  // In the strip between the wheel and the spin buttons.
  prizes.prizeMessage = PrizeMessage({0, kWheelCentreY - kWheelSize / 2 - 34}, {760, 64}, font::kCaption);
  AddText(world, popup.panel, "WheelTitle", {{0.5f, 0.5f}, {0, 650}, {900, 100}}, "Fortune Wheel", font::kTitle, kText);
  BuildWheel(world, popup.panel, wheel, prizes);

  // Two 400-wide buttons at -220 and 220 leave a gap of 40. The last argument is what a click
  // hands to TurnWheelButtonClick: true for the free spin, false for the video one.
  wheel.btn_spin1 = &AddSpinButton(world, popup, names::kFreeSpinButton, -220, kCollectButton, "SPIN", wheel, true);
  wheel.btn_spin1->AddComponent<SpinFreeBtn>();
  wheel.btn_spin2 =
      &AddSpinButton(world, popup, names::kVideoSpinButton, 220, kVideoButton, "\u25b6 SPIN", wheel, false);
  wheel.btn_back = &AddPopupButton(world, popup, popup.panel,
                                   {.name = names::kWheelBackButton,
                                    .placement = {{0.5f, 0.5f}, {0, -630}, {600, spacing::kPopupButtonHeight}},
                                    .label = "Back",
                                    .look = Look(kNavigateButton),
                                    .onClick =
                                        [canvas = engine::Ref<engine::GameObject>(&popup.canvas)] {
                                          // Closing only deactivates the canvas, so the same
                                          // popup, with its wheel and sectors, can be shown again.
                                          if (engine::GameObject* shown = canvas.get()) shown->SetActive(false);
                                        },
                                    .wayBack = true})
                        .gameObject();
  popup.canvas.SetActive(false);
  return popup.canvas;
}

}  // namespace content
