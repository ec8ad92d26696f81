#pragma once

#include <optional>

#include "model/bubble_kind.h"
#include "platform/ads/video_ad_network.h"
#include "screens/level/main_layer_manager.h"

namespace orbly {

/// What a level offers for coins or for watching an advertisement, and the HUD buttons that lead there.
class LevelOffers final : public Component, public VideoAdShowListener {
 public:
  enum class Offer {
    LoseReward,  ///< A replay with a gift; for an advertisement only.
    GetClean,
    GetColor,
    BuyBubble,  ///< Five more shots.
    BuyTime,    ///< Twenty more seconds.
  };

  /// A booster's shop.
  struct BoosterPanel {
    Ref<SceneObject> panel;
    Ref<SceneObject> buy;
    Ref<SceneObject> refuse;  ///< Takes the place of `buy` when the coins do not suffice.
    Ref<SceneObject> free;
  };

  explicit LevelOffers(MainLayerManager& panels) : panels_(panels) {}

  BoosterPanel plan_clean;
  BoosterPanel plan_clour;        ///< The colour booster's.
  Ref<SceneObject> plan_no_coin;  ///< The notice that the coins do not suffice to go on.

  /// Swaps the shooter and the next bubble.
  void ExchangeBull();
  /// Loads a booster from stock, or opens its shop when there is none.
  void ExchangeShootBull(BubbleKind booster);

  /// Pays for a booster if the coins suffice, and closes its shop.
  void BuyBooster(Offer booster);
  /// Pays for more shots or time. With too few coins the level is lost.
  void BuyContinue(Offer more);
  /// Shows a rewarded advertisement, if one is ready, and grants the offer when it is watched to its end.
  void WatchFor(Offer offer);
  /// Closes the offer's panel and resumes.
  void Dismiss(Offer offer);
  /// Declines to go on: the level is lost.
  void cancelPlanBuy();

  void OnVideoAdShowFailure(const std::string& placementId, VideoAdError error,
                            const std::string& message) override;
  void OnVideoAdShowComplete(const std::string& placementId, VideoCompletion completionState) override;

 private:
  SceneObject& PanelOf(Offer offer) const;
  void OpenShop(const BoosterPanel& shop);
  void Grant(Offer offer, int price);

  MainLayerManager& panels_;
  std::optional<Offer> pending_video_;  ///< What the second network's running video is for.
};

/// Each time its object is shown, shows `rewardButton` only if a rewarded video is ready.
class FreeBoostStart final : public Component {
 public:
  explicit FreeBoostStart(SceneObject& button) : rewardButton(button) {}

  void OnEnable() override;

 private:
  Ref<SceneObject> rewardButton;
};

}  // namespace orbly
