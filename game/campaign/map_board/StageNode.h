#pragma once
// The kinds of map node and the picture each shows, from its place and its stars.
#include <string>

enum class StageType { Normal = 0, MiniBoss = 1, Boss = 2, Combat = 3 };

// Main stage 0 and every stage ending in 9 is a boss, one ending in 4 a mini-boss; branch
// nodes are Combat.
StageType StageTypeOf(int index, bool isBranch);

// The node's label: the stage number on a main node, boss nodes included; "E-" and the branch
// number on a branch node.
std::string StageLabel(StageType type, int index);

// What the picture depends on: reached or locked, the stars of all three modes and whether
// they open the S and X missions.
struct NodeStars {
  bool reached = false;
  int count = 0;
  bool s = false;
  bool x = false;
};

// The sprite of a node: "<set>_<entry>" with the sets Stage_Normal, Stage_MiniBoss,
// Stage_Boss, Stage_Combat, Stage_S and Stage_X. A reached boss shows the mini-boss set's
// reached picture.
std::string NodePicture(StageType type, const NodeStars& stars);

// A link line from a node toward its target: turned by `degrees` about the view axis (0 points
// up) and stretched to `length` times its 0.64-unit picture.
struct LinkPose {
  float degrees = 0;
  float length = 0;
};
LinkPose LinkTowards(float fromX, float fromY, float toX, float toY);

// Whether the line from node `from` (a branch node's root stage) is lit: below the stage
// target and below the last stage of the open zone.
bool IsLinkLit(int from, int stageTarget, int zoneUnlocked);
