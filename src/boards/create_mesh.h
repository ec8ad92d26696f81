#pragma once

#include "boards/use_line_renderer.h"
#include "play/sub_board.h"

namespace orbly {

/// The hanging box: a board that hangs by its root cell and swings on chains between two walls. It falls with
/// its root bubble, or with its last chain.
class CreateMesh final : public HangingBox {
 public:
  static constexpr Index kRootCell{0, 5};
  /// How far from the middle of the screen the walls stand that the box swings between. The side colliders
  /// end at the centres of the outermost bubbles, so a box of full width keeps a little play.
  static constexpr float kWallFace = G::radius * (G::cols - 1) + 2;

  CreateMesh();

  void HangFrom(const std::vector<Ref<Bubble>>& hinge_bubbles, int rows) override;
  void ReleaseChain(const Bubble& hinge) override;
  void GetMaxCol() override;
  void Collapse(const Bubble* spared) override;

  Ref<BoxCollider2D> Box2D1;  ///< The left side collider.
  Ref<BoxCollider2D> Box2D2;  ///< The right side collider.
  Ref<SceneObject> ring;      ///< Where the chains meet, above the root cell.

 private:
  struct Chain {
    Ref<Bubble> hinge;
    Ref<UseLineRenderer> line;
  };

  Hold GetHold() const override { return {{kRootCell}, true}; }
  bool Turns() const override { return false; }
  void OnLoaded() override;
  void AfterShot() override;
  void ReleaseDependants(const Removal& removal) override;
  void DropWithBoard(Bubble& bubble, Index cell) override;

  /// How far the cells that still hang reach from the root cell's centre, to the left and to the right.
  std::pair<float, float> LinkedReach() const;
  void setCreater(Chain& chain);
  void resetHinges();

  std::vector<Chain> hinges;
};

}  // namespace orbly
