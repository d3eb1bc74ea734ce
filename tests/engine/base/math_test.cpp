/*
 * Pins down the rotation conventions of the quaternion type: the direction and order of Euler
 * turns, the order of products, and the behaviour of LookRotation and Slerp. Most checks rotate a
 * known axis and compare where it lands, or compare two rotations as a whole, within a tolerance.
 * Euler triples are compared directly only where the reading is unambiguous.
 */
#include "engine/base/math.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/near_vector.h"

namespace engine {
namespace {

using testing::ExpectNear;
using testing::ExpectSameRotation;

constexpr Vector3 kDown{0, -1, 0};
constexpr Vector3 kLeft{-1, 0, 0};

// An Euler turn in degrees, an axis to turn and where it must land; the name becomes the test's
// suffix, so it has to be unique and alphanumeric.
struct TurnCase {
  const char* name;
  Vector3 euler;
  Vector3 from;
  Vector3 to;
};

class EulerTurn : public ::testing::TestWithParam<TurnCase> {};

// Right-handed turns about +X (pitch), +Y (yaw) and +Z (roll); roll first, yaw last.
TEST_P(EulerTurn, TurnsTheAxisWhereTheConventionSays) {
  const TurnCase& turn = GetParam();
  ExpectNear(Quaternion::Euler(turn.euler) * turn.from, turn.to);
}

// The combined cases tell the orders apart. With {90, 90, 0}, pitching first sends forward down
// and the yaw leaves it there; yawing first would send forward to the right, where the pitch about
// that same axis would leave it.
INSTANTIATE_TEST_SUITE_P(
    Cases, EulerTurn,
    ::testing::Values(TurnCase{"YawTurnsForwardToRight", {0, 90, 0}, Vector3::forward(), Vector3::right()},
                      TurnCase{"PitchTipsForwardDown", {90, 0, 0}, Vector3::forward(), kDown},
                      TurnCase{"RollLiftsRightUp", {0, 0, 90}, Vector3::right(), Vector3::up()},
                      TurnCase{"PitchBeforeYaw", {90, 90, 0}, Vector3::forward(), kDown},
                      TurnCase{"RollBeforeYaw", {0, 90, 90}, Vector3::up(), Vector3::forward()},
                      TurnCase{"RollBeforePitch", {90, 0, 90}, Vector3::right(), Vector3::forward()},
                      TurnCase{"NegativeYaw", {0, -90, 0}, Vector3::forward(), kLeft}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Quaternions, AProductAppliesTheRightHandRotationFirstAndTheInverseUndoes) {
  const Quaternion a = Quaternion::Euler(20, -35, 70);
  const Quaternion b = Quaternion::AngleAxis(50, {1, 2, -1});
  const Vector3 v{0.3f, -2, 5};
  ExpectNear((a * b) * v, a * (b * v));
  ExpectNear(a.inverse() * (a * v), v);
  ExpectSameRotation(a * a.inverse(), Quaternion::identity());
}

TEST(Quaternions, EulerAnglesReadBackTheAnglesInZeroTo360) {
  struct Case {
    Vector3 given;
    Vector3 read;
  };
  // Negative angles come back with 360 added, so -30 reads as 330, and 370 reads as 10. The
  // pitches stay within a quarter turn of level, since {10, 200, 0} and {170, 20, 180} are the
  // same rotation and only the first is expected.
  for (const Case& c :
       {Case{{30, 40, 50}, {30, 40, 50}}, Case{{-30, -40, -50}, {330, 320, 310}}, Case{{10, 200, 0}, {10, 200, 0}},
        Case{{0, 0, 179}, {0, 0, 179}}, Case{{60, 370, 10}, {60, 10, 10}}}) {
    SCOPED_TRACE(::testing::Message() << c.given.x << " " << c.given.y << " " << c.given.z);
    ExpectNear(Quaternion::Euler(c.given).eulerAngles(), c.read, 2e-3f);
  }
}

TEST(Quaternions, EulerAnglesAtAStraightPitchStillDescribeTheSameRotation) {
  // At a pitch of 90 or -90, yaw and roll turn about the same line, so many triples describe one
  // rotation: {90, 30, 0} equals {90, 0, -30}. The test therefore rebuilds the rotation and
  // compares that.
  for (Vector3 given : {Vector3{90, 30, 0}, Vector3{-90, 10, 40}, Vector3{90, 0, 75}}) {
    const Quaternion rotation = Quaternion::Euler(given);
    ExpectSameRotation(Quaternion::Euler(rotation.eulerAngles()), rotation, 2e-3f);
  }
}

TEST(Quaternions, LookRotationPointsForwardAlongTheDirectionAndKeepsUpSkywards) {
  for (Vector3 direction : {Vector3{1, 2, 3}, Vector3{0, 0, -1}, Vector3{-4, 0, 0}, Vector3{0, -0.5f, 2},
                            Vector3{3, -1, -3}, Vector3{0.01f, 1, 0}, Vector3{0, 1, 0}, Vector3{0, -7, 0}}) {
    SCOPED_TRACE(::testing::Message() << direction.x << " " << direction.y << " " << direction.z);
    const Quaternion look = Quaternion::LookRotation(direction);
    const Vector3 forward = direction.normalized();
    ExpectNear(look * Vector3::forward(), forward);
    const Vector3 up = look * Vector3::up();
    // Holds for every direction, including straight up and down, where up must still be a unit
    // vector square to forward.
    EXPECT_NEAR(Vector3::Dot(up, forward), 0, 1e-4f);
    EXPECT_NEAR(up.magnitude(), 1, 1e-4f);
    // Skips the directions that are vertical or nearly so, such as {0.01, 1, 0}, whose normalised
    // y is about 0.99995; the sky gives no usable up there.
    if (std::abs(forward.y) < 0.999f) {
      // The camera-style look: no roll, so right stays level and up points to the sky.
      EXPECT_NEAR((look * Vector3::right()).y, 0, 1e-4f);
      EXPECT_GT(up.y, 0);
    }
  }
}

TEST(Quaternions, LookRotationTakesTheGivenUpWhenItIsSquareToForward) {
  const Vector3 upwards{0, 0, 1};
  // The direction has length 2, yet forward lands on the unit vector: only its direction counts.
  const Quaternion look = Quaternion::LookRotation({2, 0, 0}, upwards);
  ExpectNear(look * Vector3::forward(), Vector3::right());
  ExpectNear(look * Vector3::up(), upwards);
}

TEST(Quaternions, SlerpHalfwayIsTheHalfTurnAndClampsOutsideZeroToOne) {
  const Quaternion from = Quaternion::identity();
  const Quaternion to = Quaternion::Euler(0, 90, 0);
  ExpectSameRotation(Quaternion::Slerp(from, to, 0.5f), Quaternion::Euler(0, 45, 0));
  // Without the clamp, 2 would carry on to a yaw of 180 degrees instead of stopping at 90.
  ExpectSameRotation(Quaternion::Slerp(from, to, 2), to);
  ExpectSameRotation(Quaternion::Slerp(from, to, -1), from);
}

}  // namespace
}  // namespace engine
