#include "engine/core/scene_manager.h"

#include <algorithm>

namespace engine {

void SceneManager::RegisterScene(int buildIndex, std::string name, Builder build) {
  std::erase_if(scenes_, [&](const Scene& s) { return s.buildIndex == buildIndex; });
  scenes_.push_back({buildIndex, std::move(name), std::move(build)});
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
  requested_ = buildIndex;
  return true;
}

bool SceneManager::LoadScene(std::string_view name) {
  const auto index = BuildIndexOf(name);
  return index && LoadScene(*index);
}

std::shared_ptr<AsyncLoad> SceneManager::LoadSceneAsync(int buildIndex) {
  if (!HasScene(buildIndex)) return nullptr;
  auto operation = std::make_shared<AsyncLoad>();
  async_.push_back({buildIndex, operation});
  return operation;
}

std::optional<int> SceneManager::TakeDueLoad(float unscaledSeconds) {
  for (auto& pending : async_) {
    AsyncLoad& operation = *pending.operation;
    const float step = asyncLoadSeconds_ > 0 ? unscaledSeconds / asyncLoadSeconds_ * 0.9f : 0.9f;
    operation.progress = std::min(0.9f, operation.progress + step);
    if (operation.progress >= 0.9f && operation.allowSceneActivation && !requested_) {
      requested_ = pending.buildIndex;
      operation.progress = 1;
      operation.isDone = true;
    }
  }
  std::erase_if(async_, [](const PendingAsync& p) { return p.operation->isDone; });
  std::optional<int> due;
  due.swap(requested_);
  return due;
}

void SceneManager::Activate(int buildIndex) {
  activeIndex_ = buildIndex;
  readyToBuild_ = buildIndex;
}

const SceneManager::Scene* SceneManager::TakeSceneToBuild() {
  if (!readyToBuild_) return nullptr;
  const int index = *readyToBuild_;
  readyToBuild_.reset();
  return Find(index);
}

const std::string& SceneManager::activeSceneName() const {
  static const std::string none;
  const Scene* scene = Find(activeIndex_);
  return scene ? scene->name : none;
}

}  // namespace engine
