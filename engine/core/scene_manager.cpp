/*
 * Holds the registered scenes and passes each load through two handovers. A request or a finished
 * asynchronous load comes out of TakeDueLoad, and Activate then keeps it until TakeSceneToBuild
 * hands it over once. While no load is due, RunNextStep advances the front of the asynchronous
 * queue, so loads further back wait for it.
 */
#include "engine/core/scene_manager.h"

#include <algorithm>

namespace engine {

namespace {

constexpr float kPreparedProgress = 0.9f;

}  // namespace

void SceneManager::RegisterScene(int buildIndex, std::string name, Builder build) {
  RegisterScene(buildIndex, std::move(name), Plan([build = std::move(build)] { return Steps{build}; }));
}

void SceneManager::RegisterScene(int buildIndex, std::string name, Plan plan) {
  // Registering a build index again replaces its scene, so an index is listed once.
  std::erase_if(scenes_, [&](const Scene& s) { return s.buildIndex == buildIndex; });
  scenes_.push_back({buildIndex, std::move(name), std::move(plan)});
}

const SceneManager::Scene* SceneManager::Find(int buildIndex) const {
  for (const Scene& scene : scenes_) {
    if (scene.buildIndex == buildIndex) return &scene;
  }
  return nullptr;
}

bool SceneManager::HasScene(int buildIndex) const { return Find(buildIndex) != nullptr; }

std::optional<int> SceneManager::BuildIndexOf(std::string_view name) const {
  for (const Scene& scene : scenes_) {
    if (scene.name == name) return scene.buildIndex;
  }
  return std::nullopt;
}

bool SceneManager::LoadScene(int buildIndex) {
  if (!HasScene(buildIndex)) return false;
  // A later request in the same frame overwrites this one; only the last is loaded.
  requested_ = buildIndex;
  return true;
}

bool SceneManager::LoadScene(std::string_view name) {
  const auto index = BuildIndexOf(name);
  return index && LoadScene(*index);
}

std::shared_ptr<AsyncLoad> SceneManager::LoadSceneAsync(int buildIndex) {
  const Scene* scene = Find(buildIndex);
  if (!scene) return nullptr;
  auto operation = std::make_shared<AsyncLoad>();
  Steps steps = scene->plan();
  // With no steps RunNextStep returns early and would never raise the progress, so it is set here.
  if (steps.empty()) operation->progress = kPreparedProgress;
  async_.push_back({buildIndex, operation, std::move(steps)});
  return operation;
}

std::optional<SceneManager::Due> SceneManager::TakeDueLoad() {
  // A direct request goes first and leaves the asynchronous queue as it is, for a later frame.
  if (requested_) {
    const Due due{*requested_, false};
    requested_.reset();
    return due;
  }
  if (async_.empty()) return std::nullopt;
  PendingAsync& first = async_.front();
  // Only the front is looked at: a load whose activation is held back also holds back those queued
  // behind it.
  if (first.done < first.steps.size() || !first.operation->allowSceneActivation) {
    return std::nullopt;
  }
  first.operation->progress = 1;
  first.operation->isDone = true;
  const Due due{first.buildIndex, true};
  async_.erase(async_.begin());
  return due;
}

void SceneManager::RunNextStep(const std::function<bool(const Scene&, const Builder&)>& run) {
  if (async_.empty()) return;
  PendingAsync& first = async_.front();
  if (first.done >= first.steps.size()) return;
  const Scene* found = Find(first.buildIndex);
  if (!found) return;
  // Copies: the step may register scenes or start loads, which moves them.
  const Scene scene = *found;
  const std::shared_ptr<AsyncLoad> operation = first.operation;
  const Builder step = first.steps[first.done];
  const size_t total = first.steps.size();
  const bool succeeded = run(scene, step);
  // Looked up again because the step may have started a load and moved the queue. New loads join
  // at the back, so the front is still this one.
  PendingAsync& building = async_.front();
  // A failed step counts all steps as done, so the load still becomes due with what was built.
  // With four steps, one success gives 0.9 x 1 / 4 = 0.225, and a failure gives 0.9.
  building.done = succeeded ? building.done + 1 : total;
  operation->progress = kPreparedProgress * static_cast<float>(building.done) / static_cast<float>(total);
}

void SceneManager::Activate(const Due& due) {
  activeIndex_ = due.buildIndex;
  readyToBuild_ = due;
}

std::optional<SceneManager::SceneToBuild> SceneManager::TakeSceneToBuild() {
  if (!readyToBuild_) return std::nullopt;
  const Due due = *readyToBuild_;
  readyToBuild_.reset();
  const Scene* scene = Find(due.buildIndex);
  if (!scene) return std::nullopt;
  // The pointer leads into scenes_, so it holds only until a scene is registered.
  return SceneToBuild{scene, due.prepared};
}

const std::string& SceneManager::activeSceneName() const {
  // Static, so that the reference returned for an unknown scene outlives the call.
  static const std::string none;
  const Scene* scene = Find(activeIndex_);
  return scene ? scene->name : none;
}

}  // namespace engine
