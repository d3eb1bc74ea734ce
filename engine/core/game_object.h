#pragma once
// GameObject: a node of the scene tree. It has a name, a tag, a layer, its own active
// flag, a parent, ordered children (child indices are part of the game's contract),
// a transform and components. The world owns every object; Destroy takes effect at
// the end of the frame. Whether it is active in the hierarchy is stored and pushed
// down the subtree when its own flag or its parent changes, so asking costs nothing.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/component_type.h"
#include "engine/core/tag.h"
#include "engine/core/transform.h"

namespace engine {

class World;

class GameObject : public std::enable_shared_from_this<GameObject> {
 public:
  GameObject(World& world, std::string name, std::uint64_t sequence);
  GameObject(const GameObject&) = delete;
  GameObject& operator=(const GameObject&) = delete;
  ~GameObject();

  const std::string& name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  const std::string& tag() const { return tag_.name(); }
  Tag tagKey() const { return tag_; }
  void SetTag(std::string_view tag) { SetTag(Tag(tag)); }
  void SetTag(Tag tag);
  bool CompareTag(std::string_view tag) const { return tag_.name() == tag; }
  bool CompareTag(Tag tag) const { return tag_ == tag; }
  int layer() const { return layer_; }
  void SetLayer(int layer) { layer_ = layer; }

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  // Part of a scene still loading in the background.
  bool isStaged() const { return staged_; }
  // Part of the running game: neither destroyed nor waiting for its scene to activate.
  bool isLive() const { return !destroyed_ && !staged_; }
  // Runs the enable (or disable) hooks of the affected subtree before returning.
  void SetActive(bool active);

  GameObject* parent() const { return parent_; }
  // Keeps the world placement by default, like moving a node in an editor.
  void SetParent(GameObject* parent, bool worldPositionStays = true);
  int childCount() const { return static_cast<int>(children_.size()); }
  GameObject* GetChild(int index) const;
  const std::vector<GameObject*>& children() const { return children_; }
  int siblingIndex() const;
  void SetSiblingIndex(int index);
  bool IsChildOf(const GameObject& ancestor) const;
  GameObject* FindChild(std::string_view name) const;

  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }
  World& world() const { return world_; }
  std::uint64_t sequence() const { return sequence_; }
  // Build number of the scene that made it (-1 before any scene was active).
  int sceneIndex() const { return sceneIndex_; }
  // Kept across scene loads (a mark of its root).
  bool persistent() const { return persistent_; }
  bool isDestroyed() const { return destroyed_; }

  template <class T, class... Args>
  T& AddComponent(Args&&... args);
  template <class T>
  T* GetComponent() const;
  template <class T>
  std::vector<T*> GetComponents() const;
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
  template <class T>
  T* GetComponentInParent() const;
  const std::vector<std::shared_ptr<Component>>& components() const { return components_; }

  // Pre-order walk of this object and its descendants.
  template <class F>
  void ForEachInSubtree(F&& visit);

 private:
  friend class World;
  void Attach(std::shared_ptr<Component> component, const ComponentType& type, int executionOrder);
  // Recomputes the stored flag from the own flag and the parent's, and below while it
  // changes.
  void RefreshActiveInHierarchy();

  World& world_;
  std::string name_;
  Tag tag_;
  int layer_ = 0;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = true;
  bool destroyed_ = false;
  bool awaitingWake_ = false;  // built inside a scene or template; woken when it completes
  bool staged_ = false;        // built by a scene load not yet activated: out of sight
  bool persistent_ = false;
  int sceneIndex_ = -1;
  std::uint64_t sequence_;
  GameObject* parent_ = nullptr;
  std::vector<GameObject*> children_;
  Transform transform_;
  std::vector<std::shared_ptr<Component>> components_;
};

template <class T, class... Args>
T& GameObject::AddComponent(Args&&... args) {
  static_assert(std::is_base_of_v<Component, T>, "components derive from engine::Component");
  auto component = std::make_shared<T>(std::forward<Args>(args)...);
  T& added = *component;
  Attach(std::move(component), ComponentType::Of<T>(), ExecutionOrderOf<T>());
  return added;
}

template <class T>
T* GameObject::GetComponent() const {
  for (const auto& component : components_) {
    if (T* match = component->type().template As<T>(*component)) return match;
  }
  return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponents() const {
  std::vector<T*> found;
  for (const auto& component : components_) {
    if (T* match = component->type().template As<T>(*component)) found.push_back(match);
  }
  return found;
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
  if (!includeInactive && !activeInHierarchy()) return nullptr;
  if (T* own = GetComponent<T>()) return own;
  for (GameObject* child : children_) {
    if (T* found = child->GetComponentInChildren<T>(includeInactive)) return found;
  }
  return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
  std::vector<T*> found;
  if (!includeInactive && !activeInHierarchy()) return found;
  for (T* own : GetComponents<T>()) found.push_back(own);
  for (GameObject* child : children_) {
    for (T* inChild : child->GetComponentsInChildren<T>(includeInactive)) found.push_back(inChild);
  }
  return found;
}

template <class T>
T* GameObject::GetComponentInParent() const {
  for (const GameObject* node = this; node; node = node->parent_) {
    if (T* found = node->GetComponent<T>()) return found;
  }
  return nullptr;
}

template <class F>
void GameObject::ForEachInSubtree(F&& visit) {
  visit(*this);
  // Copy: a visitor may reparent or create children.
  const std::vector<GameObject*> children = children_;
  for (GameObject* child : children) child->ForEachInSubtree(visit);
}

}  // namespace engine
