#pragma once
// Component types by key. Every type that components are asked for by (GetComponent<T>,
// FindObjectsOfType<T>) gets a small number on first use, and every concrete component
// type gets a ComponentType that remembers, per asked-for key, whether its components
// are also that type. A lookup by type is then a table read per component; the one
// dynamic_cast per pair of types happens the first time the pair meets. For an
// interface beside Component the cast's answer is an offset fixed by the concrete
// type, so it is kept too.

#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <vector>

namespace engine {

class Component;

using TypeKey = std::uint32_t;

namespace detail {
TypeKey NextTypeKey();
}  // namespace detail

template <class T>
TypeKey TypeKeyOf() {
  static const TypeKey key = detail::NextTypeKey();
  return key;
}

class ComponentType {
 public:
  // The record of the concrete (most derived) type T.
  template <class T>
  static const ComponentType& Of();

  // `component`, whose concrete type this is, as a Q; null if it is none.
  template <class Q>
  Q* As(Component& component) const;

  // Whether the type overrides the frame ticks, so the world need only tick those.
  bool updates() const { return updates_; }
  bool lateUpdates() const { return lateUpdates_; }

 private:
  ComponentType(bool updates, bool lateUpdates) : updates_(updates), lateUpdates_(lateUpdates) {}

  enum class Match : std::int8_t { Unknown, Yes, No };
  // By asked-for key; filled in as keys are met. Only the game thread looks up
  // components, so the memo needs no lock.
  mutable std::vector<Match> matches_;
  // By asked-for key, for a match: bytes from the component to it as the asked-for type.
  mutable std::vector<std::ptrdiff_t> offsets_;
  bool updates_;
  bool lateUpdates_;
};

}  // namespace engine

// The class definition of Component is needed from here on (casts and the tick detection).
#include "engine/core/component.h"

namespace engine {

template <class T>
const ComponentType& ComponentType::Of() {
  static_assert(std::is_base_of_v<Component, T>);
  // Naming a member through T finds the class that last declared it: Component's own
  // means T left the hook empty.
  static const ComponentType type(!std::is_same_v<decltype(&T::Update), void (Component::*)()>,
                                  !std::is_same_v<decltype(&T::LateUpdate), void (Component::*)()>);
  return type;
}

template <class Q>
Q* ComponentType::As(Component& component) const {
  const TypeKey key = TypeKeyOf<Q>();
  if (key >= matches_.size()) {
    matches_.resize(key + 1, Match::Unknown);
    offsets_.resize(key + 1, 0);
  }
  Match& match = matches_[key];
  if (match == Match::No) return nullptr;
  if (match == Match::Yes) {
    // A plain downcast where Q derives from Component without a virtual base; a cross
    // cast (Q an interface beside Component) moves by the kept offset.
    if constexpr (requires(Component * c) { static_cast<Q*>(c); }) {
      return static_cast<Q*>(&component);
    } else {
      return reinterpret_cast<Q*>(reinterpret_cast<char*>(&component) + offsets_[key]);
    }
  }
  Q* found = dynamic_cast<Q*>(&component);
  match = found ? Match::Yes : Match::No;
  if (found) offsets_[key] = reinterpret_cast<char*>(found) - reinterpret_cast<char*>(&component);
  return found;
}

}  // namespace engine
