/*
 * Hangs a load on a chain of linked bodies and draws the chain as one line. Connect places the
 * links and ties both joints to the load; from then on OnUpdate copies the links' positions into
 * the line in each frame. DestroySelf cuts the joints first and then fades the chain, which
 * destroys its own object at the end.
 */
#include "boards/use_line_renderer.h"

namespace orbly {
namespace {

constexpr int kBehindBubbles = -2;
constexpr float kFadeStepSeconds = 0.14f;
/// How far the middle of a chain hangs below the straight line.
constexpr float kSag = 7;

}  // namespace

void UseLineRenderer::Connect(RigidBody2D& load, Vec3 ring) {
  const Vec3 hook = object().Position();
  const std::vector<SceneObject*>& chains = object().children();
  for (std::size_t i = 0; i < chains.size(); ++i) {
    const float share = static_cast<float>(i) / static_cast<float>(chains.size() - 1);
    // A parabola that is zero at both ends and kSag at the middle. With five links the third has
    // share 0.5, and 4 * 7 * 0.5 * 0.5 puts it 7 units below the straight line.
    chains[i]->SetPosition(glm::mix(hook, ring, share) - Vec3(0, 4 * kSag * share * (1 - share), 0));
  }
  object().FindChild("chainlast")->Get<HingeJoint2D>()->connected_body = load;

  DistanceJoint2D& rope = *object().Get<DistanceJoint2D>();
  rope.connected_body = load;
  // The anchor is in the load's own space, so it follows the load as that swings.
  rope.connected_anchor = Vec2(load.object().ToLocal(ring));
  rope.max_length = glm::distance(Vec2(hook), Vec2(ring));
}

void UseLineRenderer::OnStart() {
  lineRend = object().GetOrAdd<LineRenderer>();
  lineRend->sprite = ropeMaterial;
  lineRend->start_width = lineRend->end_width = width > 0 ? width : ropeMaterial.size().y;
  lineRend->tile_length = ropeMaterial.size().x;
  lineRend->sorting_order = kBehindBubbles;
}

void UseLineRenderer::OnUpdate() {
  if (object().children().empty()) return object().Destroy();
  lineRend->points.clear();
  for (const SceneObject* link : object().children()) lineRend->points.push_back(link->Position());
}

void UseLineRenderer::DestroySelf() {
  // A second call must not start a second fade, so the flag is set and tested in one step.
  if (std::exchange(released_, true)) return;
  object().Remove<DistanceJoint2D>();
  if (SceneObject* last = object().FindChild("chainlast")) last->Remove<HingeJoint2D>();
  Run(FadeOut());
}

Routine UseLineRenderer::FadeOut() {
  const std::size_t steps = object().children().size();
  // Five links give four waits, with opacity 0.8, 0.6, 0.4 and 0.2, and the object goes after
  // about 0.56 seconds.
  for (std::size_t i = 1; i < steps; ++i) {
    co_await Wait(kFadeStepSeconds);
    object().opacity = 1 - static_cast<float>(i) / static_cast<float>(steps);
  }
  object().Destroy();
}

}  // namespace orbly
