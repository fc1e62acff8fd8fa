#pragma once
// Ship 18's weapon: one bullet from every barrel of a set of 2 to 5 barrels chosen by the
// power level (the five-barrel set with another bullet in super power); hearts from a
// particle emitter that hit for three times the gun's damage; and a main cannon of 3, 5 or 7
// plasma shots by rank that open in a wide V from the middle out and blast what they strike.
#include <array>
#include <vector>

#include "game/ship_weapons/core/Barrel.h"
#include "game/ship_weapons/ships/VolleyWeapon.h"

class ParticleCollision;

class Player_Attack_18 : public VolleyWeapon {
 public:
  using BarrelSet = std::vector<Barrel>;
  static constexpr int kHeartKillEffect = 91104;
  static constexpr float kHeartDamageFactor = 3;

  // A plasma of the volley: where it shows ahead of the ship and how late.
  struct PlasmaOffset {
    engine::Vector3 offset;
    float delay;
  };

  std::array<BarrelSet, 4> listAllBarrels{{
      {{-0.7f, 0.9f, 0, 359}, {0.7f, 0.9f, 0, 1}},
      {{-0.7f, 0.9f, 0, 359}, {0, 1.6f, 0, 0}, {0.7f, 0.9f, 0, 1}},
      {{-0.3f, 1.25f, 0, 359}, {0.3f, 1.25f, 0, 1}, {-0.9f, 0.75f, 0, 359}, {0.9f, 0.75f, 0, 1}},
      {{0, 1.5f, 0, 0}, {0.6f, 1.1f, 0, 1}, {-0.6f, 1.1f, 0, 359}, {1.2f, 0.5f, 0, 2}, {-1.2f, 0.5f, 0, 358}},
  }};
  BarrelSet superBarrels = listAllBarrels[3];
  const BarrelSet* currentListBarrels = nullptr;  // none until the first level pattern
  engine::Ref<ParticleCollision> heartCollision;  // template: reports what a heart struck
  std::array<PlasmaOffset, 7> offsetBullet{{{{0, 4.6f, 0}, 0},
                                            {{-2, 4.1f, 0}, 0.1f},
                                            {{2, 4.1f, 0}, 0.1f},
                                            {{-4, 3, 0}, 0.2f},
                                            {{4, 3, 0}, 0.2f},
                                            {{-6, 1.6f, 0}, 0.3f},
                                            {{6, 1.6f, 0}, 0.3f}}};
  std::array<int, 3> allDestroyEffects{91001, 91002, 91003};

  void Awake() override;
  // The hearts report to the weapon from its first frame on.
  void Start() override;
  void SetBarrels() override;
  // Plasma shots of a volley, and their pool id, at the current rank.
  int PlasmaCount() const { return rank < 3 ? 3 : rank == 3 ? 5 : 7; }
  int PlasmaId() const { return rank > 3 ? 88035 : 88034; }
  // A heart struck `target`: three times the gun's damage, no bonus; a kill shows 91104.
  void OnHeartCollision(engine::GameObject& target);

 protected:
  const VolleyRates& Rates() const override;
  void MainCannonShoot() override;
  void Volley(int number, int idBlt) override;

 private:
  void PlasmaVolley();
  // A plasma's hit: effect 91104 and a blast of 2.5 around the struck object, then a
  // main-cannon hit on it.
  void OnPlasmaHit(engine::GameObject* hit);
  void ShowEffect(int id, engine::Vector3 at);
};
