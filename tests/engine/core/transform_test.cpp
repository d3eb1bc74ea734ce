#include "engine/core/transform.h"

#include <gtest/gtest.h>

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

}  // namespace
}  // namespace engine
