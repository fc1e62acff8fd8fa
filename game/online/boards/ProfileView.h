#pragma once
// The sections the own profile page and the profile popup share, filled from a public
// profile: the identity (VIP level and figure, avatar, name and id while the viewer is signed
// in), the campaign stage and star total, and one cell per offered ship and drone with its
// level, rank colour and star rating. Missing profile entries read as 0 or empty, so a ship
// without its keys shows locked.
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextLabel.h"
#include "game/foundation/store/ProfileStruct.h"

class Profile_Display;

struct ProfileView {
  // ---- scene data ----
  engine::Ref<engine::TextLabel> textUserName, textUserID, textVipLvl, textStageTarget, textStars;
  engine::Ref<engine::GameObject> parentVipPlayers, parentShips, parentDrones;
  engine::Ref<engine::SpriteRenderer> avatarRenderer;
  std::vector<engine::Color> listColorRankStrings;  // a cell's rank box tint, by rank
  int cellsInFront = 0;  // how much further in front than their template the added cells draw

  // The VIP text and figure, then the avatar.
  void ShowVipAndAvatar(const ProfileStruct& profile) const;
  // Name and "ID: " + id, only while the viewer is signed in; answers whether they were shown.
  bool ShowNameAndId(const ProfileStruct& profile) const;
  void ShowCampaign(const ProfileStruct& profile) const;
  void ShowShipsAndDrones(const ProfileStruct& profile) const;

  static int IntOf(const IntTable& table, const std::string& key);
  static std::string TextOf(const TextTable& table, const char* key);
  // Cell k of the container, active; a copy of a cell is added first when there are too few.
  // None when no cell can be made or it has no display.
  Profile_Display* Cell(engine::GameObject& container, int k) const;
  // Hides the container's cells from k on.
  static void HideCellsFrom(engine::GameObject& container, int k);
};
