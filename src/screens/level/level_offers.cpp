/*
 * Handles the swapping of bubbles, the use of boosters and the offers paid with coins or a
 * rewarded video. Both ways of paying meet in `Grant`, which takes a price of 0 for a video, hands
 * out the goods and, except for the lose reward, closes the panel. A video's result arrives later
 * through a callback, so the offer is kept until then in `pending_video_` or in the handler.
 * `Commondata.game_is_pause` also serves as a lock on swaps and boosters.
 */
#include "screens/level/level_offers.h"

#include <utility>

#include "model/commondata.h"
#include "model/constants.h"
#include "model/game_data_manager.h"
#include "platform/ui/transition.h"
#include "play/bubble_manager.h"
#include "play/level_ending.h"
#include "play/level_goal.h"
#include "play/shooter_queue.h"
#include "services/mobile_ads_manager.h"

namespace orbly {
namespace {

constexpr float kNoCoinNoticeSeconds = 2;

bool CanAfford(int price) {
  return GameDataManager::Instance()->getCoinCountNumber() >= price;
}

bool IsRewardedVideoReady() {
  // Without an ads manager no video counts as ready, so the buttons for it stay hidden.
  const auto* ads = MobileAdsManager::Instance();
  return ads && ads->IsRewardedVideoReady();
}

}  // namespace

void LevelOffers::ExchangeBull() {
  BubbleManager& level = *BubbleManager::Find();
  panels_.Click();
  if (Commondata.game_is_pause || level.fired() || level.iswinorlose()) return;
  panels_.Resume();
  // While this is set, further calls here and in `ExchangeShootBull` return before they reach the
  // queue.
  Commondata.game_is_pause = true;
  level.queue().ExchangeBull();
}

void LevelOffers::ExchangeShootBull(BubbleKind booster) {
  BubbleManager& level = *BubbleManager::Find();
  if (level.isGuide || level.fired() || level.iswinorlose()) return;
  panels_.Click();
  // Tests and sets the pause in one step, so it is already set when the shop opens.
  if (std::exchange(Commondata.game_is_pause, true)) return;

  const bool clean = booster == BubbleKind::CleanBooster;
  const GameDataManager& player = *GameDataManager::Instance();
  if ((clean ? player.getNumCleanBull() : player.getNumClourBull()) < 1) {
    return OpenShop(clean ? plan_clean : plan_clour);
  }
  panels_.Resume();
  level.queue().ExchangeShootBull(booster);
}

void LevelOffers::OpenShop(const BoosterPanel& shop) {
  shop.buy->SetActive(CanAfford(G::price_props));
  shop.refuse->SetActive(!shop.buy->IsActive());
  shop.free->SetActive(IsRewardedVideoReady());
  panels_.Open(*shop.panel);
}

void LevelOffers::BuyBooster(Offer booster) {
  // Asked again, since the shop compared the coins with the price only when it opened.
  if (CanAfford(G::price_props)) {
    Grant(booster, G::price_props);
  } else {
    Dismiss(booster);
  }
}

void LevelOffers::BuyContinue(Offer more) {
  if (CanAfford(G::price_bubbles)) return Grant(more, G::price_bubbles);
  // The level is marked at once, though its ending waits two seconds for the notice.
  BubbleManager::Find()->goal().MarkDecided();
  Dismiss(more);
  // The notice takes over the dim background, which stays for the lose panel.
  panels_.Open(*plan_no_coin);
  After(kNoCoinNoticeSeconds, [this] {
    Hide(*plan_no_coin);
    BubbleManager::Find()->ending().CancerPlayBuy();
  });
}

void LevelOffers::cancelPlanBuy() {
  Hide(PanelOf(Commondata.current_game_type == GameType::kTimed ? Offer::BuyTime : Offer::BuyBubble));
  BubbleManager::Find()->ending().CancerPlayBuy();
}

void LevelOffers::WatchFor(Offer offer) {
  if (offer != Offer::GetClean && offer != Offer::GetColor) {
    panels_.Click();
    BubbleManager::DestroyAdsView();
  }
  auto* ads = MobileAdsManager::Instance();
  if (!ads) return;
  switch (ads->ChooseRewardNetwork()) {
    case RewardNetwork::kVideo:
      // Stored before the video starts, so that a callback finds it however early it comes.
      pending_video_ = offer;
      ads->ShowVideo(MobileAdsManager::RewardedVideoPlacement, *this);
      break;
    case RewardNetwork::kGoogle:
      ads->RewardAdClosed.AddOnce(*this, [this, ads, offer] {
        // A closed advertisement need not have been watched to its end, so this flag decides about
        // the reward.
        if (ads->IsRewardFinished) Grant(offer, 0);
      });
      ads->ShowRewardedAd();
      break;
    case RewardNetwork::kNone:
      break;
  }
}

void LevelOffers::OnVideoAdShowFailure(const std::string&, VideoAdError, const std::string&) {
  pending_video_.reset();
}

void LevelOffers::OnVideoAdShowComplete(const std::string&, VideoCompletion completionState) {
  // Taken out before the result is looked at: one completion grants at most once, and an
  // unfinished video leaves nothing pending.
  const std::optional<Offer> offer = std::exchange(pending_video_, std::nullopt);
  if (offer && completionState == VideoCompletion::kCompleted) Grant(*offer, 0);
}

void LevelOffers::Grant(Offer offer, int price) {
  // A second advertisement, started before the first one covered the button, finds the offer taken.
  if (!IsShown(PanelOf(offer))) return;
  BubbleManager& level = *BubbleManager::Find();
  switch (offer) {
    case Offer::LoseReward:
      panels_.Restart(PanelOf(offer));
      level.AdsReward = true;
      // The lose panel is restarted and stays open, so this case returns past `Dismiss`.
      return;
    case Offer::GetClean:
      // For boosters the negated price travels with the count in one call; the two offers to
      // continue book the coins separately.
      level.ChangeCleanBallNum(1, -price);
      break;
    case Offer::GetColor:
      level.ChangeClourBallNum(1, -price);
      break;
    case Offer::BuyBubble:
      GameDataManager::Instance()->AddCoinNumber(-price);
      level.goal().resetbuyBallData();
      break;
    case Offer::BuyTime:
      GameDataManager::Instance()->AddCoinNumber(-price);
      level.goal().resetbuyTimeData();
      break;
  }
  Dismiss(offer);
}

void LevelOffers::Dismiss(Offer offer) {
  panels_.Resume();
  panels_.Close(PanelOf(offer));
  panels_.Click();
}

SceneObject& LevelOffers::PanelOf(Offer offer) const {
  // The values of `Offer` are the indices here, so a new or moved value needs its panel at the
  // same place.
  const std::array in_offer_order{panels_.planlose, plan_clean.panel, plan_clour.panel,
                                  panels_.plan_bubble.panel, panels_.plan_time.panel};
  return *in_offer_order[static_cast<std::size_t>(offer)];
}

void FreeBoostStart::OnEnable() {
  // Asked each time the object is enabled, as a video may have become ready or been used up since.
  rewardButton->SetActive(IsRewardedVideoReady());
}

}  // namespace orbly
