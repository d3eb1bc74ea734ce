#include "content/remote_interface.h"

#include "content/widget_kit.h"
#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "game/battle/battle_field.h"
#include "game/core/instance_lookup.h"
#include "game/remote/analytics_init.h"
#include "game/remote/api_manager.h"
#include "game/remote/app_tracking.h"
#include "game/remote/devlogger.h"
#include "game/remote/no_internet.h"
#include "game/ui/keep_clear_of.h"

#include <functional>
#include <string>

namespace content {

namespace {

struct DeveloperControls : engine::WorldService {
  explicit DeveloperControls(engine::World&) {}
  DeveloperRun run = DeveloperRun::Player;
};

bool DeveloperControlsShown(engine::World& world) {
  const DeveloperRun run = world.Service<DeveloperControls>().run;
  if (run == DeveloperRun::Developer) return true;
  const engine::Settings& settings = world.settings();
  if (settings.HasKey(kDeveloperControlsKey)) return settings.GetInt(kDeveloperControlsKey, 0) == 1;
  return run == DeveloperRun::Driver;
}

void BuildDeveloperLog(engine::World& world) {
  engine::GameObject& canvas = AddCanvas(world, "DevLog", layer::kDeveloperLog);
  auto& logger = canvas.AddComponent<Devlogger>();

  engine::GameObject& msg = AddRect(world, canvas, "DevLogMessages", {{0.5f, 0.5f}, {0, 60}, {1040, 1560}});
  msg.AddComponent<engine::Image>().color = kDevPanel;
  auto& text = msg.AddComponent<engine::Text>();
  text.fontSize = font::kLog;
  text.alignment = engine::TextAlignment::LowerLeft;
  logger.msg = &text;
  msg.SetActive(false);

  engine::Ref<Devlogger> loggerRef(&logger);
  // In the bottom right corner, beside the banner's centred label: every screen keeps
  // its own controls and texts above the banner strip, so the toggle covers none of them.
  engine::Button& toggle = AddButton(world, canvas,
                                     {.name = "DevLogButton",
                                      .placement = {{1, 0}, {-114, 72}, {180, engine::kMinButtonHeight}},
                                      .label = "Open Log",
                                      .look = Look(kDevButton, font::kSmall),
                                      .onClick =
                                          [loggerRef] {
                                            if (Devlogger* devlogger = loggerRef.get()) devlogger->ToggleLogger();
                                          },
                                      .labelName = "DevLogButtonText"});
  logger.buttonText = toggle.gameObject().GetChild(0)->GetComponent<engine::Text>();
  toggle.gameObject().SetActive(DeveloperControlsShown(world));
}

}  // namespace

void SetDeveloperRun(engine::World& world, DeveloperRun run) { world.Service<DeveloperControls>().run = run; }

void BuildRemoteServices(engine::World& world) {
  world.CreateObject("API_Manager").AddComponent<QUORIN::ZQ::API_Manager>();
  world.CreateObject("AnalyticsInit").AddComponent<AnalyticsInit>();
  world.CreateObject("AppTracking").AddComponent<AppTracking>();
  BuildDeveloperLog(world);
}

void BuildConnectivityGate(engine::World& world) {
  // Over the playground interface, under the battle screen and every popup.
  engine::GameObject& canvas = AddCanvas(world, "ConnectivityUI", layer::kConnectivity);
  // In the gap above the field: under the pending reward, between the column of round
  // buttons and the boost badges, and above the field's top row, so it hides neither a
  // control nor a monster. In the battle it keeps below the stat panel, above the ring.
  constexpr engine::Vector2 kAboveTheField{0, -440};
  constexpr engine::Vector2 kUnderTheStatPanel{0, -658};
  engine::GameObject& gateObject = AddRect(world, canvas, "NoInternet", {{0.5f, 1}, kAboveTheField, {680, 156}});
  auto& gate = gateObject.AddComponent<NoInternet>();
  auto& placement = gateObject.AddComponent<KeepClearOf>();
  if (const BattleField* battle = FindInstance<BattleField>(world)) placement.screen = battle->canvas;
  placement.position = kAboveTheField;
  placement.positionWhileShown = kUnderTheStatPanel;

  engine::Image& panel = AddImage(world, gateObject, "OfflinePanel", {{0.5f, 0.5f}, {0, 0}, {680, 156}}, kWarningPanel);
  AddText(world, panel.gameObject(), "OfflineMessage", {{0.5f, 0.5f}, {-120, 0}, {400, 130}},
          "No internet connection.\nCheck your network.", font::kSmall);
  engine::Ref<NoInternet> gateRef(&gate);
  AddButton(world, panel.gameObject(),
            {.name = "RetryButton",
             .placement = {{1, 0.5f}, {-130, 0}, {220, 130}},
             .label = "Retry",
             .look = Look(kWarningButton, font::kCaption, kDarkText),
             .onClick =
                 [gateRef] {
                   if (NoInternet* noInternet = gateRef.get()) noInternet->Retry();
                 },
             .labelName = "RetryButtonText"});
  panel.gameObject().SetActive(false);
}

}  // namespace content
