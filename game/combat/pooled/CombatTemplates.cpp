/*
 * Registers a build function for each pooled bullet id and effect under a path made from its name
 * and id. Extra parts are looked up when a bullet template is built, so they may be set after
 * registration.
 */
#include "game/combat/pooled/CombatTemplates.h"

#include <unordered_map>

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "game/combat/pooled/BulletBuilders.h"
#include "game/combat/pooled/EffectBuilder.h"

std::string BulletTemplatePath(const PooledBullet& row, int id) {
  return "PoolingObjects/Bullets/" + std::string(row.sprite) + "_" + std::to_string(id);
}

std::string EffectTemplatePath(const PooledEffect& effect) {
  return "PoolingObjects/Effects/" + std::string(effect.name) + "_" + std::to_string(effect.id);
}

namespace {
// A function-local static is created on first use, so even another file's static initialiser can
// add parts.
std::unordered_map<int, std::function<void(engine::GameObject&)>>& ExtraParts() {
  static std::unordered_map<int, std::function<void(engine::GameObject&)>> parts;
  return parts;
}
}  // namespace

void SetPooledBulletParts(int id, std::function<void(engine::GameObject&)> parts) {
  ExtraParts()[id] = std::move(parts);
}

void RegisterCombatTemplates() {
  // The build functions keep references to the rows, so the tables must outlive them; the id is
  // copied.
  for (const PooledBullet& row : PooledBullets())
    for (int id = row.firstId; id <= row.lastId; ++id)
      engine::Resources::RegisterTemplate(BulletTemplatePath(row, id), [&row, id](engine::GameObject& root) {
        BuildPooledBullet(root, row, id);
        if (const auto extra = ExtraParts().find(id); extra != ExtraParts().end()) extra->second(root);
      });
  for (const PooledEffect& effect : PooledEffects())
    engine::Resources::RegisterTemplate(EffectTemplatePath(effect),
                                        [&effect](engine::GameObject& root) { BuildPooledEffect(root, effect); });
}
