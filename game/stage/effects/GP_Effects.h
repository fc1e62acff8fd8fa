#pragma once
// Darkens the screen with a blue tint as time slows down (up to 80 % cover), and hands out
// copies of the stage's shared glow material.
#include "engine/core/Component.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"

class GP_Effects : public engine::Component {
 public:
  engine::Ref<engine::SpriteRenderer> coverRenderer;  // the full-screen cover
  engine::MaterialPtr bloomMaterial;                  // the glow material to copy

  // The live component (one destroyed with its scene counts as none), else the first one
  // found in the scene; nullptr outside the stage scene.
  static GP_Effects* Instance();
  // A new copy of the glow material, owned by the caller.
  engine::MaterialPtr GetBloomMaterialClone() const;

  void Awake() override;
  void Update() override;
};
