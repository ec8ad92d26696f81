/*
 * Paints the surroundings of a splash bubble and manages the splash picture worn by converted
 * bubbles. A splash replaces itself first and then walks the cells around it, calling itself for
 * each further splash it meets.
 */
#include "pieces/splash.h"

#include "pieces/ranges.h"
#include "platform/base/random.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/resources.h"

namespace orbly {
namespace {

constexpr const char* kLookName = "splash look";
constexpr int kFallbackColors = 6;
constexpr float kLauncherEffectDrop = 10;

/// The next shot's colour; a random one when no colour bubble waits.
BubbleKind PaintColor(const Level& level) {
  const Bubble* next = level.next();
  return next && IsColor(next->type) ? next->type : KindOf(Random::Get().Between(1, kFallbackColors));
}

}  // namespace

void RangeSplash(Board& board, Index startIndex, bool remove) {
  // Drawn once, so that a random colour is shared by the whole splash unless the board's traits
  // ask for a new draw per cell. A splash set off from here makes its own draw.
  const BubbleKind shared_color = PaintColor(board.level());
  const auto color = [&] {
    return board.traits().splash_draws_each_color ? PaintColor(board.level()) : shared_color;
  };
  createEffectByTag(board.level(), G::effect_ball_30, board.At(startIndex)->position());
  // The splash must leave its cell before the scan. Otherwise two splashes in reach of each other
  // would set each other off without end.
  board.Erase(startIndex);
  if (!remove) board.Create(color(), startIndex);

  for (const Index cell : CellsWithinTwo(board, startIndex)) {
    const BubbleKind kind = board.KindAt(cell);
    if (kind == BubbleKind::Splash) {
      RangeSplash(board, cell, false);
    } else if (IsColor(kind) && cell != startIndex) {
      board.Convert(*board.At(cell), color());
    }
  }
}

void WearSplashLook(Level& level, Bubble& bubble) {
  bubble.render()->SetEnabled(false);
  SceneObject& look = level.GetOneBubbleAtPosition(bubble.position(), BubbleKind::Splash).object();
  look.name = kLookName;
  // Without its `Bubble`, the borrowed splash bubble is a mere picture on the real one.
  // `DropSplashLook` finds it again by its name.
  look.Remove<Bubble>();
  look.SetParent(&bubble.object());
  look.SetLocalPosition(Vec3(0));
  look.SetLocalScale(1);
}

void DropSplashLook(const Bubble& bubble) {
  if (SceneObject* look = bubble.object().FindChild(kLookName)) look->Destroy();
}

void createEffectByTag(Level& level, int tag, Vec3 point) {
  SceneObject* parent = &level.attempt_root();
  if (tag == G::effect_ball_30) Instantiate(Template("Effects/effect_ball_30"), {parent, point});
  if (tag == G::effect_ball_98) {
    Instantiate(Template("Effects/effect_ball_98"), {parent, point - Vec3(0, kLauncherEffectDrop, 0)});
  }
}

}  // namespace orbly
