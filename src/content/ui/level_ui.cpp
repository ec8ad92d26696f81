/*
 * Puts the whole level interface together and holds the helpers that several of its panels share,
 * such as sparkles, balances and the video button. BuildLevelUi creates the root with its three
 * controllers, has the other builders fill them in, and returns the hud and the panels.
 * RegisterLevelUi registers the templates that the interface draws on.
 */
#include "content/ui/level_ui.h"

#include "content/ui/level_ui_parts.h"
#include "model/game_data_manager.h"
#include "platform/base/settings.h"
#include "platform/render/particle_system.h"

namespace orbly {
namespace {

Emitter GoldenSparkles() {
  return {.sprites = {Sprite("ui/sparkle")}, .colors = {Rgb(0xffc41f), Rgb(0xffe680), kWhite}};
}

void AddBalance(const Panel& panel, std::string_view icon, int (GameDataManager::*count)() const) {
  Label& label = AddPill(panel, "Balance", icon, {0, panel.size.y / 2 + 72}, 132);
  // Asks for the instance and the count each time the label is shown, so the balance is up to date
  // whenever a panel opens.
  WhenShown(label.object(),
            [&label, count] { label.text = std::to_string((GameDataManager::Instance()->*count)()); });
}

void AddFrameRate(SceneObject& root) {
  Label& label = AddHeading(AddAnchored(root, "FrameRate", {-1, 0}), "FPS:0.00", {30, -200}, 40, 0);
  label.style.align = TextAlign::kLeft;
  label.object().Add<ShowFPS>();
}

}  // namespace

SceneObject& AddTwinkle(SceneObject& parent, Vec2 position, Vec2 area, float per_second) {
  Emitter sparkles = GoldenSparkles();
  sparkles.rate = per_second;
  sparkles.life = {0.7f, 1.1f};
  sparkles.area = area;
  sparkles.scale = {0.35f, 0.8f};
  // Times are shares of a sparkle's life: it grows to full size by 0.4 and shrinks to nothing by
  // the end, so it never pops in or out.
  sparkles.size = {{0, 0.f}, {0.4f, 1.f, Ease::kOutSine}, {1, 0.f, Ease::kInSine}};
  SceneObject& twinkle = AddGroup(parent, "Twinkle", position);
  auto& particles = twinkle.Add<ParticleSystem>();
  particles.emitters = {sparkles};
  particles.looping = true;
  return twinkle;
}

void AddSparkleBurst(SceneObject& object, float reach, float delay) {
  constexpr float kDrag = 5;
  Emitter sparkles = GoldenSparkles();
  sparkles.delay = delay;
  sparkles.burst = 10;
  sparkles.evenly_spaced = true;
  sparkles.life = {0.5f, 0.7f};
  sparkles.drag = kDrag;
  // Drag that slows a particle in proportion to its speed lets it coast about speed / drag. For a
  // reach of 95 the speeds of 332.5 to 475 thus end some 66 to 95 away.
  sparkles.speed = {0.7f * reach * kDrag, reach * kDrag};
  sparkles.scale = {0.4f, 0.9f};
  object.Add<ParticleSystem>().emitters = {sparkles};
}

void AddCoinBalance(const Panel& panel) {
  AddBalance(panel, "ui/coin", &GameDataManager::getCoinCountNumber);
}

void AddHeartBalance(const Panel& panel) {
  AddBalance(panel, "ui/heart", &GameDataManager::getHeartNumber);
}

// `panel` only gives the height, 48 below its bottom edge. The button hangs on `parent`, whose
// origin must therefore lie at the panel's centre.
Button& AddVideoButton(SceneObject& parent, const Panel& panel, std::string_view name, std::string text,
                       Button::Action action) {
  return AddButton(parent, name, {std::move(text), "ui/glyph_video", Hue::kPurple, 300},
                   {0, -panel.size.y / 2 - 48}, std::move(action));
}

LevelUi BuildLevelUi() {
  SceneObject& root = BuildUiRoot();
  auto& hud = root.Add<PlayHud>();
  auto& panels = root.Add<MainLayerManager>();
  auto& offers = root.Add<LevelOffers>(panels);
  panels.btn_click = AudioClip("btn_click");

  SceneObject& panel_main = AddGroup(root, "PanelMain");
  // Must come before BuildTopBar, which passes this group on to the star manager.
  hud.flights = AddGroup(root, "Flights");
  BuildTopBar(panel_main, hud);
  BuildComboBar(panel_main, hud);
  BuildControls(panel_main, hud, panels, offers);

  BuildIntro(root, panels);
  panels.panelFinger = AddGroup(root, "PanelFinger");
  panels.panelFinger->SetActive(false);
  BuildTutorial(root, panels);
  // Added after the play area and before the panels, so that it can dim the one and lie behind the
  // others. Keep this order of children.
  panels.planbg = AddDim(root);
  BuildResultPanels(root, panels, offers);
  BuildOfferPanels(root, panels, offers);
  BuildMenuPanels(root, panels);
  // Read once, while the interface is built; a later change of the flag has no effect on it.
  if (Settings::Get().Flag("show_fps")) AddFrameRate(root);
  return {hud, panels};
}

// Includes the star templates that the score bar asks for by path.
void RegisterLevelUi(Resources& resources) {
  RegisterFlyingStars(resources);
  RegisterShotGifts(resources);
  RegisterTutorialPanels(resources);
}

}  // namespace orbly
