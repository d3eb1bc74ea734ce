/*
 * Keeps sorted lists of raw pointers, one per tag and one per type searched for, and updates them
 * from the changes reported to it. Lists are ordered by sequence numbers, which lets a binary
 * search find where a member goes or sits. Tag lists exist for objects whether or not anyone
 * searches, while a type list is filled by a full scan once and then follows Shown, Hidden, Added
 * and Removed. Type lists also count their changes, which tells holders of a kept pick to search
 * again.
 */
#include "engine/core/object_registry.h"

#include <algorithm>

#include "engine/core/game_object.h"

namespace engine {

namespace {

bool ObjectBefore(const GameObject* a, const GameObject* b) { return a->sequence() < b->sequence(); }

bool ComponentBefore(const Component* a, const Component* b) {
  const std::uint64_t objectA = a->gameObject().sequence();
  const std::uint64_t objectB = b->gameObject().sequence();
  return objectA != objectB ? objectA < objectB : a->sequence() < b->sequence();
}

// Sorted insert and removal; new members usually belong at the end.
template <class T, class Before>
void InsertSorted(std::vector<T*>& members, T* member, Before before) {
  // With sequences 3 and 7 listed, 9 is appended here, while 5 is searched for and goes between
  // them.
  if (members.empty() || before(members.back(), member)) {
    members.push_back(member);
    return;
  }
  const auto at = std::lower_bound(members.begin(), members.end(), member, before);
  // Already listed: adding a member twice leaves one entry.
  if (at != members.end() && *at == member) return;
  members.insert(at, member);
}

template <class T, class Before>
bool EraseSorted(std::vector<T*>& members, T* member, Before before) {
  const auto at = std::lower_bound(members.begin(), members.end(), member, before);
  if (at == members.end() || *at != member) return false;
  members.erase(at);
  return true;
}

}  // namespace

std::span<GameObject* const> ObjectRegistry::WithTag(Tag tag) const {
  // A tag made since the list last grew has no slot yet, which reads as no members.
  if (tag.index() >= byTag_.size()) return {};
  return byTag_[tag.index()];
}

std::vector<GameObject*>& ObjectRegistry::TagMembers(Tag tag) {
  if (tag.index() >= byTag_.size()) byTag_.resize(tag.index() + 1);
  return byTag_[tag.index()];
}

ObjectRegistry::TypeMembers& ObjectRegistry::Track(TypeKey key, bool (*matches)(Component&),
                                                   const std::vector<std::shared_ptr<GameObject>>& objects) {
  // Growing moves the unique pointers but not the TypeMembers they own, so references handed out
  // and the pointers in tracked_ stay valid.
  if (key >= byType_.size()) byType_.resize(key + 1);
  auto members = std::make_unique<TypeMembers>();
  members->matches = matches;
  // The world keeps its objects in creation order, so the list comes out sorted.
  for (const auto& object : objects) {
    if (!object->activeInHierarchy()) continue;
    for (const auto& component : object->components()) {
      if (matches(*component)) members->components.push_back(component.get());
    }
  }
  tracked_.push_back(members.get());
  byType_[key] = std::move(members);
  return *byType_[key];
}

void ObjectRegistry::Shown(GameObject& object) {
  InsertSorted(TagMembers(object.tagKey()), &object, ObjectBefore);
  for (const auto& component : object.components()) Added(*component);
}

void ObjectRegistry::Hidden(GameObject& object) {
  EraseSorted(TagMembers(object.tagKey()), &object, ObjectBefore);
  for (const auto& component : object.components()) Removed(*component);
}

void ObjectRegistry::Retagged(GameObject& object, Tag previous) {
  // A hidden object is in no tag list; Shown will list it under the tag it has by then.
  if (!object.activeInHierarchy()) return;
  EraseSorted(TagMembers(previous), &object, ObjectBefore);
  InsertSorted(TagMembers(object.tagKey()), &object, ObjectBefore);
  // The component sets are unchanged, but a pick made by tag may now be wrong, so their
  // generations must move on.
  for (const auto& component : object.components()) EnabledChanged(*component);
}

void ObjectRegistry::Added(Component& component) {
  // Components added to a hidden object are listed later, when Shown goes through them.
  if (!component.gameObject().activeInHierarchy()) return;
  for (TypeMembers* members : tracked_) {
    if (!members->matches(component)) continue;
    InsertSorted(members->components, &component, ComponentBefore);
    ++members->generation;
  }
}

void ObjectRegistry::Removed(Component& component) {
  // Needs no type test: a list that does not hold the component erases nothing and keeps its
  // generation.
  for (TypeMembers* members : tracked_) {
    if (EraseSorted(members->components, &component, ComponentBefore)) ++members->generation;
  }
}

void ObjectRegistry::EnabledChanged(Component& component) {
  if (!component.gameObject().activeInHierarchy()) return;
  for (TypeMembers* members : tracked_) {
    if (members->matches(component)) ++members->generation;
  }
}

}  // namespace engine
