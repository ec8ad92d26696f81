// Bakes the atlas "cat_portraits" into the assets beside this program, from the coats and faces already
// there.
#include <GLES3/gl3.h>

#include <algorithm>
#include <exception>
#include <fstream>
#include <glm/ext/matrix_clip_space.hpp>
#include <glm/gtc/quaternion.hpp>
#include <iostream>

#include "content/cats/cat_figure.h"
#include "content/cats/cat_motions.h"
#include "platform/base/assets.h"
#include "platform/render/draw/mesh_painter.h"
#include "platform/render/gl/framebuffer.h"
#include "platform/render/gl/offscreen_context.h"
#include "platform/render/gl/viewport.h"

namespace orbly {
namespace {

constexpr int kSide = 192;  // Pixels.
// The rows are rounded up, so that a last, partly filled row still counts: 9 cats would need (9 +
// 7) / 8 = 2.
constexpr int kColumns = 8, kRows = (kCatCount + kColumns - 1) / kColumns;
constexpr int kOversampling = 2;

// Counts pixels from the top left of the finished sheet, before oversampling: index 10 is column
// 2, row 1, so (384, 192).
glm::ivec2 CornerOf(int index) {
  return glm::ivec2(index % kColumns, index / kColumns) * kSide;
}

/// Sitting, with the head tilted one way or the other.
CatPose PortraitPose(int index) {
  CatPose pose = CatMotions().front().pose(0);
  // The last angle runs through -5, 0 and 5 as the index grows.
  pose.head_turn = {-5, 0, index % 3 * 5 - 5};
  return pose;
}

/// A square that holds the cat from its shadow to the top of its hat, with room on the right for the tail.
Mat4 FrameAround(const CatFigure& cat) {
  std::vector<MeshVertex> posed;
  Skin(cat.mesh.Get(), cat.Bones(), posed);
  // The top is at least 1.06, so all cats that fit below it are drawn at one scale; only a taller
  // one shrinks. At 1.06, `half` is 0.55 and the frame spans -0.51 to 0.59 across, as wide as it
  // is high.
  const float bottom = -0.04f, top = std::max(BoundsOf(posed).max.y + 0.04f, 1.06f),
              half = (top - bottom) / 2;
  return glm::orthoLH(0.04f - half, 0.04f + half, bottom, top, -2.f, 2.f);
}

Image DrawPortraits() {
  const gl::OffscreenContext context;
  const gl::Framebuffer sheet(glm::ivec2(kColumns, kRows) * kSide * kOversampling, 0);
  TextureCache textures;
  MeshPainter painter;
  sheet.Bind();
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  glEnable(GL_DEPTH_TEST);
  glEnable(GL_BLEND);

  const Mat4 facing = glm::mat4_cast(FromEuler({5, 180, 0}));

  for (int index = 0; index < kCatCount; ++index) {
    const glm::ivec2 corner = CornerOf(index) * kOversampling, size(kSide * kOversampling);
    // OpenGL counts viewport rows from the bottom, CornerOf from the top. On a sheet of two rows,
    // 768 high, the first row starts at 768 - 384 - 0 = 384.
    const gl::Viewport cell{{corner.x, sheet.size().y - size.y - corner.y}, size};
    cell.Use();
    const CatFigure cat(LookOfCat(index), PortraitPose(index));
    painter.Draw(cat, {facing, Mat4(1), FrameAround(cat), size, 1, textures, cell});
    // Flushed for each cat, before the viewport moves to the next cell and `cat` goes out of
    // scope.
    painter.Flush();
  }
  // One halving undoes an oversampling of 2; another value of kOversampling needs another
  // reduction here.
  return sheet.Read().Halved();
}

void Bake() {
  WritePage(DrawPortraits(), AssetPath("art/cat_portraits.page"));
  if (!TakeMissingAssets().empty())
    throw std::runtime_error("a cat names a coat or a face that is not drawn");
  constexpr float kPivot = kSide / SpriteInfo::kPixelsPerUnit / 2;
  std::ofstream list(AssetPath("art/cat_portraits.sprites"));
  for (int index = 0; index < kCatCount; ++index) {
    const glm::ivec2 corner = CornerOf(index);
    list << "cat_" << index << " cat_portraits.page " << corner.x << ' ' << corner.y << ' ' << kSide << ' '
         << kSide << ' ' << kPivot << ' ' << kPivot << " 0 0 0 0\n";
  }
  // Flushing first brings out errors of buffered writes, and a file that never opened fails here
  // too.
  if (!list.flush()) throw std::runtime_error("cannot write the list of sprites");
}

}  // namespace
}  // namespace orbly

int main() {
  try {
    orbly::Bake();
  } catch (const std::exception& error) {
    std::cerr << "bake-portraits: " << error.what() << '\n';
    return 1;
  }
  return 0;
}
