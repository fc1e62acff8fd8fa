#pragma once
// The tech lab's raw saved values: points and ability level of tech stat i ("PlayerStatPoints"
// + i, "PlayerStatLevel" + i) and the lab level ("TECHLAB_LV"). The ship saves publish them;
// every reader but the tech rules goes through `Tech_Datas`.
namespace TechSaves {
int GetTechStatPoints(int i);
void SetTechStatPoints(int i, int points);
int GetTechStatLevel(int i);
void SetTechStatLevel(int i, int level);
int GetTechLabLevel();
void SetTechLabLevel(int level);
}  // namespace TechSaves
