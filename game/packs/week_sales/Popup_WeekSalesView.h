#pragma once
// The weekly sales popup over the home scene after a stage: the weekly packs on offer this week
// (the gift shop's weekly slots), the time left in the sale, a don't-show-today box and an exit
// button shown after 2 s. A pack bought here leaves the week's offer (here and on the gift tab);
// its rewards, after the random slot swaps, show on a cover whose closing adds the VIP points.
#include <array>
#include <functional>
#include <map>
#include <vector>

#include "engine/core/Random.h"
#include "engine/core/Routine.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextLabel.h"
#include "game/records/packs/Popup_WeekSales.h"

class Align;
class Pack_Button;

class Popup_WeekSalesView : public engine::Component, public Popup_WeekSales {
 public:
  static constexpr const char* kTemplate = "Boards/Popup_Common/Pack_Weeks";
  static constexpr float kExitDelay = 2;
  static constexpr int kDontShowFlag = 3;

  // ---- scene data ----
  std::vector<engine::Ref<Pack_Button>> allWeeklyPacks;  // one per weekly slot
  engine::Ref<engine::TextLabel> clockTimer;
  engine::Ref<Align> align;
  engine::Ref<engine::SpriteRenderer> checkBox;
  std::array<engine::Sprite, 2> checkBoxSprites;  // unchecked, checked
  engine::Ref<engine::GameObject> btnExit;
  engine::Ref<engine::Transform> parentRewards;
  engine::Ref<engine::GameObject> coverRewards;

  // ---- set by the opener ----
  std::function<void(bool)> exitEvent;
  std::function<void(engine::GameObject&)> hideEvent;

  std::map<const Pack_Button*, int> allShopPacks;  // shown cell to product
  int countPacks = 0;
  engine::Random random;

  // After a stage that is due (the loader checks): creates the popup once under the loader and
  // shows it when a weekly pack is on offer and today is not hidden.
  static void ShowOver(engine::Transform& loader);

  void OnEnable() override;
  void OnPressedButtonExit();
  void OnPressedButtonBack();
  void OnPressedButtonDontShowToday();
  void OnPurchased(int idProduct, bool successed);
  void OnPressedButtonExitRewardCover();
  void Refresh();

 private:
  bool RewardsShown() const;
  engine::Routine UpdateTimers();
  engine::Routine ActiveExitButton();
  void ShowCheckBox();

  engine::RoutineHandle updateTimer;
};
