#pragma once
// The gift tab's content built in code on the shop board's gift tab object: its scroll list of
// sections and pack cells, the supply-gift box and the reward cover. Gives the list's bound box.
namespace engine {
class BoxCollider2D;
class GameObject;
}  // namespace engine

engine::BoxCollider2D* BuildGiftTab(engine::GameObject& tab);
