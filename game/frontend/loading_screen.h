#pragma once
// LoadingScreen: the panel with a fill bar and a percentage shown while a scene loads
// in the background. A short warm-up fills the bar to 36 %, then the bar follows the
// engine's load progress until the new scene replaces this one. Callers reach it only
// through `instance`.

#include <memory>
#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/scene_manager.h"
#include "engine/core/world.h"
#include "engine/time/routine.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

class LoadingScreen : public engine::Component {
 public:
  engine::Ref<engine::Image> loadingBar;
  engine::Ref<engine::Text> textPercentage;
  static inline engine::Ref<LoadingScreen> instance;

  // Starts the loading routine for `sceneID`.
  void LoadScreen(int sceneID);
  // The loading routine itself. A scene this build does not have is logged and nothing
  // is shown.
  engine::Routine LoadSceneAsync(int sceneID);
  // number x 100 with no decimals, then "%": 0.36 gives "36%".
  static std::string PercantageFormat(float number);
  // The bar's value for a load progress p: the real load starts at 40 % and reads
  // 89 % to 100 % over its last part (p 0.8 to 0.9).
  static float ShownProgress(float progress);

  // The load under way, for the driver: empty while only the warm-up runs or nothing loads.
  const engine::AsyncLoad* currentLoad() const { return loading_.get(); }
  int loadingScene() const { return loadingScene_; }

  void Awake() override;

 private:
  void Show(float fill);

  std::shared_ptr<engine::AsyncLoad> loading_;
  int loadingScene_ = -1;
};

// Loads `scene` through the loading screen of the current scene; without one the load
// cannot be shown, and the log says so.
void LoadThroughLoadingScreen(engine::World& world, int scene);

// Starts the playground's load on the loading screen as soon as it first becomes active.
class LoadPlayGround : public engine::Component {
 public:
  static constexpr int kPlaygroundScene = 1;
  void Start() override;
};
