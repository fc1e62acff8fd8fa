#pragma once
// A tip label: each time it is shown it picks a tip ("txt_tip_0" ... of `number` tips;
// only the first two before the in-stage tutorials are done).
#include <string>

#include "engine/core/Component.h"
#include "engine/render/TextLabel.h"

class TipText : public engine::Component {
 public:
  engine::Ref<engine::TextLabel> textTip;
  std::string tipStr = "txt_tip_{0}";
  int number = 5;

  void OnEnable() override;
};
