#pragma once
// The placement of a scene object relative to its parent (or to the world for a root).
// Every change takes a fresh stamp from one rising count, so a reader can tell cheaply
// whether a placement moved since it last looked (see placementStamp).

#include <cstdint>

#include "engine/base/math.h"

namespace engine {

class GameObject;

class Transform {
 public:
  explicit Transform(GameObject& owner) : owner_(owner) {}

  Vector3 localPosition() const { return localPosition_; }
  void SetLocalPosition(Vector3 p) { Assign(localPosition_, p); }
  Quaternion localRotation() const { return localRotation_; }
  void SetLocalRotation(Quaternion q) { Assign(localRotation_, q); }
  Vector3 localScale() const { return localScale_; }
  void SetLocalScale(Vector3 s) { Assign(localScale_, s); }
  Vector3 localEulerAngles() const { return localRotation_.eulerAngles(); }
  void SetLocalEulerAngles(Vector3 degrees) { SetLocalRotation(Quaternion::Euler(degrees)); }

  Vector3 position() const;
  void SetPosition(Vector3 worldPosition);
  Quaternion rotation() const;
  void SetRotation(Quaternion worldRotation);
  Vector3 eulerAngles() const { return rotation().eulerAngles(); }
  void SetEulerAngles(Vector3 degrees) { SetRotation(Quaternion::Euler(degrees)); }
  Vector3 lossyScale() const;

  Vector3 forward() const { return rotation() * Vector3::forward(); }
  Vector3 up() const { return rotation() * Vector3::up(); }
  Vector3 right() const { return rotation() * Vector3::right(); }

  Vector3 TransformPoint(Vector3 local) const;
  Vector3 InverseTransformPoint(Vector3 world) const;
  void Translate(Vector3 worldOffset) { SetPosition(position() + worldOffset); }
  void Rotate(Vector3 localEulerDegrees) { SetLocalRotation(localRotation_ * Quaternion::Euler(localEulerDegrees)); }
  void LookAt(Vector3 worldTarget);

  GameObject& gameObject() const { return owner_; }

  // The stamp of the latest change to this placement or to any parent's (a reparent
  // counts): larger than a stamp read earlier exactly when the world placement may
  // have changed since.
  std::uint64_t placementStamp() const;
  // The stamp of the latest change to this placement alone, parents left out.
  std::uint64_t ownStamp() const { return changeStamp_; }
  // Marks the placement changed (the object was reparented).
  void Touch() { changeStamp_ = ++lastStamp_; }

 private:
  const Transform* parentTransform() const;
  // Setting a value it already has is no change: per-frame re-placements of still
  // objects leave the stamp alone.
  template <class V>
  void Assign(V& field, const V& value) {
    if (field == value) return;
    field = value;
    Touch();
    identity_ =
        localPosition_ == Vector3::zero() && localRotation_ == Quaternion::identity() && localScale_ == Vector3::one();
  }
  // Whether moving `point` through this placement (either way) gives it back unchanged,
  // bit for bit: so when the placement is the identity and every component is finite
  // and nonzero (the sign of a zero and a non-finite value can come out otherwise).
  bool PassesUnchanged(Vector3 point) const;

  // One count for every transform: stamps from different objects compare.
  static inline std::uint64_t lastStamp_ = 0;

  GameObject& owner_;
  std::uint64_t changeStamp_ = 0;
  Vector3 localPosition_;
  Quaternion localRotation_;
  Vector3 localScale_ = Vector3::one();
  // No offset, turn or scale: a holder of other objects, such as a scene's root folders.
  bool identity_ = true;
};

}  // namespace engine
