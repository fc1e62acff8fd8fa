#pragma once
// Geometry on the xy plane shared by beams, bullets and the reward fly effect: points on
// lines, side and triangle tests, segment intersection, distance to a line, a shortest path
// over a grid of walkable cells, Bezier curves and Catmull-Rom paths resampled at an even
// spacing with a heading per point.
//
//   engine::Vector2 end = GetPosPlugin::GetPosOutAB(from, hit, 2);   // 2 units past the hit
//   std::vector<engine::Vector3> path;
//   GetPosPlugin::GetLisPosBezier(controls, path, speed * 0.1f, false);
//
// The samplers stop on their own when a step or spacing makes no progress (zero, negative or
// too small for float arithmetic), so no input makes them loop without end.
#include <span>
#include <vector>

#include "engine/core/Math.h"
#include "game/foundation/helpers/LineAB.h"

enum class TypeXY { X = 0, Y = 1 };

class GetPosPlugin {
 public:
  // Tolerance of the side, intersection, parallel and degenerate-line tests.
  static constexpr float epsilon = 0.01f;
  // The answer for lines that are parallel within epsilon.
  static constexpr engine::Vector2 pNull{-10000, 10000};

  // A random point on the border of the square [-H, H]², on the side away from `position`.
  static engine::Vector3 GetPosRandomOutBackgroud(engine::Vector2 position, float H);
  // The point `g` beyond B on the ray from A through B; (0, 0) when A equals B.
  static engine::Vector2 GetPosOutAB(engine::Vector2 A, engine::Vector2 B, float g);
  // The point of line AB with the given x (TypeXY::X) or y (TypeXY::Y); (0, 0) when the line
  // has no such single point.
  static engine::Vector2 GetPosInLineAB(TypeXY type, float f, engine::Vector2 A, engine::Vector2 B);

  static bool IsPointInTriangle(engine::Vector2 pt, engine::Vector2 v1, engine::Vector2 v2, engine::Vector2 v3);
  static float sign(engine::Vector2 p1, engine::Vector2 p2, engine::Vector2 p3);
  // 1 when p1 -> p2 -> p3 turns left, -1 right, 0 when nearly straight.
  static int DirectLeftRight(engine::Vector2 p1, engine::Vector2 p2, engine::Vector2 p3);
  // 1 when p1 and p2 lie on the same side of line ab, -1 on opposite sides, 0 when one is on it.
  static int PointsSameSide(engine::Vector2 a, engine::Vector2 b, engine::Vector2 p1, engine::Vector2 p2);

  static LineAB Line(engine::Vector2 A, engine::Vector2 B);
  static void Line(engine::Vector2 A, engine::Vector2 B, float& a, float& b, float& c);

  // Whether segments A1B1 and A2B2 meet (touching counts).
  static bool IsIntersect(engine::Vector2 A1, engine::Vector2 B1, engine::Vector2 A2, engine::Vector2 B2);
  static bool IsIntersect(engine::Vector2 A1, engine::Vector2 B1, float a1, float b1, float c1, engine::Vector2 A2,
                          engine::Vector2 B2, float a2, float b2, float c2);
  static bool IsIntersect(const LineAB& line1, const LineAB& line2);

  // The crossing of the two infinite lines, or pNull when they are parallel.
  static engine::Vector2 GetPosIntersect(engine::Vector2 A1, engine::Vector2 B1, engine::Vector2 A2,
                                         engine::Vector2 B2);
  static engine::Vector2 GetPosIntersect(float a1, float b1, float c1, float a2, float b2, float c2);
  static engine::Vector2 GetPosIntersect(const LineAB& line1, const LineAB& line2);

  // Distance from M to the line; 100000 (logged) when the line is degenerate.
  static float DisWithLine(engine::Vector2 M, engine::Vector2 A, engine::Vector2 B);
  static float DisWithLine(engine::Vector2 M, float a, float b, float c);
  static float DisWithLine(engine::Vector2 M, const LineAB& line);

  // Fewest-steps path over four-neighbour unit cells, from the first step after `start` to
  // `goal`; empty (logged) when the goal cannot be reached.
  static std::vector<engine::Vector3> BFS(std::span<const engine::Vector3> walkable, engine::Vector3 start,
                                          engine::Vector3 goal);
  // Every cell reachable from `start`, in the order found.
  static std::vector<engine::Vector3> BFS(std::span<const engine::Vector3> walkable, engine::Vector3 start);

  // Binomial coefficient and factorial in 32-bit integers: exact up to n = 12.
  static int C(int n, int i);
  static int Factorial(int n);
  // The curve point at t; the first control point counts twice.
  static engine::Vector3 B(float t, std::span<const engine::Vector3> P);

  // Curve points at t = 0, step, 2·step, ... while t <= 1, then t = 1. A step that makes no
  // progress gives only the two ends.
  static std::vector<engine::Vector3> GetLisPosBezier(std::span<const engine::Vector3> controlPoints, float step);
  // The curve resampled at an even spacing (racing: about 1 / spacing samples per unit of the
  // curve), with or without a heading in degrees per point.
  static void GetLisPosBezier(std::span<const engine::Vector3> controlPoints, std::vector<engine::Vector3>& positions,
                              float spacing, bool racing);
  static void GetLisPosBezier(std::span<const engine::Vector3> controlPoints, std::vector<engine::Vector3>& positions,
                              std::vector<float>& angles, float spacing, bool racing);

  // A polyline resampled at an even spacing; every point after the first lies on it.
  static void GetLisPointSmootAndLisAngleEachPoint(std::span<const engine::Vector3> points,
                                                   std::vector<engine::Vector3>& positions, float spacing, bool racing);
  static void GetLisPointSmootAndLisAngleEachPoint(std::span<const engine::Vector3> points,
                                                   std::vector<engine::Vector3>& positions, std::vector<float>& angles,
                                                   float spacing, bool racing);

  // Catmull-Rom: the path with an extra point before and after (a closed path wraps).
  static std::vector<engine::Vector3> PathControlPointGenerator(std::span<const engine::Vector3> path);
  static engine::Vector3 Interp(std::span<const engine::Vector3> pts, float t);
  // 18 samples per path point along the Catmull-Rom path.
  static std::vector<engine::Vector3> GetLisPosTypeRoadMapDefense(std::span<const engine::Vector3> path);
  static void GetLisPosTypeRoadMapDefense(std::span<const engine::Vector3> path,
                                          std::vector<engine::Vector3>& positions, float spacing, bool racing);
  static void GetLisPosTypeRoadMapDefense(std::span<const engine::Vector3> path,
                                          std::vector<engine::Vector3>& positions, std::vector<float>& angles,
                                          float spacing, bool racing);
};
