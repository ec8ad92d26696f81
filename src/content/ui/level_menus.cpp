/*
 * Builds the menus and notices that can open over a level: pause, settings, quit, friends, no
 * hearts and load failure. BuildMenuPanels makes each one under the root and stores it in the
 * MainLayerManager, whose methods the buttons call back. The pause and settings panels are lists
 * of MenuEntry rows, and the number of rows sets their height. The notices share one fixed size
 * and one button height instead.
 */
#include "content/ui/level_ui_parts.h"
#include "model/commondata.h"

namespace orbly {
namespace {

using Panels = MainLayerManager;

constexpr float kPanelWidth = 380;
constexpr float kButtonWidth = 280;
constexpr float kRowPitch = 76;
/// The first row lies this far below a panel's top, and the last this far above its bottom.
constexpr float kFirstRow = 84;
constexpr float kLastRow = 72;

struct MenuEntry {
  const char* name;
  const char* text;
  const char* icon;
  Hue hue;
  void (Panels::*action)();
};

// Needs at least one row, because `rows - 1` is unsigned and would wrap round at zero. Four rows
// give 84 + 72 + 76 * 3 = 384.
Vec2 MenuSize(std::size_t rows) {
  return {kPanelWidth, kFirstRow + kLastRow + kRowPitch * static_cast<float>(rows - 1)};
}

// Measured from the panel's centre with y upwards. In a panel of four rows, 384 tall, row 0 lies
// at 192 - 84 = 108 and row 3 at -120, which is 72 above the bottom edge at -192.
Vec2 RowPlace(const Panel& panel, std::size_t row) {
  return {0, panel.size.y / 2 - kFirstRow - kRowPitch * static_cast<float>(row)};
}

// `row` is the first row to fill and counts up with each entry, so the panel must have been sized
// for `row` plus the number of entries.
void AddEntries(const Panel& panel, std::size_t row, std::span<const MenuEntry> entries, Panels& panels) {
  for (const MenuEntry& entry : entries) {
    AddButton(panel, entry.name, {entry.text, entry.icon, entry.hue, kButtonWidth}, RowPlace(panel, row++),
              Call(panels, entry.action));
  }
}

SceneObject& AddPausePanel(SceneObject& root, Panels& panels) {
  constexpr std::array<MenuEntry, 4> kEntries{{
      {"ButtonContinue", "Continue", "ui/glyph_play", Hue::kGreen, &Panels::gamepausecontinue},
      {"ButtonRestart", "Restart", "ui/glyph_replay", Hue::kBlue, &Panels::gamePausereset},
      {"ButtonSettings", "Settings", "ui/glyph_settings", Hue::kPurple, &Panels::gameset},
      {"ButtonQuit", "Quit", "ui/glyph_home", Hue::kPink, &Panels::gameexit},
  }};
  const Panel panel = AddPanel(root, "PanelPause", "Paused", MenuSize(kEntries.size()), Hue::kBlue);
  AddEntries(panel, 0, kEntries, panels);
  // Closing the panel runs the same action as its Continue row, so both ways out resume the game
  // alike.
  AddCloseButton(panel, Call(panels, &Panels::gamepausecontinue));
  return panel;
}

/// A row that is one button as a whole; returns its glyph.
SpriteRenderer& AddSwitch(const Panel& panel, std::size_t row, std::string_view name, const char* text,
                          Button::Action toggle) {
  // All parts hang on the button's face, not on the panel. The glyph gets no picture here:
  // AddSettingsPanel keeps it beside the on and off sprites that belong to it.
  SceneObject& face =
      AddBareButton(panel, name, RowPlace(panel, row), {kButtonWidth, 64}, std::move(toggle)).face();
  AddFrame(face, "ui/inset", {0, 0}, {kButtonWidth, 68});
  AddCaption(face, text, {-118, 1}, 28, 160).style.align = TextAlign::kLeft;
  AddPicture(face, "ui/round_blue", {102, 0}, 0.88f);
  return AddSprite(face, "Glyph", {}, {102, 2});
}

SceneObject& AddSettingsPanel(SceneObject& root, Panels& panels) {
  // A vector, as two of the rows are added only if their address is known when the panel is built.
  // A later change of address does not alter the panel. The order of the pushes is the order on
  // screen, with Continue last.
  std::vector<MenuEntry> entries;
  if (!Commondata.googleShareUrl().empty()) {
    entries.push_back({"ButtonFriends", "Friends", "ui/glyph_friends", Hue::kOrange, &Panels::OpenFBLayer});
  }
  if (!Panels::OtherAppUrl().empty()) {
    entries.push_back({"ButtonOtherApp", "More fun", "ui/glyph_more", Hue::kPurple, &Panels::ExitOtherApp});
  }
  entries.push_back({"ButtonContinue", "Continue", "ui/glyph_play", Hue::kGreen, &Panels::gamesetcontinue});

  // The 2 stands for the switches in rows 0 and 1, and must match the first row given to
  // AddEntries below. With both optional rows there are five rows and the height is 460; with
  // neither there are three and it is 308.
  const Panel panel = AddPanel(root, "PanelSettings", "Settings", MenuSize(2 + entries.size()), Hue::kPurple);
  panels.MusicButton = AddSwitch(panel, 0, "MusicButton", "Music", Call(panels, &Panels::ToggleMusic));
  panels.SoundButton = AddSwitch(panel, 1, "SoundButton", "Sound", Call(panels, &Panels::ToggleSound));
  panels.music_image = {Sprite("ui/glyph_music_on"), Sprite("ui/glyph_music_off")};
  panels.sound_image = {Sprite("ui/glyph_sound_on"), Sprite("ui/glyph_sound_off")};
  AddEntries(panel, 2, entries, panels);
  AddCloseButton(panel, Call(panels, &Panels::gamesetcontinue));
  return panel;
}

const Vec2 kNoticeSize{kPanelWidth, 380};
// Comes to y = 72 - 190 = -118, so a notice's button sits as far above the bottom as the last row
// of a menu. It reads kNoticeSize and so must stay defined after it.
const Vec2 kNoticeButton{0, kLastRow - kNoticeSize.y / 2};

/// A picture over a sentence, to go above the buttons of a notice.
SceneObject& AddMessage(const Panel& panel, std::string_view name, std::string_view picture,
                        const char* text) {
  SceneObject& message = AddGroup(panel, name);
  AddRays(message, {0, 72}, 190, Rgb(0xffc86a, 0.7f));
  AddFitted(message, picture, {0, 72}, 120);
  AddSentence(message, text, {0, -32}, {300, 70});
  return message;
}

SceneObject& AddQuitPanel(SceneObject& root, Panels& panels) {
  const Panel panel = AddPanel(root, "PanelQuit", "Quit level?", kNoticeSize);
  // Both messages fill the same spot and contradict each other, so only one may be seen at a time.
  // Nothing here hides either; the manager is given both to choose from.
  panels.quit_prompt =
      AddMessage(panel, "quit_prompt", "ui/heart_broken", "You will lose the heart that this level cost.");
  panels.quit_prompt2 =
      AddMessage(panel, "quit_prompt2", "ui/heart_big", "You have not shot yet, so you keep your heart.");
  // The two buttons are 144 wide with centres 156 apart, which leaves a gap of 12 between them.
  AddButton(panel, "ButtonQuit", {.text = "Quit", .hue = Hue::kPink, .width = 144},
            kNoticeButton - Vec2(78, 0), Call(panels, &Panels::gameExitBack));
  AddButton(panel, "ButtonStay", {.text = "Stay", .width = 144}, kNoticeButton + Vec2(78, 0),
            Call(panels, &Panels::gameexitcontinue));
  AddCloseButton(panel, Call(panels, &Panels::gameexitcontinue));
  return panel;
}

/// A notice whose one button leads back to the map.
SceneObject& AddDeadEnd(SceneObject& root, std::string_view name, const char* title, std::string_view picture,
                        const char* text, Button::Action leave) {
  // Gets no close button, unlike the other panels in these menus, so `leave` is the one action
  // that it offers.
  const Panel panel = AddPanel(root, name, title, kNoticeSize, Hue::kPurple);
  AddMessage(panel, "Message", picture, text);
  AddButton(panel, "ButtonMap", {.text = "Map", .icon = "ui/glyph_map"}, kNoticeButton, std::move(leave));
  return panel;
}

SceneObject& AddFriendsPanel(SceneObject& root, Panels& panels) {
  // It opens over the settings, so it brings a dim background of its own.
  SceneObject& dim = AddDim(root, "faceBookPanel");
  // Hangs on the dim background, and the function returns that background, so that switching the
  // returned object on or off takes the panel along.
  const Panel panel = AddPanel(dim, "PanelFriends", "Friends", kNoticeSize, Hue::kGreen);
  // The panel itself stays switched on, since an inactive child would remain hidden even when its
  // background is shown.
  panel.object.SetActive(true);
  AddMessage(panel, "Message", "board/friend_big", "Popping is more fun together. Invite a friend!");
  AddButton(panel, "ButtonInvite", {.text = "Invite", .icon = "ui/glyph_share"}, kNoticeButton,
            Call(panels, &Panels::GooglePlusBtnClicked));
  AddCloseButton(panel, Call(panels, &Panels::CloseFBLayer));
  return dim;
}

}  // namespace

// The load failure notice leaves through gameExitBack, the same action as Quit in the quit panel,
// so a change to that method touches both.
void BuildMenuPanels(SceneObject& root, MainLayerManager& panels) {
  panels.planpause = AddPausePanel(root, panels);
  panels.planset = AddSettingsPanel(root, panels);
  panels.planquit = AddQuitPanel(root, panels);
  panels.plan_nolife = AddDeadEnd(root, "PanelNoLife", "No hearts", "ui/heart_broken",
                                  "A new heart comes every ten minutes.", Call(panels, &Panels::NoLifeOk));
  panels.plan_load_failure =
      AddDeadEnd(root, "PanelLoadFailure", "Oh no!", "ui/map", "This level could not be loaded.",
                 Call(panels, &Panels::gameExitBack));
  panels.faceBookPanel = AddFriendsPanel(root, panels);
}

}  // namespace orbly
