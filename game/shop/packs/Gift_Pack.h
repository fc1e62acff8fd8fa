#pragma once
// The beginner pack. Here what the UI reads of it: the ship it gives, whose rating the star
// widgets show unless their scene names another ship. The rest of the pack comes with the shop.
class Gift_Pack {
 public:
  // The beginner pack's ship, 10003 by default.
  static int& idShipStarter();
};
