#include "content/remote_interface.h"

#include "content/widget_kit.h"
#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "game/remote/analytics_init.h"
#include "game/remote/api_manager.h"
#include "game/remote/app_tracking.h"
#include "game/remote/devlogger.h"
#include "game/remote/no_internet.h"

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
  // In the gap above the field, beside the column of round buttons; the battle view
  // leaves it free as well.
  engine::GameObject& gateObject = AddRect(world, canvas, "NoInternet", {{0.5f, 1}, {50, -475}, {820, 170}});
  auto& gate = gateObject.AddComponent<NoInternet>();

  engine::Image& panel = AddImage(world, gateObject, "OfflinePanel", {{0.5f, 0.5f}, {0, 0}, {820, 170}}, kWarningPanel);
  AddText(world, panel.gameObject(), "OfflineMessage", {{0.5f, 0.5f}, {-125, 0}, {540, 150}},
          "No internet connection.\nCheck your network and retry.", font::kSmall);
  engine::Ref<NoInternet> gateRef(&gate);
  // Lower than a kit button: the panel's layout, recorded by the driver's dumps, fits
  // the two lines of the message and a 55-pixel button.
  engine::Image& retry =
      AddImage(world, panel.gameObject(), "RetryButton", {{1, 0.5f}, {-150, 0}, {240, 110}}, kWarningButton);
  retry.gameObject().AddComponent<engine::Button>().onClick.AddListener([gateRef] {
    if (NoInternet* noInternet = gateRef.get()) noInternet->Retry();
  });
  AddText(world, retry.gameObject(), "RetryButtonText", {{0.5f, 0.5f}, {0, 0}, {240, 110}}, "Retry", font::kCaption,
          kDarkText);
  panel.gameObject().SetActive(false);
}

}  // namespace content
