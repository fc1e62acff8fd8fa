/*
 * Keeps one queue per world, created on first use, which gathers requests until Take hands them
 * over.
 */
#include "engine/render/ScreenshotQueue.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "engine/core/World.h"

namespace engine {

ScreenshotQueue& ScreenshotQueue::Of(World& world) {
  if (auto* found = world.services().Find<ScreenshotQueue>()) return *found;
  return world.services().Set(std::make_unique<ScreenshotQueue>());
}

void ScreenshotQueue::Request(std::filesystem::path path, int sizeMultiplier) {
  // Multipliers below 1 are raised to 1.
  requests_.push_back({std::move(path), std::max(1, sizeMultiplier)});
}

// Swapping in an empty list lets new requests start a fresh batch.
std::vector<ScreenshotQueue::Shot> ScreenshotQueue::Take() { return std::exchange(requests_, {}); }

}  // namespace engine
