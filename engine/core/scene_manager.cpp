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

const std::string& SceneManager::activeSceneName() const {
  static const std::string none;
  const Scene* scene = Find(activeIndex_);
  return scene ? scene->name : none;
}

}  // namespace engine
