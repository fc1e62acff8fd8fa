#pragma once
// Every frame, sets "_StencilComp" on the own material of each text sub-mesh below it (the
// inline icons of rich-text labels; inactive ones too) to `stencil`: a stencil compare
// function as graphics number them, 3 equal (drawn inside masks), 8 always (unmasked).
#include "engine/core/Component.h"

class TextSubMeshAuto : public engine::Component {
 public:
  float stencil = 8;

  void Update() override;
};
