#pragma once
// ObjectRegistry: the active objects by tag and the components on active objects by
// type, kept current as objects are tagged, shown, hidden, reparented and removed and
// as components come and go, so a search costs what its result costs. Members stay in
// creation order (objects by creation, components by object and then by when they were
// added) and stay listed until the end of the frame that destroys them, as searches
// have always seen them.

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/core/component_type.h"
#include "engine/core/tag.h"

namespace engine {

class Component;
class GameObject;

class ObjectRegistry {
 public:
  // The components of one asked-for type on active objects. `generation` changes with
  // the set and whenever a member is enabled or disabled or its object re-tagged, so a
  // value picked from the set can be kept until it changes.
  struct TypeMembers {
    std::vector<Component*> components;
    std::uint64_t generation = 0;
    bool (*matches)(Component&) = nullptr;
    // One kept pick (the first enabled member with a tag), already cast to the asked-for
    // type: valid while these match.
    Tag pickedTag;
    std::uint64_t pickedGeneration = ~std::uint64_t{0};
    void* picked = nullptr;
  };

  ObjectRegistry() = default;
  ObjectRegistry(const ObjectRegistry&) = delete;
  ObjectRegistry& operator=(const ObjectRegistry&) = delete;

  std::span<GameObject* const> WithTag(Tag tag) const;
  // The first search for a type lists it from `objects`; from then on it is kept.
  template <class T>
  TypeMembers& OfType(const std::vector<std::shared_ptr<GameObject>>& objects);

  // --- changes, reported by the world and its objects ---
  // The object became active in the hierarchy (or was created active), or stopped
  // being so (or is removed while active). Only the object itself, not its subtree.
  void Shown(GameObject& object);
  void Hidden(GameObject& object);
  // The object's tag is already the new one.
  void Retagged(GameObject& object, Tag previous);
  void Added(Component& component);
  void Removed(Component& component);
  void EnabledChanged(Component& component);

 private:
  TypeMembers& Track(TypeKey key, bool (*matches)(Component&), const std::vector<std::shared_ptr<GameObject>>& objects);
  std::vector<GameObject*>& TagMembers(Tag tag);

  std::vector<std::vector<GameObject*>> byTag_;       // by tag index
  std::vector<std::unique_ptr<TypeMembers>> byType_;  // by type key; null until asked
  std::vector<TypeMembers*> tracked_;                 // the non-null ones
};

template <class T>
ObjectRegistry::TypeMembers& ObjectRegistry::OfType(const std::vector<std::shared_ptr<GameObject>>& objects) {
  const TypeKey key = TypeKeyOf<T>();
  if (key < byType_.size() && byType_[key]) return *byType_[key];
  return Track(
      key, [](Component& c) { return c.type().As<T>(c) != nullptr; }, objects);
}

}  // namespace engine
