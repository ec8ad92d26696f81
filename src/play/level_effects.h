#pragma once

#include <string_view>

#include "model/bubble.h"

namespace orbly {

class BubbleManager;

/// Spawns the level's effects. They belong to the attempt and end with it at the latest.
class LevelEffects : public Component {
 public:
  explicit LevelEffects(BubbleManager& level) : level_(level) {}

  /// An instance of the template "Effects/<name>".
  SceneObject& Spawn(std::string_view name, Vec3 position);
  /// The same from the pool, as a child of `bubble`.
  SceneObject& Attach(std::string_view name, Bubble& bubble);

  /// Spawns one of the effects numbered in `G`.
  void createEffect(int effect, Vec3 position);
  /// The pop effect and sound of a kind.
  void AddBullBoomEffect(Bubble::Type type, Vec3 position);
  /// After `time` seconds, sends the image of a cleared top-row cell to the target counter.
  void showAfterRemove(Vec3 position, float time);
  void ShowPraise(Vec3 position);
  /// One firework of any colour at one of the scene's four spots.
  void randomPlayFireWord();
  /// Two runs of small fireworks along the cleared top row.
  Routine GameComplateFireWorkChain();

 private:
  BubbleManager& level_;
};

}  // namespace orbly
