#pragma once
// The older supply-gift video popup: three video packs taken strictly in order, each for one
// rewarded video, granting row k of the daily video packs. After the third the gift shop closes
// its video pack until its wait has passed or a new day begins. Without a loaded video the packs
// offer the premium membership instead; a premium member takes them without a video.
#include <array>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Routine.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextLabel.h"
#include "game/ads_analytics/videos/Popup_WatchVideosOld.h"

class Pack_Button;

class Popup_WatchVideosOldView : public Popup_WatchVideosOld {
 public:
  static constexpr int kPacks = 3;
  static constexpr int kNoProduct = 99999;

  // ---- scene data ----
  std::array<engine::Ref<Pack_Button>, kPacks> allPacks;
  std::array<engine::Ref<engine::SpriteRenderer>, kPacks> videoRenderers;  // the packs' buy buttons
  std::array<engine::Ref<engine::GameObject>, kPacks> skipVideos;          // a premium member's marks
  engine::Sprite itemRndSprite;
  engine::Ref<engine::TextLabel> textTipPremium;
  engine::Ref<engine::Transform> parentRewards;  // the reward cells of the cover
  engine::Ref<engine::GameObject> coverRewards;
  engine::Ref<engine::GameObject> loadingObject;

  // ---- state ----
  bool isQuiting = false;
  bool isVideoReady = false;  // a video was loaded when the popup became active
  engine::Random random;

  void OnEnable() override;

  void Refresh();
  void CheckButton();
  void OnBuy(int idPack, int idProduct);
  void OnPurchased(int idPack, int idProduct, bool success);
  void OnPressedButtonOpenPremium();
  void OnPressedButtonExitRewardCover();
  void OnPressedButtonExit() override;

  // The label of pack k: watched, free (with the video mark unless premium), or the premium offer.
  std::string PackLabel(int k) const;

 private:
  engine::Routine CheckButtonVideo();
};
