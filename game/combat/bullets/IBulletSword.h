#pragma once
// The sword bullets of some bosses: launched and taken back by the boss.
class IBulletSword {
 public:
  virtual ~IBulletSword() = default;
  virtual void SwordLaunch() = 0;
  virtual void SwordRevoke() = 0;
};
