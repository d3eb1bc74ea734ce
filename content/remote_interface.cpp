#include "content/remote_interface.h"

#include "content/interface_builder.h"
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

constexpr engine::Color kLogBackground{0.05f, 0.05f, 0.08f, 0.85f};
constexpr engine::Color kLogButton{0.238f, 0.259f, 0.32f, 1};
constexpr engine::Color kOfflineBackground{0.596f, 0.122f, 0.144f, 1};
constexpr engine::Color kRetryButton{1.0f, 0.82f, 0.22f, 1};
constexpr engine::Color kDarkText{0.1f, 0.08f, 0.05f, 1};

// A button with a label; the label is returned so a caller can change its text.
engine::Text& AddLabelledButton(engine::World& world, engine::GameObject& parent, const std::string& name,
                                const Placement& placement, engine::Color color, const std::string& label,
                                int fontSize, engine::Color labelColor, std::function<void()> onClick) {
  engine::Image& image = AddImage(world, parent, name, placement, color);
  image.gameObject().AddComponent<engine::Button>().onClick.AddListener(std::move(onClick));
  return AddText(world, image.gameObject(), name + "Text", {{0.5f, 0.5f}, {0, 0}, placement.size}, label,
                 fontSize, labelColor);
}

void BuildDeveloperLog(engine::World& world) {
  engine::GameObject& canvas = AddCanvas(world, "DevLog", 100);
  auto& logger = canvas.AddComponent<Devlogger>();

  engine::GameObject& msg = AddRect(world, canvas, "DevLogMessages", {{0.5f, 0.5f}, {0, 60}, {1040, 1560}});
  msg.AddComponent<engine::Image>().color = kLogBackground;
  auto& text = msg.AddComponent<engine::Text>();
  text.fontSize = 22;
  text.alignment = engine::TextAlignment::LowerLeft;
  logger.msg = &text;
  msg.SetActive(false);

  engine::Ref<Devlogger> loggerRef(&logger);
  // Under the top bar, left of the right-hand column where the screens keep their pause
  // and settings buttons: the bottom edge belongs to the banner, the left edge to the
  // round buttons and the gap above the field to the connectivity panel.
  logger.buttonText = &AddLabelledButton(world, canvas, "DevLogButton", {{1, 1}, {-310, -212}, {180, 56}}, kLogButton,
                                         "Open Log", 26, {1, 1, 1, 1}, [loggerRef] {
                                           if (Devlogger* devlogger = loggerRef.get()) devlogger->ToggleLogger();
                                         });
}

}  // namespace

void BuildRemoteServices(engine::World& world) {
  world.CreateObject("API_Manager").AddComponent<QUORIN::ZQ::API_Manager>();
  world.CreateObject("AnalyticsInit").AddComponent<AnalyticsInit>();
  world.CreateObject("AppTracking").AddComponent<AppTracking>();
  BuildDeveloperLog(world);
}

void BuildConnectivityGate(engine::World& world) {
  // Over the playground interface, under the battle screen and every popup.
  engine::GameObject& canvas = AddCanvas(world, "ConnectivityUI", 5);
  // In the gap above the field, beside the column of round buttons; the battle view
  // leaves it free as well.
  engine::GameObject& gateObject = AddRect(world, canvas, "NoInternet", {{0.5f, 1}, {50, -475}, {820, 170}});
  auto& gate = gateObject.AddComponent<NoInternet>();

  engine::Image& panel = AddImage(world, gateObject, "OfflinePanel", {{0.5f, 0.5f}, {0, 0}, {820, 170}},
                                  kOfflineBackground);
  AddText(world, panel.gameObject(), "OfflineMessage", {{0.5f, 0.5f}, {-125, 0}, {540, 150}},
          "No internet connection.\nCheck your network and retry.", 31);
  engine::Ref<NoInternet> gateRef(&gate);
  AddLabelledButton(world, panel.gameObject(), "RetryButton", {{1, 0.5f}, {-150, 0}, {240, 110}}, kRetryButton,
                    "Retry", 40, kDarkText, [gateRef] {
                      if (NoInternet* noInternet = gateRef.get()) noInternet->Retry();
                    });
  panel.gameObject().SetActive(false);
}

}  // namespace content
