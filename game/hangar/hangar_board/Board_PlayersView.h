#pragma once
// The hangar board: the ship catalogue as a grid of cells (offered ships by rating, then the
// ones not offered, locked), one selected ship with its detail panel, action buttons, rank
// abilities, skin button and four device slots, and the two hangar slots of the next run.
// Board_Players holds what other boards hand it before it opens.
#include <array>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/Sprite.h"
#include "game/hangar/cells/GridScroll.h"
#include "game/hangar/device_boards/DeviceArt.h"
#include "game/records/ships/Data_Players.h"
#include "game/ui/boards/Board.h"
#include "game/ui/templates/PooledMarks.h"

class Cell;
class Device_Cell;
class GridLayoutManager;
class Popup_DroneCraft;
class Popup_NewPlayer;
class Popup_InfoDevices;

namespace engine {
class GameObject;
class SpriteRenderer;
class TextLabel;
namespace anim {
class Animator;
}
}  // namespace engine

class Board_PlayersView : public Board {
 public:
  static constexpr int indexDefault = 10001;
  static constexpr float kCardBarWidth = 3.1f;
  static constexpr float kNameStep = 0.03f, kStarStep = 0.1f, kStarCountdownStep = 0.1f;
  static constexpr int kAbilities = 5;
  static constexpr int kSelectPointerPool = PooledMarks::kFocusRing;  // the ring pointing at the slot button
  // The attack figure of the panel: base by ship, growing 0.168 of it per level.
  static constexpr std::array<float, 22> allBasicAtk = {4640, 5120, 5040,  6160, 8896,  6880, 8889, 5680,
                                                        5500, 9100, 6750,  7589, 6000,  7588, 9100, 10050,
                                                        7590, 5550, 10045, 7588, 10048, 7589};
  static constexpr float allDeltaAtk = 0.168f;

  // ---- scene data: the grid and the slots ----
  engine::Ref<engine::Transform> parentCells;
  std::string cellTemplate;
  engine::Ref<engine::GameObject> cellSelected, popupPlayer;
  std::vector<engine::Sprite> listCellSprites;  // 0 not owned, rank + 1 owned
  engine::Ref<GridLayoutManager> gridLayoutScript;
  GridScroll scroll;  // the grid's scroll view, its anchored points, bound box and mask
  std::vector<engine::Ref<Cell>> cellInPopup;
  // ---- the detail panel ----
  engine::Ref<engine::TextLabel> textPlayerName, textPlayerRank, textPlayerDesc, textPlayerLv, textPlayerPower,
      textCardProgress, textToTry, textUpgradeCostCoins, textUpgradeCostGems;
  std::vector<engine::Color> allRankColors;  // by rank C..XS
  engine::Ref<engine::Transform> playerPosition;
  engine::Ref<engine::SpriteRenderer> avatarPlayer, cardProgressRenderer;
  engine::Ref<engine::SpriteRenderer> lightInfo;  // the flash of the avatar's focus effect
  std::vector<engine::Ref<engine::SpriteRenderer>> allStars;
  std::vector<engine::Sprite> starSprites;  // normal star, normal border, legendary star, legendary border
  // ---- the action buttons ----
  engine::Ref<engine::GameObject> btnBuyNow, btnUnlockByStars, btnTry, btnSwitch, btnCraft, btnUpgradeByCoins,
      btnUpgradeByGems, btnGoBattlePass, btnBeginner, textOffer;
  engine::Ref<engine::TextLabel> textBuyNow, textUnlockByStars, textTimeStars, textShipBattlePass;
  engine::Ref<engine::SpriteRenderer> btnOpenCraftRenderer;
  engine::Ref<engine::GameObject> fcSelect;  // the pooled pointer at the slot button, taken on first need
  engine::Ref<Popup_DroneCraft> popupCraftScript;
  engine::Ref<engine::anim::Animator> craftAnim;  // optional: "NoCards"
  // ---- rank abilities, skin and device slots ----
  engine::Ref<engine::Transform> panelMain, parentAbilities;
  engine::Vector3 panelTopPosition, panelBotPosition;
  std::vector<engine::Ref<engine::TextLabel>> allTextBtnRankLabels;
  std::vector<engine::Ref<engine::SpriteRenderer>> allBorderBtnRankLabels;
  engine::Ref<engine::GameObject> fxAbiSelected, tipCover, tipFx, btnUseSkin, popupCommingSoon;
  engine::Ref<engine::TextLabel> textAbiName, textAbiInfo, textUseSkin;
  engine::Ref<engine::SpriteRenderer> arrowRenderer, btnUseSkinRend;
  std::vector<engine::Ref<Device_Cell>> listCellDevices;
  std::vector<engine::Ref<engine::SpriteRenderer>> allSlotLightCoverRenderers;  // faded together
  DeviceArt art;
  engine::Sprite cellSpriteLocked;
  engine::Ref<Popup_InfoDevices> popupInfoDevices;

  void Awake() override;
  void OnEnable() override;
  void OpenBoard() override;
  void CloseBoard() override;
  void Escape() override;

  // ---- the grid, selection and slots ----
  void Refresh();
  void OnPressedButtonBack();
  void OnPressedButtonCell(Cell& cell);
  void OnPressedButtonSlotSelect(int slotIndex);
  void OnPressedButtonSwitch() { OnPressedButtonSlotSelect(0); }
  void OnPressedButtonExitPopupSelect();
  void OnTrialRefresh();
  int GetIndexCell(int indexPlayer) const;
  std::string GetStatus(int cellIndex) const;
  engine::Sprite GetCellSprite(int playerIndex) const;
  static bool IsCellOffer(int idPlayer);
  void SetPlayerUsed(int slotIndex, int playerIndex);
  void SetPopupPlayer();
  // Dragging of the grid, off while the craft popup or the VIP notice covers it.
  void EnableScroll(bool enabled) { scroll.Enable(enabled); }
  // The ships between positions l and r by rating, ascending (middle pivot).
  static void QuickSort(std::vector<Player_Info>& datas, int l, int r);
  // ---- the detail panel ----
  void SetPlayerInfo();
  void SetUpgradeCost();
  static std::string GetPlayerPower(int indexPlayer);
  // ---- the action buttons ----
  void SetActiveButtons(bool isBought);
  // The pointer at the slot button while the selected ship is in neither slot.
  void PointToSwitch(bool shown);
  void OnPressedButtonBuyNow();
  void OnPressedButtonUnlockByStars();
  void OnPressedButtonTryPlayer();
  void OnPressedButtonBeginnerOffer();
  void OnPressedButtonGoBattlePass();
  void UnlockByOffer(int playerIndex, int playerLv, int vipPoints);
  // Adds the VIP points and, when the VIP level rose, tells so.
  void CheckVip(int vipPoints);
  // ---- level-up and rank-up ----
  void OnPressedButtonUpByCoins();
  void OnPressedButtonUpByGems();
  void OnPressedButtonOpenCraftPopup();
  void SetPopupCraft();
  void OnPressedButtonExitCraftPopup();
  void OnPressedButtonCraft();
  void SetPlayerUnlockRank(int playerIndex, int rank);
  void OnPressedButtonGetMoreCards();
  void RankUpByOffer(int playerIndex, int rank, int vipPoints);
  // ---- rank abilities, skins and device slots ----
  void SetPlayerDemo();
  void SetAbilityInfo(int index, int abiIndex);
  void SetAbilities();
  void OnPressedButtonAbility(int abiIndex);
  void UpdateSkinButton();
  void OnPressedButtonUseSkin();
  void OnPressedButtonBuySkin();
  void OnPressedButtonTip() { ExpandOrHideMainPanel(); }
  void ExpandOrHideMainPanel();
  void ResetExpand();
  void SetPlayerDeviceSlots();
  // A cover fade over the slots without changing them.
  void FocusDevices();
  void OnPressedButtonDeviceSlot(int slotIndex);
  void OnPressedButtonDeviceInfo();

  // The selected ship; 0 before the first selection.
  int selectedId() const { return selectedShip; }
  bool expanded = false;
  bool activeCraft = false;

 private:
  void FillCell(Cell& cell, int position, bool setLock);
  Cell* CellAt(int position) const;
  // Selects the ship the board opens on; the grid position to scroll to.
  int SelectEntry();
  void Select(Cell& cell);
  void UnlockRefresh(int id, int lv, bool announce);
  void RefreshCellOf(int id);
  void AfterRankUp(int id);
  Popup_NewPlayer* popupNewPlayer();
  void ShowNewPlayer(int id);
  void StartStarCountdown(int id);
  engine::Routine TypeName(int id);
  engine::Routine FillStars(int id);
  engine::Routine StarCountdown(int id);
  // The avatar's copy swells and rises while the light over it flashes and fades.
  engine::Routine FocusAvatar();

  std::vector<Player_Info> allDataPlayers;
  engine::Ref<Cell> cellCurrent;
  int selectedShip = 0;
  engine::Ref<Popup_NewPlayer> popup_NewPlayerObj;
  engine::RoutineHandle nameTyping, starFill, checkButton, slotFade, infoFade, focusAvatar;
};
