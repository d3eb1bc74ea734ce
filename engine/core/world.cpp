#include "engine/core/world.h"

#include <algorithm>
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

}  // namespace

World::World() = default;

World::~World() { Shutdown(); }

// --- objects ---------------------------------------------------------------

GameObject& World::CreateObject(std::string name, GameObject* parent) {
  auto object = std::make_shared<GameObject>(*this, std::move(name), nextSequence_++);
  GameObject& created = *object;
  created.sceneIndex_ = buildingSceneIndex_ >= 0 ? buildingSceneIndex_ : scenes_.activeIndex_;
  objects_.push_back(std::move(object));
  if (parent) {
    created.parent_ = parent;
    parent->children_.push_back(&created);
  }
  if (buildDepth_ > 0) {
    created.awaitingWake_ = true;
    awaitingWake_.push_back(&created);
  }
  return created;
}

GameObject& World::Instantiate(const ObjectTemplate& objectTemplate, Vector3 position,
                               Quaternion rotation, GameObject* parent) {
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
  for (const auto& object : objects_) {
    if (object->tag_ == tag && object->activeInHierarchy()) return object.get();
  }
  return nullptr;
}

std::vector<GameObject*> World::FindGameObjectsWithTag(std::string_view tag) const {
  std::vector<GameObject*> found;
  for (const auto& object : objects_) {
    if (object->tag_ == tag && object->activeInHierarchy()) found.push_back(object.get());
  }
  return found;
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
  for (Component* component : toWake) {
    if (!component->awoken_ && component->gameObject().activeInHierarchy()) {
      component->awoken_ = true;
      Safely(*component, "Awake", [component] { component->Awake(); });
    }
    if (component->enabled_ && !component->enableHookRan_ && !component->destroyed_ &&
        component->gameObject().activeInHierarchy()) {
      component->enableHookRan_ = true;
      Safely(*component, "OnEnable", [component] { component->OnEnable(); });
    }
  }
}

void World::Register(Component& component) {
  component.sequence_ = nextSequence_++;
  auto position = std::upper_bound(
      ordered_.begin(), ordered_.end(), &component, [](const Component* a, const Component* b) {
        return ComesBefore(a->executionOrder_, a->sequence_, b->executionOrder_, b->sequence_);
      });
  ordered_.insert(position, &component);
  GameObject& owner = component.gameObject();
  if (owner.awaitingWake_ || !owner.activeInHierarchy()) return;
  component.awoken_ = true;
  Safely(component, "Awake", [&component] { component.Awake(); });
  if (component.enabled_ && !component.enableHookRan_ && !component.destroyed_ &&
      owner.activeInHierarchy()) {
    component.enableHookRan_ = true;
    Safely(component, "OnEnable", [&component] { component.OnEnable(); });
  }
}

void World::RunEnableHooks(GameObject& root) {
  if (root.awaitingWake_) return;
  std::vector<Component*> shown;
  root.ForEachInSubtree([&](GameObject& node) {
    if (node.awaitingWake_ || !node.activeInHierarchy()) return;
    for (auto& component : node.components_) shown.push_back(component.get());
  });
  for (Component* component : shown) {
    GameObject& owner = component->gameObject();
    if (!owner.activeInHierarchy() || component->destroyed_) continue;
    if (!component->awoken_) {
      component->awoken_ = true;
      Safely(*component, "Awake", [component] { component->Awake(); });
    }
    if (component->enabled_ && !component->enableHookRan_ && owner.activeInHierarchy()) {
      component->enableHookRan_ = true;
      Safely(*component, "OnEnable", [component] { component->OnEnable(); });
    }
  }
}

void World::RunDisableHooks(GameObject& root) {
  std::vector<Component*> hidden;
  root.ForEachInSubtree([&](GameObject& node) {
    for (auto& component : node.components_) hidden.push_back(component.get());
  });
  for (Component* component : hidden) {
    // A disable hook may show the object again: the rest of it then stays enabled.
    if (component->gameObject().activeInHierarchy()) continue;
    routines_.StopAll(component);
    if (component->enableHookRan_) {
      component->enableHookRan_ = false;
      Safely(*component, "OnDisable", [component] { component->OnDisable(); });
    }
  }
}

// --- frame loop --------------------------------------------------------------

void World::AddSystem(FramePhase phase, std::function<void()> system) {
  (phase == FramePhase::BeforeStart ? beforeStartSystems_ : afterLateUpdateSystems_)
      .push_back(std::move(system));
}

void World::Step(float unscaledSeconds) {
  clock_.Advance(unscaledSeconds);
  BuildReadyScene();
  RunSystems(beforeStartSystems_);
  RunStarts();
  RunPhase(&Component::Update);
  routines_.RunDue();
  RunPhase(&Component::LateUpdate);
  RunSystems(afterLateUpdateSystems_);

  for (auto& timed : timedDestroys_) {
    if (timed.object && clock_.time() >= timed.time) Destroy(*timed.object);
  }
  std::erase_if(timedDestroys_, [this](const TimedDestroy& timed) {
    return !timed.object || timed.object->destroyed_;
  });
  ProcessDestroys();
  ProcessSceneRequests();
  if (quitRequested_ && !quitDelivered_) DeliverQuit();
  input_.EndFrame();
}

void World::RunSystems(const std::vector<std::function<void()>>& systems) {
  // By index, on a copy of each: a system may add systems (a service created on first
  // use), which run from the next frame.
  const size_t count = systems.size();
  for (size_t i = 0; i < count; ++i) {
    const std::function<void()> system = systems[i];
    system();
  }
}

void World::RunStarts() {
  // Components woken by another component's Start also start in this frame.
  for (int pass = 0; pass < 64; ++pass) {
    bool startedAny = false;
    for (Component* component : OrderedSnapshot()) {
      if (component->started_ || component->destroyed_ || !component->isActiveAndEnabled()) {
        continue;
      }
      component->started_ = true;
      startedAny = true;
      Safely(*component, "Start", [component] { component->Start(); });
    }
    if (!startedAny) return;
  }
}

void World::RunPhase(void (Component::*hook)()) {
  for (Component* component : OrderedSnapshot()) {
    if (!component->started_ || component->destroyed_ || !component->isActiveAndEnabled()) {
      continue;
    }
    Safely(*component, "frame tick", [component, hook] { (component->*hook)(); });
  }
}

void World::ProcessDestroys() {
  // Destroy hooks may destroy more, so repeat until nothing is pending.
  while (!pendingComponentDestroy_.empty() || !pendingDestroy_.empty()) {
    std::vector<Component*> components;
    components.swap(pendingComponentDestroy_);
    for (Component* component : components) {
      if (component->enableHookRan_) {
        component->enableHookRan_ = false;
        Safely(*component, "OnDisable", [component] { component->OnDisable(); });
      }
      if (component->awoken_) Safely(*component, "OnDestroy", [component] { component->OnDestroy(); });
      routines_.Forget(component);
      std::erase(ordered_, component);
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
    for (Component* component : components) {
      if (component->enableHookRan_) {
        component->enableHookRan_ = false;
        Safely(*component, "OnDisable", [component] { component->OnDisable(); });
      }
    }
    for (Component* component : components) {
      if (component->awoken_) Safely(*component, "OnDestroy", [component] { component->OnDestroy(); });
      routines_.Forget(component);
    }
  }
  std::erase_if(ordered_, [&](const Component* c) { return goneComponents.contains(c); });
  std::erase_if(pendingComponentDestroy_, [&](const Component* c) { return goneComponents.contains(c); });
  std::erase_if(awaitingWake_, [&](GameObject* o) { return doomedSet.contains(o); });

  for (GameObject* object : doomed) {
    GameObject* parent = object->parent_;
    if (parent && !doomedSet.contains(parent)) std::erase(parent->children_, object);
  }
  std::erase_if(objects_, [&](const std::shared_ptr<GameObject>& o) {
    return doomedSet.contains(o.get());
  });
}

void World::ProcessSceneRequests() {
  for (auto& pending : scenes_.async_) {
    AsyncLoad& operation = *pending.operation;
    const float step = scenes_.asyncLoadSeconds_ > 0
                           ? clock_.unscaledDeltaTime() / scenes_.asyncLoadSeconds_ * 0.9f
                           : 0.9f;
    operation.progress = std::min(0.9f, operation.progress + step);
    if (operation.progress >= 0.9f && operation.allowSceneActivation && !scenes_.requested_) {
      scenes_.requested_ = pending.buildIndex;
      operation.progress = 1;
      operation.isDone = true;
    }
  }
  std::erase_if(scenes_.async_, [](const SceneManager::PendingAsync& p) { return p.operation->isDone; });

  if (!scenes_.requested_) return;
  const int index = *scenes_.requested_;
  scenes_.requested_.reset();
  std::vector<GameObject*> sceneRoots;
  for (auto& object : objects_) {
    if (!object->parent_ && !object->persistent_) sceneRoots.push_back(object.get());
  }
  DestroyNow(sceneRoots);
  ProcessDestroys();
  scenes_.activeIndex_ = index;
  scenes_.readyToBuild_ = index;
}

void World::BuildReadyScene() {
  if (!scenes_.readyToBuild_) return;
  const int index = *scenes_.readyToBuild_;
  scenes_.readyToBuild_.reset();
  const SceneManager::Scene* scene = scenes_.Find(index);
  if (!scene) return;
  buildingSceneIndex_ = index;
  {
    const BuildScope scope(*this);
    // A broken scene is logged and what it built so far still runs, rather than the
    // whole game stopping on it.
    try {
      scene->build(*this);
    } catch (const std::exception& e) {
      log_.Write("Scene " + scene->name + " failed to build: " + e.what());
    }
  }
  buildingSceneIndex_ = -1;
}

// --- application events ------------------------------------------------------

void World::NotifyLiveComponents(const char* hook, const std::function<void(Component&)>& notify) {
  for (Component* component : OrderedSnapshot()) {
    if (component->awoken_ && !component->destroyed_ && component->gameObject().activeInHierarchy()) {
      Safely(*component, hook, [&] { notify(*component); });
    }
  }
}

void World::ApplicationPause(bool paused) {
  NotifyLiveComponents("OnApplicationPause", [paused](Component& c) { c.OnApplicationPause(paused); });
}

void World::ApplicationFocus(bool focused) {
  NotifyLiveComponents("OnApplicationFocus", [focused](Component& c) { c.OnApplicationFocus(focused); });
}

void World::DeliverQuit() {
  if (quitDelivered_) return;
  quitDelivered_ = true;
  NotifyLiveComponents("OnApplicationQuit", [](Component& c) { c.OnApplicationQuit(); });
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
