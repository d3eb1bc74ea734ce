#include "engine/core/transform.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <functional>
#include <limits>
#include <string>

#include "engine/core/world.h"
#include "engine/near_vector.h"

namespace engine {
namespace {

using testing::ExpectNear;
using testing::ExpectSameRotation;

// A platform at (10, 0, 0) turned a quarter to the right and doubled in size, a pivot one
// unit to its local right pitched straight down, and a tip one unit ahead of the pivot.
// By hand: the quarter yaw takes +X to -Z, so the pivot is at (10, 0, -2) facing -Y;
// the tip sits (1, -1, 0) from the platform in its own frame, so at (10, -2, -2).
class TransformTest : public ::testing::Test {
 protected:
  TransformTest() {
    platform.transform().SetPosition({10, 0, 0});
    platform.transform().SetRotation(Quaternion::Euler(0, 90, 0));
    platform.transform().SetLocalScale({2, 2, 2});
    pivot.transform().SetLocalPosition({1, 0, 0});
    pivot.transform().SetLocalRotation(Quaternion::Euler(90, 0, 0));
    tip.transform().SetLocalPosition({0, 0, 1});
  }

  World world;
  GameObject& platform = world.CreateObject("platform");
  GameObject& pivot = world.CreateObject("pivot", &platform);
  GameObject& tip = world.CreateObject("tip", &pivot);
};

TEST_F(TransformTest, ChildrenFollowTheTurnAndScaleOfEveryAncestor) {
  ExpectNear(pivot.transform().position(), {10, 0, -2});
  ExpectNear(pivot.transform().forward(), {0, -1, 0});
  ExpectNear(tip.transform().position(), {10, -2, -2});
  ExpectNear(tip.transform().lossyScale(), {2, 2, 2});
  ExpectNear(platform.transform().TransformPoint({1, 0, 0}), pivot.transform().position());
}

TEST_F(TransformTest, WorldPlacementSetUnderTurnedScaledParentsReadsBack) {
  pivot.transform().SetLocalScale({1, 3, 0.5f});
  const Vector3 target{-4, 7, 2.5f};
  tip.transform().SetPosition(target);
  ExpectNear(tip.transform().position(), target);

  const Quaternion facing = Quaternion::Euler(15, -120, 40);
  tip.transform().SetRotation(facing);
  ExpectSameRotation(tip.transform().rotation(), facing);

  const Vector3 local{0.25f, -3, 8};
  ExpectNear(tip.transform().InverseTransformPoint(tip.transform().TransformPoint(local)), local);
}

TEST_F(TransformTest, ReparentingKeepsTheWorldPlacementUnlessToldToKeepTheLocalOne) {
  GameObject& monster = world.CreateObject("monster");
  monster.transform().SetPosition({3, 1, -5});
  monster.transform().SetRotation(Quaternion::Euler(0, 30, 0));
  monster.SetParent(&pivot);
  ExpectNear(monster.transform().position(), {3, 1, -5});
  ExpectSameRotation(monster.transform().rotation(), Quaternion::Euler(0, 30, 0));
  ExpectNear(monster.transform().lossyScale(), {1, 1, 1});

  GameObject& marker = world.CreateObject("marker");
  marker.transform().SetLocalPosition({1, 0, 0});
  marker.SetParent(&platform, false);
  ExpectNear(marker.transform().position(), {10, 0, -2});
}

TEST_F(TransformTest, LookAtTurnsTheForwardAxisToTheTargetUnderATurnedParent) {
  const Vector3 target{0, 5, 5};
  tip.transform().LookAt(target);
  ExpectNear(tip.transform().forward(), (target - tip.transform().position()).normalized());
}

// The general placement formulas, written out: a point into the parent's space and back.
Vector3 OutOfPlacement(Vector3 position, Quaternion rotation, Vector3 scale, Vector3 local) {
  return position + rotation * Vector3::Scale(scale, local);
}
Vector3 IntoPlacement(Vector3 position, Quaternion rotation, Vector3 scale, Vector3 inParent) {
  const Vector3 unrotated = rotation.inverse() * (inParent - position);
  return {unrotated.x / scale.x, unrotated.y / scale.y, unrotated.z / scale.z};
}

std::string Bits(Vector3 v) {
  return std::to_string(std::bit_cast<std::uint32_t>(v.x)) + " " + std::to_string(std::bit_cast<std::uint32_t>(v.y)) +
         " " + std::to_string(std::bit_cast<std::uint32_t>(v.z));
}

// A holder with no offset, turn or scale (a scene's folder) is passed through without
// the arithmetic; the points must come out bit for bit as the formulas give them,
// zeros' signs and non-finite values included, and a holder that is moved, turned or
// scaled (or put back) must be computed as such.
TEST(TransformIdentity, AHolderWithoutOffsetTurnOrScaleGivesWhatTheFormulasGiveBitForBit) {
  constexpr float kInf = std::numeric_limits<float>::infinity();
  constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
  constexpr float kTiny = std::numeric_limits<float>::denorm_min();
  constexpr float kMax = std::numeric_limits<float>::max();
  const Vector3 points[] = {{1.5f, -2.25f, 3},  {0, 1, 2},           {-0.0f, 1, -2},  {0, -0.0f, 0},
                            {kTiny, -kTiny, 7}, {kInf, 1, 1},        {1, -kInf, 2},   {kNaN, 1, 1},
                            {-0.0f, -0.0f, -1}, {1e30f, -1e-30f, 4}, {kMax, -kMax, 1}};
  struct Holder {
    const char* what;
    Vector3 position;
    Quaternion rotation;
    Vector3 scale;
  };
  const Holder holders[] = {
      {"the identity", {0, 0, 0}, Quaternion::identity(), {1, 1, 1}},
      {"the identity with negative zeros", {-0.0f, 0, -0.0f}, {-0.0f, 0, -0.0f, 1}, {1, 1, 1}},
      {"moved", {0, 0.5f, 0}, Quaternion::identity(), {1, 1, 1}},
      {"turned", {0, 0, 0}, Quaternion::Euler(0, 90, 0), {1, 1, 1}},
      {"scaled", {0, 0, 0}, Quaternion::identity(), {1, 2, 1}},
  };
  for (const Holder& h : holders) {
    SCOPED_TRACE(h.what);
    World world;
    GameObject& holder = world.CreateObject("holder");
    // Through a detour, so that each field is set by a change and the last change
    // puts the holder where the case wants it.
    holder.transform().SetLocalPosition({4, 4, 4});
    holder.transform().SetLocalRotation(Quaternion::Euler(10, 20, 30));
    holder.transform().SetLocalScale({3, 3, 3});
    holder.transform().SetLocalPosition(h.position);
    holder.transform().SetLocalRotation(h.rotation);
    holder.transform().SetLocalScale(h.scale);
    GameObject& child = world.CreateObject("child", &holder);
    for (const Vector3& point : points) {
      SCOPED_TRACE(Bits(point));
      EXPECT_EQ(Bits(holder.transform().TransformPoint(point)),
                Bits(OutOfPlacement(h.position, h.rotation, h.scale, point)));
      EXPECT_EQ(Bits(holder.transform().InverseTransformPoint(point)),
                Bits(IntoPlacement(h.position, h.rotation, h.scale, point)));
      child.transform().SetLocalPosition(point);
      EXPECT_EQ(Bits(child.transform().position()), Bits(OutOfPlacement(h.position, h.rotation, h.scale, point)));
    }
  }
}

// Readers that keep work until something moves (the hover cast) rely on the stamp
// rising with every change to a placement or to any ancestor's, and only then.
TEST_F(TransformTest, ThePlacementStampRisesExactlyWhenTheWorldPlacementMayHaveChanged) {
  GameObject& other = world.CreateObject("other");
  struct Case {
    const char* what;
    std::function<void()> change;
    bool rises;
  };
  const Case cases[] = {
      {"own position",
       [&] {
         tip.transform().SetLocalPosition({0, 1, 1});
       },
       true},
      {"own position set to what it is", [&] { tip.transform().SetLocalPosition(tip.transform().localPosition()); },
       false},
      {"own turn",
       [&] {
         tip.transform().Rotate({0, 10, 0});
       },
       true},
      {"own scale",
       [&] {
         tip.transform().SetLocalScale({3, 3, 3});
       },
       true},
      {"grandparent moved",
       [&] {
         platform.transform().Translate({0, 1, 0});
       },
       true},
      {"grandparent turned",
       [&] {
         platform.transform().SetEulerAngles({0, 45, 0});
       },
       true},
      {"an unrelated object moved",
       [&] {
         other.transform().SetPosition({5, 5, 5});
       },
       false},
      {"a child moved",
       [&] {
         world.CreateObject("leaf", &tip).transform().SetLocalPosition({1, 1, 1});
       },
       false},
      // Last: from here on the unrelated object is the parent.
      {"reparented keeping the local placement", [&] { tip.SetParent(&other, false); }, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::uint64_t before = tip.transform().placementStamp();
    c.change();
    EXPECT_EQ(tip.transform().placementStamp() > before, c.rises);
  }
}

}  // namespace
}  // namespace engine
