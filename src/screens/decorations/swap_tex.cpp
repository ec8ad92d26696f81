/*
 * Changes the face only at a draw, once `ctime` has reached `change`.
 */
#include "screens/decorations/swap_tex.h"

#include "platform/render/mesh_renderer.h"
#include "platform/scene/time.h"

namespace orbly {

void Swap_Tex::OnUpdate() {
  if (ctime < change) {
    ctime += Time::Delta();
    return;
  }
  ctime = 0;
  auto* renderer = object().Get<MeshRenderer>();
  if (!renderer || renderer->materials.size() < 2) return;
  Sprite& face = renderer->materials[1].texture;
  // With `eStab` at 95, the draws 96 to 99 shut the eyes.
  if (!face || face == Face1 || face == Face2) face = random_.Below(100) > eStab ? Face2 : Face1;
}

}  // namespace orbly
