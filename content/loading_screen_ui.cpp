/*
 * Builds the loading canvas: a panel that covers the screen, holding the bar and the percentage,
 * and a LoadingScreen component that gets pointers to both. The look decides the panel's colour,
 * the height of the bar and whether there is a title.
 */
#include "content/loading_screen_ui.h"

#include "content/front_end_names.h"
#include "content/widget_kit.h"
#include "engine/core/world.h"
#include "engine/ui/image.h"
#include "game/frontend/loading_screen.h"

namespace content {

namespace {

namespace names = front_end_names;

}  // namespace

void BuildLoadingScreen(engine::World& world, LoadingLook look) {
  engine::GameObject& canvas = AddCanvas(world, names::kLoadingScreen, layer::kLoading);
  const bool overTitle = look == LoadingLook::OverTitle;
  // The panel catches every press, so nothing below it can be tapped while it loads.
  auto& panel = AddImage(world, canvas, names::kLoadingPanel, {}, overTitle ? kClear : kScreenBackground);
  StretchToParent(panel.gameObject());
  // Measured from the bottom edge: 960 is the middle of the 1920-unit canvas, which puts the title
  // at 1160 and the percentage at 850.
  const float barY = overTitle ? 420 : 960;
  if (!overTitle) {
    AddText(world, panel.gameObject(), "LoadingTitle", {{0.5f, 0}, {0, barY + 200}, {900, 120}}, "Loading...",
            font::kTitle, kGoldText);
  }
  auto& back = AddImage(world, panel.gameObject(), "LoadingBarBack", {{0.5f, 0}, {0, barY}, {820, 80}}, kBarBack);
  auto& bar = AddImage(world, back.gameObject(), names::kLoadingBar, {{0.5f, 0.5f}, {0, 0}, {800, 60}}, kBarFill);
  bar.fillMethod = engine::FillMethod::Horizontal;
  bar.SetFillAmount(0);
  auto& percentage = AddText(world, panel.gameObject(), names::kLoadingPercentage,
                             {{0.5f, 0}, {0, barY - 110}, {400, 90}}, "0%", font::kHeading);
  auto& screen = canvas.AddComponent<LoadingScreen>();
  screen.loadingBar = &bar;
  screen.textPercentage = &percentage;
  // Hides the panel but not the canvas, so the LoadingScreen component stays on an active object.
  panel.gameObject().SetActive(false);
}

}  // namespace content
