#pragma once
// The short results of online actions ("Backup success!", "Copied!"), written in English as
// they are, on the pooled text objects 90035 (notices) and 90037 (the copy mark); each shows
// for a moment and goes back to its pool. Their templates are registered with the boards'.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

inline constexpr int kNoticeTextPool = 90035;
inline constexpr int kCopiedTextPool = 90037;

// Shows `text` on a text of the pool at `at`; nothing when the scene has no pool.
void ShowFloatingNotice(int poolId, const std::string& text, engine::Vector3 at,
                        engine::Color color = engine::Color{1, 1, 1, 1});

// On a pooled text: back to the pool after its time on screen (real time).
class FloatingText : public engine::Component {
 public:
  float seconds = 1.5f;
  void OnEnable() override;
  void ReturnToPool();
};
