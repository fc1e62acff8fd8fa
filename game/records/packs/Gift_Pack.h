#pragma once
// The special pack popups. Here what the UI and the shop read of them: the beginner pack's
// ship, whose rating the star widgets show unless their scene names another ship, and the
// first store product of the sold packs, and the results scene's records of the packs it has
// offered. The popups are Gift_PackView (packs/gift_pack).
#include <functional>

namespace engine {
class Transform;
}

class Gift_Pack {
 public:
  using Exit = std::function<void(bool)>;

  // Special packs are products 11 to 13, weekly packs 14 to 18, daily packs 1 and 2 19 and 20.
  static constexpr int startIdProduct = 11;
  // The beginner pack's ship, 10003 by default.
  static int& idShipStarter();
  // The results scene has offered the beginner pack ("FirstShowBeginnerEndgame" 1).
  static bool FirstShowBeginnerEndgame();
  static void SetFirstShowBeginnerEndgame(int value);
  // Special pack popup i (0 to 2) was offered at the end of a stage ("PopPack" + i, 1).
  static bool IsPopPack(int i);
  static void SetIsPopPack(int i, int value);
  // Shows the beginner pack's popup made once under `parent`; `exitEvent` runs when it closes
  // (true after a grant). Installed with the packs' templates; none: nothing shows.
  static std::function<void(engine::Transform& parent, Exit exitEvent)>& showBeginner();
  // Before the results of a won stage: switches on the special pack the win brings and shows
  // its popup under `loader`; answers whether it did. `closed` runs when the popup closes.
  using AfterResult = std::function<bool(engine::Transform& loader, std::function<void()> closed)>;
  static AfterResult& showAfterResult();
  // The pack a newly unlocked zone of the campaign map switches on; bought at the next zone
  // gate, it opens that gate.
  static constexpr int kUnlockZonePack = 1;
  // Shows special pack `pack`'s popup made once under `parent`: `exitEvent` runs however it
  // closes (true after a grant or at the offer's end), `purchased` with the store's answer to a
  // purchase made from it, after the grant. Installed with the packs' templates; none: nothing
  // shows and it answers false.
  using Purchased = std::function<void(bool success)>;
  using ShowPack = std::function<bool(engine::Transform& parent, int pack, Exit exitEvent, Purchased purchased)>;
  static ShowPack& showPack();
};
