/*
 * Checks where a camera puts world points on the screen and how it turns screen points back into
 * rays. Each case builds its own World, adds a camera through AddCamera, sets its lens, placement
 * or target, and compares the result with values worked out by hand. The expected edges come from
 * TanHalf, so they rest on plain trigonometry and not on the camera's own code. Tests that leave
 * the screen alone rely on the 540 by 960 screen that sample_application.cpp describes before any
 * world is made.
 */
#include "engine/render/camera.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>
#include <string>
#include <vector>

#include "engine/core/world.h"

namespace engine {
namespace {

// Dividing by 360 halves the angle and turns degrees into radians in one step. For 60 degrees it
// gives tan(30°), about 0.577: half the height of the view at depth 1.
float TanHalf(float fovDegrees) { return std::tan(fovDegrees * std::numbers::pi_v<float> / 360); }

// Puts the camera on an object of its own, so a case can tag, disable or deactivate one camera
// without touching another. The reference belongs to the world and must not be used after it.
Camera& AddCamera(World& world, std::string name, std::string tag = "MainCamera") {
  GameObject& object = world.CreateObject(std::move(name));
  object.SetTag(std::move(tag));
  return object.AddComponent<Camera>();
}

void ExpectNear(Vector3 actual, Vector3 expected, float tolerance) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
  EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// --- the main camera ----------------------------------------------------------------

TEST(Camera, MainIsTheFirstEnabledCameraOnAnActiveObjectTaggedMainCamera) {
  struct Case {
    const char* what;
    std::function<void(World&)> build;
    std::string expected;  // empty: no main camera
  };
  const Case cases[] = {
      {"no camera at all", [](World&) {}, ""},
      {"only an untagged camera", [](World& w) { AddCamera(w, "a", "Untagged"); }, ""},
      {"tagged object without a camera",
       [](World& w) {
         // The tag alone must not end the search: this object comes first but has no camera, so
         // "b" has to be found.
         w.CreateObject("a").SetTag("MainCamera");
         AddCamera(w, "b");
       },
       "b"},
      {"first tagged camera disabled",
       [](World& w) {
         AddCamera(w, "a").SetEnabled(false);
         AddCamera(w, "b");
       },
       "b"},
      {"first tagged camera on an inactive object",
       [](World& w) {
         AddCamera(w, "a").gameObject().SetActive(false);
         AddCamera(w, "b");
       },
       "b"},
      {"the only tagged camera disabled", [](World& w) { AddCamera(w, "a").SetEnabled(false); }, ""},
      {"two enabled cameras",
       [](World& w) {
         AddCamera(w, "a");
         AddCamera(w, "b");
       },
       "a"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    World world;
    c.build(world);
    const Camera* main = Camera::Main(world);
    // A null result is turned into an empty name, so cases with and without a main camera share
    // one comparison.
    EXPECT_EQ(main ? main->gameObject().name() : "", c.expected);
  }
}

// --- the projection -----------------------------------------------------------------

TEST(Camera, WorldToScreenPointFollowsTheVerticalFieldOfViewAndTheScreenShape) {
  struct Case {
    float fov;
    int width, height;
    Vector3 world;  // camera at the origin looking along +Z
    Vector3 expected;
  };
  // The points are built from the tangents so that they land exactly on an edge. At depth 10 with
  // 60 degrees the top edge is at 10 * 0.577 = 5.77, which must map to y = 960. Half of that
  // height maps to 480 + 240 = 720, as in the case at depth 5. Screen y therefore grows upwards
  // from the bottom edge.
  const auto cases = [] {
    const float t30 = TanHalf(30), t60 = TanHalf(60), t90 = TanHalf(90);
    const float portrait = 540.0f / 960, landscape = 800.0f / 600;
    return std::vector<Case>{
        {60, 540, 960, {0, 0, 10}, {270, 480, 10}},
        {60, 540, 960, {0, 10 * t60, 10}, {270, 960, 10}},             // top edge
        {60, 540, 960, {0, -10 * t60, 10}, {270, 0, 10}},              // bottom edge
        {60, 540, 960, {10 * t60 * portrait, 0, 10}, {540, 480, 10}},  // right edge is +X
        {60, 540, 960, {-5 * t60 * portrait, 5 * t60 / 2, 5}, {0, 720, 5}},
        {30, 540, 960, {0, 4 * t30, 4}, {270, 960, 4}},
        {90, 540, 960, {0, 4 * t90, 4}, {270, 960, 4}},
        {60, 800, 600, {20 * t60 * landscape, 0, 20}, {800, 300, 20}},
        {60, 540, 960, {0, 0, -5}, {270, 480, -5}},  // behind: negative depth
    };
  }();
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "fov " << c.fov << " screen " << c.width << "x" << c.height << " point "
                                      << c.world.x << "," << c.world.y << "," << c.world.z);
    World world;
    world.screen() = {c.width, c.height};
    Camera& camera = AddCamera(world, "camera");
    camera.fieldOfView = c.fov;
    // The third component is the depth in world units, not a pixel, and is compared with the same
    // tolerance.
    ExpectNear(camera.WorldToScreenPoint(c.world), c.expected, 1e-2f);
  }
}

// A lens with a narrowest aspect keeps the view as wide as at that aspect on a taller
// screen, and keeps its vertical view on a wider one.
TEST(Camera, NarrowestAspectKeepsTheSidesInViewOnATallScreen) {
  const float t50 = TanHalf(50);
  // With 50 degrees this is 10 * 0.466 * 0.5625, about 2.62 world units.
  const float halfWidth = 10 * t50 * 9 / 16;  // at depth 10, the 9:16 view's right edge
  struct Case {
    int width, height;
    Vector3 world;
    Vector3 expected;
  };
  // 1440 by 3200 has an aspect of 0.45, below 0.5625, so the vertical view must grow by 0.5625 /
  // 0.45 = 1.25 to keep the same sides. 1280 by 720 is about 1.78, above the limit, so there the
  // field of view counts as it stands.
  const Case cases[] = {
      {540, 960, {halfWidth, 0, 10}, {540, 480, 10}},      // the aspect itself: unchanged
      {1440, 3200, {halfWidth, 0, 10}, {1440, 1600, 10}},  // taller: the same sides
      {360, 1000, {-halfWidth, 0, 10}, {0, 500, 10}},
      {1280, 720, {0, 10 * t50, 10}, {640, 720, 10}},  // wider: the vertical view stays
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.width << "x" << c.height);
    World world;
    world.screen() = {c.width, c.height};
    Camera& camera = AddCamera(world, "camera");
    camera.fieldOfView = 50;
    camera.narrowestAspect = 9.0f / 16.0f;
    ExpectNear(camera.WorldToScreenPoint(c.world), c.expected, 0.05f);
  }
}

// The screen is taller than the narrowest aspect, so both directions must use the same widened
// view; a round trip through two different ones would miss the point.
TEST(Camera, ViewportToWorldPointUndoesTheProjection) {
  World world;
  world.screen() = {1440, 3200};
  Camera& camera = AddCamera(world, "camera");
  camera.narrowestAspect = 9.0f / 16.0f;
  camera.transform().SetPosition({1, 10, -9});
  camera.transform().SetEulerAngles({50, 10, 0});
  // Taken only after the camera is placed, so that it describes the final position and angles.
  const CameraProjection view = camera.projection();
  for (const Vector3 point : {Vector3{0, 0, 0}, Vector3{2.4f, 1.5f, 2.4f}, Vector3{-3, 0.2f, -2}}) {
    ExpectNear(view.ViewportToWorldPoint(view.WorldToViewportPoint(point)), point, 1e-4f);
  }
}

// Turns the camera about two axes and checks its own axes on screen, which a camera that ignored
// its rotation would fail.
TEST(Camera, TurnedCameraKeepsItsForwardAtTheCentreAndItsUpAndRightOnScreen) {
  World world;
  Camera& camera = AddCamera(world, "camera");
  Transform& placement = camera.transform();
  placement.SetPosition({3, 9, -6});
  placement.SetEulerAngles({55, 20, 0});
  const Vector3 ahead = placement.position() + placement.forward() * 12;

  ExpectNear(camera.WorldToScreenPoint(ahead), {270, 480, 12}, 1e-2f);
  // Up is at right angles to forward, so the depth stays 12 and x stays at the centre. Only the
  // direction of the move in y is checked, not its size.
  const Vector3 above = camera.WorldToScreenPoint(ahead + placement.up());
  EXPECT_NEAR(above.x, 270, 1e-2f);
  EXPECT_GT(above.y, 480);
  const Vector3 right = camera.WorldToScreenPoint(ahead + placement.right());
  EXPECT_GT(right.x, 270);
  EXPECT_NEAR(right.y, 480, 1e-2f);
  EXPECT_LT(camera.WorldToScreenPoint(placement.position() - placement.forward()).z, 0);
}

TEST(Camera, TargetTextureReplacesTheScreen) {
  World world;
  Camera& camera = AddCamera(world, "camera");
  camera.targetTexture = RenderTexture{7, 200, 100};
  const float t60 = TanHalf(60);
  ExpectNear(camera.WorldToScreenPoint({0, 0, 10}), {100, 50, 10}, 1e-3f);
  // The texture is twice as wide as high, so the right edge lies at twice the height's tangent.
  // This point is the top right corner, and the ray below must run back through it.
  ExpectNear(camera.WorldToScreenPoint({10 * t60 * 2, 10 * t60, 10}), {200, 100, 10}, 1e-2f);
  const Ray corner = camera.ScreenPointToRay({200, 100});
  ExpectNear(corner.direction, Vector3{2 * t60, t60, 1}.normalized(), 1e-4f);
}

TEST(Camera, ScreenPointToRayRunsThroughThePointsThatProjectOntoThatScreenPoint) {
  World world;
  Camera& camera = AddCamera(world, "camera");
  camera.fieldOfView = 50;
  Transform& placement = camera.transform();
  placement.SetPosition({-2, 7, -5});
  placement.SetEulerAngles({50, -30, 10});

  // The centre, three corners and two points off both axes, so a swapped or mirrored axis shows
  // up.
  const Vector2 screenPoints[] = {{270, 480}, {0, 0}, {540, 960}, {0, 960}, {123, 777}, {500, 40}};
  for (const Vector2 screen : screenPoints) {
    SCOPED_TRACE(::testing::Message() << screen.x << "," << screen.y);
    const Ray ray = camera.ScreenPointToRay(screen);
    ExpectNear(ray.origin, placement.position(), 1e-4f);
    // GetPoint takes a distance in world units, which holds only for a direction of length 1.
    EXPECT_NEAR(ray.direction.magnitude(), 1, 1e-5f);
    for (const float distance : {0.5f, 7.5f, 60.0f}) {
      const Vector3 point = ray.GetPoint(distance);
      // Depth is measured along forward, not along the ray, so off the centre it is shorter than
      // the distance. At the corner {540, 960} the unscaled direction is about 1.134 long, so a
      // distance of 60 gives a depth of about 52.9.
      const float depth = Vector3::Dot(point - placement.position(), placement.forward());
      ExpectNear(camera.WorldToScreenPoint(point), {screen.x, screen.y, depth}, 2e-2f);
    }
  }
}

}  // namespace
}  // namespace engine
