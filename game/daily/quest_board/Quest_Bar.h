/*
 * Holds one row's scene references and passes its button presses on to whoever set the callbacks.
 * SetQuest writes the row's look and its questIndex, and a press then hands the row itself to the
 * callback, which can read that index to tell which quest was meant.
 */
#pragma once
// One row of the quest board: the quest's name, progress, key rewards and its go, collect and
// video-collect buttons.
#include <array>
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextLabel.h"
#include "game/daily/quests/Board_Quest.h"

class Quest_Bar : public engine::Component {
 public:
  // The bar's local x scale when the quest is done; partial progress is a share of it.
  static constexpr float kBarWidth = 5;

  int questIndex = 0;
  std::function<void(Quest_Bar&)> questGoCallback;
  std::function<void(Quest_Bar&)> questCollectCallback;
  engine::Ref<engine::TextLabel> textName, textProgress, textInfo;
  engine::Ref<engine::Transform> progressBar;
  engine::Ref<engine::Transform> keyReward1, keyReward2;
  engine::Ref<engine::SpriteRenderer> keyIcon1, keyIcon2;
  engine::Ref<engine::TextLabel> textKeyReward1, textKeyReward2;
  // Indexed by key kind, in the same order as Bonus_Quest::Key.
  std::array<std::string, 3> keySprites = {"Key_0", "Key_1", "Key_2"};
  engine::Ref<engine::GameObject> btnGo, btnCollect, btnVideo, objPremium;
  engine::Ref<engine::TextLabel> textVideo;
  engine::Ref<engine::Transform> pointCollect;

  void SetQuest(int index, const Bonus_Quest& bonus, const std::string& questName, const std::string& questInfo,
                int questValue, int questMax, bool video, bool isVideoReady);
  // A press does nothing while no callback is set.
  void OnPressedButtonQuestGo() {
    if (questGoCallback) questGoCallback(*this);
  }
  void OnPressedButtonQuestCollect() {
    if (questCollectCallback) questCollectCallback(*this);
  }
};
