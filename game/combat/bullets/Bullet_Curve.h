#pragma once
// Turns while it flies: at a fixed rate, or (randomCurve) at a random rate and sense that may
// tighten. A line-cast hit always ends it at once, through-all or not.
#include "game/combat/bullets/Bullet_Linearly.h"

class Bullet_Curve : public Bullet_Linearly {
 public:
  bool randomCurve = false;
  int randomTheta = 3;
  int beta = 1;  // turning sense, +1 or -1
  bool addSpeed = false;
  float deltaCurve = 0.5f;   // degrees per second
  float timeToAddSpeed = 0;  // seconds before turning starts
  float minAddSpeed = 0.004f;
  bool circle = false;
  double timeAddSpeed = 0;  // clock time at which turning starts

  void Update() override;

 protected:
  void OnSetBullet() override;

 private:
  void Turn();
};
