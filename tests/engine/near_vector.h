#pragma once
// Component-wise closeness of vectors and rotations, for results of float arithmetic.

#include <gtest/gtest.h>

#include "engine/base/math.h"

namespace engine::testing {

inline void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-4f) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
  EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// Two rotations are the same when they turn every axis alike (q and -q included).
inline void ExpectSameRotation(Quaternion actual, Quaternion expected, float tolerance = 1e-4f) {
  for (Vector3 axis : {Vector3::right(), Vector3::up(), Vector3::forward()}) {
    ExpectNear(actual * axis, expected * axis, tolerance);
  }
}

}  // namespace engine::testing
