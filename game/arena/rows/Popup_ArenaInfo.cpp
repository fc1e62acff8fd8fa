/*
 * Fills an arena popup with its rules text and prize list, and sizes its panel to the screen.
 * SetInfo writes the texts and calls BuildPrizeList while the list's parent has no children.
 * BuildPrizeList walks the prize strings held by ArenaManager, using each index as the level;
 * PrizeBands cuts a string into rows and PlaceText words their places. OnEnable works apart from
 * this and derives the sizes of the backgrounds and the scroll bounds from marker positions.
 */
#include "game/arena/rows/Popup_ArenaInfo.h"

#include <cmath>
#include <sstream>

#include "game/arena/rows/LineMark.h"
#include "game/foundation/debug/LogText.h"
#include "game/foundation/helpers/NumberText.h"
#include "game/foundation/localization/LanguageManager.h"
#include "game/foundation/localization/UpperText.h"
#include "game/records/arena/ArenaManager.h"
#include "game/ui/layout/Align.h"
#include "game/ui/screen/ScreenFit.h"
#include "game/ui/scroll/QuorlanScrollView.h"

using language::LanguageManager;
using Morvix::Utility::FormatText;

namespace {

// The shortest decimal form: 60 gives "60", 1.5 gives "1.5".
std::string Shortest(double value) {
  // Default stream formatting keeps six significant digits, so 1000000 would come out as "1e+06".
  std::ostringstream text;
  text << value;
  return text.str();
}

// Keeps empty pieces: "a;;b" gives "a", "" and "b", and an empty text gives one empty piece.
std::vector<std::string> Split(std::string_view text, char separator) {
  std::vector<std::string> items;
  std::size_t start = 0;
  while (true) {
    const std::size_t end = text.find(separator, start);
    items.emplace_back(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
    if (end == std::string_view::npos) return items;
    start = end + 1;
  }
}

// "Medal:50" gives 50. Without a colon, without digits after it or with a number too large for an
// int, the amount is 0.
int AmountAfterColon(const std::string& item) {
  const std::size_t colon = item.find(':');
  if (colon == std::string::npos) return 0;
  try {
    return std::stoi(item.substr(colon + 1));
  } catch (const std::exception&) {
    return 0;
  }
}

std::string Text(const char* key) { return LanguageManager::GetText(key); }

}  // namespace

std::string Popup_ArenaInfo::RulesText() {
  const std::string minimum =
      FormatText("<color=green>{0}<sprite=14></color>)", {std::to_string(ArenaManager::MinUserCount())});
  return "1. " + language::ToUpperText(Text("txt_rules")) + "\n" + "<i>- " + Text("txt_rule_desc6") + "\n- " +
         Text("txt_rule_desc1") + "\n- " +
         FormatText(Text("txt_rule_desc5"),
                    {"<color=yellow>" + std::to_string(ArenaManager::MaxRoomCount()) + "</color>"}) +
         "\n- " +
         FormatText(Text("txt_rule_desc2"),
                    {"<color=yellow>" + Shortest(ArenaManager::SeasonSummaryTime()) + "'</color>"}) +
         "\n- " + FormatText(Text("txt_rule_desc3"), {minimum}) + "\n- " + Text("txt_rule_desc4");
}

// For 1[Medal:50,Gems:20];2-4[Medal:30] the bands are "1" with 50 and 20, then "2-4" with 30 and
// 0. An empty string still gives one band, with empty places and zero amounts.
std::vector<Popup_ArenaInfo::PrizeBand> Popup_ArenaInfo::PrizeBands(std::string_view prizes) {
  std::string plain;
  // With the closing brackets gone, the opening bracket alone parts the places from the amounts.
  for (const char c : prizes)
    if (c != ']' && c != '#' && c != '"') plain += c;
  std::vector<PrizeBand> bands;
  for (const std::string& item : Split(plain, ';')) {
    const std::size_t open = item.find('[');
    // When there is no bracket, substr runs to the end and the whole item becomes the places.
    PrizeBand band{item.substr(0, open), 0, 0};
    if (open != std::string::npos)
      for (const std::string& amount : Split(std::string_view(item).substr(open + 1), ',')) {
        // The kind is found anywhere in the piece, so medals and gems may come in either order; a
        // repeated kind keeps its last amount.
        if (amount.find("Medal") != std::string::npos) band.medals = AmountAfterColon(amount);
        if (amount.find("Gems") != std::string::npos) band.gems = AmountAfterColon(amount);
      }
    bands.push_back(band);
  }
  return bands;
}

std::string Popup_ArenaInfo::PlaceText(const std::string& places) {
  const std::size_t dash = places.find('-');
  if (dash == std::string::npos) return Text("txt_reward_for_place") + " " + places;
  return Text("txt_reward_for_place") + FormatText(" {0}-{1}", {places.substr(0, dash), places.substr(dash + 1)});
}

void Popup_ArenaInfo::SetInfo() {
  if (textRules) {
    textRules->SetText(RulesText());
    LineMark::Tint(*textRules, engine::Color::green());
  }
  if (textListRewards) textListRewards->SetText("2. " + language::ToUpperText(Text("txt_list_rewards")));
  // BuildPrizeList only adds children, so this test keeps a second fill from doubling the rows. If
  // a template could not be loaded, the parent stays empty and the next fill tries again.
  if (parentRewards && parentRewards->childCount() == 0) BuildPrizeList();
}

void Popup_ArenaInfo::BuildPrizeList() {
  if (!parentRewards) return;
  if (!headerTemplate) headerTemplate = engine::Resources::TryLoad(Rank_Header::kTemplate);
  if (!rewardTemplate) rewardTemplate = engine::Resources::TryLoad(Rank_Rewards::kTemplate);
  // Both templates are needed before the first object is made, so a failed load leaves no
  // half-built list.
  if (!headerTemplate || !rewardTemplate) return;
  const auto& prizes = ArenaManager::rewards();
  for (std::size_t level = 0; level < prizes.size(); ++level) {
    engine::GameObject& headerObject = *engine::Instantiate(*headerTemplate, parentRewards.get());
    headerObject.transform().SetLocalPosition({0, 0, 0});
    headerObject.SetActive(true);
    auto* header = headerObject.GetComponent<Rank_Header>();
    // Rank_Header::Update returns early unless it has both points, so without them the emblem
    // would not follow the scrolling.
    header->pointTop = pointMaskInfoTop;
    header->pointBot = pointMaskInfoBot;
    if (header->iconRenderer) {
      // The renderer's own sprite is emptied because the level's emblem object is moved under it
      // and takes its place.
      header->iconRenderer->SetSprite(engine::Sprite{});
      if (level < allRankObjects.size() && allRankObjects[level]) {
        allRankObjects[level]->transform().SetParent(&header->iconRenderer->transform(), false);
        allRankObjects[level]->transform().SetLocalPosition({0, 0, 0});
        allRankObjects[level]->SetActive(true);
      }
    }
    if (header->textName)
      header->textName->SetText(LanguageManager::GetText("txt_arena_level_name" + std::to_string(level)));
    for (const PrizeBand& band : PrizeBands(prizes[level])) {
      engine::GameObject& rowObject = *engine::Instantiate(*rewardTemplate, parentRewards.get());
      rowObject.SetActive(true);
      auto* row = rowObject.GetComponent<Rank_Rewards>();
      if (row->textMedalNumber) row->textMedalNumber->SetText(NumberText::Format(band.medals, "###,##0"));
      if (row->textGemsNumber) row->textGemsNumber->SetText(NumberText::Format(band.gems, "###,##0"));
      // The group shows only when both amounts are above zero; 50 medals with 0 gems hides it.
      if (row->parentRewards) row->parentRewards->SetActive(band.medals > 0 && band.gems > 0);
      if (row->textPlace) row->textPlace->SetText(PlaceText(band.places));
    }
  }
  // Runs after both loops, when the headers and rows are all children of the parent.
  if (auto* align = parentRewards->gameObject().GetComponent<Align>()) align->SetAlign(false, false);
}

void Popup_ArenaInfo::OnEnable() {
  if (!pointPanelTop || !pointPanelBot) return;
  if (pointPanelTopAnchors) screen_fit::AnchoredY(*pointPanelTopAnchors);
  if (pointPanelBotAnchors) screen_fit::AnchoredY(*pointPanelBotAnchors);
  // Read after the anchors are fitted, so the sizes below don't come from positions of an earlier
  // layout.
  const float top = pointPanelTop->position().y, bottom = pointPanelBot->position().y;
  for (const auto& background : allBgs) {
    if (!background) continue;
    engine::Transform& at = background->transform();
    at.SetPosition({0, top, at.position().z});
    background->SetSize({background->size().x, std::fabs(top - bottom)});
  }
  if (boundInfo && pointMaskInfoTop && pointMaskInfoBot) {
    const float maskTop = pointMaskInfoTop->position().y, maskBottom = pointMaskInfoBot->position().y;
    boundInfo->SetSize({boundInfo->size().x, std::fabs(maskTop - maskBottom)});
    // The offset is relative to the collider's own position. With the mask from 4 down to -6 the
    // height is 10 and the middle -1; a collider at y 1 then gets the offset -2.
    boundInfo->SetOffset({boundInfo->offset().x, (maskTop + maskBottom) / 2 - boundInfo->transform().position().y});
  }
  if (scrollInfoView) scrollInfoView->SetPositionAppear();
}
