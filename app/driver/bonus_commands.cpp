/*
 * Opens and spins the fortune wheel through its own buttons and reports what the wheel holds. A
 * spin opens the popup if needed, seeds the world's random generator when asked, clicks the free
 * or the video button and steps a frame. The same JSON state serves the plain command and the
 * reply to a spin, and sectors are described alike in the list and in the prize.
 */
#include "app/driver/bonus_commands.h"

#include <string>

#include "app/driver/driver.h"
#include "app/driver/object_search.h"
#include "app/driver/subcommands.h"
#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "engine/ui/interface_events.h"
#include "engine/ui/text.h"
#include "game/bonus/bonus_names.h"
#include "game/bonus/fortune_wheel_manager.h"
#include "game/core/game_values.h"

namespace app {

namespace {

constexpr const char* kWheelUsage = "wheel | wheel sectors | wheel spin free|paid [SEED]";

// Spin relies on this finding the popup while it is still hidden, since it opens the popup only
// afterwards. A popup without the wheel component is a separate error from a missing popup.
FortuneWheelManager& RequireWheel(engine::World& world) {
  auto* wheel = RequireObject(world, bonus_names::kWheelPopup).GetComponent<FortuneWheelManager>();
  if (!wheel) throw CommandError("the wheel popup has no wheel");
  return *wheel;
}

// A missing object, or one without a button, counts as off, so callers can pass unset references.
bool ButtonOn(const engine::GameObject* object) {
  const engine::Button* button = object ? object->GetComponent<engine::Button>() : nullptr;
  return button && button->IsClickable();
}

Json SectorJson(const FortuneWheelSector& sector, int index) {
  return {{"sector", index}, {"weight", sector.Probability}, {"label", TextOf(sector.ValueTextObject.get())}};
}

Json WheelJson(const FortuneWheelManager& wheel) {
  // The game values are optional here: without them the timer reads 0 and the spinning flag false,
  // and the wheel's own fields are still reported.
  const GameValues* values = GameValues::values.get();
  const engine::GameObject* circle = wheel.Circle.get();
  Json state = {
      {"open", wheel.gameObject().activeInHierarchy()},
      {"spinning", wheel._isStarted},
      {"waitingForVideo", wheel.waitingForVideo()},
      {"angle", circle ? circle->transform().localEulerAngles().z : 0.0f},
      {"startAngle", wheel._startAngle},
      {"finalAngle", wheel._finalAngle},
      {"freespinTimer", values ? values->freespinTimer : 0.0f},
      {"freeButton", TextOf(wheel.btn_spin1 ? wheel.btn_spin1->GetChild(bonus_names::kFreeSpinLabel) : nullptr)},
      {"freeButtonOn", ButtonOn(wheel.btn_spin1.get())},
      {"videoButtonOn", ButtonOn(wheel.btn_spin2.get())},
      {"backShown", wheel.btn_back && wheel.btn_back->activeInHierarchy()},
      {"spiningFlag", values && values->spining}};
  // Only an index inside the list names a prize. With 8 sectors 0 to 7 are looked up, while -1 or
  // 8 gives null. The size is cast to int so that the comparison stays signed.
  if (wheel._finalSector >= 0 && wheel._finalSector < static_cast<int>(wheel.Sectors.size())) {
    state["prize"] = SectorJson(wheel.Sectors[static_cast<std::size_t>(wheel._finalSector)], wheel._finalSector);
  } else {
    state["prize"] = nullptr;
  }
  return state;
}

// The list starts with the word "spin", so the kind is at index 1 and the seed at index 2.
Json Spin(Driver& driver, const Driver::Arguments& args) {
  if (args.size() < 2 || args.size() > 3) throw CommandError(kWheelUsage);
  const bool free = args[1] == "free";
  if (!free && args[1] != "paid") throw CommandError("spin free or spin paid, not '" + args[1] + "'");
  engine::World& world = driver.world();
  FortuneWheelManager& wheel = RequireWheel(world);
  // Read before the popup is opened or the generator touched, so a bad seed changes nothing.
  const std::optional<int> seed = args.size() == 3 ? std::optional(IntArgument(args, 2, "seed")) : std::nullopt;
  // As the player does: open the popup and let its buttons show their state for a
  // frame, then press one (which may be off).
  if (!wheel.gameObject().activeInHierarchy()) {
    wheel.gameObject().SetActive(true);
    driver.StepFrames(1);
  }
  // Seeded after the opening frame and right before the click, so random draws made while the
  // popup opens cannot shift the sequence that the spin sees. A negative seed wraps in the cast:
  // -1 becomes 4294967295.
  if (seed) world.random().Seed(static_cast<std::uint32_t>(*seed));
  engine::GameObject& button =
      RequireObject(world, free ? bonus_names::kFreeSpinButton : bonus_names::kVideoSpinButton);
  // A button that does not take the click is not an error here; the reply carries fired as false,
  // so a script can check that a spin was refused.
  const bool fired = world.Service<engine::InterfaceEvents>().Click(button);
  driver.StepFrames(1);
  // The state is that of one frame after the press. To see the wheel further on, step more frames
  // and ask again.
  return {{"spin", free ? "free" : "paid"}, {"fired", fired}, {"wheel", WheelJson(wheel)}};
}

}  // namespace

void RegisterBonusCommands(Driver& driver) {
  driver.AddCommand("wheel", kWheelUsage,
                    Subcommands{"wheel",
                                {{"spin", [&driver](const Driver::Arguments& args) { return Spin(driver, args); }},
                                 {"sectors",
                                  [&driver](const Driver::Arguments& args) {
                                    ExpectArgumentCount(args, 1);
                                    const FortuneWheelManager& wheel = RequireWheel(driver.world());
                                    Json sectors = Json::array();
                                    for (std::size_t i = 0; i < wheel.Sectors.size(); ++i) {
                                      // The number is the position in the list, the same index
                                      // that the prize in the wheel's state uses.
                                      sectors.push_back(SectorJson(wheel.Sectors[i], static_cast<int>(i)));
                                    }
                                    return Json{{"sectors", sectors}};
                                  }}},
                                [&driver](const Driver::Arguments&) {
                                  // Answers the bare "wheel" command, which names no subcommand.
                                  return Json{{"wheel", WheelJson(RequireWheel(driver.world()))}};
                                }});
}

}  // namespace app
