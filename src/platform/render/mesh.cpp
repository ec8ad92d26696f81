/*
 * Measures and poses triangle meshes, and models a shared mesh on its first use.
 */
#include "platform/render/mesh.h"

#include <glm/mat3x3.hpp>
#include <utility>

namespace orbly {

Bounds BoundsOf(std::span<const MeshVertex> vertices) {
  if (vertices.empty()) return {};
  // Starts from a vertex, not from zero, so that the box does not take in the origin.
  Bounds bounds{vertices[0].position, vertices[0].position};
  for (const MeshVertex& vertex : vertices) {
    bounds = {glm::min(bounds.min, vertex.position), glm::max(bounds.max, vertex.position)};
  }
  return bounds;
}

int Mesh::TriangleCount() const {
  std::size_t indices = 0;
  for (const MeshPart& part : parts) indices += part.outlined.size() + part.plain.size();
  return static_cast<int>(indices / 3);
}

void Skin(const Mesh& mesh, std::span<const Mat4> bones, std::vector<MeshVertex>& posed) {
  posed = mesh.vertices;
  for (std::size_t i = 0; i < mesh.weights.size(); ++i) {
    const auto [first, second, share] = mesh.weights[i];
    // With no second share the second bone is not read and the blend is saved. A rigid mesh has no
    // weights, so its vertices stay plain copies.
    const Mat4 bone = share == 0 ? bones[first] : bones[first] * (1 - share) + bones[second] * share;
    const glm::mat3 turn(bone);
    MeshVertex& vertex = posed[i];
    vertex.position = turn * vertex.position + Vec3(bone[3]);
    vertex.normal = turn * vertex.normal;
    vertex.outline = turn * vertex.outline;
  }
}

SharedMesh::SharedMesh(std::function<Mesh()> model)
    : state_(std::make_shared<State>(State{std::move(model), {}})) {}

const Mesh& SharedMesh::Get() const {
  // The function is taken out before it runs, so it runs once and what it captured is then freed;
  // copies see the result through the common state.
  if (state_->model) state_->mesh = std::exchange(state_->model, nullptr)();
  return state_->mesh;
}

}  // namespace orbly
