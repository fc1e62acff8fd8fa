#pragma once
// The spawner of a spawn point. It joins its point's trigger when it is created; when the
// point fires, OnSpawn runs. The base only reports its end at once (the wave's start and
// end-of-map markers); the kinds spawn enemies and report when their last one is out.
#include <functional>

#include "engine/core/Component.h"

class Call_Data;

class Spawner : public engine::Component {
 public:
  using EndedCallback = std::function<void(Spawner&)>;

  engine::Ref<Call_Data> dataScript;
  EndedCallback ended;  // set by the wave; may be empty

  void Awake() override;
  virtual void OnSpawn();

 protected:
  void ReportEnded();
};
