#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "game/foundation/helpers/SceneParts.h"
#include "game/records/ships/Player_Saved_Datas.h"
#include "game/ship/templates/ShipTemplates.h"
#include "game/ship_weapons/core/ShipWeaponFactory.h"

namespace {

constexpr engine::Vector2 kBodySize{1.6f, 1.6f};
constexpr int kBodyOrder = 20;
constexpr const char* kSkeleton = "Anim/Ship/Player";

// One ship: its body drawn by the placeholder art from "Player_" + id, the skeleton whose
// animations the controller plays ("Idle", "Right", "Left", "Show", "Hide"; ship 12's weapon
// plays its "Attack_" moves on track 1) and whose skins follow the rank, and its own weapon
// with its layout.
void BuildShip(engine::GameObject& root, int id) {
  SceneParts::Sprite(root, "Player_" + std::to_string(id), kBodySize, kBodyOrder);
  root.AddComponent<engine::anim::SkeletonAnimation>().SetSkeletonData(kSkeleton);
  ShipWeaponFactory::AttachTo(root, id);
}

}  // namespace

namespace ShipTemplates {

void RegisterShipBodies() {
  for (int k = 0; k < Player_Saved_Datas::kShips; ++k) {
    const int id = Player_Saved_Datas::kFirstShip + k;
    engine::Resources::RegisterTemplate(ShipPath(id), [id](engine::GameObject& root) { BuildShip(root, id); });
  }
}

}  // namespace ShipTemplates
