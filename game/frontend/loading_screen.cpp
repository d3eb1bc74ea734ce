/*
 * Runs a scene change as a routine: show the panel, pause, fill the bar by a timed warm-up, then
 * start the real load and copy its progress to the bar each frame. Callers find the screen through
 * the instance that Awake sets, and log a line when there is none.
 */
#include "game/frontend/loading_screen.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/world.h"

namespace {

constexpr float kFirstWait = 1;
constexpr int kWarmUpSteps = 10;
constexpr float kWarmUpStep = 0.04f;
constexpr float kWarmUpSeconds = 0.1f;

}  // namespace

void LoadingScreen::Awake() { instance = this; }

void LoadingScreen::LoadScreen(int sceneID) { StartCoroutine(LoadSceneAsync(sceneID)); }

engine::Routine LoadingScreen::LoadSceneAsync(int sceneID) {
  // Checked before anything changes, so an unknown scene leaves the panel hidden and loadingScene_
  // as it was.
  if (!world().scenes().HasScene(sceneID)) {
    world().log().Write("Scene " + std::to_string(sceneID) + " is not in this build; nothing to load");
    co_return;
  }
  loadingScene_ = sceneID;
  if (engine::GameObject* panel = gameObject().GetChild(0)) panel->SetActive(true);
  co_await engine::WaitForSeconds{kFirstWait};
  for (int i = 0; i < kWarmUpSteps; ++i) {
    // Steps 0 to 9 show 0 to 0.36, over about one second.
    Show(static_cast<float>(i) * kWarmUpStep);
    co_await engine::WaitForSeconds{kWarmUpSeconds};
  }
  loading_ = world().scenes().LoadSceneAsync(sceneID);
  while (loading_ && !loading_->isDone) {
    Show(ShownProgress(loading_->progress));
    co_await engine::NextFrame{};
  }
}

void LoadingScreen::Show(float fill) {
  if (loadingBar) loadingBar->SetFillAmount(fill);
  if (textPercentage) textPercentage->text = PercantageFormat(fill);
}

std::string LoadingScreen::PercantageFormat(float number) {
  return std::to_string(std::lround(static_cast<double>(number) * 100)) + "%";
}

// Progress 0.5 gives 0.3, raised to 0.4, so the bar never falls back to the end of the warm-up;
// 0.7 gives 0.42. From 0.8 the other branch takes over: 0.8 / 0.9 is about 0.89, and 0.9 fills the
// bar.
float LoadingScreen::ShownProgress(float progress) {
  if (progress >= 0.8f) return std::clamp(progress / 0.9f, 0.3f, 1.0f);
  return std::clamp(progress * 0.6f, 0.4f, 1.0f);
}

void LoadThroughLoadingScreen(engine::World& world, int scene) {
  if (LoadingScreen* screen = LoadingScreen::instance.get()) {
    screen->LoadScreen(scene);
  } else {
    world.log().Write("No loading screen: scene " + std::to_string(scene) + " is not loaded");
  }
}

void LoadPlayGround::Start() {
  if (LoadingScreen* screen = LoadingScreen::instance.get()) {
    // The routine is started on the screen and not on this component.
    screen->StartCoroutine(screen->LoadSceneAsync(kPlaygroundScene));
  } else {
    world().log().Write("No loading screen: the playground cannot be loaded");
  }
}
