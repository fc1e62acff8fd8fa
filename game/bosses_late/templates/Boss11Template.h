#pragma once
namespace engine {
class GameObject;
}
// Boss 11 (39011), its tentacles (90045) and its striking tentacles (90046).
void BuildBoss11(engine::GameObject& root);
void BuildBoss11Tentacle(engine::GameObject& root);
void BuildBoss11StrikingTentacle(engine::GameObject& root);
