#pragma once
// The arena's rules and prizes: the league's rules with the settings the arena board applied
// (room size, summary minutes, fewest entries), then for each of the ten levels a header with
// its emblem and a row per prize band of its prize string. The prize list is built on the
// first fill and kept; the rules are written again on every fill.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextLabel.h"
#include "game/arena/rows/Rank_Header.h"
#include "game/ui/boards/Popup.h"
#include "game/ui/screen/UIObjectAnchors.h"
#include "game/ui/scroll/QuorlanScrollView.h"

class Popup_ArenaInfo : public Popup {
 public:
  // One band of a prize string: its places as written ("3-4" or "1") and what they win.
  struct PrizeBand {
    std::string places;
    int medals = 0;
    int gems = 0;
    bool operator==(const PrizeBand&) const = default;
  };

  // ---- scene data ----
  engine::Ref<engine::TextLabel> textRules, textListRewards;
  std::vector<engine::Ref<engine::SpriteRenderer>> allBgs;
  engine::Ref<Morvix::UIObjectAnchors> pointPanelTopAnchors, pointPanelBotAnchors;
  engine::Ref<engine::Transform> pointPanelTop, pointPanelBot, pointMaskInfoTop, pointMaskInfoBot;
  engine::Ref<engine::BoxCollider2D> boundInfo;
  engine::Ref<Quorlan::ScrollView> scrollInfoView;
  std::vector<engine::Ref<engine::GameObject>> allRankObjects;  // the level emblems, by level
  engine::Ref<engine::Transform> parentRewards;                 // carries an Align
  // The level header and the prize row the list is made of (Rank_Header::kTemplate and
  // Rank_Rewards::kTemplate unless the scene names others).
  const engine::Template* headerTemplate = nullptr;
  const engine::Template* rewardTemplate = nullptr;

  void SetInfo();
  // Fits the panel to the screen.
  void OnEnable() override;

  // The rules block as SetInfo writes it.
  static std::string RulesText();
  // The bands of a prize string, in order.
  static std::vector<PrizeBand> PrizeBands(std::string_view prizes);
  // "txt_reward_for_place" and the places: " 11-45" or " 1".
  static std::string PlaceText(const std::string& places);

 private:
  void BuildPrizeList();
};
