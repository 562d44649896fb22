// Vectors, rectangles and scalar helpers. The world is flat: x points right, y up, and angles run
// counter-clockwise.
#pragma once

#include <algorithm>
#include <cmath>
#include <limits>

#include <glm/vec2.hpp>

namespace vantorel::engine {

// glm's default constructors leave the value undefined: write `Vector2 v{};`.
using Vector2 = glm::vec2;
using Vector2Int = glm::ivec2;

inline constexpr float Pi = 3.14159265358979f;
inline constexpr float DegreesToRadians = Pi / 180;
inline constexpr float RadiansToDegrees = 180 / Pi;

inline float Clamp01(float value) { return std::clamp(value, 0.0f, 1.0f); }

// Unlike std::clamp this allows crossed limits: values below `low` give `low`, all others `high`.
template <class T>
constexpr T Clamp(T value, T low, T high) {
  return value < low ? low : (value > high ? high : value);
}

template <class T>
T LerpUnclamped(const T& from, const T& to, float t) {
  return from + (to - from) * t;
}

template <class T>
T Lerp(const T& from, const T& to, float t) {
  return LerpUnclamped(from, to, Clamp01(t));
}

// Where `value` lies between the two, from 0 to 1; 0 when they are equal.
inline float InverseLerp(float from, float to, float value) {
  return from == to ? 0 : Clamp01((value - from) / (to - from));
}

inline bool Approximately(float a, float b) {
  return std::abs(b - a) <
         std::max(1e-6f * std::max(std::abs(a), std::abs(b)), 8 * std::numeric_limits<float>::denorm_min());
}

inline int FloorToInt(double value) { return static_cast<int>(std::floor(value)); }
inline int CeilToInt(double value) { return static_cast<int>(std::ceil(value)); }
// Halves go to the even neighbour.
inline int RoundToInt(double value) { return static_cast<int>(std::nearbyint(value)); }

inline float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
inline float SquaredLength(Vector2 v) { return Dot(v, v); }
inline float Length(Vector2 v) { return std::sqrt(SquaredLength(v)); }
inline float Distance(Vector2 a, Vector2 b) { return Length(b - a); }

// The zero vector when `v` is 0.00001 long or less.
inline Vector2 Normalized(Vector2 v) {
  const float length = Length(v);
  return length > 1e-5f ? v / length : Vector2{};
}

inline Vector2 ClampLength(Vector2 v, float maxLength) {
  const float length = Length(v);
  return length > maxLength && length > 0 ? v * (maxLength / length) : v;
}

// The unit vector at that angle from the x axis.
inline Vector2 DirectionAt(float radians) { return {std::cos(radians), std::sin(radians)}; }

// An axis-aligned rectangle, from its lower-left to its upper-right corner.
struct Rect {
  Vector2 min{};
  Vector2 max{};

  static Rect FromSize(Vector2 min, Vector2 size) { return {min, min + size}; }

  Vector2 Size() const { return max - min; }
  float Width() const { return max.x - min.x; }
  float Height() const { return max.y - min.y; }
  Vector2 Center() const { return (min + max) * 0.5f; }
  bool Contains(Vector2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
  bool Overlaps(const Rect& other) const {
    return min.x <= other.max.x && other.min.x <= max.x && min.y <= other.max.y && other.min.y <= max.y;
  }
  bool operator==(const Rect&) const = default;
};

// An axis-aligned box, as its centre and half its size.
struct Bounds {
  Vector2 center{};
  Vector2 extents{};

  Vector2 Min() const { return center - extents; }
  Vector2 Max() const { return center + extents; }
  Vector2 Size() const { return extents * 2.0f; }
};

// A map of the plane: the images of the two unit vectors and of the origin.
struct Affine {
  Vector2 xAxis{1, 0};
  Vector2 yAxis{0, 1};
  Vector2 origin{};

  Vector2 MapVector(Vector2 v) const { return xAxis * v.x + yAxis * v.y; }
  Vector2 MapPoint(Vector2 p) const { return origin + MapVector(p); }
  float Determinant() const { return xAxis.x * yAxis.y - yAxis.x * xAxis.y; }

  // The point that maps to `p`; the zero vector when the map flattens the plane.
  Vector2 UnmapPoint(Vector2 p) const {
    const float determinant = Determinant();
    if (determinant == 0) return {};
    const Vector2 d = p - origin;
    return Vector2{d.x * yAxis.y - d.y * yAxis.x, d.y * xAxis.x - d.x * xAxis.y} / determinant;
  }

  // `inner` first, then this.
  Affine operator*(const Affine& inner) const {
    return {MapVector(inner.xAxis), MapVector(inner.yAxis), MapPoint(inner.origin)};
  }
};

}  // namespace vantorel::engine
