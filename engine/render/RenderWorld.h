#pragma once
// The render state of one world: the screen settings, the sorting layers and every enabled
// renderer, camera, sprite mask and interface rectangle. Components add themselves while enabled; the drawing
// backend and tests read it. It lives in the world's services.
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "engine/render/Screen.h"
#include "engine/render/SortingLayers.h"

namespace engine {

class World;
class Renderer;
class Camera;
class SpriteMask;
class RectTransform;

class RenderWorld {
 public:
  // The render state of `world`, made on first use.
  static RenderWorld& Of(World& world);
  static RenderWorld& Current();

  ScreenSettings& screen() { return screen_; }
  const ScreenSettings& screen() const { return screen_; }
  void SetScreen(const ScreenSettings& settings) { screen_ = settings; }
  SortingLayers& sortingLayers() { return sortingLayers_; }
  const SortingLayers& sortingLayers() const { return sortingLayers_; }

  // Enabled renderers, in no particular order (drawing sorts them).
  const std::vector<Renderer*>& renderers() const { return renderers_; }
  // Enabled cameras in drawing order: by depth, then by when they were enabled.
  std::vector<Camera*> cameras() const;
  const std::vector<SpriteMask*>& masks() const { return masks_; }
  // Enabled rectangles on active objects, in no particular order.
  const std::vector<RectTransform*>& rects() const { return rects_; }

  // Seeds for particle systems that pick their own: drawn from a stream seeded with the
  // run's seed, so effects never take numbers from the game's random stream.
  std::uint32_t NextParticleSeed();
  void SeedParticles(std::uint32_t seed) { particleSeeds_.Seed(seed); }

  // ---- kept up to date by the components ----
  void Add(Renderer& renderer);
  void Remove(Renderer& renderer);
  void Add(Camera& camera);
  void Remove(Camera& camera);
  void Add(SpriteMask& mask);
  void Remove(SpriteMask& mask);
  void Add(RectTransform& rect);
  void Remove(RectTransform& rect);

 private:
  ScreenSettings screen_;
  SortingLayers sortingLayers_;
  std::vector<Renderer*> renderers_;
  std::vector<Camera*> cameras_;  // in the order they were enabled
  std::vector<SpriteMask*> masks_;
  std::vector<RectTransform*> rects_;
  Random particleSeeds_{1};
};

}  // namespace engine
