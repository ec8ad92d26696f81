/*
 * Registers a template for each tutorial panel and builds the objects that present them: the
 * guide, the gift and the finger hint. A table, written with a few small helpers, gives each panel
 * a number, two texts and a list of pictures, and one builder turns an entry into a framed stage
 * with a button. A tap on that button searches the panel's parents for the PanelGuide that
 * BuildTutorial made, which is how a panel reaches its guide. BuildTutorial also hooks into the
 * intro, whose panels must already exist.
 */
#include <fmt/core.h>

#include <array>
#include <cmath>
#include <vector>

#include "content/cats/cats.h"
#include "content/ui/level_ui_parts.h"
#include "platform/physics/physics_3d.h"
#include "platform/render/camera.h"
#include "platform/scene/resources.h"
#include "screens/level/endanim.h"
#include "screens/level/panel_guide.h"

// The tutorial panels. Each shows the real bubbles and pieces on a little stage, with the guide's marks over
// them, and says in a sentence or two what to do.

namespace orbly {
namespace {

// Equal to kPitch, so bubbles of the default size just touch their neighbours in a row.
constexpr float kBubble = 40;
constexpr float kPitch = 40;
// The cat and the badge in AddDecorations are placed by hand at the corners of this size, so a new
// size needs new places there.
const Vec2 kPanelSize{400, 480};
const Vec2 kPictureAt{0, 58};
// Added to the panel and to its decorations alike; if only one of them used it, the cat and the
// badge would slip off the frame's corners.
constexpr float kPanelLift = 40;
// Light shines from behind what it singles out, and both lie on the stage.
constexpr int kLightOrder = 1;
constexpr int kMarkOrder = 2;
/// Where the play scene's launcher throws from.
const Vec2 kLaunchPoint{0, -230};

/// One thing drawn on the stage. A size of 0 keeps the sprite's own size.
struct Mark {
  // Only the pointer is stored, so the name must outlive the mark. The table uses string literals,
  // which do.
  const char* sprite;
  // Counted from the middle of the stage, which itself lies 58 above the middle of the panel. A
  // mark at y 66 is therefore 124 above the panel's middle.
  Vec2 at;
  float size = kBubble;
  float turn = 0;  ///< Degrees, anticlockwise.
  /// Where set, the sprite keeps its natural height and is stretched along x to this length, as a beam.
  float length = 0;
};

// One entry of the table, with all that BuildTutorialPanel needs. The texts are borrowed pointers
// to literals, while the marks belong to the entry.
struct TutorialLook {
  // Names the template through PanelGuide::PanelPath. This number, and not the entry's place in
  // the table, decides which panel it is, so each entry needs its own.
  int panel;
  const char* title;
  const char* text;
  std::vector<Mark> marks;
};

// Takes codes 1 to 8 and shifts them to indices 0 to 7. Nothing checks the range, so a stray
// character in a row of the table would read outside the array.
const char* ColourName(int code) {
  static constexpr std::array<const char*, 8> kNames{"board/bubble_1", "board/bubble_2", "board/bubble_3",
                                                     "board/bubble_4", "board/bubble_5", "board/bubble_6",
                                                     "board/bubble_7", "board/bubble_8"};
  return kNames[static_cast<std::size_t>(code - 1)];
}

/// A row of bubbles by colour code, '-' for a gap, centred on `y`.
std::vector<Mark> Row(std::string_view colours, float y, float x_shift = 0) {
  std::vector<Mark> row;
  // Puts the middle of the string, gaps included, at x_shift. Seven characters start at -120 and
  // six at -100, half a cell further in, which is how two rows interlock like those on the board.
  const float left = -kPitch * static_cast<float>(colours.size() - 1) / 2 + x_shift;
  for (std::size_t i = 0; i < colours.size(); ++i) {
    // A gap draws nothing but still takes up its cell, because places come from the character's
    // index. In "552-14" shifted by -30 the cells run from -130 to 70, and the one at -10 stays
    // empty.
    if (colours[i] == '-') continue;
    row.push_back({ColourName(colours[i] - '0'), {left + kPitch * static_cast<float>(i), y}});
  }
  return row;
}

// Lets the table join rows and loose marks into one list, in the order written. The left side is
// taken by value, so a chain of sums keeps extending one temporary instead of copying it each
// time. The operands must be real vectors, which is why the table spells out the type before its
// braces.
std::vector<Mark> operator+(std::vector<Mark> a, const std::vector<Mark>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

/// The launcher at the bottom of the stage, loaded with `shot`.
std::vector<Mark> Launcher(const char* shot, float x = 0) {
  // Moves base and shot together along x, so that panels can set the launcher aside when the
  // middle is needed for the lesson. The shot lies 6 above the base and is smaller than a bubble
  // on the stage.
  return {{"board/launcher_base", {x, -66}, 56}, {shot, {x, -60}, 34}};
}

std::vector<Mark> RingOf(const char* centre, float centre_size) {
  // The six neighbours of the centre cell, and the six cells beyond the gaps between them.
  std::vector<Mark> ring;
  // The first six stand at 0, 60 and so on to 300 degrees, one pitch out. The other six are turned
  // by 30 degrees and stand at the pitch times the root of three, about 69, which is the distance
  // of the next cells in a honeycomb.
  for (int i = 0; i < 12; ++i) {
    const bool outer = i >= 6;
    const float degrees = 60.f * static_cast<float>(i % 6) + (outer ? 30.f : 0.f);
    const Vec3 at = AboutZ(degrees) * Vec3(outer ? kPitch * std::sqrt(3.f) : kPitch, 0, 0);
    // Colours repeat after five, so the code stays within 1 to 5 and inside what ColourName
    // accepts. The ring and its centre are both raised by 4.
    ring.push_back({ColourName(i % 5 + 1), {at.x, at.y + 4}, 38});
  }
  ring.push_back({centre, {0, 4}, centre_size});
  return ring;
}

// The pointing hand of the first panel, placed beside the launcher and tilted by 20 degrees.
const Mark kFinger{"ui/finger", {56, -58}, 56, 20};

// Each entry lists its number, title, sentence and marks; a row string stands for bubbles by
// colour, and the rest are single marks in the field order sprite, place, size, turn, length.
// Bursts and beams may stand before or after the bubbles they light, since AddMark sets their
// depth. Panel 3 lists its five bursts before the row and panel 1 lists its burst after, and in
// both the light lies behind.
std::vector<TutorialLook> Looks() {
  return {
      {1, "Aim and pop", "Drag to aim, then let go. Three or more of a colour pop!",
       Row("1133221", 66) + Row("443311", 28, 20) +
           std::vector<Mark>{{"guide/aim_line", {0, -8}, 100}, {"guide/burst", {0, 40}, 86}, kFinger} +
           Launcher("board/bubble_3")},
      {2, "Bank shots", "Bounce your shot off the walls. Tap the bowl to swap your bubble.",
       Row("552-14", 66, -30) +
           std::vector<Mark>{{"guide/wall", {150, 0}, 170},
                             {"guide/bank_line", {84, -4}, 110},
                             {"guide/bank_line", {116, 68}, 52, 90},
                             {"board/next_bowl", {-70, -74}, 60},
                             {"board/bubble_4", {-70, -66}, 30},
                             {"guide/curve_arrow", {-34, -40}, 50, 0}} +
           Launcher("board/bubble_2")},
      {3, "Combos", "Pop a group with every shot. Five in a row win you a bonus bubble!",
       std::vector<Mark>{{"guide/burst", {-120, 56}, 56},
                         {"guide/burst", {-60, 56}, 56},
                         {"guide/burst", {0, 56}, 56},
                         {"guide/burst", {60, 56}, 56},
                         {"guide/burst", {120, 56}, 56}} +
           Row("12345", 56, 0) +
           std::vector<Mark>{{"ui/arrow", {0, 8}, 36},
                             {"guide/burst", {0, -44}, 100},
                             {"board/bubble_13", {-30, -44}, 48},
                             {"board/bubble_14", {30, -44}, 48}}},
      {4, "Beat the clock", "Pop every bubble before the clock runs out!",
       Row("2255", 60, -90) + Row("633", 22, -90) +
           std::vector<Mark>{{"ui/goal_time", {80, 20}, 110}, {"guide/check", {126, -40}, 40}} +
           Launcher("board/bubble_5", -60)},
      {5, "Rainbow booster", "A rainbow pops every group it touches. Here are three to try!",
       Row("1122", 64, -40) + Row("334", 26, -60) +
           std::vector<Mark>{{"board/bubble_12", {-30, -50}, 54},
                             {"guide/burst", {-40, 40}, 110},
                             {"board/bubble_12", {90, 50}, 40},
                             {"board/bubble_12", {120, 10}, 40},
                             {"board/bubble_12", {90, -30}, 40},
                             {"ui/gift", {130, -66}, 46}}},
      {6, "Rocket booster", "A rocket clears a strip of bubbles straight above where it lands.",
       Row("1234512", 66) + Row("345123", 28) +
           std::vector<Mark>{{"guide/beam", {0, 40}, 130},
                             {"board/bubble_11", {0, -40}, 54},
                             {"ui/arrow", {0, 2}, 30, 180}} +
           Launcher("board/bubble_11", 110)},
      {7, "The Monster King", "Pop every bubble around the Monster King to win!",
       RingOf("board/icon_monster_53", 62) + std::vector<Mark>{{"guide/curve_arrow", {112, 40}, 60, -30}}},
      {8, "Free the chicks", "Pop the bubbles that hold the chicks up, and they fly home.",
       Row("2222", 68) +
           std::vector<Mark>{{"board/bubble_51", {-40, 30}, 40},
                             {"board/bubble_51", {40, 30}, 40},
                             {"guide/burst", {0, 62}, 96},
                             {"ui/arrow", {-40, -8}, 26},
                             {"ui/arrow", {40, -8}, 26},
                             {"board/friend_small", {120, -30}, 56}} +
           Launcher("board/bubble_2", -110)},
      {9, "Stones and logs", "Stones and logs never pop. Drop them by popping what holds them up.",
       Row("33333", 68) +
           std::vector<Mark>{{"board/bubble_31", {-40, 30}, 40},
                             {"board/bubble_52", {40, 30}, 40},
                             {"guide/cross", {-22, 14}, 26},
                             {"guide/burst", {0, 68}, 110},
                             {"ui/arrow", {-40, -14}, 28},
                             {"ui/arrow", {40, -14}, 28}} +
           Launcher("board/bubble_3", 110)},
      {10, "Bombs", "Pop a bomb and it blasts its neighbours. An arrow bomb clears its whole row.",
       Row("1151511", 66) + Row("666666", 28) +
           std::vector<Mark>{{"board/bubble_34", {-40, 66}, 40},
                             {"board/bubble_35", {60, 28}, 40},
                             {"guide/burst", {-40, 66}, 100},
                             {"guide/beam", {60, 28}, 200, 90}} +
           Launcher("board/bubble_5")},
      {11, "Shots to win", "A +3 bubble gives you three more shots. A -3 takes three away!",
       // Each turns into three shots more or fewer for the launcher.
       std::vector<Mark>{{"board/bubble_39", {-96, 44}, 56},
                         {"board/plus_three", {-96, 44}, 40},
                         {"ui/arrow", {-40, 44}, 30, 90},
                         {"board/bubble_1", {4, 44}, 34},
                         {"board/bubble_3", {42, 44}, 34},
                         {"board/bubble_2", {80, 44}, 34},
                         {"guide/check", {124, 44}, 34},
                         {"board/bubble_40", {-96, -30}, 56},
                         {"board/minus_three", {-96, -30}, 40},
                         {"ui/arrow", {-40, -30}, 30, 90},
                         {"board/bubble_4", {4, -30}, 34},
                         {"board/bubble_5", {42, -30}, 34},
                         {"board/bubble_6", {80, -30}, 34},
                         {"guide/cross", {124, -30}, 34}}},
      {12, "Big friends", "Big friends hold on to several bubbles. Pop them all to set them free!",
       Row("1111111", 70) +
           std::vector<Mark>{{"board/friend_middle", {-70, 18}, 70},
                             {"board/friend_big", {60, 12}, 90},
                             {"guide/burst", {60, 60}, 90}} +
           Launcher("board/bubble_1", -130)},
      {13, "Monster drop", "Drop the monsters into the pots below. The gold pot scores the most!",
       Row("4-44", 70) + std::vector<Mark>{{"board/icon_monster_54", {-20, 36}, 56},
                                           {"ui/arrow", {-20, -8}, 30},
                                           {"board/pot_clay", {-110, -64}, 70},
                                           {"board/pot_gold", {-20, -64}, 70},
                                           {"board/pot_blue", {70, -64}, 70}}},
      {14, "Lightning", "Hit the lightning and it pops your colour all over the lowest rows.",
       Row("3434343", 66) + Row("434343", 28) +
           std::vector<Mark>{{"board/bubble_46", {20, 28}, 40}, {"guide/burst", {20, 28}, 110}} +
           Launcher("board/bubble_3")},
      {15, "Ice and snow", "A shot beside ice melts it. Snow needs two shots.",
       Row("6666", 66, -80) +
           std::vector<Mark>{{"board/bubble_37", {-100, 28}, 44},
                             {"board/bubble_38", {-40, 28}, 44},
                             {"board/bubble_38_0", {80, 40}, 56},
                             {"ui/arrow", {80, -4}, 28},
                             {"guide/burst", {80, -44}, 70}} +
           Launcher("board/bubble_6", -70)},
      {16, "The vortex", "A vortex swallows any shot that lands beside it. Aim around it!",
       Row("55255", 66) +
           std::vector<Mark>{
               {"board/bubble_32", {0, 24}, 52}, {"guide/ring", {40, 28}, 46}, {"guide/cross", {60, 8}, 26}} +
           Launcher("board/bubble_2")},
      {17, "Wheels", "Wheels turn when you hit them. Pop the bubbles on them like any others.",
       RingOf("board/bubble_15", 48) + std::vector<Mark>{{"guide/curve_arrow", {-112, 44}, 60, 200}} +
           Launcher("board/bubble_2", 120)},
      {18, "Balls of yarn", "Yarn hides a colour until a group pops beside it.",
       Row("1111", 66, -60) + std::vector<Mark>{{"board/cover", {-80, 28}, 44},
                                                {"board/cover", {-40, 28}, 44},
                                                {"guide/burst", {-60, 66}, 90},
                                                {"ui/arrow", {40, 28}, 28, 90},
                                                {"board/bubble_4", {100, 28}, 44}}},
      {19, "The hanging box", "The box hangs on chains. Pop the bubbles that hold them, and it drops!",
       std::vector<Mark>{{"guide/chain", {-70, 46}, 70, 20}, {"guide/chain", {70, 46}, 70, -20}} +
           Row("1--1", 78) + Row("2345", -6) + Row("534", -44) +
           std::vector<Mark>{{"guide/burst", {-60, 78}, 70}}},
      {20, "Bounce pads", "A bounce pad throws your shot off to the side.",
       Row("555555", 70) +
           std::vector<Mark>{{"board/bounce_pad", {0, 12}, 70, -30},
                             {"guide/aim_line", {0, -40}, 60},
                             {"guide/bank_line", {-70, 34}, 70, 90}} +
           Launcher("board/bubble_5")},
      {21, "The energy core", "Pop every bubble around the energy core to set it free!",
       RingOf("board/bubble_50", 56) + Launcher("board/bubble_1", 120)},
      {22, "Turn-colour bubbles", "Circling arrows take the colour of a group that pops beside them.",
       Row("7777", 66, -60) + std::vector<Mark>{{"board/bubble_33", {-60, 28}, 44},
                                                {"guide/burst", {-60, 66}, 90},
                                                {"ui/arrow", {30, 28}, 28, 90},
                                                {"board/bubble_7", {90, 28}, 44}}},
      {23, "The tiger", "Drop the tiger! It needs a gap two bubbles wide to fall through.",
       Row("11--11", 74) + Row("2--2", 36) +
           std::vector<Mark>{{"board/icon_monster_59", {0, 70}, 70},
                             {"ui/arrow", {0, 10}, 34},
                             {"board/pot_gold", {0, -62}, 74}}},
      {24, "Windmills", "Windmill sails turn your shot aside. Time it to slip between them!",
       std::vector<Mark>{{"board/windmill_48", {-40, 30}, 120},
                         {"guide/bank_line", {66, -8}, 76, 90},
                         {"guide/burst", {16, 30}, 50}} +
           Launcher("board/bubble_1", 110)},
      {25, "Clouds", "A cloud hides a bubble. Shoot beside it three times to blow it away.",
       Row("3333", 66, -70) + std::vector<Mark>{{"board/cloud", {-70, 24}, 80},
                                                {"guide/streak_dot", {50, 40}, 22},
                                                {"guide/streak_dot", {80, 40}, 22},
                                                {"guide/streak_dot", {110, 40}, 22},
                                                {"board/bubble_3", {80, -20}, 44}}},
      {26, "Wet paint", "Wet paint colours the bubbles around it in your next shot's colour.",
       Row("123", 66, -60) + Row("45", 28, -60) +
           std::vector<Mark>{{"board/bubble_30", {-60, 28}, 44}, {"ui/arrow", {40, 40}, 28, 90}} +
           Row("222", 66, 90) + Row("22", 28, 90)},
      {27, "The paint pot", "Every third shot, the paint pot spills wet paint onto a bubble.",
       Row("1423", 30, -60) + std::vector<Mark>{{"board/paint_pot_1", {-60, 74}, 70},
                                                {"board/bubble_30", {-40, 30}, 40},
                                                {"guide/curve_arrow", {-10, 62}, 40, -100},
                                                {"guide/streak_dot", {80, 40}, 22},
                                                {"guide/streak_dot", {110, 40}, 22},
                                                {"guide/streak_dot", {140, 40}, 22}}},
      {28, "Add-ball bubbles", "This bubble fills the empty cells around it with your colour.",
       Row("-5-", 40, -60) +
           std::vector<Mark>{{"board/bubble_36", {-60, 40}, 44}, {"ui/arrow", {10, 40}, 28, 90}} +
           Row("555", 60, 90) + Row("55", 22, 90)},
      {29, "Lasers", "A laser's beam burns shots and falling bubbles. Keep your shots clear of it!",
       std::vector<Mark>{{"board/laser_gun", {-120, 20}, 50},
                         {"board/laser_beam", {-98, 20}, 0, 0, 196},
                         {"board/laser_gun", {120, 20}, 50, 180},
                         {"guide/cross", {0, 20}, 30}} +
           Launcher("board/bubble_4")},
      {30, "The dragon", "Drop the dragon into a pot. Clear a wide way down for it!",
       Row("33--33", 74) + std::vector<Mark>{{"board/icon_monster_60", {0, 66}, 76},
                                             {"ui/arrow", {0, 6}, 34},
                                             {"board/pot_gold", {0, -62}, 74}}},
      {31, "Energy tracks", "A track sucks in your shot and throws it out of its other end.",
       std::vector<Mark>{{"board/track", {-30, 20}, 120},
                         {"guide/aim_line", {-10, -38}, 30},
                         {"guide/bank_line", {24, 80}, 44}} +
           Launcher("board/bubble_6", -10)},
      {32, "The sinking board", "The bubbles sink lower and lower. Pop them before they reach the line!",
       Row("2266", 60) + Row("661", 22) +
           std::vector<Mark>{{"ui/arrow", {-100, 20}, 30},
                             {"ui/arrow", {100, 20}, 30},
                             {"guide/danger_line", {0, -20}, 300}} +
           Launcher("board/bubble_6")},
      {33, "Cold snaps", "A snowflake turns three cells into snow, the way its arrow points.",
       Row("-111", 62) + std::vector<Mark>{{"board/bubble_42", {-60, 62}, 40},
                                           {"guide/beam", {40, 62}, 140, 90},
                                           {"ui/arrow", {0, 24}, 30},
                                           {"board/bubble_42", {-60, -16}, 40},
                                           {"board/bubble_38", {-20, -16}, 40},
                                           {"board/bubble_38", {20, -16}, 40},
                                           {"board/bubble_38", {60, -16}, 40}}},
      {34, "Planks", "A plank turns your shot aside, and pops a bubble that lands against it.",
       std::vector<Mark>{{"board/plank", {0, 40}, 140, 20},
                         {"guide/bank_line", {-60, -10}, 80},
                         {"guide/burst", {60, 50}, 70}} +
           Launcher("board/bubble_5", -80)},
      {35, "The bomb launcher",
       "The launcher loads a bomb with every shot, and the fourth turns bubbles into bombs!",
       Row("123", 20, 70) + std::vector<Mark>{{"board/bomb_launcher", {-80, 40}, 110},
                                              {"board/bubble_34", {30, 66}, 40},
                                              {"board/bubble_34", {110, 66}, 40},
                                              {"guide/curve_arrow", {-10, 76}, 40}}},
  };
}

// Chooses the scaling first, then stretches, turns and sorts the picture. A length wins over a
// size: the laser beam in panel 29 has size 0 and length 196 and takes the first branch.
void AddMark(SceneObject& stage, const Mark& mark) {
  SpriteRenderer& picture = mark.length > 0 ? AddPicture(stage, mark.sprite, mark.at)
                            : mark.size > 0 ? AddFitted(stage, mark.sprite, mark.at, mark.size)
                                            : AddPicture(stage, mark.sprite, mark.at);
  // Divides by the sprite's natural width, so the drawn width equals the length whatever the
  // picture's size: one 49 wide would be stretched 4 times for a length of 196. The height keeps a
  // scale of 1.
  if (mark.length > 0) picture.object().SetLocalScale({mark.length / picture.sprite.size().x, 1, 1});
  if (mark.turn != 0) picture.object().SetLocalRotation(AboutZ(mark.turn));
  // Made a string_view so that == compares the letters; on two plain char pointers it would
  // compare addresses.
  const std::string_view sprite = mark.sprite;
  const bool light = sprite == "guide/burst" || sprite == "guide/beam";
  // Depth follows from the sprite's name alone. A new light effect has to be added to the test
  // above, or it will be sorted with the bubbles instead of behind them.
  picture.object().sorting_offset = light ? kLightOrder : kMarkOrder;
}

// Fills one fresh instance of a panel template. It knows nothing of the guide at this point and
// finds it only when the button is tapped.
void BuildTutorialPanel(SceneObject& object, const TutorialLook& look) {
  // Above the launcher, whose touch zone the finger hint waits for.
  const Panel panel =
      AddPanel(AddGroup(object, "Raised", {0, kPanelLift}), "Panel", look.title, kPanelSize, Hue::kBlue);
  // The panel inside stays active, so that showing or hiding the instance is enough to show or
  // hide it all.
  panel.object.SetActive(true);
  // All marks are children of this group, so moving kPictureAt shifts the whole picture and leaves
  // the sentence and button in place.
  SceneObject& stage = AddGroup(panel, "Picture", kPictureAt);
  AddPicture(stage, "guide/stage", {0, 0});
  for (const Mark& mark : look.marks) AddMark(stage, mark);
  AddSentence(panel, look.text, {0, -110}, {330, 84}, 25);
  AddButton(panel, "ButtonGotIt", {.text = "Got it!", .icon = "ui/glyph_tick", .width = 220}, {0, -190},
            [&object] {
              // Searched at the time of the tap, since the instance need not have its final parent
              // while it is being built. Outside a guide the result is null and the tap does
              // nothing.
              if (auto* guide = object.GetInParents<PanelGuide>()) guide->ClickTheYes();
            });
}

/// The frame's two dresses: a cat peeking over its corner, or a golden "new" badge.
void AddDecorations(SceneObject& guide, PanelGuide& panel_guide) {
  // Near the lower left corner of the frame, whose edges lie 200 to the side and 240 below its
  // middle. The sorting offset of 5 is above the 1 and 2 used on the stage.
  SceneObject& cat = AddGroup(guide, "ImageTwo", {-168, -206 + kPanelLift});
  cat.sorting_offset = 5;
  AddFitted(cat, CatPortrait(0).name(), {0, 0}, 88);
  panel_guide.ImageTwo = cat;
  // Hangs over the upper right corner: the frame's upper edge is 240 above its middle, and the
  // badge is centred 22 higher. Its star leans 12 degrees clockwise, while the word on it stays
  // upright.
  SceneObject& badge = AddGroup(guide, "ImageThree", {178, 262 + kPanelLift});
  badge.sorting_offset = 5;
  AddFitted(badge, "ui/star_big", {0, 0}, 76).object().SetLocalRotation(AboutZ(-12));
  AddHeading(badge, "New!", {0, -2}, 19, 58);
  AddPulse(badge, 0.06f);
  panel_guide.ImageThree = badge;
}

// Hung from the interface root and not from the guide's object, so the guide's scaling and fading
// don't touch it, and it can be seen while the guide is switched off.
SceneObject& BuildGift(SceneObject& root, PanelGuide& guide) {
  SceneObject& gift = AddGroup(root, "panleGive");
  gift.SetActive(false);
  SceneObject& shade = AddDim(gift, "Shade");
  // Shade and panel are both left active inside the inactive group, so the group's own switch is
  // the only one needed to show the gift.
  shade.SetActive(true);
  const Panel panel = AddPanel(gift, "Panel", "A gift!", {380, 320}, Hue::kGreen);
  panel.object.SetActive(true);
  AddRays(panel, {0, 40}, 200, Rgb(0xfff3a0, 0.8f));
  AddFitted(panel, "ui/gift", {0, 40}, 110);
  AddSentence(panel, "Three rainbow boosters, to keep. One is loaded for you!", {0, -80}, {320, 70});
  // A child of the gift itself, beside the panel and not inside it, so the ball can be moved or
  // kept in view apart from the panel. It starts at the same offset of 40 as the present drawn
  // there.
  SceneObject& ball = AddFitted(gift, "board/bubble_12", {0, 40}, 64).object();
  ball.name = "GuideImage";
  SceneObject& flash = AddFitted(ball, "ui/glow", {0, 0}, 120).object();
  // Added before the clip is written, because the clip's last event looks this component up and
  // uses it without a check.
  flash.Add<EndAnimationAction>();
  auto& fade = flash.Add<Animation>();
  // Starts the flash by itself whenever the glow becomes active. It grows from 0.4 to 1.6 while it
  // fades, and at 0.6 seconds, when nothing of it can be seen any more, it calls
  // closeAnimationPanel.
  fade.play_on_enable = true;
  fade.AddClip("Flash", 0.6f)
      .Scale(flash, {{0, 0.4f}, {0.6f, 1.6f, Ease::kOutQuad}})
      .Fade(flash, {{0, 1.f}, {0.6f, 0.f}})
      .At(0.6f, [&flash] { flash.Get<EndAnimationAction>()->closeAnimationPanel(); });
  guide.panleGive = gift;
  return gift;
}

// Fills the hint object that the intro's builder left in the panel manager. Rays mark the launch
// point, the finger points there, and an unseen zone takes the touch.
void BuildFingerHint(SceneObject& hint, SceneObject& root) {
  AddRays(hint, kLaunchPoint, 170, Rgb(0xfff3a0, 0.7f));
  // The picture's middle goes to (30, -280), down and to the right of the launch point, so that
  // the hand doesn't cover the spot it shows.
  SceneObject& sprite = AddGroup(hint, "Sprite", kLaunchPoint + Vec2(30, -50));
  AddFitted(sprite, "ui/finger", {0, 0}, 80);
  // The whole screen, whatever its shape: the finger shows where a shot starts, but a player aims from
  // anywhere on the board, and the first drag must throw, not only show the dots.
  SceneObject& zone = AddGroup(hint, "TouchZone");
  zone.tag = "touchzone";
  // Centred on the hint, it reaches two design widths and two design heights to each side, so a
  // screen far longer or wider than the design is still covered.
  zone.Add<BoxCollider3D>(Vec3(4 * kDesignWidth, 4 * kDesignHeight, 40));
  // The hint gets the interface's own camera, taken from the root's child named Camera. That child
  // and its component must exist, as neither lookup is checked.
  hint.Add<guideAncion>().ui_camera = root.FindChild("Camera")->Get<Camera>();
}

}  // namespace

// Puts the guide together: its object with two dims and decorations, an opening and a closing
// clip, then the gift and the finger hint. Call it once the intro has filled GameTargetPanel and
// panelFinger, because both are dereferenced here.
void BuildTutorial(SceneObject& root, MainLayerManager& panels) {
  SceneObject& object = AddGroup(root, "PanelGuide");
  // Switched off before the animation below is told to play on enabling, so nothing runs or sounds
  // until the guide is really shown.
  object.SetActive(false);
  auto& guide = object.Add<PanelGuide>();
  guide.dialog_show = AudioClip("dialog_show");
  guide.button_click = AudioClip("btn_click");
  guide.planeGuideBackStart = AddDim(object, "planeGuideBackStart");
  guide.planeGuideBack = AddDim(object, "planeGuideBack");
  AddDecorations(object, guide);

  auto& animation = object.Add<Animation>();
  animation.play_on_enable = true;
  guide.aniClick = animation;
  // The opening: the guide grows from 0.6 to full size in 0.4 seconds, overshooting a little, and
  // is opaque after 0.15. The sound comes at 0.05, with the first visible frames. Scale and fade
  // act on the guide's object, so dims, decorations and panel move as one.
  animation.AddClip("GameSceneTarger", 0.4f)
      .Scale(object, {{0, 0.6f}, {0.4f, 1.f, Ease::kOutBack}})
      .Fade(object, {{0, 0.f}, {0.15f, 1.f}})
      .At(0.05f, [&guide] { guide.playSound(); });
  // The closing: a swell to 1.06 in the first 0.1 seconds, then a shrink to 0.7 while the guide
  // fades out. Test is called at 0.3, the very end, when the panel can no longer be seen; a longer
  // clip needs that time moved as well. The clip leaves the scale at 0.7 and the guide
  // transparent, and the opening sets both again from its first key.
  animation.AddClip("GameSceneTarger1", 0.3f)
      .Scale(object, {{0, 1.f}, {0.1f, 1.06f, Ease::kOutQuad}, {0.3f, 0.7f, Ease::kInBack}})
      .Fade(object, {{0, 1.f}, {0.3f, 0.f}})
      .At(0.3f, [&guide] { guide.Test(); });

  BuildGift(root, guide);
  // Gives the intro's endanim the guide's object, so that the intro can lead on to the tutorial.
  // It needs GameTargetPanel to carry that component already.
  panels.GameTargetPanel->Get<endanim>()->panel_guide = object;
  BuildFingerHint(*panels.panelFinger, root);
}

void RegisterTutorialPanels(Resources& resources) {
  // Static because the builders registered below keep references to its entries and run long after
  // this function has returned. The vector is const, so its entries never move in memory.
  static const std::vector<TutorialLook> looks = Looks();
  // The captured name refers to the entry in the static table and not to the loop's variable, so
  // each builder keeps its own panel. No panel is built here; that happens when its template is
  // used.
  for (const TutorialLook& look : looks) {
    resources.AddTemplate(PanelGuide::PanelPath(look.panel),
                          [&look](SceneObject& object) { BuildTutorialPanel(object, look); });
  }
}

}  // namespace orbly
