#pragma once
// The tile of the ship, drone and droid grids: icon, frame, greyed look while not owned, level
// badge, status tag, lock, cover, offer tag, rating stars, the countdown of a running trial
// (which ends the trial when it runs out or the item is bought) and the countdown of a
// time-limited star unlock. The cell only shows; the board that fills it decides.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/Sprite.h"

namespace engine {
class GameObject;
class SpriteRenderer;
class TextLabel;
}  // namespace engine

// A countdown as the cells and the hangar's star-unlock button show it: days and hours only
// when there are some ("01:02:03:04", "05:07", "01:05:00"), red while the hours part is 0.
struct CountdownText {
  std::string text;
  bool red = false;
  static CountdownText Of(double secondsLeft);
};

class Cell : public engine::Component {
 public:
  engine::Ref<engine::SpriteRenderer> mainRenderer, cellRenderer;
  engine::Ref<engine::GameObject> parentStatus, parentLv, locked, cover, offer, parentTrial, parentStatusUnlock,
      parentStars, focus;
  engine::Ref<engine::TextLabel> textStatus, textLv, textTimeTrial, textStatusUnlock, textTimeStars;
  std::vector<engine::Ref<engine::SpriteRenderer>> allStars;
  std::vector<engine::Sprite> allStarSprites;  // 0 normal, 1 legendary
  std::function<void()> refreshEvent;

  void Awake() override;

  void SetCell(int id, const engine::Sprite& mainSpr, bool isBought, const engine::Sprite& cellSpr, bool selected,
               const std::string& status, int lv);
  void SetCell(int id, const engine::Sprite& mainSpr, bool isBought, const engine::Sprite& cellSpr, bool selected,
               const std::string& status, int lv, engine::Color cellColor);
  void SetCell(int id, const engine::Sprite& mainSpr, bool isBought, const engine::Sprite& cellSpr, bool selected,
               const std::string& status, const std::string& strLv, engine::Color cellColor);
  void SetCell(int id, const engine::Sprite& mainSpr, bool isBought, const engine::Sprite& cellSpr);
  void SetCell(const engine::Sprite& cellSpr);
  void SetCell(const engine::Sprite& cellSpr, bool selected, const std::string& status);
  void SetCell(const engine::Sprite& cellSpr, bool isBought);
  // Lock state: the lock shows and taps stop while not `actived`.
  void SetCell(bool actived);
  void SetSelect(bool selected, const std::string& status);
  void SetLv(int lv);
  void SetLv(const std::string& strLv);
  void SetCover(bool actived);
  void SetStateButton(bool actived);
  void SetIsOffer(bool hasOffer);
  void SetStars(float star, bool isLegend);
  void SetTrial();
  void SetStatusUnlock(std::function<void()> onRefresh, const std::string& strStatus);
  int GetID() const { return id; }

 private:
  engine::Routine TrialCountdown();
  engine::Routine StarUnlockCountdown();
  void SetGrey(bool grey);

  int id = 0;
  bool isUpdateTime = false;
  engine::RoutineHandle updateTrial, updateStars;
};
