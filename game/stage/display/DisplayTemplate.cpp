#include "game/stage/display/DisplayTemplate.h"

#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Resources.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextLabel.h"
#include "game/combat/core/PhysicsLayers.h"
#include "game/foundation/helpers/SceneParts.h"
#include "game/foundation/pool/ObjectPool.h"
#include "game/foundation/pool/Sub_Object.h"
#include "game/stage/display/DisplayPoolIds.h"
#include "game/stage_boards/ingame/Popup_EventLevelUp.h"
#include "game/ui/buttons/ButtonEvents.h"

namespace Astrapod::Gameplay {
namespace {

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

// ---- values of the display (the design screen is 10.8 x 19.2 units) ----
// The cluster's home: the column of buttons hangs from just above the middle of the screen,
// 1 unit inside the left or right edge, so its lowest button stays clear of the bottom.
constexpr Vector3 kPosLeft{-4.4f, 0.4f, 0}, kPosRight{4.4f, 0.4f, 0};
constexpr Vector2 kButtonSize{1.3f, 1.3f};
// A skill button's icon up and left of its centre, clear of the count in its lower right corner.
constexpr Vector3 kSkillIconAt{-0.1f, 0.1f, 0}, kCornerCountAt{0.35f, -0.3f, 0};
constexpr Vector2 kSkillIconSize{0.75f, 0.75f};
// In front of the play field, the slow-motion cover (40) and the sleep hint (41); under the
// boards. Text above the sprites it labels; a button's sparks behind its face, so that they
// burst round its edge instead of over its icon and count.
constexpr int kHudOrder = 45, kHudTextOrder = 46, kSparkOrder = 44, kCoverOrder = 43;
// Covers: as wide as the design screen, placed beyond the tallest fitted half-height
// (12.42); side covers are turned upright, so their second size component is their width.
constexpr float kCoverY = 13.5f, kSideCoverX = 6.5f;
constexpr Vector2 kCoverSize{10.8f, 0};
constexpr Vector2 kSideCoverSize{24.84f, 0};
// The pause button in the top-right corner; the bar group below the top-left column.
constexpr Vector3 kPausePos{4.6f, 8.9f, 0};
constexpr const char* kPauseCaption = "II";     // the pause sign, the same in every language
constexpr Vector3 kHpGroupParked{0, -3, 0};     // below the screen; slides up into place with play
constexpr Vector3 kHpBarPos{-1.98f, -8.9f, 0};  // the bar's left end, at the bottom
constexpr Vector3 kHpIconAt{-0.4f, 0, 0};       // the ship's mark just left of the bar's frame
constexpr Vector2 kHpIconSize{0.45f, 0.45f};
constexpr float kPointSpacing = 0.42f;
constexpr int kPointCount = 10;  // the most power levels a run can have
// The column of timers and boxes; its rows are placed when shown.
constexpr Vector3 kTimerColumnPos{0, 0, 0};
// The counters at the top centre, the survival texts under them, the banners in the middle.
constexpr Vector3 kCounterPos{0, 8.6f, 0};
constexpr float kCounterFont = 5, kSmallFont = 3.5f, kBannerFont = 9;
// Light of the flying copies' particles and the ready glow.
constexpr float kGlowSize = 0.5f;

using SceneParts::Child;

// Drawn at the display's order unless told otherwise.
engine::SpriteRenderer& Sprite(GameObject& object, const std::string& sprite, Vector2 size, int order = kHudOrder) {
  return SceneParts::Sprite(object, sprite, size, order);
}

engine::TextLabel& Text(GameObject& object, float fontSize, const std::string& text = "") {
  auto& label = object.AddComponent<engine::TextLabel>(text);
  label.SetFontSize(fontSize);
  label.SetSortingOrder(kHudTextOrder);
  return label;
}

engine::anim::Animator& Animated(GameObject& object, const char* controller) {
  auto& animator = object.AddComponent<engine::anim::Animator>();
  animator.SetController(controller);
  return animator;
}

engine::ParticleSystem& Sparkle(GameObject& object, engine::Color color) {
  auto& sparks = object.AddComponent<engine::ParticleSystem>();
  sparks.material().SetMainTexture("Fx_Spark");
  sparks.SetSortingOrder(kSparkOrder);
  engine::ParticleMain& main = sparks.main();
  main.duration = 0.4f;
  main.loop = false;
  main.playOnAwake = false;
  main.startLifetime = {0.3f, 0.5f};
  main.startSpeed = {1, 2};
  main.startSize = {0.15f, 0.3f};
  main.startColor = color;
  sparks.emission().rateOverTime = 60;
  sparks.shape().angle = 180;
  return sparks;
}

// A touchable button: the root the display places, a face child with the picture and the
// collider (faded while the ship hovers over the cluster).
GameObject& Button(const std::string& name, GameObject& parent, const std::string& sprite) {
  GameObject& root = Child(name, parent);
  GameObject& face = Child("Face", root);
  face.SetLayer(PhysicsLayers::touchControls);
  Sprite(face, sprite, kButtonSize);
  face.AddComponent<engine::BoxCollider2D>().SetSize(kButtonSize);
  face.AddComponent<ButtonEvents>();
  return root;
}

// ---- the display's parts ----

void BuildCovers(GP_Display& display, GameObject& root) {
  const char* names[] = {"CoverTop", "CoverBottom", "CoverLeft", "CoverRight"};
  const Vector3 places[] = {{0, kCoverY, -1}, {0, -kCoverY, -1}, {-kSideCoverX, 0, -1}, {kSideCoverX, 0, -1}};
  for (int i = 0; i < 4; ++i) {
    GameObject& cover = Child(names[i], root, places[i]);
    if (i >= 2) cover.transform().SetLocalEulerAngles({0, 0, 90});
    auto& sprite = Sprite(cover, "Cover_Screen", i < 2 ? kCoverSize : kSideCoverSize, kCoverOrder);
    sprite.SetColor({0, 0, 0, 1});
    display.coverRenderers[i] = sprite;
  }
}

void BuildButtons(GP_Display& display, GameObject& root) {
  GameObject& cluster = Child("UIButtons", root, kPosLeft);
  display.parentUiButtons = cluster.transform();
  display.posLeft = kPosLeft;
  display.posRight = kPosRight;
  const char* names[] = {"BtnChange", "BtnTalent", "BtnOverdrive", "BtnDrone0", "BtnDrone1"};
  const char* sprites[] = {"Btn_ChangeShip", "Btn_Talent", "Btn_Overdrive", "Btn_DroneSkill", "Btn_DroneSkill"};
  for (int i = 0; i < GP_Display::kButtons; ++i)
    display.allButtons[i] = Button(names[i], cluster, sprites[i]).transform();
  // The change button shows the ship it turns into.
  GameObject& changeFace = display.allButtons[GP_Display::kChangeButton]->GetChild(0)->gameObject();
  Sprite(Child("Icon", changeFace), "Icon_ChangeShip", kButtonSize * 0.7f, kHudTextOrder);

  GameObject& talentFace = display.allButtons[GP_Display::kTalentButton]->GetChild(0)->gameObject();
  display.talentIconRenderer = Sprite(Child("Icon", talentFace, kSkillIconAt), "Icon_TalentStar", kSkillIconSize);
  display.textTalentPoint = Text(Child("Points", talentFace, kCornerCountAt), kSmallFont);
  display.parFxTalent = Sparkle(Child("Fx", talentFace), engine::Color{1, 0.8f, 0.3f, 1});

  GameObject& overdriveFace = display.allButtons[GP_Display::kOverdriveButton]->GetChild(0)->gameObject();
  display.btnSkill = overdriveFace.transform();
  display.overdriveIconRenderer =
      Sprite(Child("Icon", overdriveFace, kSkillIconAt), "Icon_OverdriveMissile", kSkillIconSize);
  display.textNumberPowerup = Text(Child("Charges", overdriveFace, kCornerCountAt), kSmallFont);
  display.parFxSkill = Sparkle(Child("Fx", overdriveFace), engine::Color{0.5f, 0.9f, 1, 1});

  for (int slot = 0; slot < GP_Display::kDroneSlots; ++slot) {
    GameObject& face = display.allButtons[GP_Display::kDroneButton0 + slot]->GetChild(0)->gameObject();
    display.iconDARenderers[slot] = Sprite(Child("Icon", face), "DA-0", kButtonSize * 0.7f, kHudOrder);
    GameObject& timer = Child("Timer", face);
    display.droneTimers[slot] = timer;
    auto& fill = Sprite(timer, "Fill_DroneCooldown", kButtonSize, kHudOrder);
    fill.material().SetFloat("_Fillpercentage", 0);
    display.droneTimeRenderers[slot] = fill;
    auto& boxFill = Sprite(Child("BoxFill", timer), "Fill_DroneCooldownBox", kButtonSize * 1.1f, kHudOrder);
    boxFill.material().SetFloat("_Fillpercentage", 0);
    display.droneBoxTimeRenderers[slot] = boxFill;
    auto& countdown = Text(Child("Countdown", face), kCounterFont);
    display.droneTimeText[slot] = countdown;
    Child("Counting", countdown.gameObject()).SetActive(false);  // the dimmed face under the number
    display.droneBtnFocusEfx[slot] = Sparkle(Child("ReadyFx", face), engine::Color{0.4f, 1, 0.5f, 1});
  }
}

void BuildPause(GP_Display& display, GameObject& root) {
  GameObject& pause = Button("BtnPause", root, "Btn_Pause");
  pause.transform().SetLocalPosition(kPausePos);
  Text(Child("Caption", pause.transform().GetChild(0)->gameObject()), kCounterFont, kPauseCaption);
  display.btnPause = pause;
}

// A row of the column: a box with a count, or a timer with its progress fill.
GameObject& Row(const std::string& name, GameObject& column, const std::string& sprite, bool withCount) {
  GameObject& row = Child(name, column);
  Sprite(row, sprite, {1.2f, 1.2f});
  if (withCount) Text(Child("Count", row, {0.7f, -0.3f, 0}), kSmallFont);
  row.SetActive(false);
  return row;
}

void BuildTimerColumn(GP_Display& display, GameObject& root) {
  GameObject& column = Child("UITimer", root, kTimerColumnPos);
  display.uiTimer = column.transform();
  display.eventCoinBox = Row("EventCoinBox", column, "Box_EventCoin", true).transform();
  display.luckyStarBox = Row("LuckyStarBox", column, "Box_LuckyStar", false).transform();
  display.itemBox = Row("DroneCardBox", column, "Box_DroneCard", true).transform();
  const char* names[] = {"TimerSuper", "TimerOverdrive", "TimerDrone", "TimerDroid", "TimerHeal"};
  for (int timer = 0; timer < GP_Display::kTimers; ++timer) {
    GameObject& row = Row(names[timer], column, std::string("Timer_") + names[timer] + "_Icon", false);
    auto& fill = Sprite(Child("Progress", row, {0, -0.7f, 0}), "Fill_TimerProgress", {1.2f, 0.16f});
    fill.material().SetFloat("_Progress", 1);
    display.itemRenderers[timer] = {engine::Ref<engine::SpriteRenderer>(fill)};
    display.itemTimers[timer] = row;
  }
  display.textCountSupper =
      Text(Child("SuperCount", *display.itemTimers[GP_Display::kSuperTimer], {0.7f, -0.3f, 0}), kSmallFont);
  display.textCountSupper->gameObject().SetActive(false);
}

void BuildHealth(GP_Display& display, GameObject& root) {
  GameObject& group = Child("HpGroup", root, kHpGroupParked);
  display.parentHp = group.transform();
  GameObject& bar = Child("HpBar", group, kHpBarPos);
  display.hpBar = bar.transform();
  Sprite(Child("Frame", bar, {display.hpBarSize.x / 2, 0, 0}), "Bar_HpFrame", display.hpBarSize * 1.05f);
  display.hpRenderer = Sprite(Child("Fill", bar), "Bar_Hp", {0, display.hpBarSize.y});
  engine::Sprite fromLeft = display.hpRenderer->sprite();  // the fill grows from the bar's left end
  fromLeft.pivot = {0, 0.5f};
  display.hpRenderer->SetSprite(fromLeft);
  display.textHp = Text(Child("Number", bar, {display.hpBarSize.x / 2, 0, 0}), kSmallFont);
  Sprite(Child("Icon", bar, kHpIconAt), "Icon_HpShip", kHpIconSize);  // whose health the number counts
  GameObject& low = Child("LowGlow", bar, {display.hpBarSize.x / 2, 0, 0});
  Sprite(low, "Glow_HpLow", display.hpBarSize * 1.3f).SetColor({1, 0.2f, 0.2f, 0.6f});
  low.SetActive(false);
  display.hpLowFxActive = low;
  GameObject& flash = Child("HitFlash", bar, {display.hpBarSize.x, 0, 0});
  Sprite(flash, "Fx_HpHit", {0.5f, 0.6f});
  display.hpHitFxActive = Animated(flash, "Anim/Display/HitFlash");
  flash.SetActive(false);

  GameObject& pointsRow = Child("PowerPoints", group, {kHpBarPos.x, kHpBarPos.y + 0.45f, 0});
  display.parentPointLv = pointsRow.transform();
  for (int i = 0; i < kPointCount; ++i) {
    GameObject& point = Child("Point" + std::to_string(i), pointsRow, {kPointSpacing * static_cast<float>(i), 0, 0});
    Sprite(point, "Point_Power_Empty", {0.34f, 0.2f});
    Sprite(Child("Fill", point), "Point_Power_Full", {0.34f, 0.2f}).gameObject().SetActive(false);
    point.SetActive(false);
  }
  display.lvUpFx = Sparkle(Child("LevelUpFx", pointsRow), engine::Color{1, 0.9f, 0.2f, 1});
  display.burstAtkEffect = Sparkle(Child("BurstAttackFx", group), engine::Color{1, 0.4f, 0.2f, 1});

  GameObject& alert = Child("AlertScreen", root);
  display.alertScreenAnimator = Animated(alert, "Anim/Display/Alert");
  GameObject& overlay = Child("Overlay", alert);
  Sprite(overlay, "Alert_Screen", {10.8f, 24.84f}, kCoverOrder).SetColor({1, 0, 0, 0.25f});
  overlay.SetActive(false);
}

// A mission counter: icon, number and its "Pop"/"Done" animator, hidden until play starts.
GameObject& Counter(const std::string& name, GameObject& root, const std::string& icon,
                    engine::Ref<engine::TextLabel>& text, engine::Ref<engine::anim::Animator>& animator) {
  GameObject& counter = Child(name, root, kCounterPos);
  Sprite(Child("Icon", counter, {-0.8f, 0, 0}), icon, {0.8f, 0.8f});
  GameObject& number = Child("Number", counter, {0.4f, 0, 0});
  text = Text(number, kCounterFont);
  animator = Animated(number, "Anim/Display/Counter");
  counter.SetActive(false);
  return counter;
}

GameObject& Banner(const std::string& name, GameObject& root, const std::string& text) {
  GameObject& banner = Child(name, root);
  Text(banner, kBannerFont, text);
  banner.SetActive(false);
  return banner;
}

Popup_EventLevelUp& EventPopup(const std::string& name, GameObject& root) {
  GameObject& popup = Child(name, root, {0, -3, 0});
  Sprite(popup, "Popup_EventLevelUp", {6, 3});
  auto& component = popup.AddComponent<Popup_EventLevelUp>();
  component.textLevel = Text(Child("txt_level", popup), kCounterFont);
  popup.SetActive(false);
  return component;
}

void BuildMissions(GP_Display& display, GameObject& root) {
  display.killCountObject =
      Counter("KillCounter", root, "Icon_Enemy", display.textCountKill, display.animTextCountKill);
  display.killIconRenderer =
      *display.killCountObject->transform().GetChild(0)->gameObject().GetComponent<engine::SpriteRenderer>();
  display.iconSpecial = engine::Sprite::Named("Icon_EnemySpecial");
  display.supplyCountObj =
      Counter("SupplyCounter", root, "Icon_Supply", display.textCountSupply, display.animTextCountSupply);
  display.starCountObj = Counter("StarCounter", root, "Icon_Star", display.textCountStars, display.animTextCountStar);
  GameObject& stars = Child("StarMarks", root, {0, 7.8f, 0});
  for (int i = 0; i < 4; ++i) {
    GameObject& mark = Child("Star" + std::to_string(i), stars, {-0.6f + 0.6f * static_cast<float>(i % 3), 0, 0});
    Sprite(mark, i < 3 ? "Mark_Star" : "Mark_StarMission", {0.5f, 0.5f});
    mark.SetActive(false);
    display.starObjects[i] = mark;
  }

  GameObject& wave = Child("WaveTitle", root, {-11, 3, 0});
  display.textWave = Text(wave, kCounterFont);
  display.animTextWave = Animated(wave, "Anim/Display/Slide");
  GameObject& ability = Child("AbilityBanner", root, {-11, 1, 0});
  Text(ability, kCounterFont);
  display.animTextAbi = Animated(ability, "Anim/Display/Slide");

  display.textSurvivalPoints = Text(Child("SurvivalPoints", root, {0, 8.6f, 0}), kCounterFont);
  display.textSurvivalTime = Text(Child("SurvivalTime", root, {0, 7.9f, 0}), kSmallFont);
  display.textTimeDebug = Text(Child("Coins", root, {3.2f, 8.9f, 0}), kSmallFont);

  GameObject& lights = Child("ChallengeLights", root);
  Sprite(Child("Far", lights), "Light_Far", {10.8f, 6}).gameObject().SetActive(false);
  Sprite(Child("Near", lights), "Light_Near", {10.8f, 3}).gameObject().SetActive(true);
  lights.SetActive(false);
  display.lightParent = lights;
  display.lightFar = lights.transform().GetChild(0)->gameObject();
  display.lightNear = lights.transform().GetChild(1)->gameObject();

  display.objVictory = Banner("Victory", root, "VICTORY");
  display.objFailed = Banner("Failed", root, "FAILED");
  display.objGameover = Banner("GameOver", root, "GAME OVER");
  display.popupEventLvUp = EventPopup("PopupEventLevelUp", root);
  display.popupEventLvUp2 = EventPopup("PopupEventLevelUp2", root);
}

void BuildPanels(GP_Display& display, GameObject& root) {
  display.uiBegin = Child("UIBegin", root);
  display.uiPVP = Child("UIPVP", root);
  display.uiGPPVP = Child("UIGPPVP", root);
}

// ---- the flying copies ----

// A pooled copy: the picture of what was collected and a short trail of sparks.
engine::TemplateBuilder FlyingCopy(int poolId, const char* sprite, engine::Color glow) {
  return [poolId, sprite, glow](GameObject& root) {
    root.AddComponent<ObjectPool>().id = poolId;
    root.AddComponent<Sub_Object>();
    Sprite(root, sprite, {0.9f, 0.9f});
    auto& trail = Sparkle(root, glow);
    trail.main().loop = true;
    trail.main().playOnAwake = true;
    trail.main().startSize = {kGlowSize * 0.5f, kGlowSize};
  };
}

}  // namespace

GP_Display& BuildDisplay(GameObject& root) {
  GP_Display& display = root.AddComponent<GP_Display>();
  BuildCovers(display, root);
  BuildPanels(display, root);
  BuildButtons(display, root);
  BuildPause(display, root);
  BuildTimerColumn(display, root);
  BuildHealth(display, root);
  BuildMissions(display, root);
  // The enemies' bullets turn into coins.
  display.bulletLayer = PhysicsLayers::MaskOf(PhysicsLayers::enemyBullets);
  return display;
}

void RegisterDisplayTemplates() {
  engine::Resources::RegisterTemplate(std::string(kDisplayTemplate), [](GameObject& root) { BuildDisplay(root); });
  struct Copy {
    int id;
    const char* name;
    const char* sprite;
    engine::Color glow;
  };
  namespace ids = DisplayPoolIds;
  const Copy copies[] = {
      {ids::kSuperPowerUpCopy, "SuperPowerUp", "Item_SuperPowerUp", {1, 0.6f, 0.1f, 1}},
      {ids::kDroneCardCopy, "DroneCard", "Item_DroneCard", {0.4f, 0.8f, 1, 1}},
      {ids::kDroidCopy, "Droid", "Item_Droid", {0.6f, 1, 0.6f, 1}},
      {ids::kLuckyStarCopy, "LuckyStar", "Item_LuckyStar", {1, 1, 0.4f, 1}},
      {ids::kCoinEventCopy, "CoinEvent", "Item_CoinEvent", {1, 0.85f, 0.2f, 1}},
      {ids::kOverdriveCopy, "Overdrive", "Item_Overdrive", {0.5f, 0.9f, 1, 1}},
      {ids::kHealCopy, "Heal", "Item_Heal", {0.3f, 1, 0.4f, 1}},
      {ids::kLevelUpCopy, "LevelUp", "Item_LevelUp", {1, 0.9f, 0.2f, 1}},
  };
  for (const Copy& copy : copies)
    engine::Resources::RegisterTemplate(
        "PoolingObjects/Display/Fly_" + std::string(copy.name) + "_" + std::to_string(copy.id),
        FlyingCopy(copy.id, copy.sprite, copy.glow));
}

}  // namespace Astrapod::Gameplay
