/*
 * Finds or creates a world's render state and keeps its lists of plain component pointers, which
 * own nothing. Renderers remember their slot, so listing and unlisting them needs no search but
 * changes their order. Cameras, masks and rectangles are searched for and keep theirs. Adding
 * twice or removing something unlisted has no effect.
 */
#include "engine/render/RenderWorld.h"

#include <algorithm>
#include <memory>

#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"

namespace engine {
namespace {

template <class T>
void AddOnce(std::vector<T*>& list, T& item) {
  if (std::find(list.begin(), list.end(), &item) == list.end()) list.push_back(&item);
}

}  // namespace

RenderWorld& RenderWorld::Of(World& world) {
  if (auto* found = world.services().Find<RenderWorld>()) return *found;
  return world.services().Set(std::make_unique<RenderWorld>());
}

RenderWorld& RenderWorld::Current() { return Of(World::Current()); }

std::vector<Camera*> RenderWorld::cameras() const {
  std::vector<Camera*> ordered = cameras_;
  // Sorts a copy, so the stored list keeps the enabling order that settles equal depths.
  std::stable_sort(ordered.begin(), ordered.end(), [](Camera* a, Camera* b) { return a->depth() < b->depth(); });
  return ordered;
}

std::uint32_t RenderWorld::NextParticleSeed() { return static_cast<std::uint32_t>(particleSeeds_.Range(1, 1 << 30)); }

void RenderWorld::Add(Renderer& renderer) {
  if (renderer.registryIndex_ >= 0) return;
  renderer.registryIndex_ = static_cast<int>(renderers_.size());
  renderers_.push_back(&renderer);
}

void RenderWorld::Remove(Renderer& renderer) {
  int index = renderer.registryIndex_;
  if (index < 0) return;
  // The last renderer fills the hole: removing slot 1 of 4 moves slot 3 there. If the removed one
  // is itself last, its index is rewritten first, so the reset to -1 must come at the end.
  Renderer* last = renderers_.back();
  renderers_[static_cast<std::size_t>(index)] = last;
  last->registryIndex_ = index;
  renderers_.pop_back();
  renderer.registryIndex_ = -1;
}

void RenderWorld::Add(Camera& camera) { AddOnce(cameras_, camera); }
void RenderWorld::Remove(Camera& camera) { std::erase(cameras_, &camera); }
void RenderWorld::Add(SpriteMask& mask) { AddOnce(masks_, mask); }
void RenderWorld::Remove(SpriteMask& mask) { std::erase(masks_, &mask); }
void RenderWorld::Add(RectTransform& rect) { AddOnce(rects_, rect); }
void RenderWorld::Remove(RectTransform& rect) { std::erase(rects_, &rect); }

}  // namespace engine
