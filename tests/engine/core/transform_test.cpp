#include "engine/core/transform.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>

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
