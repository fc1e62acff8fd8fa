/*
 * Deals a talent laser's damage each frame between two animation events, ActiveLaser and Off,
 * which the animation reaches by name through the method registry.
 */
#include "game/ship/talents/Talent_Lasers.h"

#include "engine/core/GameObject.h"
#include "engine/core/MethodRegistry.h"
#include "engine/physics/Physics2D.h"
#include "game/foundation/pool/PoolingManager.h"
#include "game/records/ships/Player_Get_Datas.h"
#include "game/ship/skill_objects/LaserBox.h"
#include "game/ship/talents/TalentHits.h"

namespace Astrapod {

namespace {

constexpr std::size_t kLeastColliders = 2;

// The comma expression registers both methods while the constant is initialised. The strings must
// match the names of the animation's events.
const bool kCallable = (engine::MethodRegistry::Register<Talent_Lasers>("ActiveLaser", &Talent_Lasers::ActiveLaser),
                        engine::MethodRegistry::Register<Talent_Lasers>("Off", &Talent_Lasers::Off), true);

}  // namespace

void Talent_Lasers::OnEnable() {
  (void)kCallable;
  damager = Damager(Player_Get_Datas::GetTalentLaserDamage());
  // A reused laser must wait for its event again instead of firing at once.
  laserActive = false;
}

void Talent_Lasers::Update() {
  if (!laserActive || !plasmaPoint) return;
  const LaserBox box = LaserBoxOf(*plasmaPoint, size.y);
  point = box.centre;
  const auto found = engine::Physics2D::OverlapBoxAll(point, size, box.angle, targetLayer);
  // With a single collider nothing happens at all, so a lone bullet isn't cancelled either.
  if (found.size() >= kLeastColliders) TalentHits::ClearAndHit(found, &damager);
}

void Talent_Lasers::Off() {
  // Pooling the parent takes both lasers of the pair away together; a laser without a parent
  // returns itself.
  engine::Transform* pooled = transform().parent();
  PoolingManager::PoolObject(pooled ? &pooled->gameObject() : &gameObject());
}

}  // namespace Astrapod
