/*
 * Builds a moving demo scene from sprites, labels, particles, a trail and a laser line, with no
 * collisions and no input. DefinePlaceholderScene hands the scene manager a builder; the Make
 * functions in it create the objects through the Sprite, Panel and Label helpers and attach the
 * small components defined first. From then on those components drive everything: Gun makes
 * bullets through Bullet, and Mover carries them off and destroys them. The components share no
 * state except the engine's clock.
 */
#include "app/PlaceholderScene.h"

#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextLabel.h"
#include "engine/render/TrailRenderer.h"

namespace app {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

// Circles around the point it started at.
class Orbiter final : public engine::Component {
 public:
  Orbiter(float radius, float degreesPerSecond) : radius_(radius), speed_(degreesPerSecond) {}
  // The centre is a local position, so an orbiter with a parent circles a point that travels with
  // that parent, as the drone does with the swaying ship.
  void Start() override { centre_ = transform().localPosition(); }
  void Update() override {
    angle_ += speed_ * engine::Time::deltaTime();
    float rad = angle_ * engine::kDeg2Rad;
    // Computed from the centre each frame instead of added to the last position, so errors do not
    // build up. At 160 degrees per second a full turn takes 2.25 s.
    transform().SetLocalPosition(centre_ + Vector3(std::cos(rad), std::sin(rad)) * radius_);
  }

 private:
  float radius_, speed_, angle_ = 0;
  Vector3 centre_;
};

// Sways from side to side around where it started.
class Sway final : public engine::Component {
 public:
  Sway(float amplitude, float period) : amplitude_(amplitude), period_(period) {}
  void Start() override { start_ = transform().position(); }
  void Update() override {
    // The phase comes from the engine's clock, not from the object's age, so objects with equal
    // periods sway in step. With period 4 and amplitude 2.5, the offset at 1 s is the full 2.5 to
    // the right. The period must not be zero.
    float phase = static_cast<float>(engine::Time::time()) * 2 * engine::kPi / period_;
    // Sets the whole world position, so any other movement of this object, up or down included, is
    // overwritten on the next frame.
    transform().SetPosition(start_ + Vector3(std::sin(phase) * amplitude_, 0));
  }

 private:
  float amplitude_, period_;
  Vector3 start_;
};

// Flies in a straight line and is gone once off the screen.
class Mover final : public engine::Component {
 public:
  Mover(Vector2 velocity, float spin) : velocity_(velocity), spin_(spin) {}
  void Update() override {
    float dt = engine::Time::deltaTime();
    transform().Translate(Vector3(velocity_ * dt), true);
    if (spin_ != 0) transform().Rotate({0, 0, spin_ * dt}, true);
    Vector3 p = transform().position();
    // The limits lie outside the 10.8 by 19.2 background, whose half sizes are 5.4 and 9.6, so a
    // sprite is well out of view before it goes. This is the one place where bullets and coins are
    // removed; without it each shot would add an object for good.
    if (std::abs(p.y) > 11 || std::abs(p.x) > 7) engine::Destroy(gameObject());
  }

 private:
  Vector2 velocity_;
  float spin_;
};

// The position is set after the parent and is a world position even for a child; the same holds
// for Label.
GameObject& Sprite(const std::string& name, const std::string& picture, Vector3 at, Vector2 size, int order,
                   engine::Transform* parent = nullptr) {
  GameObject& go = GameObject::Create(name, parent);
  go.transform().SetPosition(at);
  auto& r = go.AddComponent<engine::SpriteRenderer>(picture);
  r.SetSize(size);
  r.SetSortingOrder(order);
  return go;
}

GameObject& Bullet(const std::string& picture, Vector3 at, Vector2 velocity, Vector2 size) {
  GameObject& go = Sprite(picture, picture, at, size, 10);
  // Turns a picture that points up along the velocity. Straight up, (0, 14), gives 0 degrees;
  // (1.2, -4) gives about -163, which is down and slightly right.
  float angle = std::atan2(-velocity.x, velocity.y) * engine::kRad2Deg;
  go.transform().SetEulerAngles({0, 0, angle});
  go.AddComponent<Mover>(velocity, 0.f);
  return go;
}

// Fires bullets from its object at a fixed rate.
class Gun final : public engine::Component {
 public:
  Gun(std::string picture, Vector2 velocity, float period, Vector2 size)
      : picture_(std::move(picture)), velocity_(velocity), period_(period), size_(size) {}
  // The first shot comes after half a period: with 0.12 the shots fall at 0.06 s, 0.18 s and so
  // on.
  void Start() override { InvokeRepeating(&Gun::Fire, period_ / 2, period_); }

 private:
  // The position is read at each shot, so bullets leave from where a swaying gun is now. They get
  // no parent and so do not sway with it afterwards.
  void Fire() { Bullet(picture_, transform().position(), velocity_, size_); }
  std::string picture_;
  Vector2 velocity_;
  float period_;
  Vector2 size_;
};

// Counts the score up on its label.
class ScoreCounter final : public engine::Component {
 public:
  void Update() override {
    // The fraction is dropped each frame: 0.016 s gives 14.4 and adds 14.
    score_ += static_cast<int>(engine::Time::deltaTime() * 900);
    // Needs a TextLabel on the same object, which MakeHud provides through Label.
    GetComponent<engine::TextLabel>()->SetText("<color=#FFCC4E>SCORE</color> " + std::to_string(score_) +
                                               "\n<size=3>STAGE 1-3</size>");
  }

 private:
  int score_ = 12000;
};

// Keeps a laser between its object and a target.
class LaserLink final : public engine::Component {
 public:
  explicit LaserLink(engine::Transform& target) : target_(&target) {}
  // Runs after the frame's Update calls, so the beam ends where the swaying boss is now and not
  // where it was a frame ago.
  void LateUpdate() override {
    auto* line = GetComponent<engine::LineRenderer>();
    if (!target_ || !line) return;
    line->SetPosition(0, transform().position());
    line->SetPosition(1, target_->position());
    // Pulses between 0.6 and 1.0 of the line's width, about three times a second.
    line->SetWidthMultiplier(0.8f + 0.2f * std::sin(static_cast<float>(engine::Time::time()) * 20));
  }

 private:
  engine::Ref<engine::Transform> target_;
};

// Reports the run once a second, so a headless run shows the loop advancing.
class Heartbeat final : public engine::Component {
 public:
  void Start() override { StartRoutine(Beat()); }

 private:
  engine::Routine Beat() {
    // The loop has no end but does not block, since each pass gives control back to the engine at
    // the co_await. The number printed counts waits, not measured time.
    for (int second = 1;; ++second) {
      co_await engine::WaitForSeconds{1};
      engine::Log::Info("placeholder scene: " + std::to_string(second) + " s, frame " +
                        std::to_string(engine::Time::frameCount()) + ", " +
                        std::to_string(world().ObjectCount()) + " objects");
    }
  }
};

void MakeCamera() {
  GameObject& go = GameObject::Create("Main Camera");
  go.SetTag("MainCamera");
  go.transform().SetPosition({0, 0, -10});
  go.AddComponent<engine::Camera>();
}

void MakeShip() {
  GameObject& ship = Sprite("Player", "Player_10001", {0, -6, 4}, {1.8f, 1.8f}, 5);
  ship.AddComponent<Sway>(2.5f, 4.f);
  GameObject& muzzle = GameObject::Create("Muzzle", &ship.transform());
  // 0.9 is half of the ship's height of 1.8, which puts the muzzle at its nose.
  muzzle.transform().SetLocalPosition({0, 0.9f, 0});
  muzzle.AddComponent<Gun>("Bullet_Player", Vector2{0, 14}, 0.12f, Vector2{0.22f, 0.5f});

  GameObject& flame = GameObject::Create("Exhaust", &ship.transform());
  flame.transform().SetLocalPosition({0, -0.85f, 0});
  flame.transform().SetEulerAngles({0, 0, 180});
  auto& fx = flame.AddComponent<engine::ParticleSystem>();
  fx.main().startLifetime = {0.25f, 0.4f};
  fx.main().startSpeed = {3, 5};
  fx.main().startSize = {0.3f, 0.5f};
  fx.main().startColor = {1, 0.6f, 0.2f, 1};
  // In world space, particles already emitted stay behind when the ship sways, so the flame bends
  // instead of moving stiffly with it.
  fx.main().simulationSpace = engine::ParticleSpace::World;
  fx.emission().rateOverTime = 60;
  fx.shape().angle = 12;
  fx.colorOverLifetime().enabled = true;
  fx.colorOverLifetime().color.keys = {{0, {1, 1, 0.8f, 1}}, {1, {1, 0.2f, 0.1f, 0}}};
  fx.SetSortingOrder(4);

  // Given in world units: with the ship at (0, -6), the drone's orbit centre is 1.6 to the left of
  // it and 0.8 above.
  GameObject& drone = Sprite("Drone", "Drone_1", {-1.6f, -5.2f, 4}, {0.8f, 0.8f}, 5, &ship.transform());
  drone.AddComponent<Orbiter>(0.4f, 160.f);
  auto& trail = drone.AddComponent<engine::TrailRenderer>();
  trail.SetTime(0.35f);
  trail.SetStartWidth(0.3f);
  trail.SetEndWidth(0.f);
  trail.SetStartColor({0.4f, 0.9f, 1, 0.8f});
  trail.SetEndColor({0.4f, 0.9f, 1, 0});
  trail.SetSortingOrder(4);
}

void MakeEnemies() {
  GameObject& boss = Sprite("Boss", "Boss_01", {0, 4.6f, 7}, {3.4f, 3.4f}, 3);
  boss.AddComponent<Sway>(1.2f, 6.f);
  for (int i = 0; i < 5; ++i) {
    float x = -4 + 2.f * static_cast<float>(i);
    float y = i % 2 == 0 ? 1.6f : 2.4f;
    GameObject& enemy = Sprite("Enemy_" + std::to_string(i), "Enemy_3000" + std::to_string(i + 1), {x, y, 6},
                               {1.3f, 1.3f}, 3);
    enemy.AddComponent<Sway>(0.35f, 2.f + 0.3f * static_cast<float>(i));
    // The sideways speed runs from -1.2 to 1.2 across the five enemies, so their fire fans out,
    // and the periods from 0.9 to 1.3 s keep the guns from firing together.
    enemy.AddComponent<Gun>("Bullet_Enemy", Vector2{0.6f * static_cast<float>(i - 2), -4}, 0.9f + 0.1f * static_cast<float>(i),
                            Vector2{0.3f, 0.3f});
  }
  // A laser from the drone line ending at the boss shows the line renderer.
  GameObject& laser = GameObject::Create("Laser");
  laser.transform().SetPosition({3.6f, -3.5f, 4});
  auto& line = laser.AddComponent<engine::LineRenderer>();
  // LaserLink writes points 0 and 1, so the line needs both before its first update.
  line.SetPositionCount(2);
  line.SetStartWidth(0.35f);
  line.SetEndWidth(0.2f);
  line.SetStartColor({0.5f, 1, 1, 1});
  line.SetEndColor({0.2f, 0.6f, 1, 0.9f});
  line.material().SetMainTexture("Laser_Beam");
  line.SetSortingOrder(6);
  laser.AddComponent<LaserLink>(boss.transform());
  // Stands at the laser's own position and is drawn one order above the beam, hiding where it
  // starts. Move both together.
  Sprite("LaserDrone", "Drone_2", {3.6f, -3.5f, 4}, {0.9f, 0.9f}, 7);
}

void MakeCoins() {
  for (int i = 0; i < 6; ++i) {
    float x = -4.5f + 1.8f * static_cast<float>(i);
    GameObject& coin = Sprite("Coin_" + std::to_string(i), i == 3 ? "Gem_Blue" : "Coin", {x, -1.f + 0.4f * static_cast<float>(i % 3), 5},
                              {0.6f, 0.6f}, 8);
    coin.AddComponent<Mover>(Vector2{0, -0.6f}, 90.f);
  }
}

GameObject& Label(const std::string& name, const std::string& text, Vector3 at, float size, int order,
                  engine::Transform* parent = nullptr) {
  GameObject& go = GameObject::Create(name, parent);
  go.transform().SetPosition(at);
  auto& label = go.AddComponent<engine::TextLabel>(text);
  label.SetFontSize(size);
  label.SetSortingOrder(order);
  return go;
}

GameObject& Panel(const std::string& name, const std::string& picture, Vector3 at, Vector2 size, int order) {
  GameObject& go = Sprite(name, picture, at, size, order);
  auto& r = *go.GetComponent<engine::SpriteRenderer>();
  r.SetDrawMode(engine::SpriteDrawMode::Sliced);
  // The size is given again after the switch to Sliced, so that it is the last thing set.
  r.SetSize(size);
  return go;
}

// Sorting orders 50 to 53 keep the HUD above the play field, which goes up to 10.
void MakeHud() {
  GameObject& top = Panel("TopBar", "Panel_Top", {0, 8.55f, 0}, {10.4f, 1.7f}, 50);
  GameObject& score = Label("Score", "", {-1.4f, 8.55f, -0.1f}, 4.5f, 51, &top.transform());
  score.AddComponent<ScoreCounter>();
  Label("Coins", "<sprite=0> 1,200\n<sprite=1> <color=#7893E5>85</color>", {3.6f, 8.55f, -0.1f}, 3.6f, 51, &top.transform());

  Panel("HpBack", "HpBar_Back", {0, 7.2f, 0}, {6, 0.36f}, 50);
  // The fill shares the back's left edge: -0.6 - 2.4 = -3, the same as 0 - 3. Its width of 4.8 out
  // of 6 shows 80 percent. For another level, change the width and the centre together, with the
  // centre at -3 plus half the width.
  GameObject& fill = Panel("HpFill", "HpBar_Fill", {-0.6f, 7.2f, -0.1f}, {4.8f, 0.28f}, 51);
  fill.GetComponent<engine::SpriteRenderer>()->SetColor({0.35f, 1, 0.45f, 1});

  GameObject& bottom = Panel("BottomBar", "Panel_Bottom", {0, -8.7f, 0}, {10.4f, 1.5f}, 50);
  struct ButtonLook {
    const char* picture;
    const char* text;
    float x;
    float grey;
  } buttons[] = {{"Btn_Skill", "SKILL", -3.2f, 0}, {"Btn_Bomb", "BOMB <sprite=3>", 0, 0}, {"Btn_Shop", "SHOP", 3.2f, 1}};
  for (const ButtonLook& b : buttons) {
    GameObject& button = Panel(b.picture, b.picture, {b.x, -8.7f, -0.1f}, {2.8f, 1.05f}, 52);
    button.transform().SetParent(&bottom.transform());
    // A greyed button: "_EffectAmount" 1 on the renderer's own material.
    if (b.grey > 0) button.GetComponent<engine::SpriteRenderer>()->material().SetFloat("_EffectAmount", b.grey);
    Label(std::string(b.picture) + "_Label", b.text, {b.x, -8.7f, -0.2f}, 4, 53, &button.transform());
  }
}

}  // namespace

void DefinePlaceholderScene() {
  // The builder takes no captures, so it can run whenever the scene is loaded. The Make functions
  // hand nothing to each other.
  engine::SceneManager::Define(0, "Placeholder", [] {
    engine::GameObject::Create("Heartbeat").AddComponent<Heartbeat>();
    MakeCamera();
    Sprite("Background", "BG_Space", {0, 0, 20}, {10.8f, 19.2f}, -100);
    MakeEnemies();
    MakeShip();
    MakeCoins();
    MakeHud();
  });
}

}  // namespace app
