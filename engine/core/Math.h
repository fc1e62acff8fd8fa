/*
 * Defines small value types for vectors, rotations, colours and rectangles, plus scalar helpers in
 * Mathf. They hold plain floats, are passed by value and own nothing, so operations return new
 * values except for the compound assignments. Short arithmetic is inline and often constexpr,
 * while operations with branches or trigonometry are mostly only declared here. Quaternions turn
 * vectors through operator*, and that product, like Inverse, expects unit length.
 */
#pragma once
// Vectors, quaternions, colours and the scalar helpers the game's motion code uses.
// Angles are in degrees unless a name says otherwise.
#include <cmath>
#include <cstdint>

namespace engine {

inline constexpr float kPi = 3.14159265358979f;
inline constexpr float kDeg2Rad = kPi / 180.f;
inline constexpr float kRad2Deg = 180.f / kPi;
// Compared with a length in the normalized() methods but with a squared length in LookRotation, so
// changing it shifts the two by different amounts.
inline constexpr float kEpsilon = 1e-5f;

struct Vector2 {
  float x = 0, y = 0;
  constexpr Vector2() = default;
  constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}

  constexpr Vector2 operator+(Vector2 o) const { return {x + o.x, y + o.y}; }
  constexpr Vector2 operator-(Vector2 o) const { return {x - o.x, y - o.y}; }
  constexpr Vector2 operator-() const { return {-x, -y}; }
  constexpr Vector2 operator*(float s) const { return {x * s, y * s}; }
  constexpr Vector2 operator/(float s) const { return {x / s, y / s}; }
  Vector2& operator+=(Vector2 o) {
    x += o.x;
    y += o.y;
    return *this;
  }
  Vector2& operator-=(Vector2 o) {
    x -= o.x;
    y -= o.y;
    return *this;
  }
  Vector2& operator*=(float s) {
    x *= s;
    y *= s;
    return *this;
  }
  // Exact comparison of each component, so computed positions that differ by rounding are unequal,
  // and a vector holding a NaN does not equal itself.
  bool operator==(const Vector2&) const = default;

  float magnitude() const { return std::sqrt(x * x + y * y); }
  // Needs no square root, which makes it constexpr and the cheaper choice for comparing lengths;
  // compare it with a squared limit.
  constexpr float sqrMagnitude() const { return x * x + y * y; }
  Vector2 normalized() const;

  static constexpr Vector2 zero() { return {0, 0}; }
  static constexpr Vector2 one() { return {1, 1}; }
  static constexpr Vector2 up() { return {0, 1}; }
  static constexpr Vector2 down() { return {0, -1}; }
  static constexpr Vector2 left() { return {-1, 0}; }
  static constexpr Vector2 right() { return {1, 0}; }

  static constexpr float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
  static float Distance(Vector2 a, Vector2 b) { return (a - b).magnitude(); }
  static Vector2 Lerp(Vector2 a, Vector2 b, float t);
  // t outside 0..1 extrapolates: from 0 to 3 with t = 2 gives 6. Lerp is this with t clamped.
  static constexpr Vector2 LerpUnclamped(Vector2 a, Vector2 b, float t) { return a + (b - a) * t; }
  static Vector2 MoveTowards(Vector2 current, Vector2 target, float maxDelta);
  // Unsigned angle between the two directions, 0..180.
  static float Angle(Vector2 from, Vector2 to);
  // Signed angle from `from` to `to`, counter-clockwise positive, -180..180.
  static float SignedAngle(Vector2 from, Vector2 to);
  static Vector2 ClampMagnitude(Vector2 v, float maxLength);
  // A quarter turn counter-clockwise with the length kept: (1, 0) becomes (0, 1).
  static Vector2 Perpendicular(Vector2 v) { return {-v.y, v.x}; }
  static Vector2 Reflect(Vector2 direction, Vector2 normal);
};
// The member operator covers only vector * scalar; this one allows the scalar on the left.
constexpr Vector2 operator*(float s, Vector2 v) { return v * s; }

struct Vector3 {
  float x = 0, y = 0, z = 0;
  constexpr Vector3() = default;
  // z defaults to 0, so a braced {x, y} also makes a Vector3.
  constexpr Vector3(float x_, float y_, float z_ = 0) : x(x_), y(y_), z(z_) {}
  constexpr Vector3(Vector2 v) : x(v.x), y(v.y), z(0) {}  // NOLINT: implicit like the engine it stands in for
  // Drops z silently. Since both conversions are implicit, the left operand decides the type of a
  // mixed sum: Vector3 + Vector2 keeps z, Vector2 + Vector3 loses it.
  constexpr operator Vector2() const { return {x, y}; }   // NOLINT

  constexpr Vector3 operator+(Vector3 o) const { return {x + o.x, y + o.y, z + o.z}; }
  constexpr Vector3 operator-(Vector3 o) const { return {x - o.x, y - o.y, z - o.z}; }
  constexpr Vector3 operator-() const { return {-x, -y, -z}; }
  constexpr Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
  constexpr Vector3 operator/(float s) const { return {x / s, y / s, z / s}; }
  Vector3& operator+=(Vector3 o) {
    x += o.x;
    y += o.y;
    z += o.z;
    return *this;
  }
  Vector3& operator-=(Vector3 o) {
    x -= o.x;
    y -= o.y;
    z -= o.z;
    return *this;
  }
  Vector3& operator*=(float s) {
    x *= s;
    y *= s;
    z *= s;
    return *this;
  }
  bool operator==(const Vector3&) const = default;

  float magnitude() const { return std::sqrt(x * x + y * y + z * z); }
  constexpr float sqrMagnitude() const { return x * x + y * y + z * z; }
  Vector3 normalized() const;

  static constexpr Vector3 zero() { return {0, 0, 0}; }
  static constexpr Vector3 one() { return {1, 1, 1}; }
  static constexpr Vector3 up() { return {0, 1, 0}; }
  static constexpr Vector3 down() { return {0, -1, 0}; }
  static constexpr Vector3 left() { return {-1, 0, 0}; }
  static constexpr Vector3 right() { return {1, 0, 0}; }
  static constexpr Vector3 forward() { return {0, 0, 1}; }
  static constexpr Vector3 back() { return {0, 0, -1}; }

  static constexpr float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
  // Perpendicular to both inputs, and zero when they are parallel. The order matters: right x up
  // is forward, while up x right is back.
  static constexpr Vector3 Cross(Vector3 a, Vector3 b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
  }
  // Multiplies component by component; unlike operator*, each axis gets its own factor.
  static constexpr Vector3 Scale(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
  static float Distance(Vector3 a, Vector3 b) { return (a - b).magnitude(); }
  static Vector3 Lerp(Vector3 a, Vector3 b, float t);
  static constexpr Vector3 LerpUnclamped(Vector3 a, Vector3 b, float t) { return a + (b - a) * t; }
  static Vector3 MoveTowards(Vector3 current, Vector3 target, float maxDelta);
  static float Angle(Vector3 from, Vector3 to);
  static Vector3 ClampMagnitude(Vector3 v, float maxLength);
};
constexpr Vector3 operator*(float s, Vector3 v) { return v * s; }

// Four floats carried together, as scene data gives them (paddings, shader vectors).
struct Vector4 {
  float x = 0, y = 0, z = 0, w = 0;
  constexpr Vector4() = default;
  constexpr Vector4(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}
  bool operator==(const Vector4&) const = default;
};

// A rotation with its vector part in x, y, z and its scalar part in w. w defaults to 1, so a
// default-constructed value is the identity and not an invalid all-zero quaternion. Equality is by
// component, so q and -q compare unequal although they rotate alike; Angle treats them as the
// same.
struct Quaternion {
  float x = 0, y = 0, z = 0, w = 1;
  constexpr Quaternion() = default;
  constexpr Quaternion(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}
  bool operator==(const Quaternion&) const = default;

  static constexpr Quaternion identity() { return {}; }
  // Rotation by z, then x, then y degrees (the order the game's content was authored in).
  static Quaternion Euler(float xDeg, float yDeg, float zDeg);
  static Quaternion Euler(Vector3 degrees) { return Euler(degrees.x, degrees.y, degrees.z); }
  static Quaternion AngleAxis(float degrees, Vector3 axis);
  // This is the conjugate, which equals the inverse only for unit quaternions.
  static Quaternion Inverse(Quaternion q) { return {-q.x, -q.y, -q.z, q.w}; }
  // For unit quaternions this is the cosine of half the angle between the rotations, negative when
  // the two lie on opposite sides of the 4D sphere.
  static float Dot(Quaternion a, Quaternion b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
  // Angle in degrees between two rotations, 0..180.
  static float Angle(Quaternion a, Quaternion b);
  // Normalized linear interpolation along the shorter arc; t clamped to 0..1.
  static Quaternion Lerp(Quaternion a, Quaternion b, float t);
  // Turns at constant speed as t grows, where Lerp runs slightly faster mid-way; t is clamped and
  // the shorter arc taken here too.
  static Quaternion Slerp(Quaternion a, Quaternion b, float t);
  // Turns by at most maxDegrees and ends exactly on `to` once it is within reach.
  static Quaternion RotateTowards(Quaternion from, Quaternion to, float maxDegrees);
  // Rotation turning +z to `forward` with `up` as close to +y as possible.
  static Quaternion LookRotation(Vector3 forward, Vector3 up = Vector3::up());
  // The shortest turn between two directions; neither needs unit length, as both are normalized
  // first.
  static Quaternion FromToRotation(Vector3 from, Vector3 to);

  Quaternion normalized() const;
  // Degrees in 0..360 for each axis, the inverse of Euler().
  Vector3 eulerAngles() const;

  // Inline: every world pose read under a parent goes through them.
  Quaternion operator*(Quaternion o) const {
    // The right operand acts first: (a * b) * v equals a * (b * v). Swapping the operands
    // generally gives another rotation.
    return {w * o.x + x * o.w + y * o.z - z * o.y, w * o.y + y * o.w + z * o.x - x * o.z,
            w * o.z + z * o.w + x * o.y - y * o.x, w * o.w - x * o.x - y * o.y - z * o.z};
  }
  // Expands q * v * inverse(q) into two cross products, which is valid only for unit length. For
  // 90 degrees about z and v = (0, 1, 0), t is (-1.414, 0, 0), t * w adds (-1, 0, 0) and the last
  // cross product adds (0, -1, 0), giving (-1, 0, 0).
  Vector3 operator*(Vector3 v) const {
    Vector3 u{x, y, z};
    Vector3 t = Vector3::Cross(u, v) * 2.f;
    return v + t * w + Vector3::Cross(u, t);
  }
};

// Float channels where 1 is full intensity. Nothing clamps them, so sums can pass 1 and
// differences can go negative. The default is opaque black, not transparent.
struct Color {
  float r = 0, g = 0, b = 0, a = 1;
  constexpr Color() = default;
  constexpr Color(float r_, float g_, float b_, float a_ = 1) : r(r_), g(g_), b(b_), a(a_) {}
  bool operator==(const Color&) const = default;
  // Alpha is scaled as well: white() * 0.5f is half transparent, not only darker.
  constexpr Color operator*(float s) const { return {r * s, g * s, b * s, a * s}; }
  constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
  constexpr Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
  // Subtracts alpha too, so two opaque colours differ with alpha 0. Lerp depends on this to blend
  // alpha like the other channels.
  constexpr Color operator-(Color o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }

  static constexpr Color white() { return {1, 1, 1, 1}; }
  static constexpr Color black() { return {0, 0, 0, 1}; }
  static constexpr Color clear() { return {0, 0, 0, 0}; }
  static constexpr Color red() { return {1, 0, 0, 1}; }
  static constexpr Color green() { return {0, 1, 0, 1}; }
  static constexpr Color blue() { return {0, 0, 1, 1}; }
  // Not the pure (1, 1, 0); TryParseHtml returns this same shade for "yellow".
  static constexpr Color yellow() { return {1, 0.92f, 0.016f, 1}; }
  static constexpr Color gray() { return {0.5f, 0.5f, 0.5f, 1}; }
  static Color Lerp(Color a, Color b, float t);
  // From 8-bit channels.
  static constexpr Color FromBytes(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a = 255) {
    return {r / 255.f, g / 255.f, b / 255.f, a / 255.f};
  }
  // Parses "#RRGGBB" or "#RRGGBBAA" (also without '#') and the usual colour names; false on bad text.
  static bool TryParseHtml(const char* text, Color& out);
};

// An axis-aligned rectangle held as its minimum corner and size, so xMax and yMax are derived and
// changing x moves the whole rectangle.
struct Rect {
  float x = 0, y = 0, width = 0, height = 0;
  constexpr float xMin() const { return x; }
  constexpr float yMin() const { return y; }
  constexpr float xMax() const { return x + width; }
  constexpr float yMax() const { return y + height; }
  constexpr Vector2 center() const { return {x + width / 2, y + height / 2}; }
  // The minimum edges are inside and the maximum edges outside: with x = 0 and width = 10, 0 is in
  // and 10 is out. Rectangles that share an edge thus never both claim a point, and one of zero or
  // negative size contains nothing.
  constexpr bool Contains(Vector2 p) const { return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height; }
  bool operator==(const Rect&) const = default;
};

namespace Mathf {
// A NaN fails both comparisons and is returned unchanged. lo is tested first and must not exceed
// hi.
inline float Clamp(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }
inline int Clamp(int v, int lo, int hi) { return v < lo ? lo : (v > hi ? hi : v); }
inline float Clamp01(float v) { return Clamp(v, 0.f, 1.f); }
inline float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
inline float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
float InverseLerp(float a, float b, float v);
float MoveTowards(float current, float target, float maxDelta);
// Wraps t into [0, length).
float Repeat(float t, float length);
float PingPong(float t, float length);
// Shortest signed difference between two angles, -180..180.
float DeltaAngle(float current, float target);
float LerpAngle(float a, float b, float t);
float MoveTowardsAngle(float current, float target, float maxDelta);
// velocity is the caller's state and must persist from one call to the next. The default maxSpeed
// of infinity means no speed limit.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime,
                 float maxSpeed = INFINITY);
// Rounds half to even, as the game's rounding helpers expect (2.5 -> 2, 3.5 -> 4).
float Round(float v);
int RoundToInt(float v);
// Rounds towards negative infinity, where a bare cast would cut towards zero: -1.5 gives -2, not
// -1.
inline int FloorToInt(float v) { return static_cast<int>(std::floor(v)); }
inline int CeilToInt(float v) { return static_cast<int>(std::ceil(v)); }
// Zero counts as positive, so the result is never 0, unlike the mathematical sign function.
inline float Sign(float v) { return v >= 0 ? 1.f : -1.f; }
bool Approximately(float a, float b);
}  // namespace Mathf

}  // namespace engine
