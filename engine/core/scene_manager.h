#pragma once
// Scenes by build number and name. A scene is a builder that creates its objects.
// Loading replaces the current scene at the end of the frame; the new scene's
// objects wake at the start of the next frame. Objects marked persistent stay.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class World;

// Progress of an asynchronous load: rises to 0.9 and stays there until activation
// is allowed; then the scene loads and the operation is done (progress 1).
struct AsyncLoad {
  float progress = 0;
  bool allowSceneActivation = true;
  bool isDone = false;
};

class SceneManager {
 public:
  using Builder = std::function<void(World&)>;
  struct Scene {
    int buildIndex;
    std::string name;
    Builder build;
  };

  void RegisterScene(int buildIndex, std::string name, Builder build);
  bool HasScene(int buildIndex) const;
  std::optional<int> BuildIndexOf(std::string_view name) const;
  int sceneCount() const { return static_cast<int>(scenes_.size()); }

  // False (and nothing happens) for an unknown scene.
  bool LoadScene(int buildIndex);
  bool LoadScene(std::string_view name);
  std::shared_ptr<AsyncLoad> LoadSceneAsync(int buildIndex);

  int activeSceneIndex() const { return activeIndex_; }
  const std::string& activeSceneName() const;

  // Seconds of real time an asynchronous load takes to reach 0.9.
  void SetAsyncLoadSeconds(float seconds) { asyncLoadSeconds_ = seconds; }

  // --- loading, driven by the world at the edges of a frame ---
  // At the end of a frame: advances the asynchronous loads by the frame's real time and
  // returns the scene that replaces the current one now, if one is due.
  std::optional<int> TakeDueLoad(float unscaledSeconds);
  // The current scene is gone: `buildIndex` is the active scene from now on and is
  // built at the start of the next frame.
  void Activate(int buildIndex);
  // At the start of a frame: the scene activated last frame, once.
  const Scene* TakeSceneToBuild();

 private:
  struct PendingAsync {
    int buildIndex;
    std::shared_ptr<AsyncLoad> operation;
  };
  const Scene* Find(int buildIndex) const;

  std::vector<Scene> scenes_;
  int activeIndex_ = -1;
  std::optional<int> requested_;       // replace the scene at the end of this frame
  std::optional<int> readyToBuild_;    // build at the start of the next frame
  std::vector<PendingAsync> async_;
  float asyncLoadSeconds_ = 0.5f;
};

}  // namespace engine
