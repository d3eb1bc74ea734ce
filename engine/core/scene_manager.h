#pragma once
// Scenes by build number and name. A scene is a list of build steps that create its
// objects (a plain builder is one step). Loading replaces the current scene at the end
// of the frame; the new scene's objects wake at the start of the next frame. An
// asynchronous load builds one step per frame into objects kept out of sight while the
// current scene runs on. Objects marked persistent stay.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class World;

// Progress of an asynchronous load: 0.9 x the share of build steps done, so it stays
// at 0.9 until activation is allowed; then the prepared scene replaces the current one
// at the end of a frame and the operation is done (progress 1).
struct AsyncLoad {
  float progress = 0;
  bool allowSceneActivation = true;
  bool isDone = false;
};

class SceneManager {
 public:
  using Builder = std::function<void(World&)>;
  using Steps = std::vector<Builder>;
  // Fresh steps for each load, so that steps can share what they built through state
  // of their own.
  using Plan = std::function<Steps()>;
  struct Scene {
    int buildIndex;
    std::string name;
    Plan plan;
  };

  void RegisterScene(int buildIndex, std::string name, Builder build);
  void RegisterScene(int buildIndex, std::string name, Plan plan);
  bool HasScene(int buildIndex) const;
  std::optional<int> BuildIndexOf(std::string_view name) const;
  int sceneCount() const { return static_cast<int>(scenes_.size()); }

  // False (and nothing happens) for an unknown scene.
  bool LoadScene(int buildIndex);
  bool LoadScene(std::string_view name);
  std::shared_ptr<AsyncLoad> LoadSceneAsync(int buildIndex);

  int activeSceneIndex() const { return activeIndex_; }
  const std::string& activeSceneName() const;

  // --- loading, driven by the world at the edges of a frame ---
  struct Due {
    int buildIndex;
    bool prepared;  // built step by step by an asynchronous load
  };
  // At the end of a frame: the scene that replaces the current one now, if one is due:
  // one requested at once, else an asynchronous load with every step built and
  // activation allowed.
  std::optional<Due> TakeDueLoad();
  // At the end of a frame with no load due: the next step of the first asynchronous
  // load still building, run by `run` (which reports whether the step succeeded; a
  // failed step ends the build, as it ends a plain builder).
  void RunNextStep(const std::function<bool(const Scene&, const Builder&)>& run);
  // The current scene is gone: `due` is the active scene from now on and is built (or
  // released, when prepared) at the start of the next frame.
  void Activate(const Due& due);
  struct SceneToBuild {
    const Scene* scene;
    bool prepared;
  };
  // At the start of a frame: the scene activated last frame, once.
  std::optional<SceneToBuild> TakeSceneToBuild();

 private:
  struct PendingAsync {
    int buildIndex;
    std::shared_ptr<AsyncLoad> operation;
    Steps steps;
    size_t done = 0;
  };
  const Scene* Find(int buildIndex) const;

  std::vector<Scene> scenes_;
  int activeIndex_ = -1;
  std::optional<int> requested_;     // replace the scene at the end of this frame
  std::optional<Due> readyToBuild_;  // build at the start of the next frame
  // Built one after another, in the order asked for.
  std::vector<PendingAsync> async_;
};

}  // namespace engine
