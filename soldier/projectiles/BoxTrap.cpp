/*
 * Logs a box's mesh data at start and, on request, places a trap box dressed as a randomly chosen
 * scenery box. The new box takes over position, rotation, material and second texture coordinates.
 * The chosen box itself is left as it is.
 */
#include "soldier/projectiles/BoxTrap.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/Renderer.h"
#include "engine/scene/World.h"

namespace {

std::string Text(const glm::vec3& v) {
  char buffer[96];
  std::snprintf(buffer, sizeof buffer, "(%.1f, %.1f, %.1f)", v.x, v.y, v.z);
  return buffer;
}

std::string Text(const glm::vec2& v) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "(%.1f, %.1f)", v.x, v.y);
  return buffer;
}

}  // namespace

void BoxTrap::Start() {
  auto* filter = GetComponent<engine::MeshFilter>();
  const engine::Mesh* mesh = filter ? filter->sharedMesh().get() : nullptr;
  if (!mesh) {
    engine::Log::Error(gameObject().name() + ": BoxTrap has no mesh to dump");
    return;
  }
  const auto& vertices = mesh->vertices();
  engine::Log::Info(gameObject().name() + "  " + std::to_string(vertices.size()));
  const std::vector<int> triangles = mesh->triangles();
  // The four arrays can differ in length, so the shortest sets the count: 24 vertices, 36 indices
  // and no uv2 print no lines. Each line simply pairs entries of equal position; the index shown
  // need not refer to the vertex beside it.
  const size_t lines = std::min({vertices.size(), triangles.size(), mesh->uv().size(), mesh->uv2().size()});
  for (size_t i = 0; i < lines; ++i)
    engine::Log::Info(std::to_string(triangles[i]) + " " + Text(vertices[i]) + " " + Text(mesh->uv2()[i]) + " " +
                      Text(mesh->uv()[i]));
}

engine::GameObject* BoxTrap::GenerateTrap() {
  if (ExchangeBoxes.empty() || !newBoxprefab) {
    engine::Log::Error(gameObject().name() + ": BoxTrap needs ExchangeBoxes and newBoxprefab");
    return nullptr;
  }
  engine::GameObject* chosen = ExchangeBoxes[engine::Random::Range(0, static_cast<int>(ExchangeBoxes.size()))].get();
  auto* filter = chosen ? chosen->GetComponentInChildren<engine::MeshFilter>(true) : nullptr;
  if (!filter || !filter->sharedMesh()) {
    engine::Log::Error(gameObject().name() + ": the chosen box has no mesh");
    return nullptr;
  }
  // Placement follows the object that holds the mesh, which may be a child standing away from the
  // chosen box's own origin.
  engine::Transform& holder = filter->transform();
  engine::GameObject* box = engine::Instantiate(newBoxprefab, holder.position(), holder.rotation());
  if (!box) return nullptr;
  auto* renderer = box->GetComponentInChildren<engine::MeshRenderer>(true);
  auto* boxFilter = box->GetComponentInChildren<engine::MeshFilter>(true);
  // The box is already in the scene here, so it is returned undressed; a non-null result does not
  // prove that it matches the chosen one.
  if (!renderer || !boxFilter || !boxFilter->mesh()) {
    engine::Log::Error(box->name() + ": the trap box has no mesh or renderer");
    return box;
  }
  if (auto* chosenRenderer = filter->gameObject().GetComponent<engine::MeshRenderer>())
    renderer->SetSharedMaterial(chosenRenderer->sharedMaterial());
  // These coordinates are stored per vertex, so they fit only if the template's mesh has the same
  // vertex count and order as the chosen box's.
  boxFilter->mesh()->SetUV2(filter->sharedMesh()->uv2());
  return box;
}

void BoxTrap::Reflect(engine::TypeInfo<BoxTrap>& t) {
  t.Field("ExchangeBoxes", &BoxTrap::ExchangeBoxes, "scenery boxes a trap may replace, each with a mesh and renderer")
      .Field("newBoxprefab", &BoxTrap::newBoxprefab, "the trap box template");
}
