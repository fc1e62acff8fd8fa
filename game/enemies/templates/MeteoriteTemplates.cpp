/*
 * Registers one object template per meteorite kind, under a path built from the kind's index and
 * its id. The builder gives the root that id as its pool id, and gives the picture child a
 * matching name.
 */
#include "game/enemies/templates/MeteoriteTemplates.h"

#include <string>

#include "engine/core/Resources.h"
#include "game/enemies/meteorites/Meteorite.h"
#include "game/enemies/meteorites/MeteoriteGenerator.h"
#include "game/foundation/helpers/SceneParts.h"
#include "game/foundation/pool/ObjectPool.h"

namespace {

constexpr int kBackgroundOrder = -5;  // behind the enemies, above the terrain

}  // namespace

void RegisterMeteoriteTemplates() {
  for (int i = 0; i < MeteoriteGenerator::kKinds; ++i) {
    const int id = MeteoriteGenerator::kFirstId + i;
    const std::string name = "Meteorite_" + std::to_string(i);
    engine::Resources::RegisterTemplate(
        "PoolingObjects/Meteorites/" + name + "_" + std::to_string(id), [id, name, i](engine::GameObject& root) {
          root.AddComponent<ObjectPool>().id = id;
          root.AddComponent<Meteorite>();
          // Kind 0 is 0.6 units square and kind 4 is 1.2.
          const float size = 0.6f + 0.15f * static_cast<float>(i);
          SceneParts::Sprite(SceneParts::Child("Picture", root), name, {size, size}, kBackgroundOrder);
        });
  }
}
