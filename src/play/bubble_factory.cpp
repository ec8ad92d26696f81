/*
 * Bubble kinds become scene objects, either from a template of their own or from the plain bubble
 * with a sprite chosen by code. Board bubbles look for their own template first. Launcher bubbles
 * start from the plain one, pooled for colours and newly made for boosters and rewards. Both ways
 * end in BubbleOf, which sets the kind, so neither a shared template nor a reused object decides
 * what a bubble is.
 */
#include "play/bubble_factory.h"

#include <algorithm>
#include <optional>
#include <string>

#include "platform/render/sprite_renderer.h"
#include "platform/scene/object_pool.h"

namespace orbly {
namespace {

using enum BubbleKind;

constexpr const char* kPlainBubble = "PlaySpecial/ball";

/// A kind that has an object template of its own.
struct Piece {
  std::string path;
  float degrees = 0;
  Vec2 offset{0};
};

// The group tests run before the switch, and an empty result means that the plain bubble will do.
std::optional<Piece> PieceOf(BubbleKind kind) {
  const std::string code = std::to_string(Code(kind));
  // The covered kinds share one template, so its path does not depend on the code.
  if (IsCovered(kind)) return Piece{"PlaySpecial/ball_21_26"};
  if (IsWindmill(kind)) return Piece{"Windmill/ball_" + code};
  if (IsDropMonster(kind)) return Piece{"Monsters/Ball" + code};
  // The integer division pairs the codes: Laser0 and the next one stand at 0 degrees, the
  // following two at 60, the two after those at 120.
  if (IsLaser(kind)) return Piece{"Laser/ball_" + code, 60.0f * ((Code(kind) - Code(Laser0)) / 2)};
  switch (kind) {
    case Hub:
      return Piece{"MoveRotate/ball_rotate"};
    case Splash:
    case Vortex:
    case Lightning:
    case EnergyCore:
    case LeftTrack:
    case RightTrack:
    case BombLauncher:
    case SplashLauncher:
      return Piece{"PlaySpecial/ball_" + code};
    case AddShots:
    case ReduceShots:
      return Piece{"AddOrReduce/ball_" + code};
    case SmallFriend:
    case MiddleFriend:
    case BigFriend:
      return Piece{"SaveAnimals/Ball_" + code};
    case CoreMonster:
      return Piece{"Monsters/Ball53", 0, {10, 15}};
    case LeftBounce:
      return Piece{"PlaySpecial/LeftBounceBall", -60};
    case RightBounce:
      return Piece{"PlaySpecial/RightBounceBall", -120};
    case Scheme0:
      return Piece{"Scheme/ball_47"};
    case Scheme180:
      return Piece{"Scheme/ball_206", -180};
    case Scheme120:
      return Piece{"Scheme/ball_207", 120};
    case Scheme60:
      return Piece{"Scheme/ball_208", 60};
    default:
      return std::nullopt;
  }
}

/// The animated picture that a booster or reward carries in place of a sprite.
Template LookOf(BubbleKind special_shot) {
  // CleanBooster shows effect24, the code after it effect25, and so on. The caller has checked
  // that the kind is a special shot.
  constexpr int kFirstLook = 24;
  return Template("Effects/effect" + std::to_string(kFirstLook + Code(special_shot) - Code(CleanBooster)));
}

// The template must carry a Bubble component, since the result of Get is used unchecked.
Bubble& BubbleOf(SceneObject& object, BubbleKind kind) {
  Bubble& bubble = *object.Get<Bubble>();
  bubble.Become(kind);
  return bubble;
}

}  // namespace

Sprite BubbleSprite(BubbleKind kind) {
  constexpr int kSpecialCodes[] = {11, 12, 13, 14, 31, 33, 34, 35, 36, 37, 38, 41, 42, 43, 44,
                                   45, 49, 51, 52, 57, 58, 70, 72, 73, 75, 76, 78, 97, 99};
  // A code outside both groups gets an empty sprite, which draws nothing.
  const bool has_sprite = IsColor(kind) || std::ranges::count(kSpecialCodes, Code(kind)) > 0;
  return has_sprite ? Sprite("board/bubble_" + std::to_string(Code(kind))) : Sprite();
}

Bubble& MakeBoardBubble(BubbleKind kind, Vec3 position, SceneObject& parent) {
  if (kind == None) kind = Color1;
  if (const auto piece = PieceOf(kind)) {
    const Placement placement{&parent, position + Vec3(piece->offset, 0), AboutZ(piece->degrees)};
    // If the template yields no object, control falls through to the plain bubble, so the cell is
    // still filled with a bubble of the right kind.
    if (SceneObject* object = Instantiate(Template(piece->path), placement)) return BubbleOf(*object, kind);
  }

  Bubble& bubble = BubbleOf(*Instantiate(Template(kPlainBubble), {&parent, position}), kind);
  SpriteRenderer& picture = *bubble.render();
  picture.sprite = BubbleSprite(InnerColor(kind));
  if (IsEruption(kind)) picture.sorting_order = 0;
  // The part still takes up its cell but stays unseen; RevealFriendPart is called on it when it
  // falls.
  if (IsFriendPart(kind)) picture.SetEnabled(false);
  if (IsCloudCovered(kind)) {
    // Kept on the bubble, so that the cloud can later be reached apart from its carrier.
    bubble.moveColudCh = Instantiate(Template("PlaySpecial/moveCloud"), {&bubble.object(), position});
  }
  return bubble;
}

Bubble& MakeShooterBubble(BubbleKind kind, Vec3 position, SceneObject& parent) {
  if (kind == None) kind = Color1;
  const Template plain(kPlainBubble);
  if (IsSpecialShot(kind)) {
    Bubble& bubble = BubbleOf(*Instantiate(plain, {&parent, position}), kind);
    // The plain sprite is cleared so that it does not show behind the animated look added as a
    // child.
    bubble.render()->sprite = Sprite();
    Instantiate(LookOf(kind), {&bubble.object(), position});
    return bubble;
  }
  Bubble& bubble = BubbleOf(*ObjectPool::Named(kBallPool).Spawn(plain, {&parent, position}), kind);
  // Marks the bubble as one of the pool's, unlike the special shots above, which are instantiated
  // outside it.
  bubble.object().tag = kBallPool;
  // A reused bubble may still show the colour of its last use, so the sprite is set again on each
  // spawn.
  bubble.render()->sprite = BubbleSprite(kind);
  return bubble;
}

}  // namespace orbly
