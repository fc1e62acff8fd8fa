#pragma once
// A gift box of the results board's kind: SetBonus fills it from a Bonus (its icon, the
// amount, the tag when the bonus has one, the card badge for drone cards) and makes it
// collectable again; SkipUnbox finishes it at once, crediting the bonus once by its kind,
// flying the icons toward `pointCollect` and posting GRUpdate.
#include "engine/core/Component.h"
#include "engine/render/Sprite.h"
#include "game/records/maps/Bonus.h"

namespace engine {
class GameObject;
class SpriteRenderer;
class TextLabel;
class Transform;
}  // namespace engine

class Gift_Behaviour : public engine::Component {
 public:
  // ---- scene data ----
  engine::Ref<engine::SpriteRenderer> icon;
  engine::Ref<engine::TextLabel> textNumber;
  engine::Ref<engine::GameObject> objTag;
  engine::Ref<engine::GameObject> objCards;
  engine::Ref<engine::Transform> pointCollect;  // where the icons fly; the currency bar when unset

  void SetBonus(const engine::Sprite& sprite, const Bonus& bonus);
  void SkipUnbox();

  const Bonus& bonus() const { return bonus_; }
  bool collected() const { return collected_; }

 private:
  void Credit();

  Bonus bonus_;
  bool collected_ = true;
};
