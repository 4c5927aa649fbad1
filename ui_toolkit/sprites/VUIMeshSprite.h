#pragma once
// A picture of the UI: one quad textured from a named atlas frame, its edges on whole UI
// units so atlas pixels stay sharp. Static sprites rebuild only when asked (after a screen
// changed frameName or color); live ones every frame.
#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Registry.h"
#include "ui_toolkit/sprites/VUITextureManager.h"

namespace engine {
class Material;
class Mesh;
class MeshFilter;
class MeshRenderer;
}  // namespace engine
class VUIGeometry;
class VUIRect;

class VUIMeshSprite : public engine::Component {
 public:
  bool Static = true;
  std::shared_ptr<engine::Material> material;
  std::string frameName;
  engine::Color color = engine::Color::White();
  bool flipX = false;
  bool flipY = false;
  // This sprite's own copy of `material` (none without one).
  std::shared_ptr<engine::Material> materialClone;
  engine::Ref<engine::MeshFilter> meshFilter;
  engine::Ref<engine::MeshRenderer> meshRender;

  // Rebuilds the quad from the registry's frame named frameName.
  virtual void UpdateMesh();
  // Rebuilds the quad from a given frame (a render texture's picture, say): its material, when
  // it has one, is used as it is.
  void UpdateMesh(const VUITextureManager::Frame& frame);

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

  static void Reflect(engine::TypeInfo<VUIMeshSprite>& t);

 protected:
  // Corners top left, top right, bottom right, bottom left; triangles 0 1 2 and 0 2 3.
  void BuildQuad(const VUITextureManager::Frame& frame);
  // Shapes the frame's quad by a region (VUISpriteGeometry::Clipped or Holed).
  using RegionCut = void (*)(VUIGeometry& out, float w, float h, const glm::vec4& corners, const glm::vec3& offset,
                             const engine::Color& color, const engine::Rect& region);
  // Rebuilds the mesh as `cut` shapes the frame's quad by the region's rectangle in this
  // sprite's space; the plain quad without a region.
  void UpdateMeshCut(VUIRect* region, RegionCut cut);

 private:
  std::shared_ptr<engine::Mesh> mesh_;
};
