/*
 * Builds the title scene: a camera, a meadow and a cat in the world, and over them an interface
 * root with logo, tool buttons, start button and two panels. StartGameScripte sits on that root;
 * the buttons call its methods, and its fields receive the sprites, labels of state and panels
 * that it works with. The tools must be built before the start button, which hangs from the anchor
 * they create. The sharing and rating buttons and the tiles for other games appear only where an
 * address is set for them.
 */
#include "content/ui/title_screen.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <vector>

#include "content/ads/ads.h"
#include "content/ui/kit.h"
#include "model/commondata.h"
#include "model/scene_names.h"
#include "platform/animation/animator.h"
#include "platform/render/camera.h"
#include "platform/scene/resources.h"
#include "platform/ui/widget.h"
#include "screens/title/start_game_scripte.h"

namespace orbly {
namespace {

using Title = StartGameScripte;

/// The cat that greets the player: the first one, who also shoots on the first levels.
constexpr int kTitleCat = 0;
// Used as the scale of the cat's stand, so a template one unit tall comes out 230 high.
constexpr float kCatHeight = 230;
// Height of the tool row above the banner's strip. The start button is placed from it too, 86
// higher, so the two move together.
constexpr float kToolRowY = 50;
/// The logo hangs this far below the top of the screen...
constexpr float kLogoBelowTop = 205;
/// ...but its middle stands no higher than this, where its sign still hides the backdrop's big cloud wholly:
/// on a tall phone the cloud's lower edge would peek out under the sign.
constexpr float kLogoHighest = 250;

/// Keeps the logo at its place below the top of the screen, which moves with the screen's shape.
class LogoPlace final : public Component {
 public:
  // Placed once at the start, so that the logo is right before the first update, and then at each
  // update, because the screen may change shape while the title is open.
  void OnStart() override { Place(); }
  void OnUpdate() override { Place(); }

 private:
  // Takes the lower of two heights. With the top at 400 the logo hangs 205 below it, at 195; with
  // the top at 500 that would give 295, so the offset becomes -250 and the logo stands at 250. The
  // switch comes at a top of 455. It overwrites the whole local position, so nothing else can move
  // the logo object itself.
  void Place() {
    const float top = object().parent()->Position().y;
    object().SetLocalPosition({0, std::min(-kLogoBelowTop, kLogoHighest - top), 0});
  }
};

void BuildBackdrop() {
  NewObject("Main Camera").Add<Camera>().background = Rgb(0x5bb8f5);
  SceneObject& backdrop = NewObject("Backdrop");
  AddSprite(backdrop, "Meadow", Sprite("backgrounds/bg1"), Vec2(0), -100);
}

// Position and scale go on a stand around the cat, which leaves the template's own transform
// alone. A cat without an Animator is simply left as it is.
void BuildCat() {
  SceneObject& stand = NewObject("TitleCat", {10, -140, 0});
  stand.SetLocalScale(kCatHeight);
  SceneObject& cat = *Instantiate(Template(fmt::format("Animals/Cat_{}", kTitleCat)), {.parent = &stand});
  if (auto* animator = cat.GetInChildren<Animator>()) animator->SetBool("Run", false);
}

SceneObject& BuildLogo(SceneObject& root) {
  SceneObject& logo = AddGroup(AddAnchored(root, "Top", {0, 1}), "Logo", {0, -kLogoBelowTop});
  logo.Add<LogoPlace>();
  AddRays(logo, {0, 0}, 560, Rgb(0xfff3a0, 0.55f));
  AddPicture(logo, "title/logo", {0, 0});
  AddPulse(logo, 0.03f);
  return logo;
}

// Returns the renderer of the picture on the button, so that the caller can change it later. It
// relies on AddRoundButton naming that picture Glyph and putting it under the face.
SpriteRenderer& AddToolButton(SceneObject& row, std::string_view name, std::string_view glyph, Hue hue,
                              float x, Button::Action action) {
  Button& button = AddRoundButton(row, name, glyph, hue, {x, 0}, std::move(action));
  return *button.face().FindChild("Glyph")->Get<SpriteRenderer>();
}

void BuildTools(SceneObject& root, Title& title) {
  SceneObject& row = AddGroup(AddAnchored(root, "Bottom", {0, -1}), "Tools", {0, kBannerHeight + kToolRowY});
  // In each pair the picture for on comes first and the one for off second.
  title.MusicSprites = {Sprite("ui/glyph_music_on"), Sprite("ui/glyph_music_off")};
  title.SoundSprites = {Sprite("ui/glyph_sound_on"), Sprite("ui/glyph_sound_off")};
  // Sharing and rating both need the game's page in the store.
  const bool has_page = !Commondata.googleShareUrl().empty();
  constexpr float kPitch = 78;
  // Must equal the number of buttons added below, since it centres the row: five run from -156 to
  // 156, three from -78 to 78.
  const int count = has_page ? 5 : 3;
  float x = -kPitch * static_cast<float>(count - 1) / 2;
  // Hands out the current place and steps one pitch to the right, so the order of the calls is the
  // order on the screen.
  const auto next = [&x] { return std::exchange(x, x + kPitch); };
  title.MusicSp = AddToolButton(row, "ButtonMusic", "ui/glyph_music_on", Hue::kBlue, next(),
                                Call(title, &Title::ToggleMusic));
  title.SoundSp = AddToolButton(row, "ButtonSound", "ui/glyph_sound_on", Hue::kBlue, next(),
                                Call(title, &Title::ToggleSound));
  if (has_page) {
    AddToolButton(row, "ButtonShare", "ui/glyph_share", Hue::kOrange, next(),
                  Call(title, &Title::GoogleAddBtnClicked));
    AddToolButton(row, "ButtonRate", "ui/glyph_rate", Hue::kPink, next(), Call(title, &Title::RateUs));
  }
  AddToolButton(row, "ButtonMore", "ui/glyph_more", Hue::kPurple, next(), Call(title, &Title::GameMore));
}

// Needs BuildTools to have run, as it looks up the Bottom anchor made there and dereferences it
// unchecked.
void BuildStart(SceneObject& root, Title& title) {
  SceneObject& bottom = *root.FindChild("Bottom");
  Button& start = AddButton(bottom, "ButtonStart", {.text = "Play", .icon = "ui/glyph_play", .width = 260},
                            {0, kBannerHeight + kToolRowY + 86}, Call(title, &Title::StartButton));
  AddPulse(start.object(), 0.04f);
  AddRoundButton(AddAnchored(root, "TopLeft", {-1, 1}), "ButtonExit", "ui/glyph_exit", Hue::kPink, {50, -50},
                 Call(title, &Title::ExitButton));
}

SceneObject& BuildExitPanel(SceneObject& root, Title& title) {
  const Panel panel = AddPanel(root, "PanelExit", "Leave?", {380, 330});
  AddRays(panel, {0, 46}, 170, Rgb(0xffc86a, 0.7f));
  AddFitted(panel, "ui/heart_big", {0, 46}, 100);
  AddSentence(panel, "The cats will miss you. Come back soon!", {0, -40}, {300, 60});
  AddButton(panel, "ButtonLeave", {.text = "Leave", .hue = Hue::kPink, .width = 144}, {-78, -118},
            Call(title, &Title::GameExit));
  AddButton(panel, "ButtonStay", {.text = "Stay", .width = 144}, {78, -118},
            Call(title, &Title::ExitPanelClose));
  AddCloseButton(panel, Call(title, &Title::ExitPanelClose));
  return panel;
}

// Sizes the panel to the games that have an address. Indices are kept rather than renumbered: if
// only games 0 and 3 qualify, their tiles are adjacent but are still called Game 1 and Game 4 and
// pass on "0" and "3".
SceneObject& BuildMorePanel(SceneObject& root, Title& title) {
  constexpr int kAcross = 3;
  constexpr float kTileStep = 110, kRowStep = 110;
  std::vector<int> games;
  for (int i = 0; i < Title::kMoreGames; ++i) {
    if (!Title::MoreGameUrl(i).empty()) games.push_back(i);
  }
  // As tall as its rows of games, under the house ad; a sentence stands in for none.
  const int rows = std::max(1, (static_cast<int>(games.size()) + kAcross - 1) / kAcross);
  // Half of the panel's height. One row gives 180 and three give 290; everything below is placed
  // downwards from this edge.
  const float top = (250 + kRowStep * static_cast<float>(rows)) / 2;
  const Panel panel = AddPanel(root, "PanelMore", "More games", {400, 2 * top}, Hue::kPurple);
  AddHouseAdRow(panel, {0, top - 115});
  // One cover per game, by index. A larger kMoreGames without more names here would leave null
  // pointers at the end.
  constexpr std::array<const char*, Title::kMoreGames> kCovers{
      "board/bubble_1", "board/bubble_2", "board/bubble_3", "board/bubble_4", "board/bubble_5",
      "board/bubble_6", "board/bubble_7", "board/bubble_8", "ui/gift"};
  for (std::size_t shown = 0; shown < games.size(); ++shown) {
    const int game = games[shown];
    const std::size_t row = shown / kAcross;
    // A short last row is centred by its own length: with five games the second row holds two, at
    // -55 and 55. The subtraction can't wrap, because a row is only reached while games remain for
    // it.
    const std::size_t in_row = std::min<std::size_t>(kAcross, games.size() - row * kAcross);
    const float column = static_cast<float>(shown % kAcross) - static_cast<float>(in_row - 1) / 2;
    const Vec2 place{kTileStep * column, top - 230 - kRowStep * static_cast<float>(row)};
    const std::string tag = std::to_string(game);
    Button& tile = AddTileButton(panel, fmt::format("ButtonGame{}", game + 1), kCovers[game], place,
                                 [&title, tag] { title.MoreOpenGameUrl(tag); });
    AddCaption(tile.object(), fmt::format("Game {}", game + 1), {0, -44}, 18, 96);
  }
  if (games.empty()) AddSentence(panel, "More of our games are on their way!", {0, top - 240}, {300, 60});
  AddCloseButton(panel, Call(title, &Title::MorePanelClose));
  // Shrinks the panel to nothing in half a second. The clip is only prepared here; the title gets
  // the Animation to play it.
  auto& animation = panel.object.Add<Animation>();
  animation.AddClip("PopupClose", 0.5f).Scale(panel.object, {{0, 1.f}, {0.5f, 0.f, Ease::kInBack}});
  title.PlaneMore_Ani = animation;
  return panel;
}

void BuildTitle() {
  BuildBackdrop();
  BuildCat();
  SceneObject& root = BuildUiRoot();
  auto& title = root.Add<Title>();
  title.uibgclip = AudioClip("title");
  title.btn_click = AudioClip("btn_click");
  BuildLogo(root);
  BuildTools(root, title);
  BuildStart(root, title);
  title.panel_BG = AddDim(root);
  title.panel_exit = BuildExitPanel(root, title);
  title.panel_more = BuildMorePanel(root, title);
  SceneObject& shield = AddGroup(root, "MoreShield");
  shield.Add<Widget>();
  shield.SetActive(false);
  title.panel_more_shield = shield;
}

}  // namespace

// Hands over the builder without calling it, so registering creates no objects.
void RegisterTitle(Resources& resources) {
  resources.AddScene(kTitleScene, BuildTitle);
}

}  // namespace orbly
