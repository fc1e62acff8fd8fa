#pragma once
// The quest board: the day's quests as rows with progress, key rewards and go or collect
// buttons, the all-clear bonus, the three key counts, the time left until the daily reset and
// the three key-box buttons with their free-opening cooldowns. The rules are Board_Quest
// (game/daily/quests).
#include <array>
#include <vector>

#include "engine/core/Routine.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextLabel.h"
#include "game/daily/quest_board/Quest_Bar.h"
#include "game/hangar/cells/GridScroll.h"
#include "game/ui/boards/Board.h"

class Board_QuestView : public Board {
 public:
  static constexpr int keyMuliple = 5;
  static constexpr float timeUpdate = 1;
  static constexpr float kRowDistance = 2.15f;
  static constexpr float kPulseScale = 1.5f;  // the remain count's pulse when a quest's last step is collected

  // ---- scene data ----
  engine::Ref<engine::Transform> parentQuests;    // the ten rows, in display order
  GridScroll scroll;                              // the rows' scrolling area
  engine::Ref<engine::BoxCollider2D> boxContent;  // the rows' extent
  std::array<engine::Ref<engine::TextLabel>, 3> textCountKeys;
  std::array<engine::Ref<engine::TextLabel>, 3> textTimeOpenFree;
  std::array<engine::Ref<engine::Transform>, 3> allBtnOpen;
  engine::Ref<engine::TextLabel> textTimeReset;
  engine::Ref<engine::TextLabel> textRemainLabel, textRemainCount, textCAQKeys;
  engine::Ref<engine::GameObject> textCAQCompleted;
  engine::Ref<engine::SpriteRenderer> iconCAQCollect;
  engine::Ref<engine::GameObject> parentCollect;
  engine::Ref<engine::GameObject> textQuestClear;
  engine::Ref<engine::TextLabel> textQuestClearLabel;
  engine::Ref<engine::SpriteRenderer> btnWatchVideoRenderer;

  // ---- state ----
  std::array<int, 3> keys{};  // the key counts as shown
  bool isHasVideo = false;
  std::array<engine::Ref<engine::GameObject>, 3> boxFocus;

  void OpenBoard() override;
  void CloseBoard() override;
  void Escape() override { OnPressedButtonBack(); }
  void OnEnable() override;
  void OnDisable() override;

  void ResfreshQuests();
  void OnQuestGo(Quest_Bar& row);
  void OnQuestCollect(Quest_Bar& row);
  void GoWatchVideo();
  void OnPressedButtonCAQCollect(engine::Transform* point);
  void OnPressedButtonOpenBox(int box);
  void OnPressedButtonBack();

 private:
  void Pay(const Bonus_Quest& bonus, engine::Transform* from);
  // The rows' extent for `rows` shown rows, and the rows placed at its top.
  void FitContent(int rows);
  void WriteKeyCount(int kind);
  engine::Routine AdsTimer();
  engine::Routine CheckKey(int kind);
  engine::Routine CheckQuestButtons();
  engine::Routine FocusCAQText();
  std::array<engine::RoutineHandle, 3> countUps_;
  engine::RoutineHandle remainPulse_;
  bool placed_ = false;  // the scrolling area fitted to the screen
};
