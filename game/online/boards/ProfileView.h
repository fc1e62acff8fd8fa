#pragma once
// The sections the own profile page and the profile popup share, filled from a public
// profile: the identity (VIP level and figure, avatar, name and id while the viewer is signed
// in), the campaign stage and star total with the arena level icon, and one cell per offered ship and drone with its
// level, rank colour and star rating. Missing profile entries read as 0 or empty, so a ship
// without its keys shows locked.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextLabel.h"
#include "game/foundation/store/ProfileStruct.h"
#include "game/hangar/cells/GridScroll.h"
#include "game/online/boards/Profile_Tab.h"

class Profile_Display;

struct ProfileView {
  // ---- scene data ----
  engine::Ref<engine::TextLabel> textUserName, textUserID, textVipLvl, textStageTarget, textStars;
  engine::Ref<engine::GameObject> parentVipPlayers, parentShips, parentDrones;
  engine::Ref<engine::SpriteRenderer> avatarRenderer, iconRankArena;
  std::vector<engine::Sprite> rankArenaSprites;     // the arena level icons, by level
  std::vector<engine::Color> listColorRankStrings;  // a cell's rank box tint, by rank
  // Run on each cell copied in when the prepared ones run out (drawn as the prepared ones are).
  std::function<void(engine::GameObject&)> prepareCell;
  // The sections, top to bottom, in the scrolled view.
  std::vector<engine::Ref<Profile_Tab>> allTabs;
  float offset = 0.2f;  // the gap between sections
  GridScroll scroll;
  engine::Ref<engine::BoxCollider2D> boxContent;
  engine::Ref<engine::GameObject> parentView;  // carries the sections, at the content's top

  // The VIP text and figure, then the avatar.
  void ShowVipAndAvatar(const ProfileStruct& profile) const;
  // Name and "ID: " + id, only while the viewer is signed in; answers whether they were shown.
  bool ShowNameAndId(const ProfileStruct& profile) const;
  // The stage and the stars, and the arena icon: the own level (`mine`) at once, another
  // player's once that player's arena record is read (the first icon when it is absent or
  // unreadable). An answer that comes after a later call is dropped.
  void ShowCampaign(const ProfileStruct& profile, bool mine) const;
  void ShowShipsAndDrones(const ProfileStruct& profile) const;

  static int IntOf(const IntTable& table, const std::string& key);
  static std::string TextOf(const TextTable& table, const char* key);
  // Cell k of the container, active; a copy of a cell is added first when there are too few.
  // None when no cell can be made or it has no display.
  Profile_Display* Cell(engine::GameObject& container, int k) const;
  // Hides the container's cells from k on.
  static void HideCellsFrom(engine::GameObject& container, int k);

  // Stacks the sections (from the second on when the first keeps its place), sizes each with
  // active cells to its grid's rows, fits the visible area to the screen and the content to
  // the sections, and puts the view back at its start (once more at the end when asked).
  void Layout(bool firstKeepsPlace, bool jumpAgain) const;

 private:
  std::shared_ptr<int> arenaReads_ = std::make_shared<int>(0);  // counts the icon's reads
};
