#pragma once
// The one reward grant: a board that pays a bundle walks it here, one reward index at a time,
// with the mode of its own row (GrantMode.h).
//
//   RewardGrant grant(*this, GrantBoard::Shop_Gifts);
//   grant.RememberProduct(idProduct);
//   cells = grant.Grant(pack, CardForm::Spread, engine::Random::Global());
//   ... show the cover; on its close:
//   ShowReachVipNotice(grant.CloseCover().vipLevel);
//
// A deferred board's pending VIP points, remembered product and pending ship trial are stored
// under "RewardCoverPending_" + the board's name before the cover shows, so a game killed with
// the cover open pays them once when the board next becomes active (PayLeftover).
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Random.h"
#include "game/records/bundles/Shop_Pack.h"
#include "game/records/devices/Device.h"
#include "game/shop/grant/GrantMode.h"

// How a bundle's drone and ship cards are dealt.
enum class CardForm {
  Spread,             // up to four unlocked drones or ships, the cards dealt one at a time among them
  SpreadAnyDrone,     // as Spread, but over all four drones, unlocked or not
  SpreadSixAnyDrone,  // as SpreadAnyDrone, up to six drones or ships
  SpreadSixAny,       // up to six of all drones or offered ships, owned or not
  Single,             // all to one drone or ship drawn at random
};

// One cell of the reward cover: a granted index with its amount, the device granted (indexes 8
// to 12) or the drone or ship that received cards (14 and 15).
struct GrantedCell {
  int index = 0;
  int value = 0;
  DevicePtr device;
  int cardsId = 0;
};

// What closing the cover settled: the new VIP level on a rise (else -1) and the ship trial
// left pending with the cover (-1 none).
struct CoverSettlement {
  int vipLevel = -1;
  int shipTrial = -1;
};

class RewardGrant {
 public:
  static constexpr const char* kPendingKeyPrefix = "RewardCoverPending_";

  // The grant of a board's bundle; a purchase the store completes with its board closed or gone
  // is granted without one.
  RewardGrant(const engine::Component& /*board*/, GrantBoard board) : RewardGrant(board) {}
  explicit RewardGrant(GrantBoard board);

  // The effect of one reward index; indexes the board does not grant are ignored.
  void SaveDataReward(int index, int value, const DevicePtr& device, int idDrone);
  // Grants the whole bundle and gives the cells to show, in grant order.
  std::vector<GrantedCell> Grant(const Shop_Pack& pack, CardForm cards, engine::Random& random);
  // The effect of one reward, as SaveDataReward takes it.
  using SaveReward = std::function<void(int index, int value, const DevicePtr& device, int idDrone)>;
  // Walks a bundle as Grant does (devices one a unit of a random type, cards dealt by `cards`,
  // the rest whole), handing each reward to `save`; gives the cells to show, in grant order.
  static std::vector<GrantedCell> Deal(const Shop_Pack& pack, CardForm cards, engine::Random& random,
                                       const SaveReward& save);

  // The bought product (store position) whose VIP points this grant hands on; -1 none.
  void RememberProduct(int idProduct);
  // A ship trial that the cover starts when it closes (the login calendar's).
  void SetPendingShipTrial(int idShip);
  // The reward cover closed: hands the pending points (with the product's, where the board's
  // row says so) to the VIP levels once and clears what was pending.
  CoverSettlement CloseCover();
  // The board became active: settles what a killed game left pending, as CloseCover does.
  CoverSettlement PayLeftover() { return CloseCover(); }

  int pendingVipPoints() const { return pending_.vipPoints; }
  // Hands the remembered product's VIP points to the VIP levels now (with the reach-VIP notice
  // on a rise, whose closing refreshes a member's energy), for a board that grants its bundle
  // cell by cell.
  void HandOnProductPoints();

 private:
  struct Pending {
    int vipPoints = -1;  // -1 none
    int product = -1;    // -1 none
    int shipTrial = -1;  // -1 none
  };
  static void DealDevices(int index, int amount, engine::Random& random, const SaveReward& save,
                          std::vector<GrantedCell>& cells);
  static void DealCards(int index, int amount, CardForm form, engine::Random& random, const SaveReward& save,
                        std::vector<GrantedCell>& cells);
  std::string PendingKey() const;
  void LoadPending();
  void StorePending() const;

  GrantBoard board_;
  GrantMode mode_;
  Pending pending_;
};

// The reach-VIP notice for a new level on the scene's shared notice; nothing for -1.
// `closed` (may be none) runs once when the notice closes, at once when the scene has none.
void ShowReachVipNotice(int vipLevel, std::function<void()> closed = {});
// A premium member's energy bar brought up to date (the reach-VIP notice's usual exit action);
// nothing for anyone else.
void RefreshMembersEnergy();
