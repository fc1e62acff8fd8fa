#pragma once
// The ship's entrance. When the stage opens the ship flies up from below the screen at one
// and a half times its size and sways while the player looks at the begin-play board; when
// play starts it shrinks to full size, the start effects fade, the state becomes Playing,
// the start items take effect and are shown, the ship opens fire and, except in a match,
// time drops to slow motion until the first touch. Every fifth campaign stage gets its own
// background and start effects.
#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "game/stage/datas/GP_StateAnimPlayer.h"
#include "game/stage/datas/ShipIntro.h"

class GP_Starter : public engine::Component {
 public:
  static constexpr float kIntroScale = Astrapod::Gameplay::ShipIntro::kScale;
  static constexpr float kIntroY = Astrapod::Gameplay::ShipIntro::kStartY;
  static constexpr int kPoolItemShown = 90020;  // + item: the start item shown on the ship

  // ---- scene data ----
  engine::Ref<engine::Transform> player;                         // the ship root
  std::array<engine::Ref<engine::GameObject>, 2> parentEffects;  // [0] every fifth campaign stage, [1] the rest
  engine::Ref<engine::SpriteRenderer> bgRend;
  std::array<engine::Sprite, 2> allBgSpr;  // the same split
  std::vector<engine::Ref<engine::ParticleSystem>> allStartFxParticles;
  engine::Ref<engine::anim::Animator> startFxAnimator;  // trigger "Fade"

  // The fly-in, started by the stage scene's intro.
  void ShowPlayer();
  // Play starts: shrink, then `_gameStarted` (the director's start of play).
  void StartGame(std::function<void()> _gameStarted);

  void Awake() override;

 private:
  engine::Routine FlyIn();
  engine::Routine StartScale(std::function<void()> _gameStarted);
  engine::Routine StopLoopFxStart();
  engine::Routine ShowItems();

  std::unique_ptr<Astrapod::Gameplay::GP_StateAnimPlayer> gpStateAnimPlayer;
  engine::RoutineHandle movePlayer;   // the running intro motion
  engine::RoutineHandle scalePlayer;  // the running start sequence
};
