/*
 * Builds the flat interface of a chapter map in code: one root object carries MainMenu, and helper
 * functions hang the top bar, the side buttons and the panels beneath it. Buttons call methods of
 * that menu, and the panels' objects are stored in its fields, so that the menu can reach what was
 * built here. The coin and heart counts in the hearts panel are read afresh whenever it is shown.
 * The side buttons must exist before the task panel, which looks one of them up by its path.
 */
#include "content/ui/map_screen.h"

#include <fmt/core.h>

#include "content/ads/ads.h"
#include "content/maps/landscape.h"
#include "content/ui/kit.h"
#include "model/commondata.h"
#include "model/game_data_manager.h"
#include "platform/render/particle_system.h"
#include "screens/map/main_menu.h"
#include "screens/map/mainmenu_top_number.h"
#include "screens/map/ui_select_scene.h"

namespace orbly {
namespace {

using Menu = MainMenu;

// Shared by both columns, so that equal rows stay level across the screen.
constexpr float kSideButtonPitch = 80;
const Vec2 kNoticeSize{380, 380};
// Measured from a notice's middle: half of 380 down to the lower edge, then 72 up, which gives
// -118. The height is written out again here, so a change of kNoticeSize has to be made in both
// places.
constexpr float kNoticeButtonY = 72 - 380.f / 2;

// --- The top bar

void BuildTopBar(SceneObject& root, Menu& menu) {
  SceneObject& top = AddAnchored(root, "TopBar", {0, 1});
  auto& bar = top.Add<mainmenuTopNUmber>();

  SceneObject& coins = AddGroup(top, "Coins", {-122, -44});
  bar.coinCountText = AddPill(coins, "CoinPill", "ui/coin", {0, 0}, 170);
  AddBareButton(coins, "ButtonMoreCoins", {70, 0}, {56, 56}, Call(menu, &Menu::WatchTv));
  // Found by the name given in the statement above; the two strings must stay equal, or there is
  // no button to draw the plus on.
  AddPicture(*coins.FindChild("ButtonMoreCoins"), "ui/plus", {0, 0}, 0.5f);

  SceneObject& hearts = AddGroup(top, "Hearts", {100, -44});
  AddFrame(hearts, "ui/pill", {0, -1}, {236, 52});
  // Each full heart is laid on an empty one at the same place, the first at -92 and the next at
  // -67. Only the full one is handed to the bar, so hiding it uncovers the empty heart, which
  // stays where it is.
  for (int i = 0; i < G::kMaxHearts; ++i) {
    const Vec2 place{-92 + 25 * static_cast<float>(i), 0};
    AddFitted(hearts, "ui/heart_empty", place, 30);
    SceneObject& heart = AddFitted(hearts, "ui/heart", place, 30).object();
    // Names count from 1 and the list from 0: Heart1 is HeartCount[0].
    heart.name = fmt::format("Heart{}", i + 1);
    bar.HeartCount.push_back(heart);
  }
  Label& countdown = AddCaption(hearts, "00:00", {52, 0}, 18, 58);
  countdown.object().name = "HeartTime";
  bar.heartFillTimeText = countdown;
  // Set before the plus is added, because the next statement reaches the button through this
  // field.
  bar.AddHeartButton =
      AddBareButton(hearts, "ButtonAddHeart", {100, 0}, {56, 56}, Call(menu, &Menu::ShowGetLivesPanel))
          .object();
  AddPicture(*bar.AddHeartButton, "ui/plus", {0, 0}, 0.5f);
}

// --- The buttons at the sides

void BuildSideButtons(SceneObject& root, Menu& menu) {
  // The name is half of the path "Left/ButtonTasks" by which BuildTaskPanel finds the task button,
  // so it can't be changed here alone.
  SceneObject& left = AddAnchored(root, "Left", {-1, 0});
  // Rows count downwards from 0: 150, 70, -10 and -90. The right column repeats the first three
  // heights.
  const auto left_y = [](int row) { return 150 - kSideButtonPitch * static_cast<float>(row); };
  AddRoundButton(left, "ButtonHome", "ui/glyph_home", Hue::kBlue, {48, left_y(0)},
                 Call(menu, &Menu::BackToGameStartScene));
  AddTileButton(left, "ButtonChapters", "ui/map", {48, left_y(1)}, Call(menu, &Menu::ShowSelectScene));
  BuildTaskButton(left, menu, left_y(2));
  AddRoundButton(left, "ButtonExit", "ui/glyph_exit", Hue::kPink, {48, left_y(3)},
                 Call(menu, &Menu::ButtonKeyBack));

  SceneObject& right = AddAnchored(root, "Right", {1, 0});
  AddTileButton(right, "ButtonPetRoom", "ui/pet_house", {-48, 150}, Call(menu, &Menu::GOInDoorScene));
  AddTileButton(right, "ButtonVideo", "ui/television", {-48, 150 - kSideButtonPitch},
                Call(menu, &Menu::WatchTv));
  AddSignInButton(right, {-48, 150 - 2 * kSideButtonPitch});
}

// --- Panels

/// A picture on rays over a sentence, above the buttons of a notice.
void AddMessage(const Panel& panel, std::string_view picture, const char* text) {
  AddRays(panel, {0, 72}, 190, Rgb(0xffc86a, 0.7f));
  AddFitted(panel, picture, {0, 72}, 120);
  AddSentence(panel, text, {0, -32}, {300, 70});
}

// Adds no dim of its own, unlike the video panel. Its main button leads on to the panel where
// hearts are bought.
SceneObject& BuildNoLivesPanel(SceneObject& root, Menu& menu) {
  const Panel panel = AddPanel(root, "PanelNoLives", "No hearts", kNoticeSize, Hue::kPurple);
  AddMessage(panel, "ui/heart_broken", "A new heart comes every ten minutes.");
  AddButton(panel, "ButtonHearts", {.text = "More hearts", .icon = "ui/heart", .width = 260},
            {0, kNoticeButtonY}, Call(menu, &Menu::ShowGetLivesPanel));
  AddCloseButton(panel, Call(menu, &Menu::CloseNoLivesPanel));
  return panel;
}

// Holds two groups that share one place, the offer to buy and the refusal, so just one of them may
// be active at a time. Both are handed to the menu, and the panel starts with the offer.
SceneObject& BuildGetLivesPanel(SceneObject& root, Menu& menu) {
  const Panel panel = AddPanel(root, "PanelGetLives", "More hearts", {380, 400});
  SceneObject& balance = AddGroup(panel, "Balance", {0, 0});
  AddPill(balance, "Hearts", "ui/heart", {-74, 112}, 120);
  AddPill(balance, "Coins", "ui/coin", {74, 112}, 120);
  // Runs at each showing, since coins and hearts change between visits. The pills are found by the
  // names given just above. The lambda refers to the scene object itself, not to a local copy, so
  // it still works after this function has returned.
  WhenShown(panel, [&balance] {
    GameDataManager& data = *GameDataManager::Instance();
    balance.FindChild("Hearts")->GetInChildren<Label>()->text = std::to_string(data.getHeartNumber());
    balance.FindChild("Coins")->GetInChildren<Label>()->text = std::to_string(data.getCoinCountNumber());
  });
  SceneObject& heart = AddGroup(panel, "Heart", {0, 20});
  AddRays(heart, {0, 0}, 170, Rgb(0xff9db4, 0.6f));
  AddFitted(heart, "ui/heart_big", {0, 0}, 100);
  menu.HeartParticle = heart.Add<ParticleSystem>();
  // Without this the hearts would burst as soon as the panel appears; the menu holds the system
  // and can set it off at its own moment.
  menu.HeartParticle->play_on_enable = false;
  menu.HeartParticle->emitters = {{.sprites = {Sprite("ui/heart")},
                                   .burst = 12,
                                   .life = {0.5f, 0.8f},
                                   .evenly_spaced = true,
                                   .speed = {220, 320},
                                   .drag = 4,
                                   .scale = {0.3f, 0.5f}}};

  SceneObject& enough = AddGroup(panel, "EnoughLivesCoin");
  // Sentence and button both take the price from price_heart, so the two can't disagree.
  AddSentence(enough, fmt::format("One heart for {} coins.", G::price_heart), {0, -70}, {300, 40});
  AddButton(enough, "ButtonBuy", {.text = std::to_string(G::price_heart), .icon = "ui/coin", .width = 200},
            {0, -140}, Call(menu, &Menu::buyHeart));
  menu.EnoughLivesCoin = enough;

  SceneObject& refused = AddGroup(panel, "NoLivesCoin");
  refused.SetActive(false);
  Label& why = AddSentence(refused, "", {0, -70}, {300, 40});
  // Fullness is tested first, so a player with full hearts and no coins reads that the hearts are
  // full, not that coins are short. The label is built empty because this fills it before each
  // showing.
  WhenShown(refused, [&why] {
    const bool full = GameDataManager::Instance()->getHeartNumber() >= G::kMaxHearts;
    why.text = full ? "Your hearts are full!" : "You need more coins.";
  });
  AddButton(refused, "ButtonCoins",
            {.text = "Free coins", .icon = "ui/glyph_video", .hue = Hue::kPurple, .width = 260}, {0, -140},
            Call(menu, &Menu::WatchTv));
  menu.NoLivesCoin = refused;
  AddCloseButton(panel, Call(menu, &Menu::CloseGetLivesPanel));
  return panel;
}

// Returns the dim and not the panel: the panel inside is left active for good, and switching the
// dim shows or hides both.
SceneObject& BuildWatchTvPanel(SceneObject& root, Menu& menu) {
  // It may open over the map with nothing else open, so it brings its own dim background.
  SceneObject& dim = AddDim(root, "WatchTvPanel");
  const Panel panel = AddPanel(dim, "PanelWatchTv", "Free coins", kNoticeSize, Hue::kPurple);
  panel.object.SetActive(true);
  // The formatted string is a temporary that lives to the end of this statement, so the pointer
  // holds for the whole call but must not be kept beyond it.
  AddMessage(panel, "ui/television",
             fmt::format("Watch a short video and get {} coins.", Menu::kVideoCoins).c_str());
  AddButton(panel, "ButtonWatch",
            {.text = "Watch", .icon = "ui/glyph_video", .hue = Hue::kGreen, .width = 220},
            {0, kNoticeButtonY}, Call(menu, &Menu::ShowAds));
  AddCloseButton(panel, Call(menu, &Menu::CloseWatchTvPanel));
  return dim;
}

SceneObject& BuildRatePanel(SceneObject& root, Menu& menu) {
  const Panel panel = AddPanel(root, "PanelRate", "Having fun?", kNoticeSize, Hue::kBlue);
  // The stars form a shallow arch, each losing a sixth of its distance from the middle: 80 at the
  // centre, 72 at 48 and 64 at 96.
  for (const float x : {-96.f, -48.f, 0.f, 48.f, 96.f})
    AddFitted(panel, "ui/star", {x, 80 + std::abs(x) / -6}, 52);
  AddSentence(panel, "If the cats make you smile, give them five stars!", {0, -20}, {300, 70});
  AddButton(panel, "ButtonRate", {.text = "Rate", .icon = "ui/glyph_rate", .width = 144},
            {78, kNoticeButtonY}, Call(menu, &Menu::Rate_me));
  // The lambdas need the object and not the Panel, which is a local of this function and gone by
  // the time a button is tapped.
  SceneObject& self = panel.object;
  AddButton(panel, "ButtonLater", {.text = "Later", .hue = Hue::kBlue, .width = 144}, {-78, kNoticeButtonY},
            [&menu, &self] { menu.Close_rete_panel(self); });
  AddCloseButton(panel, [&menu, &self] { menu.Close_rete_panel(self); });
  return panel;
}

// Has no cross, so the player answers with one of the two buttons. Their widths differ, yet they
// balance: Restore spans -31 to 159 and No spans -159 to -49.
SceneObject& BuildRecoverPanel(SceneObject& root, Menu& menu) {
  const Panel panel = AddPanel(root, "PanelRecover", "Cloud save", kNoticeSize, Hue::kBlue);
  AddMessage(panel, "ui/cloud", "Your saved game went further. Carry on from there?");
  AddButton(panel, "ButtonRecover", {.text = "Restore", .icon = "ui/glyph_cloud", .width = 190},
            {64, kNoticeButtonY}, Call(menu, &Menu::RecoverStart));
  AddButton(panel, "ButtonKeep", {.text = "No", .hue = Hue::kPink, .width = 110}, {-104, kNoticeButtonY},
            Call(menu, &Menu::HideRecoverPanel));
  return panel;
}

SceneObject& BuildCompletePanel(SceneObject& root, Menu& menu) {
  // It opens on its own at the end of the last map.
  SceneObject& dim = AddDim(root, "planComplete");
  const Panel panel = AddPanel(dim, "PanelComplete", "Well done!", {400, 420}, Hue::kGreen);
  panel.object.SetActive(true);
  AddRays(panel, {0, 60}, 240, Rgb(0xfff3a0, 0.8f));
  AddFitted(panel, "ui/trophy", {0, 60}, 140);
  AddSentence(panel,
              fmt::format("You have played all {} levels. The cats are proud of you!", G::GameMaxLevel),
              {0, -62}, {330, 70});
  AddButton(panel, "ButtonOk", {.text = "Hooray!", .icon = "ui/glyph_tick"}, {0, -148},
            Call(menu, &Menu::CloseCompleteLevel));
  return dim;
}

// The cross and Stay share one action, so closing the panel counts as staying. As with the video
// panel, the dim is what the menu gets.
SceneObject& BuildExitPanel(SceneObject& root, Menu& menu) {
  SceneObject& dim = AddDim(root, "planexit");
  const Panel panel = AddPanel(dim, "PanelExit", "Leave?", kNoticeSize);
  panel.object.SetActive(true);
  AddMessage(panel, "ui/heart_big", "The cats will miss you. Come back soon!");
  AddButton(panel, "ButtonLeave", {.text = "Leave", .hue = Hue::kPink, .width = 144}, {-78, kNoticeButtonY},
            Call(menu, &Menu::ButtonExitYes));
  AddButton(panel, "ButtonStay", {.text = "Stay", .width = 144}, {78, kNoticeButtonY},
            Call(menu, &Menu::ButtonExitNo));
  AddCloseButton(panel, Call(menu, &Menu::ButtonExitNo));
  return dim;
}

// Makes one row per chapter and files its star label and its lock under the same index in
// UISelectScene, which can then update a row without searching for it.
SceneObject& BuildSelectScenePanel(SceneObject& root, Menu& menu) {
  constexpr float kRowPitch = 84;
  const Panel panel = AddPanel(root, "PanelSelectScene", "Chapters", {400, 560}, Hue::kGreen);
  auto& select = panel.object.Add<UISelectScene>();
  select.btn_click = AudioClip("btn_click");
  for (const Chapter& chapter : kChapters) {
    // Chapter numbers start at 1 and the slots at 0. A number of 0 would wrap to a huge index, and
    // one beyond the slots of SceneStars and SceneLock would write outside them. The index also
    // sets the height: chapter 1 at 180, chapter 3 at 12.
    const auto index = static_cast<std::size_t>(chapter.number - 1);
    const float y = 180 - kRowPitch * static_cast<float>(index);
    const std::string number = std::to_string(chapter.number);
    // The number is captured by value because the string ends with this turn of the loop, long
    // before a tap.
    Button& row = AddBareButton(panel, "ButtonChapter" + number, {0, y}, {330, 74},
                                [&select, number] { select.GoToScene(number); });
    SceneObject& face = row.face();
    AddFrame(face, "ui/inset", {0, 0}, {336, 76});
    AddHeading(face, number, {-138, 2}, 34, 40);
    Label& name = AddCaption(face, LookOf(chapter).name, {-34, 12}, 22, 180);
    name.style.align = TextAlign::kLeft;
    // Moves the left-aligned name to the x of the levels caption below, so that both lines begin
    // at the same edge.
    name.object().SetLocalPosition({-114, 12, 0});
    Label& levels = AddCaption(face, fmt::format("Levels {}-{}", chapter.first_level, chapter.last_level),
                               {-114, -16}, 17, 180, kWoodBrown);
    levels.style.align = TextAlign::kLeft;
    AddFitted(face, "ui/star", {82, 0}, 36);
    select.SceneStars[index] = AddCaption(face, "0", {124, 0}, 24, 56);
    // Veil and padlock sit in one group, so a single switch locks or unlocks the look of the row.
    // It is added last, over the row's texts, and starts hidden.
    SceneObject& lock = AddGroup(face, "Lock");
    AddFrame(lock, "ui/blank", {0, 0}, {330, 70}).color = Rgb(0x4a2a3a, 0.45f);
    AddFitted(lock, "ui/lock", {104, 0}, 54);
    lock.SetActive(false);
    select.SceneLock[index] = lock;
  }
  AddCloseButton(panel, Call(menu, &Menu::HideSelectScene));
  return panel;
}

}  // namespace

void BuildMapScreen(const Chapter& /*chapter*/) {
  SceneObject& root = BuildUiRoot();
  auto& menu = root.Add<MainMenu>();
  menu.uibgclip = AudioClip("map");
  menu.btn_click = AudioClip("btn_click");
  menu.dlog_show = AudioClip("dialog_show");
  menu.BuyHeartSound = AudioClip("BuyHeartSound");

  BuildTopBar(root, menu);
  // Must come before BuildTaskPanel, which dereferences the task button it finds under the root
  // without a check.
  BuildSideButtons(root, menu);
  // The one dim for the panels that bring none. The video, completion and exit panels come wrapped
  // in their own.
  menu.planbg = AddDim(root);
  menu.NoLivesPanel = BuildNoLivesPanel(root, menu);
  menu.GetLivesPanel = BuildGetLivesPanel(root, menu);
  menu.SelectScenePanel = BuildSelectScenePanel(root, menu);
  menu.TaskPanel = BuildTaskPanel(root, menu);
  menu.RecoverPanel = BuildRecoverPanel(root, menu);
  menu.RatePanel = BuildRatePanel(root, menu);
  menu.WatchTvPanel = BuildWatchTvPanel(root, menu);
  menu.planComplete = BuildCompletePanel(root, menu);
  menu.planexit = BuildExitPanel(root, menu);
}

}  // namespace orbly
