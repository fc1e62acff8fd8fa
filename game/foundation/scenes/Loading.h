#pragma once
// The loading scene: reveals itself, plays its droids' animations one after another, then
// loads the stage scene in the background and shows the progress ("Loading... 67%").
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextLabel.h"

class Loading : public engine::Component {
 public:
  engine::Ref<engine::Transform> parentDroids;  // each child carries an animator
  engine::Ref<engine::SpriteRenderer> bgRenderer;
  engine::Ref<engine::TextLabel> textProgress;

  void Start() override;

 private:
  engine::Routine LoadGame();
  void ShowProgress(const std::string& text);
};
