#pragma once
// One-shot funnel markers of the tutorials: each is sent once per device, and only in a
// campaign run of the first stages (Normal play, not a branch stage, stage index at most 4,
// difficulty mode 0). Its device key goes from 0 to 1 and the analytics marker is called.
#include <string>

namespace TutorialFunnel {

void TransformPlayerStart(int index);
void TransformPlayerEnd(int index);
void UseDroneSkillStart();
void UseDroneSkillEnd();
void UseTalent();
void ChangeGameSpeed();

// Whether the run counts for the markers above.
bool IsFunnelRun();
// Sends `log` when `key` is still 0, and sets it to 1 (no run condition).
void SendOnce(const std::string& key, void (*log)());

}  // namespace TutorialFunnel
