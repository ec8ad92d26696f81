/*
 * Builds the panels in which a player can get more during a level: two booster shops, two shops
 * that let a lost level go on, and a notice for too few coins. A constant Wares record describes
 * each shop, AddShop lays out the common parts, and the two Add...Shop functions add the buttons.
 * These pass the record's offer on to LevelOffers, which thus learns what was asked for.
 */
#include "content/ui/level_ui_parts.h"
#include "model/constants.h"

namespace orbly {
namespace {

using Offer = LevelOffers::Offer;

const Vec2 kShopSize{380, 400};
const Vec2 kWaresPlace{0, 80};
const Vec2 kBuyPlace{0, -128};

// The texts are for show only. Just `offer` goes along with a purchase or a video, so a change to
// `amount` or `pitch` does not change what the player gets.
struct Wares {
  Offer offer;
  const char* panel;
  const char* stem;  ///< Of the names of its buttons or variants.
  const char* title;
  const char* picture;
  const char* amount;
  const char* pitch;
};

constexpr Wares kClean{Offer::GetClean,
                       "PanelClean",
                       "ButtonClean",
                       "Rocket",
                       "board/bubble_11_large",
                       "+1",
                       "Clears a whole strip above where it lands."};
constexpr Wares kColor{Offer::GetColor,
                       "PanelColor",
                       "ButtonColor",
                       "Rainbow",
                       "board/bubble_12_large",
                       "+1",
                       "Pops every group that it touches."};
constexpr Wares kShots{Offer::BuyBubble,
                       "PanelMoreShots",
                       "BuyBubble",
                       "Out of shots",
                       "board/five_bubbles",
                       "+5",
                       "So close! Play on with five more shots."};
constexpr Wares kTime{Offer::BuyTime,
                      "PanelMoreTime",
                      "BuyTime",
                      "Time is up",
                      "ui/goal_time",
                      "+20",
                      "So close! Play on for twenty more seconds."};

// Adds no buttons, not even the one to close it; the caller has to do that.
Panel AddShop(SceneObject& root, const Wares& wares, Hue ribbon) {
  const Panel panel = AddPanel(root, wares.panel, wares.title, kShopSize, ribbon);
  AddCoinBalance(panel);
  AddRays(panel, kWaresPlace, 220, Rgb(0xffc86a, 0.8f));
  AddPulse(AddPicture(panel, wares.picture, kWaresPlace).object());
  AddTwinkle(panel, kWaresPlace, {220, 120}, 3);
  AddHeading(panel, wares.amount, kWaresPlace + Vec2(66, -38), 44, 100, Rgb(0x1b6e30)).style.fill =
      Rgb(0xd6ff8a);
  AddSentence(panel, wares.pitch, {0, -38}, {300, 70});
  return panel;
}

// Puts each price button on the same spot, 72 above the shop's bottom edge, so of several in one
// shop only one may be active at a time.
SceneObject& AddPriceButton(SceneObject& parent, std::string_view name, int price, Hue hue,
                            Button::Action buy) {
  return AddButton(parent, name, {"Buy for " + std::to_string(price), "ui/coin", hue, 270}, kBuyPlace,
                   std::move(buy))
      .object();
}

LevelOffers::BoosterPanel AddBoosterShop(SceneObject& root, const Wares& wares, LevelOffers& offers) {
  const Panel panel = AddShop(root, wares, Hue::kGreen);
  // A std::string because two C strings cannot be joined with `+`. The stem \"ButtonClean\" gives
  // ButtonCleanBuy, ButtonCleanNo and ButtonCleanFree.
  const std::string stem = wares.stem;
  // Copied into both price buttons below, so it must not be moved into the first. The grey one
  // runs the same purchase, which leaves it to LevelOffers to turn the player down.
  const Button::Action buy = Call(offers, &LevelOffers::BuyBooster, wares.offer);
  AddCloseButton(panel, Call(offers, &LevelOffers::Dismiss, wares.offer));
  return {.panel = panel.object,
          .buy = AddPriceButton(panel, stem + "Buy", G::price_props, Hue::kGreen, buy),
          .refuse = AddPriceButton(panel, stem + "No", G::price_props, Hue::kGrey, buy),
          .free = AddVideoButton(panel, panel, stem + "Free", "Get it free",
                                 Call(offers, &LevelOffers::WatchFor, wares.offer))
                      .object()};
}

MainLayerManager::ContinuePanel AddContinueShop(SceneObject& root, const Wares& wares, LevelOffers& offers) {
  const Panel panel = AddShop(root, wares, Hue::kBlue);
  // Two versions of the buttons, each with its own purchase button of the same name, price and
  // action. Only the first also has a video button. The manager gets both groups and has to show
  // one of them.
  SceneObject& with_video = AddGroup(panel, std::string(wares.stem) + "Set");
  SceneObject& coins_only = AddGroup(panel, std::string(wares.stem) + "Ok");
  for (SceneObject* variant : {&with_video, &coins_only}) {
    AddPriceButton(*variant, "ButtonBuy", G::price_bubbles, Hue::kGreen,
                   Call(offers, &LevelOffers::BuyContinue, wares.offer));
  }
  // Hangs on the group so that it hides with it, while the panel only gives the height: -200 - 48
  // = -248, just below the shop.
  AddVideoButton(with_video, panel, "ButtonVideo", "Play on free",
                 Call(offers, &LevelOffers::WatchFor, wares.offer));
  // Takes no offer, unlike Dismiss in the booster shops, so both of these shops close through the
  // very same call.
  AddCloseButton(panel, Call(offers, &LevelOffers::cancelPlanBuy));
  return {panel.object, with_video, coins_only};
}

// Has no button of its own, so whoever holds the returned object must also hide it.
SceneObject& AddNoCoinNotice(SceneObject& root) {
  const Panel panel = AddPanel(root, "PanelNoCoin", "Oh no!", {340, 260}, Hue::kPurple);
  AddPicture(panel, "ui/coins", {0, 22});
  AddSentence(panel, "Not enough coins.", {0, -66}, {270, 40}, 26);
  return panel;
}

}  // namespace

// The results go to two holders: the booster shops and the notice to `offers`, the two shops for
// playing on to `panels`. The shop buttons call `offers` in either case.
void BuildOfferPanels(SceneObject& root, MainLayerManager& panels, LevelOffers& offers) {
  offers.plan_clean = AddBoosterShop(root, kClean, offers);
  offers.plan_clour = AddBoosterShop(root, kColor, offers);
  panels.plan_bubble = AddContinueShop(root, kShots, offers);
  panels.plan_time = AddContinueShop(root, kTime, offers);
  offers.plan_no_coin = AddNoCoinNotice(root);
}

}  // namespace orbly
