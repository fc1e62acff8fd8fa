/*
 * Plane geometry and path building: lines and distances, a grid search, and smooth curves turned
 * into evenly spaced points. Lines are held as a*x + b*y + c = 0, and the intersection and
 * distance functions work on those three numbers. The path functions go in two stages: a Bezier or
 * Catmull-Rom curve is first sampled densely, then one shared resampler spaces the points and, if
 * asked, adds a heading for each. Nothing is kept between calls.
 */
#include "game/foundation/helpers/GetPosPlugin.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <deque>

#include "engine/core/Random.h"
#include "game/foundation/debug/Debug.h"

using engine::Vector2;
using engine::Vector3;
using Morvix::Utility::Debug;

namespace {

constexpr float kDegreesPerRadian = 180.f / 3.1415927f;
// Stands as the parent of a cell that the search has not reached.
constexpr Vector3 kNoParent{-10, -10, 0};

bool SameXY(Vector3 a, Vector3 b) { return a.x == b.x && a.y == b.y; }

// Neighbours are exactly one unit apart along one axis, so cells must lie on a unit grid: (2, 3)
// and (2, 4) match, (2, 3) and (3, 4) do not. z is ignored.
bool IsGridNeighbour(Vector3 a, Vector3 b) {
  return (a.x == b.x && std::fabs(a.y - b.y) == 1.f) || (a.y == b.y && std::fabs(a.x - b.x) == 1.f);
}

// Breadth-first search over the walkable list. Fills `visitedInOrder` and `parents`
// (one per walkable cell); returns the index of the cell that matched the goal, or -1.
int Search(std::span<const Vector3> walkable, Vector3 start, const Vector3* goal, std::vector<Vector3>& visitedInOrder,
           std::vector<Vector3>& parents) {
  std::deque<Vector3> queue{start};
  parents.assign(walkable.size(), kNoParent);
  // A linear scan for each neighbour found, so the cost grows quickly with the size of the grid.
  auto visited = [&](Vector3 cell) {
    return std::find(visitedInOrder.begin(), visitedInOrder.end(), cell) != visitedInOrder.end();
  };
  while (!queue.empty()) {
    Vector3 position = queue.front();
    queue.pop_front();
    for (std::size_t i = 0; i < walkable.size(); ++i) {
      Vector3 cell = walkable[i];
      if (!IsGridNeighbour(cell, position) || visited(cell)) continue;
      queue.push_back(cell);
      visitedInOrder.push_back(cell);
      // `parents` runs parallel to `walkable`, so the cell's index there is also the index of its
      // parent here.
      parents[i] = position;
      // Cells are reached in order of their distance in steps, so the first match already lies on
      // a shortest path.
      if (goal && SameXY(cell, *goal)) return static_cast<int>(i);
    }
  }
  return -1;
}

// The heading from `from` towards `to` in degrees; the axis-aligned answers repeat the
// previous heading instead.
float HeadingTowards(Vector3 from, Vector3 to, float previous) {
  float degrees = std::atan2(to.y - from.y, to.x - from.x) * kDegreesPerRadian;
  // The test for 0 also catches a sample that lands exactly on the end, where atan2(0, 0) has no
  // direction to give.
  if (degrees == 0.f || degrees == 90.f || degrees == -90.f || degrees == 180.f) return previous;
  return degrees;
}

// Even-spacing resampler behind every resampling form; headings only when `angles` is set.
void Resample(std::span<const Vector3> points, std::vector<Vector3>& positions, std::vector<float>* angles,
              float spacing, bool racing) {
  // Cleared before `points` is read, so `points` must not be a view into `positions`.
  positions = {};
  if (angles) *angles = {};
  if (points.empty()) return;
  Vector3 current = points[0];
  positions.push_back(current);
  // The first heading is taken as it is, even along an axis. It also guarantees that
  // `angles->back()` below has an element to read.
  if (angles)
    angles->push_back(
        points.size() > 1 ? std::atan2(points[1].y - points[0].y, points[1].x - points[0].x) * kDegreesPerRadian : 0.f);
  for (std::size_t i = 0; i + 1 < points.size(); ++i) {
    Vector3 end = points[i + 1];
    // The segment starts where the previous one ended (its end may have been pulled back).
    float step = racing ? Vector2::Distance(current, end) * spacing : spacing;
    // With a segment of length 1 and a step of 0.3 the samples fall at 0.3, 0.6 and 0.9. There 0.1
    // is left, less than a step, so the segment ends at 0.9 and the next one starts from that
    // point. When racing, the step is a share of the segment instead: 0.25 of a length of 4 is 1.
    while (current != end) {
      Vector2 next = Vector2::MoveTowards(current, end, step);
      float left = Vector2::Distance(next, end);
      bool finishes = left < step;
      // Written as a negation so that a NaN step is caught along with zero and negative ones. The
      // second half catches a step too small to change the coordinates; either would loop forever.
      if (!(step > 0) || (Vector2(current) == next && !finishes)) {
        // No progress is possible along this segment: pass it without a sample.
        current = Vector3(Vector2(end));
        break;
      }
      Vector3 placed(next.x, next.y, 0);
      positions.push_back(placed);
      if (angles) angles->push_back(HeadingTowards(placed, end, angles->back()));
      current = placed;
      if (finishes) end = current;
    }
  }
}

}  // namespace

// Picks a point on the opposite side of the origin, with one coordinate at distance H and the
// other random up to H. For (3, 1) and H = 10 it is (-10, -r).
Vector3 GetPosPlugin::GetPosRandomOutBackgroud(Vector2 position, float H) {
  float r = engine::Random::Global().Range(0.f, H);
  float x = position.x, y = position.y;
  if (x > 0 && y > 0) return x > y ? Vector3(-H, -r, 0) : Vector3(-r, -H, 0);
  if (x > 0) return {-H, r, 0};
  if (y > 0) return {r, -H, 0};
  return x <= y ? Vector3(r, H, 0) : Vector3(H, r, 0);
}

// Extends the line from A through B by g beyond B: A = (0, 0), B = (3, 4) and g = 5 give (6, 8).
// Coinciding points have no direction and give (0, 0).
Vector2 GetPosPlugin::GetPosOutAB(Vector2 A, Vector2 B, float g) {
  float d = Vector2::Distance(A, B);
  if (d == 0) return {0, 0};
  return A + (B - A) * ((d + g) / d);
}

// `f` is the known coordinate and `type` says which one. For A = (0, 1) and B = (2, 5), k is 2 and
// m is 1, so X with 3 and Y with 7 both give (3, 7). Where the line does not fix a single answer
// the result is (0, 0).
Vector2 GetPosPlugin::GetPosInLineAB(TypeXY type, float f, Vector2 A, Vector2 B) {
  if (A.x == B.x) return type == TypeXY::Y ? Vector2(A.x, f) : Vector2(0, 0);
  float k = (A.y - B.y) / (A.x - B.x);
  float m = A.y - k * A.x;
  if (type == TypeXY::X) return {f, m + k * f};
  if (k == 0) return {0, 0};
  return {(f - m) / k, f};
}

// Inside means being on the same side of all three edges, for either winding. A point on an edge
// gives 0, which counts as not negative, so it is inside when the corners run counter-clockwise
// and outside when they run clockwise.
bool GetPosPlugin::IsPointInTriangle(Vector2 pt, Vector2 v1, Vector2 v2, Vector2 v3) {
  bool b1 = sign(pt, v1, v2) < 0;
  bool b2 = sign(pt, v2, v3) < 0;
  bool b3 = sign(pt, v3, v1) < 0;
  return b1 == b2 && b2 == b3;
}

float GetPosPlugin::sign(Vector2 p1, Vector2 p2, Vector2 p3) {
  return (p1.x - p3.x) * (p2.y - p3.y) - (p2.x - p3.x) * (p1.y - p3.y);
}

// The sign of the cross product of the two steps: 1 for a left turn, as in (0, 0), (1, 0), (1, 1),
// -1 for a right turn, 0 for nearly straight.
int GetPosPlugin::DirectLeftRight(Vector2 p1, Vector2 p2, Vector2 p3) {
  float s = (p2.x - p1.x) * (p3.y - p2.y) - (p2.y - p1.y) * (p3.x - p2.x);
  if (std::fabs(s) < epsilon) return 0;
  return s > 0 ? 1 : -1;
}

// Gives 1 for the same side, -1 for opposite sides, and 0 as soon as either point lies on the
// line.
int GetPosPlugin::PointsSameSide(Vector2 a, Vector2 b, Vector2 p1, Vector2 p2) {
  int d1 = DirectLeftRight(a, b, p1);
  int d2 = DirectLeftRight(a, b, p2);
  if (d1 == 0 || d2 == 0) return 0;
  return d1 == d2 ? 1 : -1;
}

LineAB GetPosPlugin::Line(Vector2 A, Vector2 B) {
  LineAB line{A, B};
  Line(A, B, line.a, line.b, line.c);
  return line;
}

// (0, 1) and (2, 5) give a = -4, b = 2, c = -2. The length of (a, b) is the distance between A and
// B, so equal points give all zeros.
void GetPosPlugin::Line(Vector2 A, Vector2 B, float& a, float& b, float& c) {
  a = A.y - B.y;
  b = B.x - A.x;
  c = -(a * A.x + b * A.y);
}

bool GetPosPlugin::IsIntersect(Vector2 A1, Vector2 B1, Vector2 A2, Vector2 B2) {
  return IsIntersect(Line(A1, B1), Line(A2, B2));
}

// Puts the ends of each segment into the other's line equation. Values of opposite sign mean that
// the ends lie on different sides, and this must hold both ways.
bool GetPosPlugin::IsIntersect(Vector2 A1, Vector2 B1, float a1, float b1, float c1, Vector2 A2, Vector2 B2, float a2,
                               float b2, float c2) {
  // Unnormalised line values: the tolerance is not a distance.
  bool firstStraddles = (a2 * A1.x + b2 * A1.y + c2) * (a2 * B1.x + b2 * B1.y + c2) < epsilon;
  bool secondStraddles = (a1 * A2.x + b1 * A2.y + c1) * (a1 * B2.x + b1 * B2.y + c1) < epsilon;
  return firstStraddles && secondStraddles;
}

bool GetPosPlugin::IsIntersect(const LineAB& line1, const LineAB& line2) {
  return IsIntersect(line1.pA, line1.pB, line1.a, line1.b, line1.c, line2.pA, line2.pB, line2.a, line2.b, line2.c);
}

// Works on the endless lines, so the point may lie outside both segments; `IsIntersect` answers
// for the segments.
Vector2 GetPosPlugin::GetPosIntersect(Vector2 A1, Vector2 B1, Vector2 A2, Vector2 B2) {
  return GetPosIntersect(Line(A1, B1), Line(A2, B2));
}

Vector2 GetPosPlugin::GetPosIntersect(float a1, float b1, float c1, float a2, float b2, float c2) {
  float det = a1 * b2 - b1 * a2;
  // The determinant is near zero for parallel lines, which yield `pNull`; callers have to test for
  // it.
  if (std::fabs(det) > epsilon) return {(b1 * c2 - c1 * b2) / det, (a2 * c1 - a1 * c2) / det};
  return pNull;
}

Vector2 GetPosPlugin::GetPosIntersect(const LineAB& line1, const LineAB& line2) {
  return GetPosIntersect(line1.a, line1.b, line1.c, line2.a, line2.b, line2.c);
}

float GetPosPlugin::DisWithLine(Vector2 M, Vector2 A, Vector2 B) { return DisWithLine(M, Line(A, B)); }

float GetPosPlugin::DisWithLine(Vector2 M, float a, float b, float c) {
  float n = std::sqrt(a * a + b * b);
  // a and b are both near zero when the line was built from equal points; this avoids the division
  // and returns a large distance.
  if (n < epsilon) {
    Debug::Log("Phuong trinh duong thang truyen vao co van de tra ve 100000");
    return 100000;
  }
  return std::fabs(a * M.x + b * M.y + c) / n;
}

float GetPosPlugin::DisWithLine(Vector2 M, const LineAB& line) { return DisWithLine(M, line.a, line.b, line.c); }

// The path leaves out the start and ends with the goal: from (0, 0) to (2, 0) it is (1, 0), (2,
// 0). It is empty if the goal cannot be reached or is not in `walkable`; the start need not be
// listed.
std::vector<Vector3> GetPosPlugin::BFS(std::span<const Vector3> walkable, Vector3 start, Vector3 goal) {
  std::vector<Vector3> visited, parents;
  int found = Search(walkable, start, &goal, visited, parents);
  if (found < 0) {
    Debug::Log("Khong tim thay duong di");
    return {};
  }
  std::vector<Vector3> reversed{goal};
  Vector3 parent = parents[found];
  // The count bounds the walk back, so it ends even if the parents do not lead to the start.
  for (std::size_t appended = 0; !SameXY(parent, start) && appended <= walkable.size(); ++appended) {
    reversed.push_back(parent);
    auto cell = std::find_if(walkable.begin(), walkable.end(), [&](Vector3 c) { return SameXY(c, parent); });
    if (cell == walkable.end()) break;
    parent = parents[cell - walkable.begin()];
  }
  return {reversed.rbegin(), reversed.rend()};
}

// Without a goal the search runs until the queue is empty and returns the reached cells, nearest
// in steps first.
std::vector<Vector3> GetPosPlugin::BFS(std::span<const Vector3> walkable, Vector3 start) {
  std::vector<Vector3> visited, parents;
  Search(walkable, start, nullptr, visited, parents);
  return visited;
}

int GetPosPlugin::Factorial(int n) {
  // A 32-bit signed product that wraps like the game's integers beyond 12!.
  std::uint32_t product = 1;
  for (int k = 2; k <= n; ++k) product *= static_cast<std::uint32_t>(k);
  return static_cast<int>(product);
}

// Exact for n up to 12, where no factorial wraps: C(4, 2) = 24 / (2 * 2) = 6. The product is
// formed unsigned because signed overflow is undefined.
int GetPosPlugin::C(int n, int i) {
  auto wrapped = [](int value) { return static_cast<std::uint32_t>(value); };
  int denominator = static_cast<int>(wrapped(Factorial(i)) * wrapped(Factorial(n - i)));
  return Factorial(n) / denominator;
}

// The degree is the number of points, not one less, and the first point serves for both k = 0 and
// k = 1. With two points at t = 0.5 the weights are 0.75 and 0.25. `P` must not be empty.
Vector3 GetPosPlugin::B(float t, std::span<const Vector3> P) {
  int n = static_cast<int>(P.size());
  Vector3 point;
  for (int k = 0; k <= n; ++k) {
    float weight =
        static_cast<float>(C(n, k)) * std::pow(1 - t, static_cast<float>(n - k)) * std::pow(t, static_cast<float>(k));
    point += P[std::max(k - 1, 0)] * weight;
  }
  return point;
}

std::vector<Vector3> GetPosPlugin::GetLisPosBezier(std::span<const Vector3> controlPoints, float step) {
  std::vector<Vector3> samples{B(0, controlPoints)};
  if (step > 0) {
    for (float t = step; t <= 1;) {
      samples.push_back(B(t, controlPoints));
      float next = t + step;
      if (next <= t) break;  // the step is too small to move t any further
      t = next;
    }
  }
  // The end is added separately because the steps rarely land on 1. If one does, the last point
  // appears twice: a step of 0.5 gives 0, 0.5, 1, 1.
  samples.push_back(B(1, controlPoints));
  return samples;
}

void GetPosPlugin::GetLisPosBezier(std::span<const Vector3> controlPoints, std::vector<Vector3>& positions,
                                   float spacing, bool racing) {
  Resample(GetLisPosBezier(controlPoints, 0.008f), positions, nullptr, spacing, racing);
}

void GetPosPlugin::GetLisPosBezier(std::span<const Vector3> controlPoints, std::vector<Vector3>& positions,
                                   std::vector<float>& angles, float spacing, bool racing) {
  Resample(GetLisPosBezier(controlPoints, 0.008f), positions, &angles, spacing, racing);
}

void GetPosPlugin::GetLisPointSmootAndLisAngleEachPoint(std::span<const Vector3> points,
                                                        std::vector<Vector3>& positions, float spacing, bool racing) {
  Resample(points, positions, nullptr, spacing, racing);
}

void GetPosPlugin::GetLisPointSmootAndLisAngleEachPoint(std::span<const Vector3> points,
                                                        std::vector<Vector3>& positions, std::vector<float>& angles,
                                                        float spacing, bool racing) {
  Resample(points, positions, &angles, spacing, racing);
}

// Adds one point before and one after the path, each mirroring the nearest segment, as a
// Catmull-Rom curve needs a neighbour on both sides. The path must have at least two points.
std::vector<Vector3> GetPosPlugin::PathControlPointGenerator(std::span<const Vector3> path) {
  std::size_t n = path.size();
  std::vector<Vector3> pts(n + 2);
  std::copy(path.begin(), path.end(), pts.begin() + 1);
  pts[0] = path[0] + (path[0] - path[1]);
  pts[n + 1] = path[n - 1] + (path[n - 1] - path[n - 2]);
  // A closed path takes its neighbours from across the seam instead, so the curve runs smoothly
  // through the joint.
  if (Vector3::Distance(pts[1], pts[n]) < 1e-5f) {
    pts[0] = pts[n - 1];
    pts[n + 1] = pts[2];
  }
  return pts;
}

Vector3 GetPosPlugin::Interp(std::span<const Vector3> pts, float t) {
  int sections = static_cast<int>(pts.size()) - 3;
  // Five points make two sections, so t = 0.75 falls in section 1 with u = 0.5. The minimum keeps
  // t = 1 in the last section with u = 1, instead of reading past the end.
  int i = std::min(static_cast<int>(std::floor(t * static_cast<float>(sections))), static_cast<int>(pts.size()) - 4);
  float u = t * static_cast<float>(sections) - static_cast<float>(i);
  Vector3 a = pts[i], b = pts[i + 1], c = pts[i + 2], d = pts[i + 3];
  // The Catmull-Rom polynomial: u = 0 gives b and u = 1 gives c, so the curve passes through the
  // path's own points.
  return (b * 2 + (c - a) * u + (a * 2 - b * 5 + c * 4 - d) * (u * u) + (b * 3 - a - c * 3 + d) * (u * u * u)) * 0.5f;
}

std::vector<Vector3> GetPosPlugin::GetLisPosTypeRoadMapDefense(std::span<const Vector3> path) {
  std::vector<Vector3> pts = PathControlPointGenerator(path);
  // 18 steps for each path point plus the start: three points give 55 samples.
  int count = static_cast<int>(path.size()) * 18;
  std::vector<Vector3> samples{Interp(pts, 0)};
  for (int k = 1; k <= count; ++k) samples.push_back(Interp(pts, static_cast<float>(k) / static_cast<float>(count)));
  return samples;
}

void GetPosPlugin::GetLisPosTypeRoadMapDefense(std::span<const Vector3> path, std::vector<Vector3>& positions,
                                               float spacing, bool racing) {
  Resample(GetLisPosTypeRoadMapDefense(path), positions, nullptr, spacing, racing);
}

void GetPosPlugin::GetLisPosTypeRoadMapDefense(std::span<const Vector3> path, std::vector<Vector3>& positions,
                                               std::vector<float>& angles, float spacing, bool racing) {
  Resample(GetLisPosTypeRoadMapDefense(path), positions, &angles, spacing, racing);
}
