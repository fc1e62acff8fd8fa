#pragma once
// The match manager; here only the lives of a match.
class PVP_Manager {
 public:
  static constexpr int pvpMaxLife = 3;
};
