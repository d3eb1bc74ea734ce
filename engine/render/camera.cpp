/*
 * Converts between world points, viewport coordinates and screen pixels. Camera takes a snapshot
 * of its placement, lens and image shape as a CameraProjection, which does the perspective
 * arithmetic in 0 to 1 coordinates; the screen methods only scale by the pixel size around it. The
 * snapshot is rebuilt on every call, so it follows the camera's current state.
 */
#include "engine/render/camera.h"

#include <cmath>
#include <numbers>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"

namespace engine {

Vector2 CameraProjection::HalfExtentAtUnitDepth() const {
  // Dividing by 360 rather than 180 also halves the angle: 60 degrees gives tan(30°), about 0.577.
  const float halfHeight = std::tan(fieldOfView * std::numbers::pi_v<float> / 360.0f);
  return {halfHeight * aspect, halfHeight};
}

Vector3 CameraProjection::WorldToViewportPoint(Vector3 world) const {
  const Vector3 view = rotation.inverse() * (world - position);
  const Vector2 half = HalfExtentAtUnitDepth();
  // Behind the camera view.z is negative and flips x and y, so callers must check z before
  // trusting them.
  return {0.5f + 0.5f * view.x / (view.z * half.x), 0.5f + 0.5f * view.y / (view.z * half.y), view.z};
}

Ray CameraProjection::ViewportPointToRay(Vector2 viewport) const {
  const Vector2 half = HalfExtentAtUnitDepth();
  const Vector3 view{(viewport.x * 2 - 1) * half.x, (viewport.y * 2 - 1) * half.y, 1};
  return Ray(position, rotation * view);
}

Vector3 CameraProjection::ViewportToWorldPoint(Vector3 viewport) const {
  const Vector2 half = HalfExtentAtUnitDepth();
  const Vector3 view{(viewport.x * 2 - 1) * half.x * viewport.z, (viewport.y * 2 - 1) * half.y * viewport.z,
                     viewport.z};
  // Undoes WorldToViewportPoint: the view's extent grows with depth, hence x and y are multiplied
  // by z too.
  return position + rotation * view;
}

Vector2 Camera::pixelSize() const {
  if (targetTexture) {
    return {static_cast<float>(targetTexture->width), static_cast<float>(targetTexture->height)};
  }
  const Screen& screen = world().screen();
  return {static_cast<float>(screen.width), static_cast<float>(screen.height)};
}

CameraProjection Camera::projection() const {
  const Vector2 size = pixelSize();
  const float aspect = size.x / size.y;
  float lens = fieldOfView;
  if (narrowestAspect > 0 && aspect < narrowestAspect) {
    // Widening scales the tangent, not the angle, because width is proportional to the tangent.
    // With 60 degrees, narrowestAspect 0.5 and aspect 0.4, 0.577 becomes 0.722 and the lens about
    // 71.6 degrees; the half width 0.722 * 0.4 equals 0.577 * 0.5.
    const float halfTan = std::tan(fieldOfView * std::numbers::pi_v<float> / 360.0f) * narrowestAspect / aspect;
    lens = std::atan(halfTan) * 360.0f / std::numbers::pi_v<float>;
  }
  return {transform().position(), transform().rotation(), lens, aspect};
}

Ray Camera::ScreenPointToRay(Vector2 screenPoint) const {
  const Vector2 size = pixelSize();
  return projection().ViewportPointToRay({screenPoint.x / size.x, screenPoint.y / size.y});
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
  const Vector2 size = pixelSize();
  const Vector3 viewport = projection().WorldToViewportPoint(world);
  return {viewport.x * size.x, viewport.y * size.y, viewport.z};
}

}  // namespace engine
