#pragma once
// The pieces of the challenge board that its template sets up: a page of the pager (one
// challenge) and a mission row with its on/off switch.
#include "engine/core/Component.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextLabel.h"
#include "game/ui/sliders/Slider.h"

class Challange : public engine::Component {
 public:
  engine::Ref<engine::TextLabel> textName;
  engine::Ref<engine::TextLabel> textlevel;
  engine::Ref<engine::SpriteRenderer> iconRenderer;
  engine::Ref<engine::GameObject> lockObject;
};

class Challange_Mission : public engine::Component {
 public:
  engine::Ref<engine::TextLabel> textName;
  engine::Ref<engine::TextLabel> textStatus;
  engine::Ref<Slider> toggleSwitch;  // value 0 off, 1 on
  engine::Ref<engine::SpriteRenderer> iconRenderer;
};
