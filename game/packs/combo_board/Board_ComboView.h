#pragma once
// The combo boards: a scrolling page of timed pack offers, the ship sale carousel of tab 0, the
// fighter buffet of tab 1 (always hidden), the supply buffet of tab 2 and the free supplies.
// Each layout runs the tabs' clocks, draws or keeps their offers (ComboOffers) and hands them
// to the pack widgets; a bought pack lays the board out again. The main board (menu bar) and the
// mini board (over the map) share every key; they differ only as `ComboBoardKind` says.
#include <array>
#include <vector>

#include "engine/core/Random.h"
#include "engine/core/Routine.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextLabel.h"
#include "game/packs/combo_tabs/ComboTabs.h"
#include "game/records/ships/Data_Players.h"
#include "game/ui/boards/Board.h"
#include "game/ui/boards/BoardID.h"

class ItemBuffetPack;
class Popup_NewPlayer;
class Popup_ShipSalePack;
class ShipSalePack;
class ShipTrialPack;
class TimeFreeRewardPackView;
namespace engine {
class BoxCollider2D;
}
namespace Quorlan {
class ScrollView;
}

class Board_ComboView : public Board {
 public:
  static constexpr const char* kMainTemplate = "Boards/Board_Combo";
  static constexpr const char* kMiniTemplate = "Boards/Board_MiniCombo";
  static constexpr const char* kNewPlayerTemplate = "Boards/Popup_Common/Popup_NewPlayer";
  static constexpr const char* kNewDroneTemplate = "Boards/Popup_Common/Popup_NewDrone";
  static constexpr float kTimerStep = 0.5f;

  ComboBoardKind kind = ComboBoardKind::Main;

  // ---- scene data ----
  // The sections in layout order (trial sale, ship sale, fighter buffet, supply buffet, free
  // supplies), each with the height it takes when shown.
  std::vector<engine::Ref<engine::GameObject>> sections;
  std::vector<float> sectionHeights;
  engine::Ref<ShipTrialPack> shipTrialPack;
  std::vector<engine::Ref<ShipSalePack>> shipSalePacks;      // slot i for combo level i
  std::vector<engine::Ref<ItemBuffetPack>> itemBuffetPacks;  // the supply buffets (one)
  engine::Ref<TimeFreeRewardPackView> freeSupplies;
  std::array<engine::Ref<engine::TextLabel>, 3> allTextTimers;
  engine::Ref<engine::TextLabel> textDailyTimer;
  std::vector<engine::Sprite> listPlayerAvatars;
  std::vector<engine::Ref<engine::GameObject>> allPopups;  // hidden whenever the board shows
  engine::Ref<Quorlan::ScrollView> scrollView;
  engine::Ref<engine::BoxCollider2D> boxBound, boxContent;
  engine::Ref<engine::Transform> parentView;  // the sections' holder at the list's top

  engine::Random random;

  static BoardID Id(ComboBoardKind kind);
  // Whether a trial-sale slot holds a ship (nothing asks yet).
  static bool IsHasTrialPack();
  // The board the main board's back button opens (always the home board).
  static BoardID& backBoard(ComboBoardKind kind);

  void Start() override;
  void OpenBoard() override;
  void CloseBoard() override;
  // The back key closes the popup shown on the board first (the item choice, a new ship),
  // else acts as Back.
  void Escape() override;
  void OnPressedButtonBack();
  // Lays the whole board out.
  void SetPacks();

 private:
  enum Section { TrialSale, ShipFixed, ShipFreeSelect, ItemFreeSelect, FreeCards, kSections };
  Popup_NewPlayer* popup(engine::Ref<Popup_NewPlayer>& made, const char* path);
  void ShowSection(Section section, bool shown);
  void CollectShownRewards();
  void SetTrialSale();
  // Sells offer `index` of the trial-sale slots in the unlock-ship popup.
  void OpenUnlockShip(int shipId, int rank);
  void SetBounds();
  engine::Routine IEUpdateComboPackTime();
  void OnNewDay();

  engine::Ref<Popup_NewPlayer> popup_NewPlayer, popup_NewDrone;
  engine::Ref<Popup_ShipSalePack> popup_UnlockShip;
  engine::RoutineHandle updateTimer;
};
