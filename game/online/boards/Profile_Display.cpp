/*
 * Writes the values it is given straight into the scene parts and remembers nothing between calls.
 * Both SetInfo forms set the texts, then leave icon and grey tint to SetPicture; SetStarAndRank
 * tints the rank box and passes the rating on to SetStars.
 */
#include "game/online/boards/Profile_Display.h"

#include "game/foundation/localization/LanguageManager.h"

namespace {

using engine::SetText;

void SetGrey(const engine::Ref<engine::SpriteRenderer>& renderer, bool grey) {
  if (renderer) renderer->material().SetFloat("_EffectAmount", grey ? 1.0f : 0.0f);
}

}  // namespace

void Profile_Display::SetPicture(const std::string& sprite, bool active) {
  if (iconRenderer) iconRenderer->SetSprite(sprite);
  SetGrey(iconRenderer, !active);
  SetGrey(boxRenderer, !active);
}

void Profile_Display::SetInfo(const std::string& sprite, bool active, const std::string& text) {
  SetText(textInfo0, active ? text : std::string());
  SetText(textInfo1, {});
  if (lockObject) lockObject->SetActive(!active);
  SetPicture(sprite, active);
}

void Profile_Display::SetInfo(const std::string& sprite, bool active, const std::string& text0,
                              const std::string& text1) {
  const std::string locked = "<color=#AEAEAE>" + language::LanguageManager::GetText("txt_locked") + "</color>";
  // With two labels the locked text goes into the second and the first is emptied; with a single
  // label it takes the first, so it is visible either way.
  if (active) SetText(textInfo0, text0);
  else SetText(textInfo0, textInfo1 ? std::string() : locked);
  SetText(textInfo1, active ? text1 : locked);
  SetPicture(sprite, active);
}

void Profile_Display::SetStarAndRank(float star, bool isLegend, engine::Color rankColour) {
  if (boxRankRend) boxRankRend->SetColor(rankColour);
  if (star == -1) {
    for (const auto& each : allStars)
      if (each) each->gameObject().SetActive(false);
    return;
  }
  SetStars(star, isLegend);
}

void Profile_Display::SetStars(float star, bool isLegend) {
  const std::size_t picture = isLegend ? 1 : 0;
  for (std::size_t i = 0; i < allStars.size(); ++i) {
    const engine::Ref<engine::SpriteRenderer>& each = allStars[i];
    if (!each) continue;
    if (picture < allStarSprites.size()) each->SetSprite(allStarSprites[picture]);
    // The rating rounds down to a half. At 2.7, index 2 has 0.7 left: both tests hold and the size
    // picks half. At 2.3 it has 0.3 left, so neither holds and the star is hidden.
    const float left = star - static_cast<float>(i);
    const bool half = left >= 0.5f && left < 1;
    const bool full = static_cast<float>(i) < star - 0.5f;
    each->gameObject().SetActive(half || full);
    if (half || full) each->SetSize(half ? kHalfStar : kFullStar);
  }
}
