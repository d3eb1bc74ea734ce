#include "engine/core/world.h"

#include <algorithm>
#include <atomic>
#include <optional>
#include <span>
#include <unordered_set>

namespace engine {

namespace {

bool ComesBefore(int orderA, std::uint64_t seqA, int orderB, std::uint64_t seqB) {
  return orderA != orderB ? orderA < orderB : seqA < seqB;
}

// Ends a template build even when the template throws, so that objects created later
// still wake.
class BuildScope {
 public:
  explicit BuildScope(World& world) : world_(world) { world_.BeginBuild(); }
  BuildScope(const BuildScope&) = delete;
  BuildScope& operator=(const BuildScope&) = delete;
  ~BuildScope() { world_.EndBuild(); }

 private:
  World& world_;
};

// Far apart: no world changes its hierarchy 2^40 times.
std::uint64_t FirstHierarchyGeneration() {
  static std::atomic<std::uint64_t> worlds{0};
  return ++worlds << 40;
}

}  // namespace

World::World() : hierarchyGeneration_(FirstHierarchyGeneration()) {}

World::~World() { Shutdown(); }

// --- objects ---------------------------------------------------------------

GameObject& World::CreateObject(std::string name, GameObject* parent) {
  auto object = std::make_shared<GameObject>(*this, std::move(name), nextSequence_++);
  GameObject& created = *object;
  created.sceneIndex_ = buildingSceneIndex_ >= 0 ? buildingSceneIndex_ : scenes_.activeSceneIndex();
  objects_.push_back(std::move(object));
  if (parent) {
    created.parent_ = parent;
    parent->children_.push_back(&created);
    ++hierarchyGeneration_;
    created.activeInHierarchy_ = parent->activeInHierarchy_;
  }
  if (staging_) {
    created.staged_ = true;
    created.activeInHierarchy_ = false;
  }
  if (created.activeInHierarchy_) registry_.Shown(created);
  if (buildDepth_ > 0) {
    created.awaitingWake_ = true;
    awaitingWake_.push_back(&created);
  }
  return created;
}

GameObject& World::Instantiate(const ObjectTemplate& objectTemplate, Vector3 position, Quaternion rotation,
                               GameObject* parent) {
  const BuildScope scope(*this);
  GameObject& root = objectTemplate.build(*this);
  if (parent) root.SetParent(parent, false);
  root.transform().SetPosition(position);
  root.transform().SetRotation(rotation);
  return root;
}

GameObject& World::Instantiate(const ObjectTemplate& objectTemplate, Vector3 position) {
  const BuildScope scope(*this);
  GameObject& root = objectTemplate.build(*this);
  root.transform().SetPosition(position);
  return root;
}

GameObject& World::Instantiate(const ObjectTemplate& objectTemplate, GameObject& parent) {
  const BuildScope scope(*this);
  GameObject& root = objectTemplate.build(*this);
  root.SetParent(&parent, false);
  return root;
}

void World::Destroy(GameObject& object, float delay) {
  if (delay > 0) {
    timedDestroys_.push_back({Ref<GameObject>(&object), clock_.time() + delay});
    return;
  }
  if (object.destroyed_) return;
  object.ForEachInSubtree([](GameObject& node) { node.destroyed_ = true; });
  pendingDestroy_.push_back(Ref<GameObject>(&object));
}

void World::Destroy(Component& component) {
  if (component.destroyed_) return;
  component.destroyed_ = true;
  pendingComponentDestroy_.push_back(&component);
}

void World::DontDestroyOnLoad(GameObject& object) {
  GameObject* root = &object;
  while (root->parent_) root = root->parent_;
  root->persistent_ = true;
}

bool World::KeepFirstInstance(Component& self) {
  const std::type_index type(typeid(self));
  auto it = firstInstances_.find(type);
  if (it != firstInstances_.end() && it->second && it->second.get() != &self) {
    Destroy(self.gameObject());
    return false;
  }
  firstInstances_[type] = Ref<Component>(&self);
  DontDestroyOnLoad(self.gameObject());
  return true;
}

GameObject* World::Find(std::string_view name) const {
  for (const auto& object : objects_) {
    if (object->name_ == name && object->activeInHierarchy()) return object.get();
  }
  return nullptr;
}

GameObject* World::FindWithTag(std::string_view tag) const {
  const std::optional<Tag> known = Tag::Existing(tag);
  return known ? FindWithTag(*known) : nullptr;
}

GameObject* World::FindWithTag(Tag tag) const {
  const std::span<GameObject* const> members = registry_.WithTag(tag);
  return members.empty() ? nullptr : members.front();
}

std::vector<GameObject*> World::FindGameObjectsWithTag(std::string_view tag) const {
  const std::optional<Tag> known = Tag::Existing(tag);
  return known ? FindGameObjectsWithTag(*known) : std::vector<GameObject*>{};
}

std::vector<GameObject*> World::FindGameObjectsWithTag(Tag tag) const {
  const std::span<GameObject* const> members = registry_.WithTag(tag);
  return {members.begin(), members.end()};
}

void World::FindGameObjectsWithTag(Tag tag, std::vector<GameObject*>& found) const {
  const std::span<GameObject* const> members = registry_.WithTag(tag);
  found.assign(members.begin(), members.end());
}

void World::BeginBuild() { ++buildDepth_; }

void World::EndBuild() {
  if (buildDepth_ == 0 || --buildDepth_ > 0) return;
  std::vector<GameObject*> built;
  built.swap(awaitingWake_);
  for (GameObject* object : built) object->awaitingWake_ = false;

  std::vector<Component*> toWake;
  for (GameObject* object : built) {
    if (object->destroyed_ || !object->activeInHierarchy()) continue;
    for (auto& component : object->components_) toWake.push_back(component.get());
  }
  std::stable_sort(toWake.begin(), toWake.end(), [](const Component* a, const Component* b) {
    return ComesBefore(a->executionOrder_, a->sequence_, b->executionOrder_, b->sequence_);
  });
  for (Component* component : toWake) lifecycle_.Wake(*component);
}

namespace {

// Inserts in execution order, then creation.
void InsertOrdered(std::vector<Component*>& list, Component& component) {
  auto position = std::upper_bound(list.begin(), list.end(), &component, [](const Component* a, const Component* b) {
    return ComesBefore(a->executionOrder(), a->sequence(), b->executionOrder(), b->sequence());
  });
  list.insert(position, &component);
}

}  // namespace

void World::Register(Component& component) {
  component.sequence_ = nextSequence_++;
  InsertOrdered(ordered_, component);
  registry_.Added(component);
  if (!component.gameObject().awaitingWake_) lifecycle_.Wake(component);
}

void World::Unlist(Component& component) {
  registry_.Removed(component);
  std::erase(ordered_, &component);
}

void World::StartTicking(Component& component) {
  const ComponentType& type = component.type();
  if (!component.started_) InsertOrdered(unstarted_, component);
  if (type.updates()) InsertOrdered(updating_, component);
  if (type.lateUpdates()) InsertOrdered(lateUpdating_, component);
  ++tickingChanges_;
}

void World::StopTicking(Component& component) {
  const ComponentType& type = component.type();
  if (!component.started_) std::erase(unstarted_, &component);
  if (type.updates()) std::erase(updating_, &component);
  if (type.lateUpdates()) std::erase(lateUpdating_, &component);
  ++tickingChanges_;
}

std::size_t World::PlaceAfter(const std::vector<Component*>& list, const Component& component) {
  return static_cast<std::size_t>(std::upper_bound(list.begin(), list.end(), &component,
                                                   [](const Component* a, const Component* b) {
                                                     return ComesBefore(a->executionOrder_, a->sequence_,
                                                                        b->executionOrder_, b->sequence_);
                                                   }) -
                                  list.begin());
}

void World::RunEnableHooks(GameObject& root) {
  if (root.awaitingWake_) return;
  std::vector<Component*> shown;
  root.ForEachInSubtree([&](GameObject& node) {
    if (node.awaitingWake_ || !node.activeInHierarchy()) return;
    for (auto& component : node.components_) shown.push_back(component.get());
  });
  for (Component* component : shown) lifecycle_.Wake(*component);
}

void World::RunDisableHooks(GameObject& root) {
  std::vector<Component*> hidden;
  root.ForEachInSubtree([&](GameObject& node) {
    for (auto& component : node.components_) hidden.push_back(component.get());
  });
  for (Component* component : hidden) lifecycle_.Hide(*component);
}

// --- frame loop --------------------------------------------------------------

void World::AddSystem(FramePhase phase, std::function<void()> system) {
  (phase == FramePhase::BeforeStart ? beforeStartSystems_ : afterLateUpdateSystems_)
      .push_back(std::make_unique<std::function<void()>>(std::move(system)));
}

void World::Step(float unscaledSeconds) {
  clock_.Advance(unscaledSeconds);
  BuildReadyScene();
  RunSystems(beforeStartSystems_);
  RunStarts();
  RunPhase<&Component::Update>(updating_, "Update");
  routines_.RunDue();
  RunPhase<&Component::LateUpdate>(lateUpdating_, "LateUpdate");
  RunSystems(afterLateUpdateSystems_);

  for (auto& timed : timedDestroys_) {
    if (timed.object && clock_.time() >= timed.time) Destroy(*timed.object);
  }
  std::erase_if(timedDestroys_,
                [this](const TimedDestroy& timed) { return !timed.object || timed.object->destroyed_; });
  ProcessDestroys();
  ProcessSceneRequests();
  if (quitRequested_ && !quitDelivered_) DeliverQuit();
  input_.EndFrame();
}

void World::RunSystems(const std::vector<std::unique_ptr<std::function<void()>>>& systems) {
  // By index, each system held where it stays: a system may add systems (a service
  // created on first use), which moves the list and runs them from the next frame.
  // A failing system is logged and the frame goes on, like a failing hook.
  const size_t count = systems.size();
  for (size_t i = 0; i < count; ++i) {
    const std::function<void()>& system = *systems[i];
    CallLoggingFailure(log_, system, [] { return "Exception in a frame system"; });
  }
}

void World::RunStarts() {
  // Components woken by another component's Start also start in this frame: in the
  // same pass when they come later in the order and were made before the pass began,
  // else in the next. Those still waiting after the last pass start next frame.
  for (int pass = 0; pass < 64 && !unstarted_.empty(); ++pass) {
    const std::uint64_t madeBefore = nextSequence_;
    bool startedAny = false;
    for (std::size_t next = 0; next < unstarted_.size();) {
      Component* component = unstarted_[next];
      if (component->sequence_ >= madeBefore || component->destroyed_ || !component->isActiveAndEnabled()) {
        ++next;
        continue;
      }
      component->started_ = true;
      unstarted_.erase(unstarted_.begin() + static_cast<std::ptrdiff_t>(next));
      const std::uint64_t seenChanges = ++tickingChanges_;
      startedAny = true;
      Safely(*component, "Start", [component] { component->Start(); });
      if (seenChanges != tickingChanges_) next = PlaceAfter(unstarted_, *component);
    }
    if (!startedAny) return;
  }
}

template <void (Component::*Hook)()>
void World::RunPhase(const std::vector<Component*>& ticking, const char* hookName) {
  // A tick may enable or disable others: those after it in order then tick, or not,
  // in this same frame, so after any change the walk finds its place again after the
  // one that ticked. Components added meanwhile have not started, so they tick from
  // the next frame.
  // One guard around the walk rather than one per hook, as this runs for every ticking
  // component twice a frame: a failing hook is logged, and the walk goes on after it
  // just as after one that returned.
  std::uint64_t seenChanges = tickingChanges_;
  std::size_t next = 0;
  Component* ticked = nullptr;
  while (true) {
    try {
      while (next < ticking.size()) {
        Component* component = ticking[next++];
        // isActiveAndEnabled spelt out, so that the test needs no call.
        if (!component->started_ || component->destroyed_ || !component->enabled_ || !component->enableHookRan_ ||
            !component->gameObject_->activeInHierarchy_) {
          continue;
        }
        ticked = component;
        (component->*Hook)();
        if (seenChanges == tickingChanges_) continue;
        seenChanges = tickingChanges_;
        next = PlaceAfter(ticking, *component);
      }
      return;
    } catch (...) {
      LogCaughtFailure(log_, std::string("Exception in ") + hookName + " of " + ticked->gameObject().name());
    }
    if (seenChanges != tickingChanges_) {
      seenChanges = tickingChanges_;
      next = PlaceAfter(ticking, *ticked);
    }
  }
}

void World::ProcessDestroys() {
  // Destroy hooks may destroy more, so repeat until nothing is pending.
  while (!pendingComponentDestroy_.empty() || !pendingDestroy_.empty()) {
    std::vector<Component*> components;
    components.swap(pendingComponentDestroy_);
    for (Component* component : components) {
      lifecycle_.Disable(*component);
      lifecycle_.Finish(*component);
      Unlist(*component);
      auto& owned = component->gameObject_->components_;
      std::erase_if(owned, [component](auto& c) { return c.get() == component; });
    }

    std::vector<GameObject*> roots;
    for (auto& ref : pendingDestroy_) {
      if (GameObject* object = ref.get()) roots.push_back(object);
    }
    pendingDestroy_.clear();
    DestroyNow(roots);
  }
}

void World::DestroyNow(const std::vector<GameObject*>& roots) {
  std::vector<GameObject*> doomed;
  std::unordered_set<GameObject*> doomedSet;
  auto doomSubtree = [&](GameObject& top) {
    top.ForEachInSubtree([&](GameObject& node) {
      node.destroyed_ = true;
      if (doomedSet.insert(&node).second) doomed.push_back(&node);
    });
  };
  for (GameObject* root : roots) {
    if (!doomedSet.contains(root)) doomSubtree(*root);
  }
  if (doomed.empty()) return;

  std::unordered_set<const Component*> goneComponents;
  // Hooks may give a dying object new children or components: another round takes them.
  while (true) {
    for (size_t i = 0; i < doomed.size(); ++i) {
      const std::vector<GameObject*> children = doomed[i]->children_;
      for (GameObject* child : children) {
        if (!doomedSet.contains(child)) doomSubtree(*child);
      }
    }
    std::vector<Component*> components;
    for (GameObject* object : doomed) {
      for (auto& component : object->components_) {
        if (!goneComponents.insert(component.get()).second) continue;
        components.push_back(component.get());
        component->destroyed_ = true;
      }
    }
    if (components.empty()) break;
    for (Component* component : components) lifecycle_.Disable(*component);
    for (Component* component : components) lifecycle_.Finish(*component);
  }
  // Every gone component is marked destroyed, so the flag turns away the live majority
  // of these long lists before any hashing.
  auto gone = [&](const Component* c) { return c->destroyed_ && goneComponents.contains(c); };
  std::erase_if(ordered_, gone);
  std::erase_if(pendingComponentDestroy_, gone);
  auto doomedObject = [&](GameObject* o) { return o->destroyed_ && doomedSet.contains(o); };
  std::erase_if(awaitingWake_, doomedObject);
  std::erase_if(staged_, doomedObject);

  for (GameObject* object : doomed) {
    if (object->activeInHierarchy_) registry_.Hidden(*object);
    GameObject* parent = object->parent_;
    if (parent && !doomedSet.contains(parent)) std::erase(parent->children_, object);
    ++hierarchyGeneration_;
  }
  std::erase_if(objects_, [&](const std::shared_ptr<GameObject>& o) { return doomedObject(o.get()); });
}

void World::ProcessSceneRequests() {
  const std::optional<SceneManager::Due> due = scenes_.TakeDueLoad();
  if (!due) {
    scenes_.RunNextStep(
        [this](const SceneManager::Scene& scene, const SceneManager::Builder& step) { return StageStep(scene, step); });
    return;
  }
  std::vector<GameObject*> sceneRoots;
  for (auto& object : objects_) {
    if (!object->parent_ && !object->persistent_ && !object->staged_) {
      sceneRoots.push_back(object.get());
    }
  }
  DestroyNow(sceneRoots);
  ProcessDestroys();
  scenes_.Activate(*due);
}

bool World::BuildStep(const SceneManager::Scene& scene, const SceneManager::Builder& step) {
  // A broken scene is logged and what it built so far still runs, rather than the
  // whole game stopping on it.
  return CallLoggingFailure(
      log_, [&] { step(*this); }, [&] { return "Scene " + scene.name + " failed to build"; });
}

bool World::StageStep(const SceneManager::Scene& scene, const SceneManager::Builder& step) {
  buildingSceneIndex_ = scene.buildIndex;
  staging_ = true;
  bool built = false;
  {
    // Open for the whole step, so that nothing it creates wakes; the step's objects
    // are then kept aside instead of woken.
    const BuildScope scope(*this);
    built = BuildStep(scene, step);
    staged_.insert(staged_.end(), awaitingWake_.begin(), awaitingWake_.end());
    awaitingWake_.clear();
  }
  staging_ = false;
  buildingSceneIndex_ = -1;
  return built;
}

void World::ReleaseStaged() {
  // One build over everything the steps made, so that it wakes as a scene built at once.
  const BuildScope scope(*this);
  awaitingWake_.swap(staged_);
  staged_.clear();
  for (GameObject* object : awaitingWake_) object->staged_ = false;
  for (GameObject* object : awaitingWake_) object->RefreshActiveInHierarchy();
}

void World::BuildReadyScene() {
  const std::optional<SceneManager::SceneToBuild> ready = scenes_.TakeSceneToBuild();
  if (!ready) return;
  if (ready->prepared) {
    ReleaseStaged();
    return;
  }
  // A copy: a step may register scenes, which moves them.
  const SceneManager::Scene scene = *ready->scene;
  buildingSceneIndex_ = scene.buildIndex;
  {
    const BuildScope scope(*this);
    for (const SceneManager::Builder& step : scene.plan()) {
      if (!BuildStep(scene, step)) break;
    }
  }
  buildingSceneIndex_ = -1;
}

// --- application events ------------------------------------------------------

void World::NotifyLiveComponents(const char* hook, const std::function<void(Component&)>& notify) {
  const std::vector<Component*> live = ordered_;
  for (Component* component : live) {
    if (component->awoken_ && !component->destroyed_ && component->gameObject().activeInHierarchy()) {
      Safely(*component, hook, [&] { notify(*component); });
    }
  }
}

// A game paused or sent to the background may be killed without another word (a phone
// does so), and a quitting one ends: a save still being written lands first, whether
// or not a component saved again.
void World::ApplicationPause(bool paused) {
  NotifyLiveComponents("OnApplicationPause", [paused](Component& c) { c.OnApplicationPause(paused); });
  if (paused) settings_.Flush();
}

void World::ApplicationFocus(bool focused) {
  NotifyLiveComponents("OnApplicationFocus", [focused](Component& c) { c.OnApplicationFocus(focused); });
  if (!focused) settings_.Flush();
}

void World::DeliverQuit() {
  if (quitDelivered_) return;
  quitDelivered_ = true;
  NotifyLiveComponents("OnApplicationQuit", [](Component& c) { c.OnApplicationQuit(); });
  settings_.Flush();
}

void World::Shutdown() {
  if (shutDown_) return;
  shutDown_ = true;
  std::vector<GameObject*> roots;
  for (auto& object : objects_) {
    if (!object->parent_) roots.push_back(object.get());
  }
  DestroyNow(roots);
  ProcessDestroys();
  objects_.clear();
}

}  // namespace engine
