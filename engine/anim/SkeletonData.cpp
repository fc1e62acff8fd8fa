/*
 * Finds a skeleton's parts by name with searches through its lists, and words the errors about its
 * use.
 */
#include "engine/anim/SkeletonData.h"

#include <algorithm>

#include "engine/anim/IndexByName.h"
#include "engine/core/Log.h"

namespace engine::anim {

int SkeletonData::FindBone(std::string_view name) const { return IndexByName(bones, name); }

int SkeletonData::FindSlot(std::string_view name) const { return IndexByName(slots, name); }

bool SkeletonData::HasSkin(std::string_view name) const {
  return std::find(skins.begin(), skins.end(), name) != skins.end();
}

const SkeletonClip* SkeletonData::FindAnimation(std::string_view name) const {
  const int index = IndexByName(animations, name);
  // The pointer leads into `animations`, so it holds only while that vector is neither changed nor
  // destroyed.
  return index < 0 ? nullptr : &animations[static_cast<std::size_t>(index)];
}

void LogSkeletonError(const SkeletonData* data, const std::string& problem) {
  // Without data the quoted path is left empty.
  Log::Error("skeleton \"" + (data ? data->path : std::string()) + "\": " + problem);
}

}  // namespace engine::anim
