/*
 * Replaces quads that are too large for their texture with n by n grids, interpolating position,
 * colour and texture coordinates at the grid points. SafeTriangleArea derives an area limit from
 * the texture's size; SplitLargeQuads takes such a limit and rewrites the list in place, leaving
 * it untouched when no quad exceeds it.
 */
#include "engine/render/sdl/TriangleSplit.h"

#include <algorithm>
#include <cmath>

namespace engine::sdl {
namespace {

float TriangleArea(const SDL_FPoint& a, const SDL_FPoint& b, const SDL_FPoint& c) {
  return std::fabs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2;
}

float Lerp(float a, float b, float t) { return a + (b - a) * t; }
Uint8 Lerp(Uint8 a, Uint8 b, float t) {
  // The casts pick the float overload; without them this function would call itself for ever.
  return static_cast<Uint8>(std::lround(Lerp(static_cast<float>(a), static_cast<float>(b), t)));
}

SDL_Vertex Lerp(const SDL_Vertex& a, const SDL_Vertex& b, float t) {
  return {{Lerp(a.position.x, b.position.x, t), Lerp(a.position.y, b.position.y, t)},
          {Lerp(a.color.r, b.color.r, t), Lerp(a.color.g, b.color.g, t), Lerp(a.color.b, b.color.b, t),
           Lerp(a.color.a, b.color.a, t)},
          {Lerp(a.tex_coord.x, b.tex_coord.x, t), Lerp(a.tex_coord.y, b.tex_coord.y, t)}};
}

}  // namespace

float SafeTriangleArea(int textureWidth, int textureHeight) {
  return static_cast<float>(1 << 24) / static_cast<float>(std::max({textureWidth, textureHeight, 1}));
}

void SplitLargeQuads(std::vector<SDL_Vertex>& quads, float maxArea) {
  auto tooLarge = [&](std::size_t q) {
    const SDL_Vertex* v = &quads[q];
    return TriangleArea(v[0].position, v[1].position, v[2].position) > maxArea ||
           TriangleArea(v[3].position, v[4].position, v[5].position) > maxArea;
  };
  bool any = false;
  for (std::size_t q = 0; q + 5 < quads.size() && !any; q += 6) any = tooLarge(q);
  if (!any) return;

  // Built apart from the input, because v points into quads during the loop.
  std::vector<SDL_Vertex> out;
  for (std::size_t q = 0; q + 5 < quads.size(); q += 6) {
    const SDL_Vertex* v = &quads[q];
    if (!tooLarge(q)) {
      out.insert(out.end(), v, v + 6);
      continue;
    }
    // The six vertices repeat corners 0 and 2 as v[3] and v[4], so corner 3 is v[5].
    const SDL_Vertex corner[4] = {v[0], v[1], v[2], v[5]};
    float area = TriangleArea(corner[0].position, corner[1].position, corner[2].position) +
                 TriangleArea(corner[0].position, corner[2].position, corner[3].position);
    // A 1080 by 1920 quad with a limit of 32768 gives 2073600 / 32768 = 63.3, whose root rounds up
    // to 8: 64 cells of 32400 pixels, each triangle half that. The cap keeps a quad to 4096 cells.
    int n = std::clamp(static_cast<int>(std::ceil(std::sqrt(area / maxArea))), 1, 64);
    // The grid point at (i, j) of n x n, from corner 0 along edges 0-1 and 0-3.
    auto point = [&](int i, int j) {
      float s = static_cast<float>(i) / n, t = static_cast<float>(j) / n;
      // Neighbouring cells ask for a shared corner with the same i and j, so they get identical
      // values.
      return Lerp(Lerp(corner[0], corner[1], s), Lerp(corner[3], corner[2], s), t);
    };
    for (int j = 0; j < n; ++j)
      for (int i = 0; i < n; ++i) {
        SDL_Vertex a = point(i, j), b = point(i + 1, j), c = point(i + 1, j + 1), d = point(i, j + 1);
        out.insert(out.end(), {a, b, c, a, c, d});
      }
  }
  quads = std::move(out);
}

}  // namespace engine::sdl
