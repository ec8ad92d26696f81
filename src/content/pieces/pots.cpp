// What stands below a monster drop board. Pots and walls leave no gap, so whatever falls ends in a pot.

#include "pieces/pots.h"

#include "content/effects/effect_kit.h"
#include "content/pieces/piece_kit.h"
#include "content/pieces/pieces.h"
#include "pieces/physics_layers.h"
#include "platform/render/label.h"
#include "platform/scene/resources.h"

#include <fmt/format.h>

namespace orbly {
namespace {

struct PotStyle {
  const char* sprite;
  int score;
};

constexpr PotStyle kPots[] = {
    {"pot_clay", 100}, {"pot_blue", 150}, {"pot_gold", 250}, {"pot_blue", 150}, {"pot_clay", 100}};

constexpr float kHalfWidth = G::radius * G::cols;
constexpr float kHalfPot = kHalfWidth / std::size(kPots);
constexpr float kRimY = -340;
/// Below the rim; a bubble that lands there is half hidden by the pot.
constexpr float kFloorDepth = 26;
constexpr float kPostHeight = 14;
/// Above the tips of the posts, so that a monster is counted before anything can take it.
constexpr float kZoneTop = -316;
/// Thick enough that nothing passes through in one step.
constexpr float kThickness = 100;
/// Higher than the tallest board.
constexpr float kWallHeight = 20000;

// Falling things pass between a pot's mouth and its front.
constexpr int kBehindOrder = -4;
constexpr int kFrontOrder = 4;

/// The half of a post that faces the pot, for `side` -1 (left) or 1; two halves make a point.
std::vector<Vec2> HalfPost(float side) {
  const float middle = side * kHalfPot;
  const float face = middle - side * 9;
  return {{middle, kPostHeight}, {face, 1}, {face, -kFloorDepth}, {middle, -kFloorDepth}};
}

void AddPot(SceneObject& row, const PotStyle& style, float x) {
  SceneObject& pot = row.AddChild("pen", {x, kRimY, 0});
  pot.Add<Pot>().score = style.score;
  const float floor = -kFloorDepth;
  pot.Add<PolygonCollider2D>(std::vector<Vec2>{{-kHalfPot, floor},
                                               {-kHalfPot, floor - kThickness},
                                               {kHalfPot, floor - kThickness},
                                               {kHalfPot, floor}});

  SceneObject& look = pot.AddChild("look");
  look.SetLocalScale(0.92f);
  AddPicture(look, "mouth", "pot_mouth", kBehindOrder);
  AddPicture(look, "front", style.sprite, kFrontOrder);
  look.AddChild("score", {0, -36, 0})
      .Add<Label>(std::to_string(style.score), TextStyle{.size = 20, .fill = Rgb(0x4a2a3a)})
      .sorting_order = kFrontOrder;

  SceneObject& pen = row.AddChild("trigPen", {x, kRimY, 0});
  pen.Add<TrigerPen>().score = style.score;
  // Without friction nothing that falls can come to rest on the point of a post.
  for (const float side : {-1.f, 1.f}) pen.Add<PolygonCollider2D>(HalfPost(side)).friction = 0;
}

void Pots(SceneObject& pots) {
  pots.layer = kPotLayer;
  float left = -kHalfWidth;
  const auto add_post = [&] {
    AddPicture(pots, "post", "pen_post", kFrontOrder - 1, {left, kRimY + kPostHeight});
  };
  for (const PotStyle& style : kPots) {
    add_post();
    AddPot(pots, style, left + kHalfPot);
    left += 2 * kHalfPot;
  }
  add_post();

  for (const float side : {-1.f, 1.f}) {
    SceneObject& wall = pots.AddChild("wall", {side * (kHalfWidth + kThickness / 2), 0, 0});
    wall.Add<BoxCollider2D>(Vec2(kThickness, kWallHeight)).bounciness = 0.4f;
  }
  SceneObject& zone = pots.AddChild("monsterCollider", {0, kZoneTop - kThickness / 2, 0});
  zone.Add<BoxCollider2D>(Vec2(2 * kHalfWidth, kThickness)).is_trigger = true;
  zone.Add<monsterCollider>();
}

void PotScore(SceneObject& popup) {
  auto& number = popup.Add<FractionScript>();
  for (std::size_t digit = 0; digit < number.sprite_array.size(); ++digit) {
    number.sprite_array[digit] = BoardSprite(fmt::format("digit_{}", digit));
  }
  Vec2 place(-17, 14);
  for (Ref<SpriteRenderer>& digit : number.digits) {
    digit = AddSprite(popup, "digit", number.sprite_array[0], place, kFlyingOrder);
    place.x += 17;
  }
  AddMotion(popup, 0.5f)
      .Scale(popup, {{0, 0.5f}, {0.2f, 1.f, Ease::kOutBack}})
      .Fade(popup, {{0.36f, 1.f}, {0.5f, 0.f}});
}

}  // namespace

void RegisterPots(Resources& resources) {
  resources.AddTemplate("Monsters/monster_54", Pots);
  resources.AddTemplate("Effects/ScorePopPerfab", PotScore);
}

}  // namespace orbly
