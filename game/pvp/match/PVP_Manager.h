#pragma once
// The match manager; here only the lives of a match and the player's match rank.
class PVP_Manager {
 public:
  static constexpr int pvpMaxLife = 3;

  // The player's match progress record; here only the rank (0 to 9).
  struct PvPDatas {
    int pvpRank = 0;
  };
  static PvPDatas& pvpDatas();
};
