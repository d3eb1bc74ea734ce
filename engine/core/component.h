#pragma once
// Component: a behaviour attached to a scene object. The world calls its hooks:
//   Awake, OnEnable   when its object is created active (or first shown);
//   Start             once, before its first Update;
//   Update, LateUpdate every frame while it is enabled and its object active;
//   OnDisable         when it is disabled or its object hidden;
//   OnDestroy         when its object is destroyed (end of the frame of the Destroy call);
//   OnApplicationPause / OnApplicationFocus / OnApplicationQuit.
// A type may declare `static constexpr int kExecutionOrder` (default 0): lower values
// run their hooks first within a frame phase.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/time/routine.h"
#include "engine/time/routine_scheduler.h"

namespace engine {

class ComponentType;
class GameObject;
class Transform;
class World;

class Component : public std::enable_shared_from_this<Component> {
 public:
  Component() = default;
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;
  virtual ~Component();

  GameObject& gameObject() const { return *gameObject_; }
  // Kept from the object when attached (a component never changes objects), so the
  // many per-frame reads cost one load.
  Transform& transform() const { return *transform_; }
  World& world() const { return *world_; }

  bool enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  bool isActiveAndEnabled() const;

  // The record of its concrete type (for lookups by type).
  const ComponentType& type() const { return *type_; }
  // Order of creation among the world's objects and components.
  std::uint64_t sequence() const { return sequence_; }
  int executionOrder() const { return executionOrder_; }

  // Timed routines; hiding the object stops them, disabling the component does not.
  RoutineId StartCoroutine(Routine routine);
  void StopCoroutine(RoutineId id);
  void StopAllCoroutines();

  // Named operations, callable by name from delayed calls and animation events.
  void DefineOperation(std::string name, std::function<void()> operation);
  // Runs the operation; false if this component has none of that name.
  bool CallOperation(std::string_view name);
  bool HasOperation(std::string_view name) const;

  // Named delayed calls on the game clock; scheduling twice runs twice.
  void Invoke(std::string operation, float seconds);
  void InvokeRepeating(std::string operation, float seconds, float interval);
  void CancelInvoke(std::string_view operation = {});
  bool IsInvoking(std::string_view operation) const;

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationFocus(bool /*focused*/) {}
  virtual void OnApplicationQuit() {}
  virtual void OnPointerEnter() {}
  virtual void OnPointerExit() {}

 private:
  friend class GameObject;
  friend class Lifecycle;
  friend class World;

  GameObject* gameObject_ = nullptr;
  World* world_ = nullptr;
  Transform* transform_ = nullptr;
  const ComponentType* type_ = nullptr;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool enableHookRan_ = false;  // OnEnable ran and OnDisable has not yet
  bool destroyed_ = false;
  int executionOrder_ = 0;
  std::uint64_t sequence_ = 0;
  std::map<std::string, std::function<void()>, std::less<>> operations_;
};

template <class T>
constexpr int ExecutionOrderOf() {
  if constexpr (requires { T::kExecutionOrder; }) {
    return T::kExecutionOrder;
  } else {
    return 0;
  }
}

}  // namespace engine
