/*
 * Builds the panels that end a level, one for a win and one for a loss, and stores them in the
 * MainLayerManager. They are built before any result is known, so the score, the coins, the
 * setback text and the choice between Next and Finish are filled in by WhenShown callbacks that
 * read Commondata. Stars and cat are set up as clips and components that run once the panel is in
 * view. The lose panel also needs LevelOffers, for its video button.
 */
#include <fmt/core.h>

#include "content/cats/cats.h"
#include "content/ui/level_ui_parts.h"
#include "model/commondata.h"
#include "model/constants.h"

namespace orbly {
namespace {

using Panels = MainLayerManager;

/// The first cat, `height` tall, facing the player with its feet at `position`, who repeats `motion` while
/// she is in view.
void AddMascot(SceneObject& panel, Vec2 position, float height, const char* motion, float motion_seconds) {
  // The group is scaled by `height` itself, which gives that height as long as the cat's body is
  // one unit tall.
  SceneObject& body = AddGroup(panel, "Cat", position);
  body.SetLocalScale(height);
  body.SetLocalRotation(FromEuler({7, 180, 0}));
  Animator& animator = AddCatBody(body, 0).animator;
  auto& prompter = body.Add<Animation>();
  prompter.play_on_enable = true;
  // The clip moves nothing and serves as a looping timer: its event at 0 sets the trigger again
  // every `motion_seconds`, which should therefore not be shorter than the motion. The callback
  // keeps the bare `motion` pointer, so pass a string literal.
  prompter.AddClip("Prompt", motion_seconds).Looping().At(0, [&animator, motion] {
    animator.SetTrigger(motion);
  });
}

/// An inset with a caption over a number that is read each time the panel opens.
void AddScore(const Panel& panel, Vec2 position) {
  SceneObject& box = AddGroup(panel, "Score", position);
  AddFrame(box, "ui/inset", {0, 0}, {160, 72});
  AddCaption(box, "Score", {0, 19}, 16, 130, kWoodBrown);
  Label& score = AddCaption(box, "", {0, -9}, 30, 136);
  score.object().name = "WinLabelscore";
  WhenShown(box, [&score] { score.text = fmt::format("{}", Commondata.current_Fraction); });
}

void AddCoinGain(const Panel& panel, Vec2 position) {
  SceneObject& box = AddGroup(panel, "Coins", position);
  AddFrame(box, "ui/inset", {0, 0}, {160, 56});
  AddPicture(box, "ui/coin", {-42, 0});
  AddCaption(box, "+", {-4, 0}, 28, 20);
  Label& gain = AddCaption(box, "", {7, 0}, 28, 60);
  // Left aligned so that longer numbers grow to the right, away from the plus sign, which is a
  // caption of its own.
  gain.style.align = TextAlign::kLeft;
  gain.object().name = "RewardLabelNum";
  WhenShown(box, [&gain] { gain.text = std::to_string(Commondata.current_level_add_coin); });
}

// Each place holds an empty star that stays in view and, as its child, a hidden full star that
// shares its tilt. The full stars go to winStarEffect from left to right, each with its clip and
// its sound.
void AddWinStars(const Panel& panel) {
  struct Place {
    const char* name;
    const char* sound;
    Vec2 position;
    float scale;
    float tilt;
  };
  const std::array<Place, 3> places{{{"winStarLeft", "winstarone", {-104, 128}, 0.8f, 14},
                                     {"winStarMiddle", "winstartwo", {0, 150}, 1, 0},
                                     {"winStarRight", "winstarthree", {104, 128}, 0.8f, -14}}};
  auto& effect = panel.object.Add<winStarEffect>();
  effect.dealy = 0.5f;
  for (std::size_t i = 0; i < places.size(); ++i) {
    const Place& place = places[i];
    SceneObject& slot = AddPicture(panel, "ui/star_empty_big", place.position, place.scale).object();
    slot.SetLocalRotation(AboutZ(place.tilt));
    SceneObject& star = AddGroup(slot, place.name);
    star.SetActive(false);
    star.sorting_offset = 1;
    // The delay of 0.4 is the moment at which the clip below lands the star, so the two must
    // change together.
    AddSparkleBurst(star, 95, 0.4f);
    SceneObject& picture = AddPicture(star, "ui/star_big", {0, 0}).object();
    auto& arrival = star.Add<Animation>();
    // The star is unseen until 0.15, then drops from 2.6 times its size to 0.85 while it turns
    // upright by 0.4, and springs back to full size by 0.7.
    arrival.AddClip("Arrive", 0.7f)
        .Fade(picture, {{0.15f, 0.f}, {0.3f, 1.f}})
        .Turn(picture, {{0.15f, 50.f}, {0.4f, 0.f, Ease::kInQuad}})
        .Scale(picture, {{0.15f, 2.6f}, {0.4f, 0.85f, Ease::kInQuad}, {0.7f, 1.f, Ease::kOutBack}});
    effect.stars[i] = {arrival, AudioClip(place.sound)};
  }
}

SceneObject& AddWinPanel(SceneObject& root, Panels& panels) {
  constexpr float kButtonRow = -178;
  const Panel panel = AddPanel(root, "PanelWin", "", {400, 500});
  panel.object.Add<ShowLevel>(panel.title, "Level ");
  // The rays are 700 across, more than the panel's width of 400, and go behind what the panel
  // already holds so as not to cover it.
  AddRays(panel, {0, 190}, 700, Rgb(0xffe680, 0.55f)).object().MoveToBack();
  AddWinStars(panel);
  AddTwinkle(panel, {0, 140}, {320, 130}, 3);

  // Low and small enough that her jump stays clear of the stars.
  AddMascot(panel, {-88, -126}, 140, "Win", 5.5f);
  AddScore(panel, {84, 8});
  AddCoinGain(panel, {84, -70});

  AddRoundButton(panel, "ButtonReplay", "ui/glyph_replay", Hue::kBlue, {-134, kButtonRow},
                 Call(panels, &Panels::gameDealyNext));
  AddRoundButton(panel, "ButtonShare", "ui/glyph_share", Hue::kPurple, {134, kButtonRow},
                 Call(panels, &Panels::ShareButton));
  SceneObject& next = AddButton(panel, "ButtonNext", {.text = "Next", .width = 176}, {0, kButtonRow},
                                Call(panels, &Panels::gamenext))
                          .object();
  SceneObject& finish = AddButton(panel, "ButtonFinish", {.text = "Finish", .width = 176}, {0, kButtonRow},
                                  Call(panels, &Panels::gameback))
                            .object();
  AddPulse(next);
  // Next and Finish stand on the same spot. Finish takes the opposite of Next's state, so exactly
  // one of them shows: below GameMaxLevel it is Next, and at that level or above it is Finish.
  WhenShown(panel, [&next, &finish] {
    next.SetActive(Commondata.level_number < G::GameMaxLevel);
    finish.SetActive(!next.IsActive());
  });
  AddCloseButton(panel, Call(panels, &Panels::gameback));
  return panel;
}

SceneObject& AddLosePanel(SceneObject& root, Panels& panels, LevelOffers& offers) {
  constexpr float kButtonRow = -143;
  const Panel panel = AddPanel(root, "PanelLose", "", {400, 430}, Hue::kPurple);
  panel.object.Add<ShowLevel>(panel.title, "Level ");
  AddHeartBalance(panel);
  AddMascot(panel, {-88, -10}, 160, "Sulk", 3.3f);
  AddPicture(panel, "ui/heart_broken", {84, 118}, 0.7f);
  AddScore(panel, {84, 32});
  Label& setback = AddSentence(panel, "", {0, -60}, {330, 64});
  WhenShown(panel, [&setback] {
    // If no goal matches the current type, the text stays as it was, which is empty the first
    // time.
    for (const GoalLook& goal : GoalLooks()) {
      if (goal.type == Commondata.current_game_type) setback.text = goal.setback;
    }
  });

  AddRoundButton(panel, "ButtonMap", "ui/glyph_home", Hue::kBlue, {-130, kButtonRow},
                 Call(panels, &Panels::gameFaildBack));
  // Centred at 40 and 244 wide, it spans -82 to 162 and leaves the left end of the row to the
  // round button at -130.
  AddButton(panel, "ButtonRetry", {"Try again", "ui/glyph_replay", Hue::kGreen, 244}, {40, kButtonRow},
            Call(panels, &Panels::gameLoseAgain));
  Button& video = AddVideoButton(panel, panel, "ButtonVideo", "Retry with a gift",
                                 Call(offers, &LevelOffers::WatchFor, LevelOffers::Offer::LoseReward));
  // The component is handed the video button's object, so the button has to be made first.
  panel.object.Add<FreeBoostStart>(video.object());
  return panel;
}

}  // namespace

void BuildResultPanels(SceneObject& root, MainLayerManager& panels, LevelOffers& offers) {
  panels.planwin = AddWinPanel(root, panels);
  panels.planlose = AddLosePanel(root, panels, offers);
}

}  // namespace orbly
