// The special bubbles, the friends and the launchers.

#include "content/effects/effect_kit.h"
#include "content/pieces/piece_kit.h"
#include "content/pieces/pieces.h"
#include "pieces/clouds.h"
#include "pieces/launchers.h"
#include "platform/animation/animator.h"
#include "platform/scene/resources.h"

#include <fmt/format.h>

namespace orbly {
namespace {

/// A bubble whose child "child" is hidden when it changes its kind.
void Topped(SceneObject& bubble, std::string_view sprite, std::string_view top) {
  // MakeBubble scales the bubble itself, so the top, as its child, takes on the same scale.
  MakeBubble(bubble, sprite);
  AddPicture(bubble, "child", top, kBubbleOrder);
}

void Vortex(SceneObject& bubble) {
  constexpr float kTurnSeconds = 2.4f;
  MakeBubble(bubble, "bubble_32");
  // The turn ends at 360 degrees, the same pose as 0, so the loop restarts without a visible jump.
  bubble.Add<Animator>()
      .AddState("spin", kTurnSeconds)
      .Looping()
      .Turn(bubble, {{0, 0.f}, {kTurnSeconds, 360.f}});
}

void EnergyCore(SceneObject& bubble) {
  // Raised from kBubbleOrder (-1) to kMonsterOrder (1), so that the core and its sparks are drawn
  // over neighbouring bubbles.
  MakeBubble(bubble, "bubble_50").sorting_order = kMonsterOrder;
  AddParticles(bubble.AddChild("sparks"), {Twinkle({kWhite, kFrost}, 26)}, kMonsterOrder).looping = true;
}

/// It floats a little high, so that the colour under it shows.
void Cloud(SceneObject& cloud) {
  SceneObject& puff = AddPicture(cloud, "puff", "cloud", kMonsterOrder);
  puff.SetLocalScale(0.84f);
  // The clip moves the puff and not the cloud, so the cloud's own position stays free for other
  // code. The height goes 5, 7.5, 5, so the loop closes where it began.
  AddMotion(cloud, 2.6f)
      .Looping()
      .Move(puff, {{0, {0, 5}}, {1.3f, {0, 7.5f}, Ease::kInOutSine}, {2.6f, {0, 5}, Ease::kInOutSine}});
  cloud.Add<cloudMoveControl>().lives = 2;
}

/// A picture in flight, at its true size while its object has the scale `start_scale`.
void FlyingPicture(SceneObject& flyer, std::string_view sprite, float start_scale) {
  // The two scales cancel: for 28 the holder gets 1/28, and the picture shows at 28 * 1/28 = 1. If
  // the flyer then goes to scale 14, the picture shrinks to half its size. start_scale must not be
  // 0, since the holder divides by it.
  flyer.SetLocalScale(start_scale);
  SceneObject& holder = flyer.AddChild("holder");
  holder.SetLocalScale(1 / start_scale);
  SceneObject& picture = AddPicture(holder, "picture", sprite, kFlyingOrder);
  // The pop and the wobble act on the picture, so they combine with the flyer's scale instead of
  // overwriting it.
  AddMotion(picture, 1.6f)
      .Scale(picture, {{0, 0.9f}, {0.3f, 1.2f, Ease::kOutBack}, {1, 1.f}})
      .Turn(picture, {{0, 0.f},
                      {0.2f, 12.f},
                      {0.5f, -12.f, Ease::kInOutSine},
                      {0.8f, 8.f, Ease::kInOutSine},
                      {1.1f, 0.f}});
  // The particles hang on the holder: they get the corrected scale but do not wobble with the
  // picture. The ring is sized from the sprite's width, so the picture has to exist first.
  AddParticles(holder, {Swell("ring", kWhite, picture.Get<SpriteRenderer>()->sprite.size().x * 1.7f, 0.4f),
                        Twinkle({kWhite, kSunshine}, 34)})
      .looping = true;
}

/// One socket of the bomb launcher; its clip loads a bomb.
Animation& BombArm(SceneObject& launcher, std::string_view name, Vec2 position) {
  SceneObject& arm = AddPicture(launcher, name, "bubble_34", kPieceOrder, position);
  // Scale 0 hides the socket until its clip plays, which leaves it at 0.72.
  arm.SetLocalScale(0);
  auto& animation = arm.Add<Animation>();
  animation.AddClip("ball_98_ani", 0.3f).Scale(arm, {{0, 0.f}, {0.3f, 0.72f, Ease::kOutBack}});
  return animation;
}

void BombLauncher(SceneObject& piece) {
  MakePiece(piece, "bomb_launcher");
  auto& control = piece.Add<CreateBombControl>();
  control.UpAni = BombArm(piece, "UP", Vec2(0));
  control.LeftAni = BombArm(piece, "Left", -kUpRightCell);
  control.RightAni = BombArm(piece, "Right", {kUpRightCell.x, -kUpRightCell.y});
  // Taken from the animations stored just above, so these lines must come after them.
  control.UP = control.UpAni->object();
  control.Left = control.LeftAni->object();
  control.Right = control.RightAni->object();
  // The sockets' heights are 0, -h and -h, with h the row height. Their mean is -2h/3, which puts
  // the gear equally far from the three bombs.
  control.Center =
      AddPicture(piece, "Center", "bomb_launcher_gear", kPieceOrder, {0, -kUpRightCell.y * 2 / 3});
  control.Center->SetLocalScale(0.8f);
}

void SplashLauncher(SceneObject& bubble) {
  MakeBubble(bubble);
  auto& control = bubble.Add<CreateSplashControl>();
  for (std::size_t stage = 0; stage < control.Childs.size(); ++stage) {
    // The art counts from 1 and Childs from 0: stage 0 shows "paint_pot_1".
    const std::string id = fmt::format("paint_pot_{}", stage + 1);
    control.Childs[stage] = AddPicture(bubble, id, id, kPieceOrder);
  }
}

/// What a launcher throws at a bubble.
void LauncherGift(SceneObject& gift, std::string_view sprite, Palette sparks) {
  AddSpin(AddPicture(gift, "picture", sprite, kFlyingOrder), 400);
  AddParticles(gift, {Twinkle(std::move(sparks), 24)}).looping = true;
}

}  // namespace

void RegisterBubbles(Resources& resources) {
  // A template may be built long after this function returns, so the builder and its arguments are
  // captured by value. Strings are kept as bare pointers, so pass literals. A captured palette
  // survives repeated builds, because LauncherGift moves from its own copy.
  const auto add = [&resources](std::string_view path, auto build, auto... arguments) {
    resources.AddTemplate(path, [=](SceneObject& object) { build(object, arguments...); });
  };
  // Through a function pointer MakeBubble loses its default argument, so the sprite has to be
  // passed.
  add("PlaySpecial/ball", MakeBubble, "");
  add("MoveRotate/ball_rotate", MakeBubble, "bubble_15");
  add("PlaySpecial/ball_21_26", Topped, "", "cover");
  add("PlaySpecial/ball_30", MakeBubble, "bubble_30");
  add("PlaySpecial/ball_32", Vortex);
  add("AddOrReduce/ball_39", Topped, "bubble_39", "plus_three");
  add("AddOrReduce/ball_40", Topped, "bubble_40", "minus_three");
  add("PlaySpecial/ball_46", MakeBubble, "bubble_46");
  add("PlaySpecial/ball_50", EnergyCore);
  add("PlaySpecial/moveCloud", Cloud);

  add("SaveAnimals/Ball_51", MakeBubble, "bubble_51");
  // MakePiece leaves the object's scale alone, while MakeBubble would apply kBubbleScale.
  add("SaveAnimals/Ball_55", MakePiece, "friend_middle");
  add("SaveAnimals/Ball_56", MakePiece, "friend_big");
  add("SaveAnimals/SaveOne", FlyingPicture, "friend_small", 1.f);
  add("SaveAnimals/SaveThreeImage", FlyingPicture, "free_bunny", 0.36f);
  add("SaveAnimals/SaveSevenImage", FlyingPicture, "free_puppy", 0.36f);
  add("Monsters/Ball53_move", FlyingPicture, "icon_monster_53", 28.f);
  add("Monsters/Ball54_move", FlyingPicture, "icon_monster_54", 28.f);
  add("Monsters/Ball59_move", FlyingPicture, "icon_monster_59", 5.8f);
  add("Monsters/Ball60_move", FlyingPicture, "icon_monster_60", 6.8f);

  add("PlaySpecial/ball_98", BombLauncher);
  add("PlaySpecial/ball_98_effect", LauncherGift, "bubble_34", Palette{kSunshine, kFlame});
  add("PlaySpecial/ball_210", SplashLauncher);
  add("PlaySpecial/ball_210_effect", LauncherGift, "bubble_30", RainbowPalette());
}

}  // namespace orbly
