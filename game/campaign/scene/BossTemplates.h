#pragma once
// The templates "Boards/Board_SelectBoss" and "Boards/Board_FightBoss".
namespace engine {
class GameObject;
}

void BuildSelectBossBoard(engine::GameObject& root);
void BuildFightBossBoard(engine::GameObject& root);
