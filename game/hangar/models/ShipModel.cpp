/*
 * Builds ship models from code and puts them on display. RegisterTemplates stores one build
 * function per ship under its path, and Show looks the model up by that same path, so registration
 * has to come first. Each built model carries its own idle component, which starts its loop when
 * enabled.
 */
#include "game/hangar/models/ShipModel.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Routine.h"
#include "engine/core/World.h"
#include "game/foundation/helpers/SceneParts.h"
#include "game/records/ships/Player_Saved_Datas.h"

namespace {

constexpr const char* kSkeleton = "Anim/HomePlayers/Player";
constexpr engine::Vector2 kModelSize{2.6f, 2.6f};

void BuildModel(engine::GameObject& root, int id) {
  SceneParts::Sprite(root, "Player_" + std::to_string(id), kModelSize, ShipModel::kModelOrder);
  // The skeleton gets its data before the idle component is added, because Loop looks for both
  // just once and ends if either is missing.
  root.AddComponent<engine::anim::SkeletonAnimation>().SetSkeletonData(kSkeleton);
  root.AddComponent<HomePlayerIdle>();
}

}  // namespace

void HomePlayerIdle::OnEnable() { StartRoutine(Loop()); }

engine::Routine HomePlayerIdle::Loop() {
  auto* skeleton = gameObject().GetComponentInChildren<engine::anim::SkeletonAnimation>(true);
  if (!skeleton || !skeleton->skeletonData()) co_return;
  const engine::anim::SkeletonClip* idle2 = skeleton->skeletonData()->FindAnimation("idle2");
  while (true) {
    skeleton->state().SetAnimation(0, "idle", true);
    co_await engine::WaitForSeconds{kIdleSeconds};
    skeleton->state().SetAnimation(0, "idle2", false);
    // Waits for one full play of "idle2"; if the clip does not exist the wait is 0.
    co_await engine::WaitForSeconds{idle2 ? idle2->duration : 0.f};
  }
}

namespace ShipModel {

std::string TemplatePath(int shipId) { return "Prefabs/HomePlayers/Player_" + std::to_string(shipId); }

void RegisterTemplates() {
  for (int k = 0; k < Player_Saved_Datas::kShips; ++k) {
    const int id = Player_Saved_Datas::kFirstShip + k;
    // The id is captured by value because the function runs after this loop has ended.
    engine::Resources::RegisterTemplate(TemplatePath(id), [id](engine::GameObject& root) { BuildModel(root, id); });
  }
}

engine::GameObject* Show(engine::Transform& holder, int shipId) {
  // Counts down so that the remaining indexes stay valid if a child leaves the list on removal.
  // The old models go before the lookup, so a ship without a model leaves the holder empty.
  for (int i = holder.childCount() - 1; i >= 0; --i)
    engine::World::Current().Destroy(&holder.GetChild(i)->gameObject());
  const engine::Template* source = engine::Resources::TryLoad(TemplatePath(shipId));
  if (!source) return nullptr;
  engine::GameObject* model = engine::Instantiate(*source, &holder);
  model->transform().SetLocalPosition(engine::Vector3::zero());
  model->SetActive(true);
  return model;
}

}  // namespace ShipModel
