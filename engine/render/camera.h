#pragma once
// Cameras: a perspective lens on a scene object. The camera looks along its object's
// forward axis (+Z local) with the object's up as screen up. Picking (screen to ray)
// and drawing (world to screen) both go through CameraProjection, so a tap always
// lands on what is drawn under it.

#include <optional>

#include "engine/base/math.h"
#include "engine/core/component.h"
#include "engine/core/tag.h"
#include "engine/core/world.h"
#include "engine/input/physics.h"
#include "engine/render/layers.h"

namespace engine {

// An off-screen image a camera draws into (a framed model view in the interface). The
// front end owns the pixels; the engine only carries the handle and the size.
struct RenderTexture {
  int id = 0;
  int width = 0;  // pixels, positive
  int height = 0;
};

// A camera's lens at one moment. Viewport coordinates run from 0 to 1 with the origin
// at the bottom-left corner and y up.
struct CameraProjection {
  Vector3 position;
  Quaternion rotation;
  float fieldOfView = 60;  // vertical, degrees
  float aspect = 1;        // width / height

  // x, y on the viewport; z is the depth along the view axis, negative behind the camera.
  Vector3 WorldToViewportPoint(Vector3 world) const;
  // From the camera's position through the viewport point.
  Ray ViewportPointToRay(Vector2 viewport) const;
  // The point on the viewport at x, y and at depth z along the view axis.
  Vector3 ViewportToWorldPoint(Vector3 viewport) const;

 private:
  // Half the width and height of the view at one unit in front of the camera.
  Vector2 HalfExtentAtUnitDepth() const;
};

class Camera : public Component {
 public:
  float fieldOfView = 60;  // vertical, degrees
  // On an image narrower than this (width over height) the lens widens to keep the
  // view as wide as it is at this aspect, so a tall phone sees all of what the
  // reference screen shows at the sides; 0 keeps the vertical view at any aspect.
  float narrowestAspect = 0;
  float nearClipPlane = 0.3f;
  float farClipPlane = 1000;
  float depth = 0;  // drawing order: lower depth draws first
  std::optional<RenderTexture> targetTexture;
  LayerMask cullingMask = LayerMask::Everything();  // the layers it draws

  // The first enabled camera on an active object tagged "MainCamera"; null if there is
  // none (a scene without one is legal, so callers check). Kept by the world until a
  // camera is added, removed, shown, hidden, enabled, disabled or re-tagged.
  static Camera* Main(World& world) {
    static const Tag kMainCamera("MainCamera");
    return world.FindEnabledWithTag<Camera>(kMainCamera);
  }

  // Pixel size of the image the camera draws: its target texture, else the screen.
  Vector2 pixelSize() const;
  // The lens for the image it draws now: `fieldOfView`, widened on a narrow image.
  CameraProjection projection() const;

  // Screen pixels, origin bottom-left, y up; the ray starts at the camera's position.
  Ray ScreenPointToRay(Vector2 screenPoint) const;
  // x, y in screen pixels; z is the depth along the view axis (negative behind).
  Vector3 WorldToScreenPoint(Vector3 world) const;
};

}  // namespace engine
