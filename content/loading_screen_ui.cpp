#include "content/loading_screen_ui.h"

#include "content/front_end_names.h"
#include "content/hud_palette.h"
#include "content/interface_builder.h"
#include "engine/core/world.h"
#include "engine/ui/image.h"
#include "game/frontend/loading_screen.h"

namespace content {

namespace {

namespace names = front_end_names;

constexpr int kLoadingSortingOrder = 200;
constexpr engine::Color kLoadingBackground{0.1f, 0.12f, 0.22f, 1};
constexpr engine::Color kClear{0, 0, 0, 0};

}  // namespace

void BuildLoadingScreen(engine::World& world, LoadingLook look) {
  engine::GameObject& canvas = AddCanvas(world, names::kLoadingScreen, kLoadingSortingOrder);
  const bool overTitle = look == LoadingLook::OverTitle;
  // The panel catches every press, so nothing below it can be tapped while it loads.
  auto& panel = AddImage(world, canvas, names::kLoadingPanel, {}, overTitle ? kClear : kLoadingBackground);
  StretchToParent(panel.gameObject());
  const float barY = overTitle ? 420 : 960;
  if (!overTitle) {
    AddText(world, panel.gameObject(), "LoadingTitle", {{0.5f, 0}, {0, barY + 200}, {900, 120}}, "Loading...", 84,
            kGoldText);
  }
  auto& back = AddImage(world, panel.gameObject(), "LoadingBarBack", {{0.5f, 0}, {0, barY}, {820, 80}}, kBarBack);
  auto& bar = AddImage(world, back.gameObject(), names::kLoadingBar, {{0.5f, 0.5f}, {0, 0}, {800, 60}}, kBarFill);
  bar.fillMethod = engine::FillMethod::Horizontal;
  bar.SetFillAmount(0);
  auto& percentage = AddText(world, panel.gameObject(), names::kLoadingPercentage,
                             {{0.5f, 0}, {0, barY - 110}, {400, 90}}, "0%", 64);
  auto& screen = canvas.AddComponent<LoadingScreen>();
  screen.loadingBar = &bar;
  screen.textPercentage = &percentage;
  panel.gameObject().SetActive(false);
}

}  // namespace content
