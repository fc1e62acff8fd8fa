/*
 * Tests SplitLargeQuads on one quad that has to be cut and on two that have to be left alone. The
 * helpers make colour and texture coordinates follow directly from position on a 1080 by 1920
 * picture, so each vertex of the result can be checked from its own position.
 */
#include "engine/render/sdl/TriangleSplit.h"

#include <gtest/gtest.h>

#include <cmath>

namespace engine::sdl {
namespace {

float Area(const SDL_Vertex* t) {
  const SDL_FPoint &a = t[0].position, &b = t[1].position, &c = t[2].position;
  return std::fabs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2;
}

SDL_Vertex At(float x, float y) {
  return {{x, y}, {255, static_cast<Uint8>(y / 1920 * 255), 0, 255}, {x / 1080, y / 1920}};
}

// A quad as the draw list makes it: corners 0 1 2 and 0 2 3.
std::vector<SDL_Vertex> Quad(float x0, float y0, float x1, float y1) {
  SDL_Vertex c[4] = {At(x0, y1), At(x1, y1), At(x1, y0), At(x0, y0)};
  return {c[0], c[1], c[2], c[0], c[2], c[3]};
}

TEST(SplitLargeQuadsTest, CutsBigQuadsIntoAGridKeepingCoverageAndMapping) {
  std::vector<SDL_Vertex> cut = Quad(0, 0, 1080, 1920);
  // The limit is 2^24 / 512 = 32768, far below the 1036800 pixels of each half of the quad.
  const float limit = SafeTriangleArea(288, 512);
  SplitLargeQuads(cut, limit);
  ASSERT_GT(cut.size(), 6u);
  ASSERT_EQ(cut.size() % 6, 0u);
  float total = 0;
  for (std::size_t i = 0; i < cut.size(); i += 3) {
    EXPECT_LE(Area(&cut[i]), limit);
    total += Area(&cut[i]);
  }
  // A missing or doubled cell would change the sum.
  EXPECT_NEAR(total, 1080.f * 1920.f, 2);
  for (const SDL_Vertex& v : cut) {
    EXPECT_NEAR(v.tex_coord.x, v.position.x / 1080, 1e-5f);
    EXPECT_NEAR(v.tex_coord.y, v.position.y / 1920, 1e-5f);
    // Green is stored in whole steps, hence the wider tolerance.
    EXPECT_NEAR(v.color.g, v.position.y / 1920 * 255, 1);
  }
}

TEST(SplitLargeQuadsTest, SmallQuadsStayAsTheyAre) {
  std::vector<SDL_Vertex> quads = Quad(0, 0, 10, 10);
  auto second = Quad(50, 50, 90, 70);
  quads.insert(quads.end(), second.begin(), second.end());
  auto before = quads;
  // The limit here is 262144, while the triangles cover 50 and 400 pixels.
  SplitLargeQuads(quads, SafeTriangleArea(64, 64));
  ASSERT_EQ(quads.size(), before.size());
  for (std::size_t i = 0; i < quads.size(); ++i) EXPECT_EQ(quads[i].position.x, before[i].position.x);
}

}  // namespace
}  // namespace engine::sdl
