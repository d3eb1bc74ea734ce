/*
 * Gives the vector and quaternion value types, with the short operations inline and the longer
 * ones declared for a separate source file. Placements are built by multiplying quaternions
 * together and then applying the product to a Vector3. Nothing here renormalises a product, so the
 * rotation code depends on its inputs having unit length.
 */
#pragma once
// Small vector and rotation types the scene graph, cameras and ray casts share.

#include <cmath>

namespace engine {

struct Vector2 {
  float x = 0, y = 0;

  Vector2 operator+(Vector2 o) const { return {x + o.x, y + o.y}; }
  Vector2 operator-(Vector2 o) const { return {x - o.x, y - o.y}; }
  Vector2 operator*(float s) const { return {x * s, y * s}; }
  // Compares exactly, with no tolerance, so results of different calculations may differ in the
  // last bit.
  bool operator==(const Vector2&) const = default;
  float magnitude() const { return std::sqrt(x * x + y * y); }
};

struct Vector3 {
  float x = 0, y = 0, z = 0;

  static constexpr Vector3 zero() { return {0, 0, 0}; }
  static constexpr Vector3 one() { return {1, 1, 1}; }
  static constexpr Vector3 up() { return {0, 1, 0}; }
  static constexpr Vector3 forward() { return {0, 0, 1}; }
  static constexpr Vector3 right() { return {1, 0, 0}; }

  Vector3 operator+(Vector3 o) const { return {x + o.x, y + o.y, z + o.z}; }
  Vector3 operator-(Vector3 o) const { return {x - o.x, y - o.y, z - o.z}; }
  Vector3 operator-() const { return {-x, -y, -z}; }
  Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
  // There is no check for zero: dividing by 0 gives infinities or NaN, which is why normalized()
  // tests the length first.
  Vector3 operator/(float s) const { return {x / s, y / s, z / s}; }
  Vector3& operator+=(Vector3 o) { return *this = *this + o; }
  Vector3& operator-=(Vector3 o) { return *this = *this - o; }
  bool operator==(const Vector3&) const = default;

  float magnitude() const { return std::sqrt(x * x + y * y + z * z); }
  Vector3 normalized() const {
    const float m = magnitude();
    // A vector too short to have a usable direction gives zero instead of NaN, so callers can test
    // the result's length.
    return m > 1e-12f ? *this / m : zero();
  }
  static float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
  // The order of the arguments sets the sign: Cross(right(), up()) is forward(), and swapping them
  // gives the opposite.
  static Vector3 Cross(Vector3 a, Vector3 b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
  }
  static Vector3 Scale(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
  static float Distance(Vector3 a, Vector3 b) { return (a - b).magnitude(); }
  // t is not clamped, unlike in Slerp: t = 2 goes as far beyond b as b is from a.
  static Vector3 Lerp(Vector3 a, Vector3 b, float t) { return a + (b - a) * t; }
  static Vector3 MoveTowards(Vector3 current, Vector3 target, float maxDistance);
};

// Unit quaternion; Euler angles are degrees, applied Z, then X, then Y (yaw last),
// so a pure yaw turns the forward axis (+Z) towards +X.
struct Quaternion {
  // The default w of 1 makes a fresh Quaternion the identity; all zeros would be no rotation at
  // all.
  float x = 0, y = 0, z = 0, w = 1;

  static constexpr Quaternion identity() { return {0, 0, 0, 1}; }
  static Quaternion Euler(float xDegrees, float yDegrees, float zDegrees);
  static Quaternion Euler(Vector3 degrees) { return Euler(degrees.x, degrees.y, degrees.z); }
  static Quaternion AngleAxis(float degrees, Vector3 axis);
  static Quaternion LookRotation(Vector3 forward, Vector3 up = Vector3::up());
  static Quaternion Slerp(Quaternion a, Quaternion b, float t);

  Vector3 eulerAngles() const;
  // Negating the vector part inverts a unit quaternion only; for other lengths the result would
  // also need dividing by the squared length.
  Quaternion inverse() const { return {-x, -y, -z, w}; }
  // Here rather than out of line: every world placement is a chain of these.
  Quaternion operator*(Quaternion o) const {
    // The order matters: (a * b) * v equals a * (b * v), so the right-hand rotation is applied
    // first.
    return {w * o.x + x * o.w + y * o.z - z * o.y, w * o.y - x * o.z + y * o.w + z * o.x,
            w * o.z + x * o.y - y * o.x + z * o.w, w * o.w - x * o.x - y * o.y - z * o.z};
  }
  // Gives the same result as q * v * inverse with two cross products instead of two full
  // quaternion products. It holds for unit length only: a 90 degree yaw takes (0, 0, 1) to (1, 0,
  // 0).
  Vector3 operator*(Vector3 v) const {
    const Vector3 u{x, y, z};
    const Vector3 t = Vector3::Cross(u, v) * 2.0f;
    return v + t * w + Vector3::Cross(u, t);
  }
  // Compares components, so q and -q count as different although they turn a vector the same way.
  bool operator==(const Quaternion&) const = default;
};

}  // namespace engine
