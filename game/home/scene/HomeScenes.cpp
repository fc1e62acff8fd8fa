/*
 * Builds the start-up and home scenes in code and registers each builder with the scene manager
 * under its build index, so the objects are made when the scene is loaded. Both builders begin
 * with the shared board scene, to which the start-up scene gives no boards and the home scene its
 * full list. The start-up builder then hands its labels, loading bar and notice to Menu_Manager
 * through public fields. The home builder leaves the choice of the first board to Home_LoaderView.
 * The templates are registered before either scene is defined, because the scenes look them up by
 * name.
 */
#include "game/home/scene/HomeScenes.h"

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/ads_analytics/ads/FallbackAds.h"
#include "game/combat/core/PhysicsLayers.h"
#include "game/foundation/helpers/SceneParts.h"
#include "game/foundation/pool/PoolingManager.h"
#include "game/foundation/scenes/ScenesManager.h"
#include "game/home/notices/Popup_Notices.h"
#include "game/home/scene/HomeTemplates.h"
#include "game/home/scene/Home_LoaderView.h"
#include "game/home/startup/GamePlayMovie.h"
#include "game/home/startup/Menu_Manager.h"
#include "game/records/social/FacebookInit.h"
#include "game/ui/boards/BoardBands.h"
#include "game/ui/buttons/ButtonEvents.h"
#include "game/ui/templates/BoardParts.h"
#include "game/ui/templates/BoardScene.h"

using engine::GameObject;

namespace {

constexpr int kTouch = PhysicsLayers::touchControls;
// World units, upright 9:16. Half of it is 5.4 by 9.6, so the version label, centred at y -8.8 and
// 1 high, ends at -9.3, just inside the lower edge.
constexpr engine::Vector2 kScreen{10.8f, 19.2f};
constexpr engine::Vector2 kBarSize{7, 0.5f};
// The start-up screen stacks upward from here: picture 0, bar back 1, bar fill 2.
constexpr int kBackOrder = 0;
constexpr int kIntroOrder = BoardParts::kPanelOrder;

}  // namespace

// A null parent puts the intro at the root of the scene, as the start-up scene does.
GameObject& BuildIntroMovie(engine::Transform* parent) {
  GameObject& intro = GameObject::Create("GamePlayMovie", parent);
  // Full screen over the start-up screen or the map, it hides every board and the home's bars.
  BoardBands::DrawOverBoards(intro);
  intro.SetLayer(kTouch);
  // A full-screen picture, opaque to the edges: the home's bars along them must not show beside it.
  SceneParts::Sprite(intro, "Background_IntroMovie", kScreen, kIntroOrder);
  BoardParts::Text(intro, "Title", "txt_gametitle", {0, 1}, BoardParts::kTitleSize).SetSortingOrder(kIntroOrder + 1);
  // As large as the picture, so a tap at any point of the screen reaches the skip handler below.
  intro.AddComponent<engine::BoxCollider2D>().SetSize(kScreen);
  auto& movie = intro.AddComponent<GamePlayMovie>();
  // The handler keeps a reference to movie, which sits on the same object as the button and so
  // lives as long as the button does.
  intro.AddComponent<ButtonEvents>().eventClick.AddListener(movie, [&movie] { movie.OnPressedButtonSkip(); });
  return intro;
}

namespace {

void BuildMenuScene() {
  BuildBoardScene(kTouch, {});
  GameObject& screen = GameObject::Create("Menu_Manager");
  SceneParts::Sprite(screen, "Background_Startup", kScreen, kBackOrder);
  // The fields are filled in one by one after this call, so nothing Menu_Manager does while being
  // added may rely on them.
  auto& manager = screen.AddComponent<Menu_Manager>();
  BoardParts::Text(screen, "Title", "txt_gametitle", {0, 3}, BoardParts::kTitleSize);
  manager.textVersion = BoardParts::Text(screen, "Version", "", {0, -8.8f}, BoardParts::kTextSize, {6, 1});
  GameObject& bar = SceneParts::Child("LoadingBar", screen, {0, -6, 0});
  SceneParts::Sprite(bar, "Bar_Back", kBarSize, kBackOrder + 1);
  GameObject& fill = SceneParts::Child("Fill", bar, {0, 0, 0});
  SceneParts::Sprite(fill, "Bar_Fill", kBarSize, kBackOrder + 2);
  manager.progressFill = fill.transform();
  // The fill is built at its full 7 units, and the manager gets that width from the same constant,
  // so bar and progress cannot drift apart when the size changes.
  manager.progressWidth = kBarSize.x;
  // A child of the bar, so its offset counts from there: -6 + 0.8 puts the text at y -5.2.
  manager.textProgress = BoardParts::Text(bar, "Progress", "", {0, 0.8f}, BoardParts::kTextSize, {3, 1});
  // Without the template the scene still builds, and popupUpdate stays unset.
  if (const engine::Template* notice = engine::Resources::TryLoad(Popup_Notices::kTemplate)) {
    GameObject& made = *engine::Instantiate(*notice);
    BoardBands::DrawOverBoards(made);
    manager.popupUpdate = *made.GetComponent<Popup_Notices>();
  }
  BuildIntroMovie(nullptr);
  // The social network's start and the fallback ad network live on from here for the whole run.
  GameObject::Create("FacebookInit").AddComponent<FacebookInit>();
  GameObject::Create("FallbackAds").AddComponent<FallbackAds>();
}

void BuildHomeScene() {
  // Pairs each board id with its template's name, which does not always follow the id: BoardFusion
  // is "Board_BlackBox" and BoardDropItems is "Board_Items". A listed board may lack a registered
  // template; the home loader then falls back to the home board when asked to open it first.
  BuildBoardScene(kTouch, {{BoardID::BoardHome, "Board_Home"},
                           {BoardID::BoardSettings, "Board_Setting"},
                           {BoardID::BoardMaps, "Board_Maps"},
                           {BoardID::BoardStage, "Board_Stage"},
                           {BoardID::BoardUpgrades, "Board_Upgrades"},
                           {BoardID::BoardDrones, "Board_Drones"},
                           {BoardID::BoardChallange, "Board_Challange"},
                           {BoardID::BoardSelectBoss, "Board_SelectBoss"},
                           {BoardID::BoardFightBoss, "Board_FightBoss"},
                           {BoardID::BoardChapters, "Board_Chapters"},
                           {BoardID::BoardCards, "Board_Cards"},
                           {BoardID::BoardDropItems, "Board_Items"},
                           {BoardID::BoardPlayers, "Board_Players"},
                           {BoardID::BoardDevices, "Board_Devices"},
                           {BoardID::BoardFusion, "Board_BlackBox"},
                           {BoardID::BoardTradeDevices, "Board_SellDevices"},
                           {BoardID::BoardBattlePass, "Board_BattlePass"},
                           {BoardID::BoardBattlePass2, "Board_BattlePassPro"},
                           {BoardID::BoardEvent1, "Board_EventSeasonPass"},
                           {BoardID::BoardWinnerBenefits, "Board_WinnerBenefits"},
                           {BoardID::BoardShopBig, "Board_Shop"},
                           {BoardID::BoardShopEnergy, "Board_ShopEnergy"},
                           {BoardID::BoardUserProfile, "Board_UserProfile"},
                           {BoardID::BoardLogIn, "Board_GiftLogin"},
                           {BoardID::BoardQuest, "Board_Quest"},
                           {BoardID::BoardQuestRewards, "Board_QuestRewards"},
                           {BoardID::BoardVip, "Board_Vip"},
                           {BoardID::BoardRanks, "Board_Ranks"},
                           {BoardID::BoardSurvival, "Board_Survival"},
                           {BoardID::BoardObstacle, "Board_Obstacle"},
                           {BoardID::BoardCombo, "Board_Combo"},
                           {BoardID::BoardMiniCombo, "Board_MiniCombo"},
                           {BoardID::BoardPvP, "Board_PVP"},
                           {BoardID::BoardArena, "Board_Arena"}});
  // Waits for the board manager to be ready before it opens a board, so it does not depend on the
  // boards being complete at this point.
  GameObject::Create("Home_Loader").AddComponent<Home_LoaderView>();
  // The boards' pooled markers, floating texts and item pop-ups.
  GameObject::Create("PoolingManager").AddComponent<PoolingManager>();
}

}  // namespace

// Has to run before the start-up scene is loaded; the notice template it registers is the one
// BuildMenuScene tries to load.
void DefineMenuScene() {
  RegisterHomeTemplates();
  engine::SceneManager::Define(static_cast<int>(ScenesManager::Scene::Menu), "Menu", BuildMenuScene);
}

// Does not need DefineMenuScene to have run: it registers the same templates itself, so the home
// scene can be loaded alone, as the tests do.
void DefineHomeScene() {
  RegisterHomeTemplates();
  engine::SceneManager::Define(static_cast<int>(ScenesManager::Scene::Home), "Home", BuildHomeScene);
}
