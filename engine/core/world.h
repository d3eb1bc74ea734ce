#pragma once
// World: owns every scene object and runs the frame loop.
//
// One frame (Step):
//   1. the clock advances; a scene requested last frame is built and woken;
//   2. systems of the BeforeStart phase run (input routing, pointer enter/exit);
//   3. Start of every component that has not started yet (in execution order);
//   4. Update of every active, enabled, started component (in execution order);
//   5. timed routines and delayed calls that are due;
//   6. LateUpdate; then systems of the AfterLateUpdate phase (animators, tweens);
//   7. end of frame: destroyed objects go, a requested scene replaces the current one,
//      a requested quit is delivered, and the input's one-frame flags expire.

#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/time/clock.h"
#include "engine/core/game_object.h"
#include "engine/input/input.h"
#include "engine/base/log.h"
#include "engine/core/object_template.h"
#include "engine/base/random.h"
#include "engine/core/ref.h"
#include "engine/time/routine_scheduler.h"
#include "engine/core/scene_manager.h"
#include "engine/storage/settings.h"

namespace engine {

enum class FramePhase { BeforeStart, AfterLateUpdate };

// A per-world facility (physics, interface events, tweens, audio) created on first
// use; it may register frame systems in its constructor. Services outlive every object.
class WorldService {
 public:
  virtual ~WorldService() = default;
};

// The window (or the headless driver's virtual screen) in pixels.
struct Screen {
  int width = 540;
  int height = 960;
};

class World {
 public:
  World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;
  ~World();

  // --- objects ---
  // A new active object; its components wake as they are added unless it is built
  // inside a scene or template, which wakes everything once the build is complete.
  GameObject& CreateObject(std::string name, GameObject* parent = nullptr);
  GameObject& Instantiate(const ObjectTemplate& objectTemplate, Vector3 position,
                          Quaternion rotation, GameObject* parent = nullptr);
  // At `position`, keeping the rotation the template gives its root.
  GameObject& Instantiate(const ObjectTemplate& objectTemplate, Vector3 position);
  // Placed under `parent` at the template's own local placement.
  GameObject& Instantiate(const ObjectTemplate& objectTemplate, GameObject& parent);
  // Deferred to the end of the frame (or `delay` game-clock seconds later).
  void Destroy(GameObject& object, float delay = 0);
  void Destroy(Component& component);
  // Survives scene loads (applies to the object's root).
  void DontDestroyOnLoad(GameObject& object);
  // The "first live instance wins" rule for persistent components: returns true and
  // marks the object persistent for the first live instance of the component's type;
  // a later copy destroys its own object and gets false.
  bool KeepFirstInstance(Component& self);

  // Active objects only, in creation order.
  GameObject* Find(std::string_view name) const;
  GameObject* FindWithTag(std::string_view tag) const;
  std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag) const;
  template <class T>
  T* FindObjectOfType() const;
  template <class T>
  std::vector<T*> FindObjectsOfType() const;
  const std::vector<std::shared_ptr<GameObject>>& objects() const { return objects_; }

  // Opens a scene or template build: objects created until the matching end are woken
  // together when the outermost build ends.
  void BeginBuild();
  void EndBuild();

  // --- frame loop ---
  void Step(float unscaledSeconds);
  void AddSystem(FramePhase phase, std::function<void()> system);

  // --- application events ---
  void ApplicationPause(bool paused);
  void ApplicationFocus(bool focused);
  void RequestQuit() { quitRequested_ = true; }
  bool quitRequested() const { return quitRequested_; }
  bool quitDelivered() const { return quitDelivered_; }
  // Delivers the quit hooks now (once), for a front end that is closing.
  void DeliverQuit();
  // Destroys everything with the usual hooks; the world is empty afterwards.
  void Shutdown();

  // --- services ---
  GameClock& clock() { return clock_; }
  const GameClock& clock() const { return clock_; }
  Input& input() { return input_; }
  RoutineScheduler& routines() { return routines_; }
  SceneManager& scenes() { return scenes_; }
  Settings& settings() { return settings_; }
  Log& log() { return log_; }
  Random& random() { return random_; }

  Screen& screen() { return screen_; }
  const Screen& screen() const { return screen_; }

  // The service of type T (constructed as T(World&) on first use).
  template <class T>
  T& Service();

  // Runs one hook of a component; a failure is logged and the frame goes on.
  template <class F>
  void Safely(Component& component, const char* hook, F&& call);

  GameObject* currentSelected() const { return currentSelected_.get(); }
  void SetSelected(GameObject* object) { currentSelected_ = object; }

 private:
  friend class GameObject;
  friend class Component;

  void Register(Component& component);
  void RunEnableHooks(GameObject& root);
  void RunDisableHooks(GameObject& root);
  void RunSystems(const std::vector<std::function<void()>>& systems);
  void RunStarts();
  void RunPhase(void (Component::*hook)());
  void ProcessDestroys();
  void DestroyNow(const std::vector<GameObject*>& roots);
  void ProcessSceneRequests();
  void BuildReadyScene();
  void NotifyLiveComponents(const char* hook, const std::function<void(Component&)>& notify);
  std::vector<Component*> OrderedSnapshot() const { return ordered_; }

  GameClock clock_;
  Log log_;
  Screen screen_;
  // Declared before the objects so that it is destroyed after them.
  std::unordered_map<std::type_index, std::unique_ptr<WorldService>> services_;
  Input input_;
  RoutineScheduler routines_{clock_, log_};
  SceneManager scenes_;
  Settings settings_;
  Random random_;

  std::vector<std::shared_ptr<GameObject>> objects_;
  std::vector<Component*> ordered_;  // by execution order, then creation
  std::vector<GameObject*> awaitingWake_;
  std::vector<Ref<GameObject>> pendingDestroy_;
  struct TimedDestroy {
    Ref<GameObject> object;
    double time;
  };
  std::vector<TimedDestroy> timedDestroys_;
  std::vector<Component*> pendingComponentDestroy_;
  std::unordered_map<std::type_index, Ref<Component>> firstInstances_;
  std::vector<std::function<void()>> beforeStartSystems_;
  std::vector<std::function<void()>> afterLateUpdateSystems_;
  Ref<GameObject> currentSelected_;
  int buildDepth_ = 0;
  int buildingSceneIndex_ = -1;
  std::uint64_t nextSequence_ = 1;
  bool quitRequested_ = false;
  bool quitDelivered_ = false;
  bool shutDown_ = false;
};

template <class F>
void World::Safely(Component& component, const char* hook, F&& call) {
  // A failing component is logged and the frame goes on, as the game never crashes
  // on one misbehaving object.
  try {
    call();
  } catch (const std::exception& e) {
    log_.Write(std::string("Exception in ") + hook + " of " + component.gameObject().name() +
               ": " + e.what());
  } catch (...) {
    log_.Write(std::string("Exception in ") + hook + " of " + component.gameObject().name());
  }
}

template <class T>
T& World::Service() {
  static_assert(std::is_base_of_v<WorldService, T>);
  auto& slot = services_[std::type_index(typeid(T))];
  if (!slot) slot = std::make_unique<T>(*this);
  return static_cast<T&>(*slot);
}

template <class T>
T* World::FindObjectOfType() const {
  for (const auto& object : objects_) {
    if (!object->activeInHierarchy()) continue;
    if (T* found = object->GetComponent<T>()) return found;
  }
  return nullptr;
}

template <class T>
std::vector<T*> World::FindObjectsOfType() const {
  std::vector<T*> found;
  for (const auto& object : objects_) {
    if (!object->activeInHierarchy()) continue;
    for (T* component : object->GetComponents<T>()) found.push_back(component);
  }
  return found;
}

}  // namespace engine
