/*
 * Moves a saw that follows its owner as a separate scene object while it is out and hangs on the
 * owner while put away. LetOut and PutAway switch between the two states, SetMode only sets the
 * goal for the scale, and repeated Move calls bring position, scale and turn along.
 */
#include "game/ship_weapons/ships/SpinningSaw.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "game/ship_weapons/shared/Saw_Physics.h"

namespace {
constexpr float kMaxLag = 0.5f;
constexpr float kGrowthPerSecond = 4;
}  // namespace

void SpinningSaw::Move(engine::Vector3 owner, float dt, bool alwaysScale) {
  if (!sawParent) return;
  engine::Transform& saw = sawParent->transform();
  // The factor is capped at 1 so that a long step lands on the owner and not past it: 28 * 0.05
  // would be 1.4.
  estimatePosition = engine::Vector3::Lerp(saw.position(), owner, std::min(1.f, speedSawLerp * dt));
  estimatePosition.x = std::clamp(estimatePosition.x, owner.x - kMaxLag, owner.x + kMaxLag);
  estimatePosition.y = std::clamp(estimatePosition.y, owner.y - kMaxLag, owner.y + kMaxLag);
  if (!hide || alwaysScale) {
    const float s = engine::Mathf::MoveTowards(saw.localScale().x, size, kGrowthPerSecond * dt);
    saw.SetLocalScale({s, s, 1});
  }
  saw.SetPosition(estimatePosition);
  saw.Rotate({sawRotation.x, sawRotation.y, speedRotate * dt});
}

void SpinningSaw::LetOut(float spin, float startScale) {
  hide = false;
  if (!sawParent) return;
  sawParent->SetActive(true);
  sawParent->transform().SetParent(nullptr);
  speedRotate = spin;
  // Set after the parent change, so the local scale ends at startScale whatever the re-parenting
  // did to it.
  sawParent->transform().SetLocalScale({startScale, startScale, 1});
}

void SpinningSaw::PutAway(engine::Transform& owner) {
  hide = true;
  speedRotate = 0;
  if (!sawParent) return;
  sawParent->transform().SetParent(&owner);
  sawParent->transform().SetLocalScale({0, 0, 1});
}

void SpinningSaw::SetMode(bool super, float targetSize, engine::LayerMask layers) {
  if (sawPhysics) sawPhysics->SetLayer(layers);
  if (sawRenderer) sawRenderer->SetSprite(sawSprites[super ? 1 : 0]);
  size = targetSize;
}

void SpinningSaw::Deactivate() {
  if (sawParent) sawParent->SetActive(false);
}
