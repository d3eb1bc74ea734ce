/*
 * Stores only local placement and works out world values on demand by recursing through the
 * parents, so a read costs more the deeper the object sits. World setters convert into the
 * parent's space and store the result through Assign, which stamps real changes. Nothing derived
 * is cached here, so moving a parent needs no update of its children.
 */
#include "engine/core/transform.h"

#include <cstdint>

#include "engine/base/bit_cast.h"
#include "engine/core/game_object.h"

namespace engine {

const Transform* Transform::parentTransform() const {
  GameObject* parent = owner_.parent();
  return parent ? &parent->transform() : nullptr;
}

Vector3 Transform::position() const {
  const Transform* parent = parentTransform();
  return parent ? parent->TransformPoint(localPosition_) : localPosition_;
}

void Transform::SetPosition(Vector3 worldPosition) {
  const Transform* parent = parentTransform();
  Assign(localPosition_, parent ? parent->InverseTransformPoint(worldPosition) : worldPosition);
}

Quaternion Transform::rotation() const {
  const Transform* parent = parentTransform();
  return parent ? parent->rotation() * localRotation_ : localRotation_;
}

void Transform::SetRotation(Quaternion worldRotation) {
  const Transform* parent = parentTransform();
  // World rotation is parent * local, so local is the parent's inverse * world, in that order.
  Assign(localRotation_, parent ? parent->rotation().inverse() * worldRotation : worldRotation);
}

Vector3 Transform::lossyScale() const {
  const Transform* parent = parentTransform();
  return parent ? Vector3::Scale(parent->lossyScale(), localScale_) : localScale_;
}

bool Transform::PassesUnchanged(Vector3 point) const {
  // Finite and nonzero: the magnitude's bits lie from the smallest denormal's (1) to
  // the largest finite value's.
  constexpr std::uint32_t kLargestFinite = 0x7f7fffffu;
  // Subtracting 1 folds both tests into one comparison: zero wraps round to 0xffffffff and fails,
  // infinity (0x7f800000) becomes 0x7f7fffff and just fails, and 1.0 (0x3f800000) passes. The mask
  // drops the sign.
  auto finiteNonzero = [](float c) { return (BitCast<std::uint32_t>(c) & 0x7fffffffu) - 1u < kLargestFinite; };
  return identity_ && finiteNonzero(point.x) && finiteNonzero(point.y) && finiteNonzero(point.z);
}

Vector3 Transform::TransformPoint(Vector3 local) const {
  // Scale, then turn, then offset; InverseTransformPoint undoes these in reverse.
  const Vector3 inParent =
      PassesUnchanged(local) ? local : localPosition_ + localRotation_ * Vector3::Scale(localScale_, local);
  const Transform* parent = parentTransform();
  return parent ? parent->TransformPoint(inParent) : inParent;
}

Vector3 Transform::InverseTransformPoint(Vector3 world) const {
  const Transform* parent = parentTransform();
  // The outermost parent is undone first, since its placement was applied last.
  const Vector3 inParent = parent ? parent->InverseTransformPoint(world) : world;
  if (PassesUnchanged(inParent)) return inParent;
  const Vector3 unrotated = localRotation_.inverse() * (inParent - localPosition_);
  // An axis scaled to zero cannot be undone; it gives 0 instead of an infinity or NaN.
  auto safeDivide = [](float v, float s) { return s != 0 ? v / s : 0.0f; };
  return {safeDivide(unrotated.x, localScale_.x), safeDivide(unrotated.y, localScale_.y),
          safeDivide(unrotated.z, localScale_.z)};
}

std::uint64_t Transform::placementStamp() const {
  std::uint64_t latest = changeStamp_;
  // The maximum over the chain: own stamp 5, parent 9 and grandparent 7 give 9.
  for (const Transform* node = parentTransform(); node; node = node->parentTransform()) {
    if (node->changeStamp_ > latest) latest = node->changeStamp_;
  }
  return latest;
}

void Transform::LookAt(Vector3 worldTarget) { SetRotation(Quaternion::LookRotation(worldTarget - position())); }

}  // namespace engine
