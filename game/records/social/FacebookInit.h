#pragma once
// Brings the social network's SDK up as soon as the game starts: it asks for initialization,
// asks again a second of real time after a failed answer (never twice while one is pending),
// and once the SDK is up it activates the app, so that the launch counts for the app events.
// It sits on the start-up scene; one instance lives for the whole run.
#include "engine/core/Component.h"

class FacebookInit : public engine::Component {
 public:
  static FacebookInit* instance();
  // An initialization asked for here has not answered yet.
  bool init = false;

  void InitCallback() { init = false; }

  void Awake() override;
  void Start() override;

 private:
  engine::Routine InitIAP();
};
