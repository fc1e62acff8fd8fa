#pragma once
// Depths (z) of the stage's objects, nearest the camera first.
class GameLayer {
 public:
  static constexpr float layerPlayer = 3;
  static constexpr float layerCloud = 4;
  static constexpr float layerBullet = 5;
  static constexpr float layerEnemy = 6;
  static constexpr float layerItem = 6.2f;
  static constexpr float layerBoss = 7;
  static constexpr float layerEnemyLand = 10;
};
