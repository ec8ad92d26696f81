/*
 * Draws a bolt through the bubbles of one colour that the grid offers and then removes them. Both
 * entry points meet in Strike: lightningRemove puts its own cell first among the targets, while
 * StrikeRandomColor picks a colour and adds no cell of its own.
 */
#include "pieces/lightning.h"

#include "model/bubble_grid.h"
#include "platform/base/random.h"
#include "platform/render/lightning_spline.h"
#include "platform/scene/object_pool.h"

namespace orbly {
namespace {

constexpr float kBoltSeconds = 0.6f;
/// A path of fewer objects is run through twice.
constexpr std::size_t kShortestPath = 4;

void ShowBolt(Board& board, const Cells& targets) {
  std::vector<Ref<SceneObject>> path;
  // Two targets give a path of four objects and three give six; four or more are run through once.
  for (int pass = targets.size() < kShortestPath ? 2 : 1; pass > 0; --pass) {
    for (const Index cell : targets) path.emplace_back(board.grid().Get(cell)->object());
  }
  ObjectPool& pool = ObjectPool::Named(kBallPool);
  SceneObject* bolt =
      pool.Spawn(Template("Effects/lightningControll"), {.parent = &board.level().attempt_root()});
  if (!bolt) return;
  bolt->GetOrAdd<LightningSpline>().path = std::move(path);
  pool.DespawnAfter(*bolt, kBoltSeconds);
}

void Strike(Board& board, Cells targets, BubbleKind color) {
  if (!IsColor(color)) return;
  for (const Index cell : board.level().grid().GetAllBubbleLightning(color)) targets.push_back(cell);
  // The bolt comes first because its path is read from the bubbles that the removal then takes.
  ShowBolt(board, targets);
  board.PlaySound("lightSound");
  board.RemoveBubbles(targets, RemoveType::lightning);
}

}  // namespace

void lightningRemove(Board& board, Index indexTemp, BubbleKind typeTemp) {
  Strike(board, {indexTemp}, typeTemp);
}

void StrikeRandomColor(Board& board) {
  const std::vector<BubbleKind> colors = board.grid().GetAllUniqueTypes();
  if (!colors.empty()) Strike(board, {}, Random::Get().Pick(colors));
}

}  // namespace orbly
