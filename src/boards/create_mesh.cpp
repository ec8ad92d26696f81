#include "boards/create_mesh.h"

#include "pieces/friends.h"
#include "platform/scene/resources.h"
#include "platform/tween/tween.h"
#include "play/sub_boards.h"

#include <algorithm>

namespace orbly {
namespace {

constexpr int kRows = 100;
constexpr float kHangDelay = 1;
constexpr float kMass = 600;
constexpr float kGravityScale = 2;
constexpr float kDamping = 1.2f;
constexpr float kRingFadeSeconds = 0.3f;

/// A side collider runs from the root bubble's edge out to `reach`, but is never shorter than a radius.
void FitSide(BoxCollider2D& side, float reach, float direction) {
  const float width = std::max(reach - G::radius, G::radius);
  side.size = {width, 1};
  side.offset = {direction * (width / 2 + G::radius), 0};
}

}  // namespace

CreateMesh::CreateMesh() : HangingBox(kHangingBoxTraits, {kRows, 0, G::DefaultLayer}) {}

// The search only takes the marks, so that the box has its width before the first shot into it. A box
// anchored off the middle of the board is moved in between the walls.
void CreateMesh::OnLoaded() {
  GetUnlinked();
  const auto [left, right] = LinkedReach();
  const float x = object().Position().x;
  object().Translate({std::clamp(x, left - kWallFace, kWallFace - right) - x, 0, 0});
  GetMaxCol();
}

void CreateMesh::HangFrom(const std::vector<Ref<Bubble>>& hinge_bubbles, int rows) {
  for (const Ref<Bubble>& hinge : hinge_bubbles) hinges.push_back({hinge, nullptr});
  After(kHangDelay, [this, rows] {
    const Bubble* last = hinges.empty() ? nullptr : hinges.back().hinge.Get();
    if (!last) return;
    const float y = last->position().y - kRowPitch * static_cast<float>(rows);
    object().Translate({0, y - object().Position().y, 0});

    RigidBody2D& body = object().Add<RigidBody2D>();
    body.mass = kMass;
    body.gravity_scale = kGravityScale;
    body.linear_damping = kDamping;
    body.freeze_rotation = true;
    for (Chain& chain : hinges) setCreater(chain);
  });
}

// The chain hangs beside its hinge bubble, not below it: the bubble's shakes and pulses would jerk the box
// about.
void CreateMesh::setCreater(Chain& chain) {
  if (!chain.hinge) return;
  const SceneObject& hinge = chain.hinge->object();
  chain.line = Instantiate(Template("PlaySpecial/HingeSet"), {hinge.parent(), hinge.Position()})
                   ->Get<UseLineRenderer>();
  chain.line->Connect(*object().Get<RigidBody2D>(), ring->Position());
}

void CreateMesh::ReleaseChain(const Bubble& hinge) {
  const auto chain = std::ranges::find(hinges, &hinge, [](const Chain& each) { return each.hinge.Get(); });
  if (chain == hinges.end()) return;
  if (chain->line) chain->line->DestroySelf();
  hinges.erase(chain);
}

std::pair<float, float> CreateMesh::LinkedReach() const {
  float left = 0;
  float right = 0;
  for (const Index cell : linked()) {
    const float x = G::radius * static_cast<float>(2 * (cell.col - kRootCell.col) + cell.row % 2);
    left = std::max(left, -x);
    right = std::max(right, x);
  }
  return {left, right};
}

void CreateMesh::GetMaxCol() {
  const auto [left, right] = LinkedReach();
  FitSide(*Box2D1, left, -1);
  FitSide(*Box2D2, right, 1);
}

void CreateMesh::AfterShot() {
  level().resetLayerBuyAdd();
  GetMaxCol();
}

void CreateMesh::ReleaseDependants(const Removal& removal) {
  if (removal.cell == kRootCell) Collapse(&removal.bubble);
}

void CreateMesh::Collapse(const Bubble* spared) {
  owner().Unregister(*this);
  Box2D1->object().SetActive(false);
  Box2D2->object().SetActive(false);
  object().Remove<RigidBody2D>();
  FadeTo(*ring, 0, kRingFadeSeconds);
  dropAllBox(spared);
  resetHinges();
}

void CreateMesh::DropWithBoard(Bubble& bubble, Index cell) {
  if (bubble.type == BubbleKind::SmallFriend) return RemoveSmallFriend(*this, cell);
  if (RescueFallingFriend(*this, cell)) return;
  RevealFriendPart(bubble);
  SubBoard::DropWithBoard(bubble, cell);
}

void CreateMesh::resetHinges() {
  for (const Chain& chain : std::exchange(hinges, {})) {
    if (chain.line) chain.line->DestroySelf();
  }
}

}  // namespace orbly
