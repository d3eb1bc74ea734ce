/*
 * Checks layer names and masks first, then ray casts against box colliders in small worlds built
 * for each test. A cast goes through the world's Physics service, which filters by layer mask and
 * distance, skips what is disabled or hidden, and reports the nearest hit or a list sorted by
 * distance. The expected distances are worked out by hand from box centres and half sizes. The
 * last test places boxes through scale, rotation, parents and collider offsets to show that the
 * collider follows its object's transform.
 */
#include "engine/input/physics.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/world.h"
#include "engine/input/collider.h"
#include "engine/render/camera.h"
#include "engine/render/layers.h"

namespace engine {
namespace {

// Serves both as the half diagonal of a 2-unit square and as the length of the direction {1, 0,
// 1}.
const float kSqrt2 = std::numbers::sqrt2_v<float>;

// The returned reference lets a caller turn, scale or re-centre the box afterwards. The object
// belongs to the world, so the reference must not be used once that world is gone.
GameObject& AddBox(World& world, std::string name, Vector3 position, int layer = 0, Vector3 size = Vector3::one(),
                   GameObject* parent = nullptr) {
  GameObject& object = world.CreateObject(std::move(name), parent);
  object.transform().SetPosition(position);
  object.SetLayer(layer);
  object.AddComponent<BoxCollider>().size = size;
  return object;
}

// Turns a miss into a plain string as well, so a table row can state a hit or a miss in one field
// and the comparison needs no check of the optional first.
std::string NameOf(const std::optional<RaycastHit>& hit) { return hit ? hit->gameObject->name() : ""; }

// --- layers ------------------------------------------------------------------

TEST(Layers, NamesAndNumbersMapBothWays) {
  struct Case {
    std::string_view name;
    int layer;
  };
  for (const Case& c :
       {Case{"Default", 0}, Case{"UI", 5}, Case{"Platform", 8}, Case{"Monster", 9}, Case{"Showroom", 10}}) {
    EXPECT_EQ(Layers::NameToLayer(c.name), c.layer) << c.name;
    EXPECT_EQ(Layers::LayerToName(c.layer), c.name) << c.layer;
  }
}

// An unknown name gives -1, which callers must not use as a shift count. The numbers tried are one
// without a name, 3, and the two just outside the valid range 0 to 31.
TEST(Layers, UnknownNamesAndNumbersHaveNoCounterpart) {
  EXPECT_EQ(Layers::NameToLayer("Nowhere"), -1);
  EXPECT_EQ(Layers::NameToLayer("platform"), -1);  // names are case-sensitive
  EXPECT_EQ(Layers::LayerToName(3), "");
  EXPECT_EQ(Layers::LayerToName(-1), "");
  EXPECT_EQ(Layers::LayerToName(32), "");
}

// "Nowhere" has no layer, so it must add no bit and leave the other names' bits alone: the mask is
// 256 + 512 = 768.
TEST(LayerMask, GetMaskSetsOneBitPerKnownName) {
  const LayerMask mask = LayerMask::GetMask({"Platform", "Monster", "Nowhere"});
  EXPECT_EQ(mask.value, (1u << 8) | (1u << 9));
  EXPECT_TRUE(mask.Contains(8));
  EXPECT_TRUE(mask.Contains(9));
  EXPECT_FALSE(mask.Contains(0));
  EXPECT_FALSE(mask.Contains(10));
  // Layer 32 is one past the last bit. Shifting a 32-bit value by 32 is undefined in C++, so
  // Contains has to answer for it by range and not by shifting.
  EXPECT_FALSE(LayerMask::Everything().Contains(32));
  EXPECT_TRUE(LayerMask::Everything().Contains(31));
}

// --- picking the platforms of a board through the main camera -------------------

TEST(Physics, RayThroughEachPlatformsProjectionHitsThatPlatformOnly) {
  World world;
  const int platformLayer = Layers::NameToLayer("Platform");
  // Centres lie at -2.25, -0.75, 0.75 and 2.25 on both axes, which leaves a gap of 0.3 between
  // neighbouring platforms.
  constexpr float kSpacing = 1.5f, kWidth = 1.2f, kThickness = 0.2f;
  std::vector<GameObject*> platforms;
  for (int row = 0; row < 4; ++row) {
    for (int column = 0; column < 4; ++column) {
      // The name takes the list's size before the push, giving platform0 to platform15. The names
      // must differ, because the last check in the loop below tells platforms apart by name.
      platforms.push_back(&AddBox(world, "platform" + std::to_string(platforms.size()),
                                  {(column - 1.5f) * kSpacing, 0, (row - 1.5f) * kSpacing}, platformLayer,
                                  {kWidth, kThickness, kWidth}));
    }
  }
  // Above and behind the board, looking down at 55 degrees onto its centre.
  GameObject& cameraObject = world.CreateObject("camera");
  cameraObject.SetTag("MainCamera");
  // At a height of 9 and a pitch of 55 degrees the view line meets y = 0 after 9 / tan(55°), about
  // 6.3 units forward, so starting that far back aims it at the origin.
  cameraObject.transform().SetPosition({0, 9, -9 / std::tan(55 * std::numbers::pi_v<float> / 180)});
  cameraObject.transform().SetEulerAngles({55, 0, 0});
  cameraObject.AddComponent<Camera>();
  const Camera* camera = Camera::Main(world);
  ASSERT_NE(camera, nullptr);
  const Physics& physics = world.Service<Physics>();

  for (GameObject* platform : platforms) {
    SCOPED_TRACE(platform->name());
    const Vector3 centre = platform->transform().position();
    const Vector3 screen = camera->WorldToScreenPoint(centre);
    // A positive z means the point is in front of the camera. The following checks keep it on the
    // screen, so the ray built from it is one a real pointer could produce.
    ASSERT_GT(screen.z, 0);
    ASSERT_GE(screen.x, 0);
    ASSERT_LE(screen.x, world.screen().width);
    ASSERT_GE(screen.y, 0);
    ASSERT_LE(screen.y, world.screen().height);

    const Ray ray = camera->ScreenPointToRay({screen.x, screen.y});
    const std::vector<RaycastHit> hits = physics.RaycastAll(ray, 100, LayerMask::GetMask({"Platform"}));
    // Aimed at a centre, the ray drifts sideways by less than 0.1 between the top face and the
    // middle of the platform, far less than the 0.6 to its edge, so no neighbour may show up in
    // the list.
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0].gameObject, platform);
    EXPECT_EQ(hits[0].collider, platform->GetComponent<BoxCollider>());
    // Seen from above, the ray enters through the top face, near the centre.
    EXPECT_NEAR(hits[0].point.y, kThickness / 2, 1e-4f);
    EXPECT_LT(std::fabs(hits[0].point.x - centre.x), kWidth / 2);
    EXPECT_LT(std::fabs(hits[0].point.z - centre.z), kWidth / 2);
    // Distance is measured from the ray's own origin, so the test takes it from the ray and does
    // not assume that it equals the camera's position.
    EXPECT_NEAR(hits[0].distance, Vector3::Distance(ray.origin, hits[0].point), 1e-3f);
    EXPECT_EQ(NameOf(physics.Raycast(ray, 100, LayerMask::GetMask({"Platform"}))), platform->name());
  }
}

// --- masks, distance and what is skipped ----------------------------------------

// Two unit boxes on the +Z axis: "near" (Monster layer) enters at 4.5, "far" (Platform
// layer) at 9.5, for a ray from the origin along +Z.
struct TwoBoxesOnAxis {
  // Must stay the first member: members are initialised in order of declaration, and both boxes
  // are created in this world.
  World world;
  GameObject& nearBox = AddBox(world, "near", {0, 0, 5}, Layers::NameToLayer("Monster"));
  GameObject& farBox = AddBox(world, "far", {0, 0, 10}, Layers::NameToLayer("Platform"));
  const Ray ray{Vector3::zero(), Vector3::forward()};

  std::optional<RaycastHit> Cast(float maxDistance = Physics::kUnlimited, LayerMask mask = LayerMask::Everything()) {
    return world.Service<Physics>().Raycast(ray, maxDistance, mask);
  }
};

TEST(Physics, NearestHitWithinMaskAndDistanceWins) {
  struct Case {
    LayerMask mask;
    float maxDistance;
    std::string expected;
  };
  const LayerMask monster = LayerMask::GetMask({"Monster"});
  const LayerMask platform = LayerMask::GetMask({"Platform"});
  const LayerMask both = LayerMask::GetMask({"Monster", "Platform"});
  // The platform row at 100 shows that the mask is applied before the nearest hit is chosen, since
  // the near box stands in front but does not block. The rows at 4.4 / 4.6 and 9.4 / 9.6 bracket
  // the entry distances 4.5 and 9.5, so the limit applies to the point of entry and not to the box
  // centre.
  const Case cases[] = {
      {both, 100, "near"},
      {LayerMask::Everything(), 100, "near"},
      {platform, 100, "far"},
      {monster, 100, "near"},
      {LayerMask::GetMask({"Default", "Showroom"}), 100, ""},
      {LayerMask{}, 100, ""},
      {both, 4.4f, ""},
      {both, 4.6f, "near"},
      {platform, 9.4f, ""},
      {platform, 9.6f, "far"},
  };
  // The cases only cast rays and change nothing in the scene, so they can share one.
  TwoBoxesOnAxis scene;
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "mask " << c.mask.value << " max " << c.maxDistance);
    const std::optional<RaycastHit> hit = scene.Cast(c.maxDistance, c.mask);
    EXPECT_EQ(NameOf(hit), c.expected);
    if (hit) {
      EXPECT_NEAR(hit->distance, c.expected == "near" ? 4.5f : 9.5f, 1e-4f);
    }
  }
}

TEST(Physics, DisabledColliderOrHiddenObjectIsNotHit) {
  struct Case {
    const char* what;
    std::function<void(TwoBoxesOnAxis&)> hideNear;
  };
  const Case cases[] = {
      {"collider disabled", [](TwoBoxesOnAxis& s) { s.nearBox.GetComponent<BoxCollider>()->SetEnabled(false); }},
      {"object inactive", [](TwoBoxesOnAxis& s) { s.nearBox.SetActive(false); }},
      {"parent inactive",
       [](TwoBoxesOnAxis& s) {
         GameObject& parent = s.world.CreateObject("parent");
         // The box's own active flag is left alone here; it is hidden only through its parent.
         s.nearBox.SetParent(&parent);
         parent.SetActive(false);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case hides the near box for good, so each needs a scene of its own.
    TwoBoxesOnAxis scene;
    // Without this check a case could pass although the near box had never been hit in the first
    // place.
    ASSERT_EQ(NameOf(scene.Cast()), "near");
    c.hideNear(scene);
    EXPECT_EQ(NameOf(scene.Cast()), "far");
    EXPECT_EQ(scene.world.Service<Physics>().RaycastAll(scene.ray).size(), 1u);
  }
}

TEST(Physics, RaycastAllListsEveryHitNearestFirst) {
  World world;
  // The boxes are added out of order, so a list in order of creation would fail. "aside" spans x
  // from 4.5 to 5.5 and is never touched by a ray along x = 0.
  AddBox(world, "far", {0, 0, 20});
  AddBox(world, "near", {0, 0, 5});
  AddBox(world, "middle", {0, 0, 12});
  AddBox(world, "aside", {5, 0, 12});
  const Ray ray{Vector3::zero(), Vector3::forward()};

  std::vector<std::string> names;
  std::vector<float> distances;
  for (const RaycastHit& hit : world.Service<Physics>().RaycastAll(ray)) {
    names.push_back(hit.gameObject->name());
    distances.push_back(hit.distance);
  }
  EXPECT_EQ(names, (std::vector<std::string>{"near", "middle", "far"}));
  ASSERT_EQ(distances.size(), 3u);
  EXPECT_NEAR(distances[0], 4.5f, 1e-4f);
  EXPECT_NEAR(distances[1], 11.5f, 1e-4f);
  EXPECT_NEAR(distances[2], 19.5f, 1e-4f);
  // A limit of 15 keeps the hits at 4.5 and 11.5 and drops the one at 19.5.
  EXPECT_EQ(world.Service<Physics>().RaycastAll(ray, 15).size(), 2u);
}

// --- the box follows its object's placement ---------------------------------------

TEST(BoxCollider, CollidesAsAnOrientedBoxInItsObjectsPlacement) {
  struct Case {
    const char* what;
    std::function<void(World&)> build;
    Ray ray;
    std::optional<float> expected;
  };
  const Vector3 along = Vector3::forward();
  const Case cases[] = {
      // A 2-unit cube turned 45 degrees about y is a diamond |x| + |z| <= sqrt(2) seen from above.
      {"turned cube, near its middle",
       [](World& w) {
         // At x = 0.9 the diamond's front edge is at z = -(1.414 - 0.9) = -0.514, so a ray from z
         // = -10 travels about 9.486.
         AddBox(w, "box", {}, 0, {2, 2, 2}).transform().SetEulerAngles({0, 45, 0});
       },
       Ray({0.9f, 0, -10}, along), 10 - (kSqrt2 - 0.9f)},
      {"turned cube, beyond the unturned faces",
       [](World& w) {
         // Unturned, the cube would end at x = 1 and the ray at 1.2 would miss, so this hit proves
         // that the rotation is used.
         AddBox(w, "box", {}, 0, {2, 2, 2}).transform().SetEulerAngles({0, 45, 0});
       },
       Ray({1.2f, 0, -10}, along), 10 - (kSqrt2 - 1.2f)},
      {"turned cube, beyond its corner",
       [](World& w) {
         AddBox(w, "box", {}, 0, {2, 2, 2}).transform().SetEulerAngles({0, 45, 0});
       },
       Ray({1.5f, 0, -10}, along), std::nullopt},
      {"parent scale doubles the box, inside",
       [](World& w) {
         GameObject& parent = w.CreateObject("parent");
         // The unit box grows to a half size of 1, so the ray at x = 0.9 enters at z = -1 after 9
         // units. Without the parent's scale it would pass outside the half size of 0.5.
         parent.transform().SetLocalScale({2, 2, 2});
         AddBox(w, "box", {}, 0, Vector3::one(), &parent);
       },
       Ray({0.9f, 0, -10}, along), 9.0f},
      {"parent scale doubles the box, outside",
       [](World& w) {
         GameObject& parent = w.CreateObject("parent");
         parent.transform().SetLocalScale({2, 2, 2});
         AddBox(w, "box", {}, 0, Vector3::one(), &parent);
       },
       Ray({1.1f, 0, -10}, along), std::nullopt},
      {"centre offset is scaled",
       [](World& w) {
         GameObject& box = AddBox(w, "box", {});
         // The box spans z from 1.5 to 4.5, hence 11.5 from z = -10. An offset left unscaled would
         // put the front at -0.5 and give 9.5.
         box.transform().SetLocalScale({3, 3, 3});
         box.GetComponent<BoxCollider>()->center = {0, 0, 1};  // world centre z = 3, half size 1.5
       },
       Ray({0, 0, -10}, along), 11.5f},
      {"centre offset is turned",
       [](World& w) {
         GameObject& box = AddBox(w, "box", {});
         box.transform().SetEulerAngles({0, 90, 0});  // local +x now points to world -z
         // The offset ends up at world z = -1, so the front face is at -1.5 and the distance is
         // 8.5.
         box.GetComponent<BoxCollider>()->center = {1, 0, 0};
       },
       Ray({0, 0, -10}, along), 8.5f},
      {"negative scale still makes a box",
       [](World& w) {
         // Half sizes must come out positive, here 1 along z, or the near and far faces would
         // swap.
         AddBox(w, "box", {}).transform().SetLocalScale({-2, 1, -2});
       },
       Ray({0, 0, -10}, along), 9.0f},
      {"ray starting inside",
       [](World& w) {
         // A ray that starts within a box does not hit it, not even at the face where it leaves.
         AddBox(w, "box", {}, 0, {2, 2, 2});
       },
       Ray({0, 0, 0}, along), std::nullopt},
      {"ray pointing away", [](World& w) { AddBox(w, "box", {}); }, Ray({0, 0, -10}, -along), std::nullopt},
      {"slanted ray onto a face",
       [](World& w) {
         // The ray covers 10 units along x and 10 along z, and the distance is the true length of
         // that path, about 14.14.
         AddBox(w, "box", {}, 0, {2, 2, 2});
       },
       Ray({-11, 0, -10}, {1, 0, 1}), 10 * kSqrt2},  // enters the face x = -1 at z = 0
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    World world;
    c.build(world);
    const std::optional<RaycastHit> hit = world.Service<Physics>().Raycast(c.ray);
    // Stops the test on a mismatch, so below this line the hit and the expected distance are
    // either both present or both absent.
    ASSERT_EQ(hit.has_value(), c.expected.has_value());
    if (!hit) continue;
    EXPECT_NEAR(hit->distance, *c.expected, 1e-4f);
    const Vector3 expectedPoint = c.ray.GetPoint(*c.expected);
    // All the rays run in the plane y = 0, so x and z are enough to fix the point.
    EXPECT_NEAR(hit->point.x, expectedPoint.x, 1e-4f);
    EXPECT_NEAR(hit->point.z, expectedPoint.z, 1e-4f);
  }
}

}  // namespace
}  // namespace engine
