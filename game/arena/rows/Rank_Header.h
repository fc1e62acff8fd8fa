#pragma once
// A level's header in the arena's prize list: its name and its emblem, which shows only while
// the header lies inside the scrolled band between pointBot and pointTop.
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextLabel.h"

class Rank_Header : public engine::Component {
 public:
  static constexpr const char* kTemplate = "Boards/Popup_Common/Rank_Header";

  std::vector<engine::Ref<engine::SpriteRenderer>> bgRenderers;
  engine::Ref<engine::SpriteRenderer> iconRenderer;  // the level's emblem is placed under it
  engine::Ref<engine::TextLabel> textName;
  engine::Ref<engine::Transform> pointTop, pointBot;

  void Update() override;
};

// A prize row of the list: the places and the medals and gems they win.
class Rank_Rewards : public engine::Component {
 public:
  static constexpr const char* kTemplate = "Boards/Popup_Common/Rank_Rewards";

  std::vector<engine::Ref<engine::SpriteRenderer>> bgRenderers;
  engine::Ref<engine::TextLabel> textPlace;
  engine::Ref<engine::GameObject> parentRewards;  // the amounts' group
  engine::Ref<engine::TextLabel> textMedalNumber, textGemsNumber;
};
