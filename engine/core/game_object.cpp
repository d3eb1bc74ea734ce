/*
 * Keeps the scene tree consistent as objects are tagged, shown, hidden, moved and given
 * components. A change to an object's own flag or parent first updates the stored active state of
 * the whole subtree, telling the registry about each object that changed, and only then runs the
 * enable or disable hooks. Changes to the tree's shape or to an own flag also advance the world's
 * hierarchy generation.
 */
#include "engine/core/game_object.h"

#include <algorithm>

#include "engine/core/world.h"

namespace engine {

GameObject::GameObject(World& world, std::string name, std::uint64_t sequence)
    : world_(world), name_(std::move(name)), sequence_(sequence), transform_(*this) {}

GameObject::~GameObject() = default;

void GameObject::SetTag(Tag tag) {
  if (tag == tag_) return;
  const Tag previous = tag_;
  tag_ = tag;
  // The registry is given the old tag because the object already carries the new one.
  world_.registry_.Retagged(*this, previous);
}

void GameObject::RefreshActiveInHierarchy() {
  const bool active = activeSelf_ && !staged_ && (!parent_ || parent_->activeInHierarchy_);
  // Unchanged here means unchanged below.
  if (active == activeInHierarchy_) return;
  // Must be set before the children are visited, since each of them reads its parent's stored
  // flag.
  activeInHierarchy_ = active;
  if (active) {
    world_.registry_.Shown(*this);
  } else {
    world_.registry_.Hidden(*this);
  }
  for (GameObject* child : children_) child->RefreshActiveInHierarchy();
}

void GameObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  // Under a hidden parent only the own flag changes; the effective state stays the same and no
  // hooks run.
  const bool wasActive = activeInHierarchy_;
  activeSelf_ = active;
  ++world_.hierarchyGeneration_;
  RefreshActiveInHierarchy();
  if (wasActive && !activeInHierarchy_) world_.RunDisableHooks(*this);
  if (!wasActive && activeInHierarchy_) world_.RunEnableHooks(*this);
}

void GameObject::SetParent(GameObject* parent, bool worldPositionStays) {
  // Moving an object under itself or a descendant would close a loop in the tree, so it is
  // ignored.
  if (parent == parent_ || parent == this || (parent && parent->IsChildOf(*this))) return;
  // World placement has to be read while the old parent is still linked.
  const Vector3 worldPosition = transform_.position();
  const Quaternion worldRotation = transform_.rotation();
  const Vector3 worldScale = transform_.lossyScale();
  const bool wasActive = activeInHierarchy_;

  if (parent_) std::erase(parent_->children_, this);
  parent_ = parent;
  if (parent_) parent_->children_.push_back(this);
  ++world_.hierarchyGeneration_;

  if (worldPositionStays) {
    transform_.SetPosition(worldPosition);
    transform_.SetRotation(worldRotation);
    const Vector3 parentScale = parent_ ? parent_->transform_.lossyScale() : Vector3::one();
    // World scale 6 under a parent of scale 2 gives local scale 3. A parent scale of 0 cannot be
    // divided by, so the world value is kept.
    auto ratio = [](float a, float b) { return b != 0 ? a / b : a; };
    transform_.SetLocalScale(
        {ratio(worldScale.x, parentScale.x), ratio(worldScale.y, parentScale.y), ratio(worldScale.z, parentScale.z)});
  }

  transform_.Touch();
  RefreshActiveInHierarchy();
  const bool nowActive = activeInHierarchy_;
  if (wasActive && !nowActive) world_.RunDisableHooks(*this);
  if (!wasActive && nowActive) world_.RunEnableHooks(*this);
}

GameObject* GameObject::GetChild(int index) const {
  if (index < 0 || index >= childCount()) return nullptr;
  return children_[static_cast<size_t>(index)];
}

int GameObject::siblingIndex() const {
  if (!parent_) return 0;
  const auto& siblings = parent_->children_;
  return static_cast<int>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

void GameObject::SetSiblingIndex(int index) {
  if (!parent_) return;
  auto& siblings = parent_->children_;
  std::erase(siblings, this);
  // The range is taken after removal: in A, B, C, moving A to 2 leaves B, C and inserts at the
  // end, giving B, C, A.
  index = std::clamp(index, 0, static_cast<int>(siblings.size()));
  siblings.insert(siblings.begin() + index, this);
  ++world_.hierarchyGeneration_;
}

bool GameObject::IsChildOf(const GameObject& ancestor) const {
  for (const GameObject* node = this; node; node = node->parent_) {
    // An object counts as a child of itself, which SetParent also relies on.
    if (node == &ancestor) return true;
  }
  return false;
}

GameObject* GameObject::FindChild(std::string_view name) const {
  // Looks at direct children only; the first match in sibling order wins.
  for (GameObject* child : children_) {
    if (child->name_ == name) return child;
  }
  return nullptr;
}

void GameObject::Attach(std::shared_ptr<Component> component, const ComponentType& type, int executionOrder) {
  component->gameObject_ = this;
  component->world_ = &world_;
  component->transform_ = &transform_;
  component->type_ = &type;
  component->executionOrder_ = executionOrder;
  // Taken before the move, which empties the pointer. Registration comes last, when the back
  // pointers are set and the object owns the component.
  Component& attached = *component;
  components_.push_back(std::move(component));
  world_.Register(attached);
}

}  // namespace engine
