/*
 * Builds the controls around the launcher and the combo bar, and registers the templates for the
 * numbers and sparkles that go with extra shots. Objects are made once and handed to PlayHud and
 * MainLayerManager. What depends on the kind of level waits for hud.LevelLoaded, whose handlers
 * read Commondata, so the game type must be set there before that event fires. Both flying numbers
 * end at kShotCounter, where the counter stands.
 */
#include "content/play/play_scene.h"
#include "content/ui/level_ui_parts.h"
#include "model/commondata.h"
#include "screens/hud/shot_gifts.h"

namespace orbly {
namespace {

constexpr const char* kPopNumber = "UI/popNumPrefab";
constexpr const char* kNumberChick = "UI/numberChick";
constexpr const char* kChickSparkles = "UI/chickSparkles";
const Vec2 kChickPerch{-142, -312};

/// A button stands in a bottom corner of the screen, but above the pots in a level that has them.
void Dock(SceneObject& button, PlayHud& hud, Vec2 in_corner, float above_pots) {
  hud.LevelLoaded.Add(button, [&button, in_corner, above_pots] {
    // Done for every level: it undoes a place above the pots from the level before, and it gives
    // the x whose sign is needed below.
    button.SetLocalPosition(Vec3(in_corner, 0));
    if (!IsMonsterDrop(Commondata.current_game_type)) return;
    // A position in the world, not in the corner's group. The sign of x keeps the button on its
    // own side, 38 units in from the edge of the design screen.
    button.SetPosition({std::copysign(kDesignWidth / 2 - 38, button.Position().x), above_pots, 0});
  });
}

void AddShotCounter(SceneObject& panel_main, PlayHud& hud) {
  hud.ShootBallNumber = AddCaption(panel_main, "0", kShotCounter, 25, 44, Rgb(0xfff3d0));
  SceneObject& count = hud.ShootBallNumber->object();
  count.name = "ShootBallNumber";
  SceneObject& endless = AddPicture(panel_main, "ui/endless", kShotCounter).object();
  hud.LevelLoaded.Add(count, [&count, &endless] {
    // The sign and the number share one place, so exactly one of them is active.
    endless.SetActive(HasUnlimitedShots(Commondata.current_game_type));
    count.SetActive(!endless.IsActive());
  });
  hud.popNumPrefab = Template(kPopNumber);
}

// Takes touches from x -116 to -36 and from y -332 to -216, but draws only the arrows, towards the
// upper right of that area.
SceneObject& AddSwapButton(SceneObject& panel_main, LevelOffers& offers) {
  // It covers the next bubble and its bowl as well as the arrows.
  Button& swap =
      AddBareButton(panel_main, "Exchange", {-76, -274}, {80, 116}, Call(offers, &LevelOffers::ExchangeBull));
  AddPicture(swap.face(), "board/swap_arrow", {14, 36}, 0.8f);
  return AsPopup(swap.object());
}

SceneObject& AddBoosterBar(SceneObject& corner, PlayHud& hud, LevelOffers& offers) {
  SceneObject& bar = AddGroup(corner, "DaoJU");
  bar.SetActive(false);
  bar.Add<Transition>(Transition::Style::kFade);
  // Makes one booster button and returns the script on its count. The sprite is chosen by the
  // numeric value of the kind, so renumbering BubbleKind would change the pictures.
  const auto add = [&](const char* name, const char* count, BubbleKind kind, float x, float above_pots) {
    const std::string picture = "board/bubble_" + std::to_string(static_cast<int>(kind));
    Button& button =
        AddTileButton(bar, name, picture, {x, 40}, Call(offers, &LevelOffers::ExchangeShootBull, kind));
    Dock(button.object(), hud, {x, 40}, above_pots);
    return &AddBadge(button.face(), count, {23, 23}).object().Add<Propsscript>();
  };
  // In the corner the two stand side by side, 72 apart. Above the pots Dock gives both the same x,
  // so their heights differ by 64, just more than a tile's 62.
  hud.p_clean = add("ButtonClean", "Image_clean", BubbleKind::CleanBooster, 42, -240);
  hud.p_clour = add("ButtonColor", "Image_clour", BubbleKind::ColorBooster, 114, -304);
  return bar;
}

void AddChickStates(Animator& animator, SpriteRenderer& picture, PetChickControl& chick) {
  SceneObject& body = picture.object();
  // The action keeps its own copy of the sprite but refers to the picture, which must outlive the
  // animator's states.
  const auto wear = [&picture](const char* name) {
    return [&picture, sprite = Sprite(name)] { picture.sprite = sprite; };
  };
  animator.AddState("Idle", 1.6f)
      .Looping()
      .Stretch(body,
               {{0, Vec2(1)}, {0.8f, {1.04f, 0.95f}, Ease::kInOutSine}, {1.6f, Vec2(1), Ease::kInOutSine}})
      .At(0, wear("ui/chick"));
  animator.AddState("Cheer", 1)
      .Move(body, {{0, Vec2(0)}, {0.25f, {0, 26}, Ease::kOutQuad}, {0.9f, Vec2(0), Ease::kOutBounce}})
      .At(0, wear("ui/chick_cheer"))
      .At(0.1f, [&chick] { chick.playPartical(); });
  animator.AddTransition({.from = "Idle", .to = "Cheer", .when = {{"ani_tag", 1}}});
  // Waits for the end of the clip, so resetting ani_tag early does not cut the jump short in the
  // air.
  animator.AddTransition({.from = "Cheer", .to = "Idle", .when = {{"ani_tag", 0}}, .at_end = true});
}

void AddChick(SceneObject& panel_main, PlayHud& hud) {
  SceneObject& perch = AddGroup(panel_main, "Chick", kChickPerch);
  perch.SetLocalScale(0.85f);
  AddFrame(perch, "ui/glow", {0, 0}, {56, 16}).color = Rgb(0x1d2a35, 0.45f);
  auto& chick = perch.Add<PetChickControl>();
  chick.clip1 = AudioClip("chick1");
  chick.clip2 = AudioClip("chick2");
  chick.numberChick = Template(kNumberChick);
  chick.prefabPar = Template(kChickSparkles);
  chick.flights = hud.flights;
  // Two small hops to the left and back. The last step has to be zero, or the chick would end
  // beside its perch.
  for (const Vec2 step : {Vec2(-6, 14), Vec2(-12, 0), Vec2(-6, 14), Vec2(0)}) {
    chick.path.emplace_back(kChickPerch + step, 0);
  }
  chick.anima = perch.Add<Animator>();
  // Reads chick.anima, so the animator must have been assigned first.
  AddChickStates(*chick.anima, AddPicture(perch, "ui/chick", {0, 0}), chick);
  // A star has to be earned and comes three times at most, so the shots cannot be farmed.
  hud.starFlySet->StarGiven.Add(chick, [&chick] {
    if (CountsShots(Commondata.current_game_type) && !Commondata.game_is_end) chick.GiveBubble();
  });
}

RewardProgress::Skin ComboSkin(const char* fill, const std::string& suffix) {
  // The suffix goes behind the part's name: "track" with "_timed" gives "ui/combo_track_timed".
  // The inner brackets make a std::string first, as two plain literals cannot be added.
  const auto part = [&](const char* name) { return Sprite("ui/combo_" + (name + suffix)); };
  return {Sprite(fill), part("track"), part("caption"), {part("3"), part("4"), part("5")}};
}

Label& AddFlyingNumber(SceneObject& object, const char* text) {
  const TextStyle style{.size = 28, .fill = Rgb(0xfff3a0), .outline_width = 3, .outline = Rgb(0x8a2a10)};
  return object.Add<Label>(text, style);
}

}  // namespace

// Three nested objects share the placing: LeftEdge follows the screen, ComboHeight takes the
// level's height, and reward_change slides. The slide clips write a whole position, so on a single
// object they would overwrite the height.
void BuildComboBar(SceneObject& panel_main, PlayHud& hud) {
  constexpr float kWidth = 112;
  constexpr float kUsualHeight = -168;
  // Caption and all below the pressure line, which would cross the bar at its usual height.
  constexpr float kBelowPressureLine = kPressureLineY - 54;
  // Measured from the screen's left edge. The bar is 112 wide, so in view it begins at 18, and out
  // of view it ends at -54.
  const Vec2 in_view{74, 0};
  const Vec2 out_of_view{-110, 0};
  SceneObject& height = AddGroup(AddAnchored(panel_main, "LeftEdge", {-1, 0}), "ComboHeight");
  hud.LevelLoaded.Add(height, [&height] {
    const bool pressure = Commondata.current_game_type == GameType::kPressure;
    // In a pressure level this is -165 - 54 = -219 instead of -168.
    height.SetLocalPosition({0, pressure ? kBelowPressureLine : kUsualHeight, 0});
  });
  SceneObject& slide = AddGroup(height, "reward_change", out_of_view);
  auto& combo = slide.Add<RewardProgress>();
  hud.rewardChangeScri = combo;
  combo.usual_skin = ComboSkin("ui/bar_gold", "");
  combo.timed_skin = ComboSkin("ui/bar_blue", "_timed");
  combo.ani = slide.Add<Animation>();
  // Each of the two clips starts where the other ends, so the bar does not jump between them.
  combo.ani->AddClip("rewardProgress", 0.4f).Move(slide, {{0, out_of_view}, {0.4f, in_view, Ease::kOutBack}});
  combo.ani->AddClip("rewardProgressOut", 0.3f)
      .Move(slide, {{0, in_view}, {0.3f, out_of_view, Ease::kInBack}});

  combo.pro = AddProgressBar(slide, "Bar", {0, 0}, kWidth);
  SceneObject& bar = combo.pro->object();
  // These names are given by AddProgressBar and must match it; the result of FindChild is used
  // without a check.
  combo.backSprite = bar.FindChild("Track")->Get<SpriteRenderer>();
  combo.foreSprite = bar.FindChild("Fill")->Get<SpriteRenderer>();
  combo.progressTween = bar.Add<Animation>();
  // Scales the bar alone; the caption and the streak number are its siblings and keep their size.
  combo.progressTween->AddClip("Pulse", 0.7f)
      .Looping()
      .Scale(bar, {{0, 1.f}, {0.35f, 1.08f, Ease::kInOutSine}, {0.7f, 1.f, Ease::kInOutSine}});

  combo.streakSprite = AddPicture(slide, "ui/combo_caption", {-20, 22});
  // Starts without a sprite.
  combo.streakNumber = AddSprite(slide, "StreakNumber", {}, {40, 26});
  SceneObject& number = combo.streakNumber->object();
  combo.spriteImage = number.Add<Animation>();
  // Settles at 0.9, which is therefore the number's size once the clip has played.
  combo.spriteImage->AddClip("Pulse", 0.4f).Scale(number, {{0, 1.7f}, {0.4f, 0.9f, Ease::kOutBack}});
  combo.smallParticle = AddTwinkle(slide, {0, 0}, {kWidth, 24}, 5);
  combo.bigParticle = AddTwinkle(slide, {0, 10}, {kWidth + 24, 64}, 12);
  combo.smallParticle->SetActive(false);
  combo.bigParticle->SetActive(false);
}

void BuildControls(SceneObject& panel_main, PlayHud& hud, MainLayerManager& panels, LevelOffers& offers) {
  AddShotCounter(panel_main, hud);
  AddChick(panel_main, hud);
  panels.Exchange = AddSwapButton(panel_main, offers);
  panels.DaoJU = AddBoosterBar(AddAnchored(panel_main, "LowerLeft", {-1, -1}), hud, offers);

  const Vec2 in_corner{-42, 40};
  Button& pause =
      AddRoundButton(AddAnchored(panel_main, "LowerRight", {1, -1}), "PauseButton", "ui/glyph_pause",
                     Hue::kBlue, in_corner, Call(panels, &MainLayerManager::gamepause));
  // Hidden until it is shown through panels.PauseButton.
  panels.PauseButton = AsPopup(pause.object());
  Dock(pause.object(), hud, in_corner, -300);
}

// The names are the constants that AddShotCounter and AddChick pass to Template, so each gift is
// found under the name it is registered with.
void RegisterShotGifts(Resources& resources) {
  resources.AddTemplate(kPopNumber, [](SceneObject& popup) {
    AddFlyingNumber(popup, "+3");
    auto& path = popup.Add<PathTween>();
    path.waypoints = {{70, -130, 0}, Vec3(kShotCounter, 0)};
    path.ease = Ease::kInQuad;
    popup.Add<EditPopNumber>();
  });
  resources.AddTemplate(kNumberChick, [](SceneObject& gift) {
    constexpr float kSeconds = 0.7f;
    // Works out as {-142, -262}; from there the number rises to {-102, -192} and then drops to the
    // counter.
    const Vec2 beak = kChickPerch + Vec2(0, 50);
    AddFlyingNumber(gift, "+1");
    auto& number = gift.Add<NumberChick>();
    auto& animation = gift.Add<Animation>();
    animation.play_on_enable = true;
    animation.AddClip("Fly", kSeconds)
        .Move(gift, {{0, beak},
                     {0.35f, beak + Vec2(40, 70), Ease::kOutQuad},
                     {kSeconds, kShotCounter, Ease::kInQuad}})
        .Scale(gift, {{0, 0.4f}, {0.35f, 1.5f, Ease::kOutBack}, {kSeconds, 0.6f}})
        .At(kSeconds, [&number] { number.setNumber(); });
  });
  resources.AddTemplate(kChickSparkles, [](SceneObject& burst) { AddSparkleBurst(burst, 50); });
}

}  // namespace orbly
