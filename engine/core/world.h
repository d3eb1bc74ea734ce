#pragma once
// World: owns every scene object and runs the frame loop.
//
// One frame (Step):
//   1. the clock advances; a scene requested last frame is built (or released, when a
//      background load prepared it) and woken;
//   2. systems of the BeforeStart phase run (input routing, pointer enter/exit);
//   3. Start of every component that has not started yet (in execution order);
//   4. Update of every active, enabled, started component (in execution order);
//   5. timed routines and delayed calls that are due;
//   6. LateUpdate; then systems of the AfterLateUpdate phase (animators, tweens);
//   7. end of frame: destroyed objects go, a requested scene replaces the current one
//      (else a background load builds its next step), a requested quit is delivered,
//      and the input's one-frame flags expire.

#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/base/application.h"
#include "engine/base/log.h"
#include "engine/base/logged_call.h"
#include "engine/base/random.h"
#include "engine/core/game_object.h"
#include "engine/core/lifecycle.h"
#include "engine/core/object_registry.h"
#include "engine/core/object_template.h"
#include "engine/core/ref.h"
#include "engine/core/scene_manager.h"
#include "engine/input/input.h"
#include "engine/storage/settings.h"
#include "engine/time/clock.h"
#include "engine/time/routine_scheduler.h"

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
  int width = Application::info().screenWidth;
  int height = Application::info().screenHeight;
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
  GameObject& Instantiate(const ObjectTemplate& objectTemplate, Vector3 position, Quaternion rotation,
                          GameObject* parent = nullptr);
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

  // Active objects only, in creation order; an object destroyed this frame is still
  // found until the frame ends. Searches by tag and by type read lists kept current
  // as objects change, so they cost what they find.
  GameObject* Find(std::string_view name) const;
  GameObject* FindWithTag(std::string_view tag) const;
  GameObject* FindWithTag(Tag tag) const;
  std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag) const;
  std::vector<GameObject*> FindGameObjectsWithTag(Tag tag) const;
  // Without allocating: `found` is cleared and filled, keeping its capacity.
  void FindGameObjectsWithTag(Tag tag, std::vector<GameObject*>& found) const;
  // Components of type T (subclasses included) on active objects, by object creation
  // order and then in the order they were added.
  template <class T>
  T* FindObjectOfType() const;
  template <class T>
  std::vector<T*> FindObjectsOfType() const;
  template <class T>
  void FindObjectsOfType(std::vector<T*>& found) const;
  // The first enabled T on an active object tagged `tag` (the main camera), kept until
  // the world's set of T changes (one added, removed, shown, hidden, enabled, disabled
  // or re-tagged).
  template <class T>
  T* FindEnabledWithTag(Tag tag) const;
  // A count that changes whenever the world's set of T changes in the way
  // FindEnabledWithTag watches: a reader that kept what it found can tell cheaply
  // whether to look again.
  template <class T>
  std::uint64_t TypeGeneration() const {
    return MembersOfType<T>().generation;
  }
  // A count that changes whenever an object's children change (one made under it,
  // moved in or out, reordered or removed) or an object is shown or hidden by its own
  // flag. Each world's count starts apart from every other's, so a reader that kept
  // one can tell a new world at the same address.
  std::uint64_t hierarchyGeneration() const { return hierarchyGeneration_; }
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
  friend class Lifecycle;

  template <class T>
  ObjectRegistry::TypeMembers& MembersOfType() const {
    return registry_.OfType<T>(objects_);
  }
  // A listed member of T's as a T: every member is one, so a plain downcast serves
  // where T derives from Component without a virtual base.
  template <class T>
  static T* AsMember(Component& member) {
    if constexpr (requires(Component * c) { static_cast<T*>(c); }) {
      return static_cast<T*>(&member);
    } else {
      return member.type().template As<T>(member);
    }
  }
  template <class T>
  [[gnu::noinline]] static void PickEnabledWithTag(ObjectRegistry::TypeMembers& members, Tag tag);
  void Register(Component& component);
  void RunEnableHooks(GameObject& root);
  void RunDisableHooks(GameObject& root);
  void RunSystems(const std::vector<std::unique_ptr<std::function<void()>>>& systems);
  void RunStarts();
  template <void (Component::*Hook)()>
  void RunPhase(const std::vector<Component*>& ticking, const char* hookName);
  // The enable hook ran (or its undoing ran): the component joins (or leaves) the
  // lists its type ticks in.
  void StartTicking(Component& component);
  void StopTicking(Component& component);
  // The position in `list` (in execution order) just after where `component` stands
  // or would stand.
  static std::size_t PlaceAfter(const std::vector<Component*>& list, const Component& component);
  void ProcessDestroys();
  void DestroyNow(const std::vector<GameObject*>& roots);
  void ProcessSceneRequests();
  void BuildReadyScene();
  bool BuildStep(const SceneManager::Scene& scene, const SceneManager::Builder& step);
  bool StageStep(const SceneManager::Scene& scene, const SceneManager::Builder& step);
  void ReleaseStaged();
  void NotifyLiveComponents(const char* hook, const std::function<void(Component&)>& notify);
  void Unlist(Component& component);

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
  mutable ObjectRegistry registry_;
  Lifecycle lifecycle_{*this};
  // By execution order, then creation: all components; the enabled ones (their enable
  // hook ran) that have not started; and the enabled ones whose type has an Update or a
  // LateUpdate of its own. Only those can start or tick, and a frame walks them without
  // touching the many hidden ones.
  std::vector<Component*> ordered_;
  std::vector<Component*> unstarted_;
  std::vector<Component*> updating_;
  std::vector<Component*> lateUpdating_;
  std::uint64_t tickingChanges_ = 0;  // bumped by every change to those three lists
  std::vector<GameObject*> awaitingWake_;
  // Built by a background load, out of sight until it is activated, in creation order.
  std::vector<GameObject*> staged_;
  bool staging_ = false;
  std::vector<Ref<GameObject>> pendingDestroy_;
  struct TimedDestroy {
    Ref<GameObject> object;
    double time;
  };
  std::vector<TimedDestroy> timedDestroys_;
  std::vector<Component*> pendingComponentDestroy_;
  std::unordered_map<std::type_index, Ref<Component>> firstInstances_;
  std::vector<std::unique_ptr<std::function<void()>>> beforeStartSystems_;
  std::vector<std::unique_ptr<std::function<void()>>> afterLateUpdateSystems_;
  Ref<GameObject> currentSelected_;
  int buildDepth_ = 0;
  int buildingSceneIndex_ = -1;
  std::uint64_t nextSequence_ = 1;
  std::uint64_t hierarchyGeneration_;
  bool quitRequested_ = false;
  bool quitDelivered_ = false;
  bool shutDown_ = false;
};

template <class F>
void World::Safely(Component& component, const char* hook, F&& call) {
  // A failing component is logged and the frame goes on, as the game never crashes
  // on one misbehaving object.
  CallLoggingFailure(log_, std::forward<F>(call),
                     [&] { return std::string("Exception in ") + hook + " of " + component.gameObject().name(); });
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
  const auto& members = MembersOfType<T>().components;
  return members.empty() ? nullptr : AsMember<T>(*members.front());
}

template <class T>
void World::FindObjectsOfType(std::vector<T*>& found) const {
  found.clear();
  for (Component* member : MembersOfType<T>().components) {
    found.push_back(AsMember<T>(*member));
  }
}

template <class T>
std::vector<T*> World::FindObjectsOfType() const {
  std::vector<T*> found;
  FindObjectsOfType(found);
  return found;
}

template <class T>
T* World::FindEnabledWithTag(Tag tag) const {
  // Asked many times a frame (the main camera): the kept pick is a few loads and no call.
  ObjectRegistry::TypeMembers& members = MembersOfType<T>();
  if (members.pickedGeneration != members.generation || members.pickedTag != tag) PickEnabledWithTag<T>(members, tag);
  return static_cast<T*>(members.picked);
}

template <class T>
void World::PickEnabledWithTag(ObjectRegistry::TypeMembers& members, Tag tag) {
  members.picked = nullptr;
  for (Component* member : members.components) {
    if (member->enabled() && member->gameObject().CompareTag(tag)) {
      members.picked = AsMember<T>(*member);
      break;
    }
  }
  members.pickedTag = tag;
  members.pickedGeneration = members.generation;
}

}  // namespace engine
