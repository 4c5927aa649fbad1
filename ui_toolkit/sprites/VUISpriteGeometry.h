#pragma once
// The quads of atlas-frame sprites as vertex lists: the plain quad snapped to whole
// units, the part of it inside a clip rectangle, and the strips around a hole. A frame is
// its size w x h in UI units and its uv (left, top, right, bottom).
#include <glm/glm.hpp>
#include <memory>

#include "engine/core/Math.h"
#include "ui_toolkit/sprites/VUITextureManager.h"
#include "ui_toolkit/util/VUIGeometry.h"

namespace engine {
class Material;
class Mesh;
class MeshRenderer;
}  // namespace engine

class VUISpriteGeometry {
 public:
  // The frame's texture corners with the flips applied: (uL, vT, uR, vB).
  static glm::vec4 TextureCorners(const glm::vec4& uv, bool flipX, bool flipY);
  // What to subtract from the corners so a sprite at `worldPosition` has its edges on
  // whole units; an odd size moves it half a unit left and down.
  static glm::vec3 SnapOffset(const glm::vec3& worldPosition, float w, float h);

  // Each replaces the lists of `out`. `corners` is TextureCorners' result.
  static void Quad(VUIGeometry& out, float w, float h, const glm::vec4& corners, const glm::vec3& offset,
                   const engine::Color& color);
  // The part of the quad inside `clip` (local space); empty when they do not overlap.
  static void Clipped(VUIGeometry& out, float w, float h, const glm::vec4& corners, const glm::vec3& offset,
                      const engine::Color& color, const engine::Rect& clip);
  // The quad without `hole` (local space), as up to four strips (left, right, top,
  // bottom) that never overlap; the whole quad when the hole misses it.
  // The frame's material as a mesh sprite applies it: the own clone with the frame's texture,
  // else the frame's material, else the renderer keeps what it has.
  static void ApplyMaterial(engine::MeshRenderer& renderer, const std::shared_ptr<engine::Material>& clone,
                            const VUITextureManager::Frame& frame);
  // Replaces the mesh's contents by the lists.
  static void Upload(const VUIGeometry& geometry, engine::Mesh& mesh);
  static void Holed(VUIGeometry& out, float w, float h, const glm::vec4& corners, const glm::vec3& offset,
                    const engine::Color& color, const engine::Rect& hole);
};
