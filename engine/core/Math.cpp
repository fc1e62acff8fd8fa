/*
 * Implements the longer vector, quaternion, colour and scalar operations. The vector methods of
 * both sizes forward to shared templates, and the quaternion methods build on each other:
 * RotateTowards uses Angle and Slerp, Slerp falls back to Lerp, and LookRotation falls back to
 * FromToRotation. Degenerate input such as a zero-length direction is mostly caught before a
 * division and gets a fixed answer, such as a zero vector or the identity. The angle helpers in
 * Mathf all rest on DeltaAngle, which rests on Repeat.
 */
#include "engine/core/Math.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <string>

namespace engine {

namespace {

// The vector operations that read the same in two and three dimensions.
template <class V>
V Normalized(V v) {
  // Vectors no longer than kEpsilon become zero instead of being divided by a tiny length;
  // LookRotation relies on this to detect unusable directions.
  float m = v.magnitude();
  return m > kEpsilon ? v / m : V{};
}

template <class V>
V MoveTowardsPoint(V current, V target, float maxDelta) {
  V d = target - current;
  float dist = d.magnitude();
  // Returning the target itself avoids overshoot and rounding drift. The zero test matters when
  // maxDelta is negative: the first test then fails, and the division below would be by zero.
  if (dist <= maxDelta || dist == 0) return target;
  return current + d / dist * maxDelta;
}

template <class V>
float UnsignedAngle(V from, V to) {
  float denom = std::sqrt(from.sqrMagnitude() * to.sqrMagnitude());
  if (denom < 1e-15f) return 0;
  // Rounding can push the cosine of parallel vectors just past 1, where acos gives NaN, hence the
  // clamp.
  return std::acos(Mathf::Clamp(V::Dot(from, to) / denom, -1.f, 1.f)) * kRad2Deg;
}

template <class V>
V ClampedMagnitude(V v, float maxLength) {
  // Comparing squares saves the root for vectors already short enough. With (3, 4) and a limit of
  // 2.5, 25 exceeds 6.25, so the result is (3, 4) / 5 * 2.5 = (1.5, 2).
  float sq = v.sqrMagnitude();
  if (sq <= maxLength * maxLength) return v;
  return v / std::sqrt(sq) * maxLength;
}

}  // namespace

Vector2 Vector2::normalized() const { return Normalized(*this); }
Vector2 Vector2::Lerp(Vector2 a, Vector2 b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }
Vector2 Vector2::MoveTowards(Vector2 current, Vector2 target, float maxDelta) {
  return MoveTowardsPoint(current, target, maxDelta);
}
float Vector2::Angle(Vector2 from, Vector2 to) { return UnsignedAngle(from, to); }

float Vector2::SignedAngle(Vector2 from, Vector2 to) {
  // The sign is that of the 2D cross product; zero counts as positive, so exactly opposite
  // directions give 180, not -180.
  float sign = from.x * to.y - from.y * to.x >= 0 ? 1.f : -1.f;
  return Angle(from, to) * sign;
}

Vector2 Vector2::ClampMagnitude(Vector2 v, float maxLength) { return ClampedMagnitude(v, maxLength); }
Vector2 Vector2::Reflect(Vector2 direction, Vector2 normal) {
  // The normal must have unit length. Direction (1, -1) on normal (0, 1) has dot -1, so the result
  // is (1, -1) - (0, -2) = (1, 1).
  return direction - normal * (2 * Dot(direction, normal));
}

Vector3 Vector3::normalized() const { return Normalized(*this); }
Vector3 Vector3::Lerp(Vector3 a, Vector3 b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }
Vector3 Vector3::MoveTowards(Vector3 current, Vector3 target, float maxDelta) {
  return MoveTowardsPoint(current, target, maxDelta);
}
float Vector3::Angle(Vector3 from, Vector3 to) { return UnsignedAngle(from, to); }
Vector3 Vector3::ClampMagnitude(Vector3 v, float maxLength) { return ClampedMagnitude(v, maxLength); }

// ---- Quaternion ----

Quaternion Quaternion::AngleAxis(float degrees, Vector3 axis) {
  Vector3 n = axis.normalized();
  // A unit quaternion stores half the angle: 90 degrees about z gives (0, 0, sin 45, cos 45),
  // about (0, 0, 0.707, 0.707).
  float half = degrees * kDeg2Rad * 0.5f;
  float s = std::sin(half);
  return {n.x * s, n.y * s, n.z * s, std::cos(half)};
}

Quaternion Quaternion::Euler(float xDeg, float yDeg, float zDeg) {
  // Applied z first, then x, then y: q = qy * qx * qz.
  return AngleAxis(yDeg, Vector3::up()) * AngleAxis(xDeg, Vector3::right()) * AngleAxis(zDeg, Vector3::forward());
}

Quaternion Quaternion::normalized() const {
  float m = std::sqrt(Dot(*this, *this));
  if (m < kEpsilon) return identity();
  return {x / m, y / m, z / m, w / m};
}

float Quaternion::Angle(Quaternion a, Quaternion b) {
  // q and -q are the same rotation, so the sign of the dot is dropped; this keeps the result
  // within 180.
  float d = std::min(std::fabs(Dot(a.normalized(), b.normalized())), 1.f);
  // Rotations less than about 0.16 degrees apart read as exactly 0. RotateTowards tests for that 0
  // before it divides by the angle.
  return d > 1.f - 1e-6f ? 0.f : std::acos(d) * 2.f * kRad2Deg;
}

Quaternion Quaternion::Lerp(Quaternion a, Quaternion b, float t) {
  t = Mathf::Clamp01(t);
  // A negative dot means b lies on the far side of the 4D sphere; negating it keeps the rotation
  // but takes the shorter arc.
  float sign = Dot(a, b) < 0 ? -1.f : 1.f;
  return Quaternion{a.x + (b.x * sign - a.x) * t, a.y + (b.y * sign - a.y) * t, a.z + (b.z * sign - a.z) * t,
                    a.w + (b.w * sign - a.w) * t}
      .normalized();
}

// Expects unit quaternions, since the dot is used directly as the cosine of the angle between
// them.
Quaternion Quaternion::Slerp(Quaternion a, Quaternion b, float t) {
  t = Mathf::Clamp01(t);
  float cosTheta = Dot(a, b);
  if (cosTheta < 0) {
    b = {-b.x, -b.y, -b.z, -b.w};
    cosTheta = -cosTheta;
  }
  // Below about 3.6 degrees of rotation sin(theta) gets too small to divide by well, and the
  // normalized linear blend is nearly identical.
  if (cosTheta > 0.9995f) return Lerp(a, b, t);
  float theta = std::acos(cosTheta);
  float sa = std::sin((1 - t) * theta) / std::sin(theta);
  float sb = std::sin(t * theta) / std::sin(theta);
  return Quaternion{a.x * sa + b.x * sb, a.y * sa + b.y * sb, a.z * sa + b.z * sb, a.w * sa + b.w * sb}.normalized();
}

Quaternion Quaternion::RotateTowards(Quaternion from, Quaternion to, float maxDegrees) {
  float angle = Angle(from, to);
  if (angle == 0) return to;
  // The share of the arc to cover: 90 degrees apart with a step of 30 gives t = 1/3. The cap at 1
  // stops at the target, and Slerp clamps a negative step to 0.
  return Slerp(from, to, std::min(1.f, maxDegrees / angle));
}

Quaternion Quaternion::FromToRotation(Vector3 from, Vector3 to) {
  Vector3 f = from.normalized(), t = to.normalized();
  float d = Vector3::Dot(f, t);
  if (d > 1 - 1e-6f) return identity();
  // Opposite directions have a zero cross product, so a perpendicular axis has to be chosen. right
  // x f vanishes when f lies along x, and then up x f is used.
  if (d < -1 + 1e-6f) {
    Vector3 axis = Vector3::Cross(Vector3::right(), f);
    if (axis.sqrMagnitude() < 1e-6f) axis = Vector3::Cross(Vector3::up(), f);
    return AngleAxis(180, axis);
  }
  Vector3 c = Vector3::Cross(f, t);
  // (cross, 1 + dot) points the same way as the half-angle quaternion, so normalizing is enough,
  // without trigonometry. Right to up gives (0, 0, 1, 1), a 90 degree turn about z. A zero-length
  // input gives (0, 0, 0, 1), the identity.
  return Quaternion{c.x, c.y, c.z, 1 + d}.normalized();
}

Quaternion Quaternion::LookRotation(Vector3 forward, Vector3 up) {
  Vector3 f = forward.normalized();
  if (f.sqrMagnitude() < kEpsilon) return identity();
  Vector3 r = Vector3::Cross(up, f).normalized();
  // When up is parallel to forward the cross product is zero and gives no right axis, so the roll
  // is left to the shortest turn from +z.
  if (r.sqrMagnitude() < kEpsilon) return FromToRotation(Vector3::forward(), f);
  Vector3 u = Vector3::Cross(f, r);
  // Rotation matrix with columns r, u, f to quaternion.
  float m00 = r.x, m01 = u.x, m02 = f.x, m10 = r.y, m11 = u.y, m12 = f.y, m20 = r.z, m21 = u.z, m22 = f.z;
  float trace = m00 + m11 + m22;
  Quaternion q;
  // Each branch solves first for a component that is not small, with s four times that component,
  // so the divisions stay well conditioned. Forward (0, 0, -1) has trace -1 and m11 = 1, so the
  // third branch gets s = 4 and q = (0, 1, 0, 0), a half turn about y.
  if (trace > 0) {
    float s = std::sqrt(trace + 1) * 2;
    q = {(m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, 0.25f * s};
  } else if (m00 > m11 && m00 > m22) {
    float s = std::sqrt(1 + m00 - m11 - m22) * 2;
    q = {0.25f * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
  } else if (m11 > m22) {
    float s = std::sqrt(1 + m11 - m00 - m22) * 2;
    q = {(m01 + m10) / s, 0.25f * s, (m12 + m21) / s, (m02 - m20) / s};
  } else {
    float s = std::sqrt(1 + m22 - m00 - m11) * 2;
    q = {(m02 + m20) / s, (m12 + m21) / s, 0.25f * s, (m10 - m01) / s};
  }
  return q.normalized();
}

Vector3 Quaternion::eulerAngles() const {
  // Inverse of q = qy * qx * qz (rotation matrix R = Ry * Rx * Rz).
  Quaternion q = normalized();
  float sinX = 2 * (q.w * q.x - q.y * q.z);
  float ex, ey, ez;
  // With x within about 0.26 degrees of straight up or down, y and z turn about the same axis.
  // Only their combination is defined, so it all goes into y and z is set to 0.
  if (std::fabs(sinX) >= 0.99999f) {
    ex = std::copysign(kPi / 2, sinX);
    ey = std::atan2(2 * (q.w * q.y - q.x * q.z), 1 - 2 * (q.y * q.y + q.z * q.z));
    ez = 0;
  } else {
    ex = std::asin(sinX);
    ey = std::atan2(2 * (q.x * q.z + q.w * q.y), 1 - 2 * (q.x * q.x + q.y * q.y));
    ez = std::atan2(2 * (q.x * q.y + q.w * q.z), 1 - 2 * (q.x * q.x + q.z * q.z));
  }
  auto wrap = [](float rad) {
    float d = Mathf::Repeat(rad * kRad2Deg, 360.f);
    // A tiny negative angle wraps to almost 360; folding that to 0 keeps an unrotated axis reading
    // as 0.
    return d >= 359.9999f ? 0.f : d;
  };
  return {wrap(ex), wrap(ey), wrap(ez)};
}

// ---- Color ----

Color Color::Lerp(Color a, Color b, float t) {
  t = Mathf::Clamp01(t);
  return a + (b - a) * t;
}

bool Color::TryParseHtml(const char* text, Color& out) {
  if (!text) return false;
  std::string s(text);
  std::string lower;
  // The cast to unsigned char is required: tolower and isxdigit are undefined for negative char
  // values.
  for (char c : s) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  static const struct {
    const char* name;
    Color color;
  } kNamed[] = {{"white", white()},
                {"black", black()},
                {"red", red()},
                {"green", green()},
                {"blue", blue()},
                {"yellow", yellow()},
                {"grey", gray()},
                {"gray", gray()},
                {"clear", clear()},
                {"orange", FromBytes(255, 165, 0)},
                {"cyan", {0, 1, 1, 1}},
                {"magenta", {1, 0, 1, 1}},
                {"purple", FromBytes(128, 0, 128)},
                {"lime", FromBytes(0, 255, 0)}};
  // Names are matched before a '#' is stripped, so "#red" is not a name and then fails the hex
  // digit check. out is written only on success.
  for (const auto& n : kNamed)
    if (lower == n.name) {
      out = n.color;
      return true;
    }
  if (!s.empty() && s[0] == '#') s.erase(0, 1);
  if (s.size() != 6 && s.size() != 8 && s.size() != 3 && s.size() != 4) return false;
  for (char c : s)
    if (!std::isxdigit(static_cast<unsigned char>(c))) return false;
  // A single digit is doubled by the factor 17: "F" is 15 * 17 = 255 and "8" is 8 * 17 = 136, the
  // same as "88".
  auto channel = [&](size_t i, size_t width) {
    int v = std::stoi(s.substr(i * width, width), nullptr, 16);
    return width == 1 ? (v * 17) / 255.f : v / 255.f;
  };
  size_t width = s.size() >= 6 ? 2 : 1;
  // Only lengths 4 and 8 divide by 4, and those are the forms that carry alpha; 3 and 6 digits
  // come out opaque.
  out = {channel(0, width), channel(1, width), channel(2, width), s.size() % 4 == 0 ? channel(3, width) : 1.f};
  return true;
}

// ---- Mathf ----

namespace Mathf {

// Also works for descending ranges: a = 10, b = 0, v = 2.5 gives -7.5 / -10 = 0.75. An empty range
// yields 0 instead of dividing by zero.
float InverseLerp(float a, float b, float v) { return a == b ? 0.f : Clamp01((v - a) / (b - a)); }

float MoveTowards(float current, float target, float maxDelta) {
  if (std::fabs(target - current) <= maxDelta) return target;
  return current + Sign(target - current) * maxDelta;
}

// floor rounds down for negative t, so -90 over 360 becomes 270. The clamp catches rounding that
// lands just outside the range; length must not be 0.
float Repeat(float t, float length) { return Clamp(t - std::floor(t / length) * length, 0.f, length); }

float PingPong(float t, float length) {
  t = Repeat(t, length * 2);
  // Folds the second half of the double period back: with length 3, t = 4 gives 3 - |4 - 3| = 2.
  return length - std::fabs(t - length);
}

float DeltaAngle(float current, float target) {
  float d = Repeat(target - current, 360.f);
  if (d > 180.f) d -= 360.f;
  return d;
}

// The result is not wrapped: halfway from 350 to 10 is 360, not 0.
float LerpAngle(float a, float b, float t) { return a + DeltaAngle(a, b) * Clamp01(t); }

float MoveTowardsAngle(float current, float target, float maxDelta) {
  float delta = DeltaAngle(current, target);
  if (-maxDelta < delta && delta < maxDelta) return target;
  // Stepping towards current + delta instead of target goes the short way round: 350 towards 10 by
  // 5 aims at 370 and returns 355.
  return MoveTowards(current, current + delta, maxDelta);
}

// A damped spring step. The caller keeps velocity between calls and passes it back in, as it is
// both read and updated.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime, float maxSpeed) {
  smoothTime = std::max(0.0001f, smoothTime);
  float omega = 2.f / smoothTime;
  float x = omega * deltaTime;
  float exp = 1.f / (1.f + x + 0.48f * x * x + 0.235f * x * x * x);
  float change = current - target;
  float maxChange = maxSpeed * smoothTime;
  // Limiting the distance the spring sees is what limits its speed; adjustedTarget moves along so
  // the step still starts at current.
  change = Clamp(change, -maxChange, maxChange);
  float adjustedTarget = current - change;
  float temp = (velocity + omega * change) * deltaTime;
  velocity = (velocity - omega * temp) * exp;
  float output = adjustedTarget + (change + temp) * exp;
  // True when the step reached or passed the target from the side it started on; pinning it there
  // prevents oscillation.
  if ((target - current > 0) == (output > target)) {
    output = target;
    velocity = (output - target) / deltaTime;
  }
  return output;
}

float Round(float v) { return std::nearbyint(v); }  // default rounding mode is to-nearest-even
int RoundToInt(float v) { return static_cast<int>(std::nearbyint(v)); }

bool Approximately(float a, float b) {
  // The tolerance is relative for large values, 0.001 at 1000, with a floor of about 9.5e-7 so
  // that values near zero can still match.
  return std::fabs(b - a) < std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), 1.1920929e-7f * 8);
}

}  // namespace Mathf
}  // namespace engine
