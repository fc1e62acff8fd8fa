#pragma once
// The ship's skills.
class IPlayerSkill {
 public:
  virtual ~IPlayerSkill() = default;
  virtual void UsePlayerSkill() = 0;               // the overdrive skill
  virtual void UseDroneSkill(int _indexSlot) = 0;  // the skill of the drone in slot 0 or 1
  virtual void UnlockSpecialCannon() = 0;          // the main cannon of both ships of the pair
};
