#pragma once
// Base of everything the cameras draw: the materials (one per sub-mesh), visibility and
// the draw order inside a queue.
#include <memory>
#include <vector>

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/scene/Registry.h"

namespace engine {

class Camera;

class Renderer : public Component {
 public:
  Renderer() { isRenderer_ = true; }
  const std::shared_ptr<Material>& sharedMaterial() const;
  void SetSharedMaterial(std::shared_ptr<Material> m);
  const std::vector<std::shared_ptr<Material>>& sharedMaterials() const { return materials_; }
  void SetSharedMaterials(std::vector<std::shared_ptr<Material>> m);
  // The renderer's own copy of its first material, made on first access.
  Material* material();
  void SetMaterial(std::shared_ptr<Material> m) { SetSharedMaterial(std::move(m)); }
  // Own copies of every material.
  std::vector<Material*> materials();

  bool castShadows = false;
  bool receiveShadows = false;
  int sortingOrder = 0;

  // True when a camera drew it in the last frame (without a GPU: would have drawn it), so
  // logic that waits for visibility runs the same headless.
  bool isVisible() const { return visible_; }
  void SetVisible(bool v) { visible_ = v; }

  // The mesh this renderer draws, or null.
  virtual const Mesh* drawMesh() const = 0;
  // Called before each camera builds its draw list (camera-facing geometry is made here).
  virtual void PrepareForCamera(const Camera&) {}
  Bounds bounds() const;

  static void Reflect(TypeInfo<Renderer>& t);

 private:
  std::vector<std::shared_ptr<Material>> materials_;
  std::vector<bool> ownCopy_;
  bool visible_ = false;
};

class MeshRenderer : public Renderer {
 public:
  const Mesh* drawMesh() const override;
  static void Reflect(TypeInfo<MeshRenderer>& t) { t.Base<Renderer>(); }
};

// A renderer that owns its mesh reference; bones are not deformed (clips move whole parts).
class SkinnedMeshRenderer : public Renderer {
 public:
  const std::shared_ptr<Mesh>& sharedMesh() const { return mesh_; }
  void SetSharedMesh(std::shared_ptr<Mesh> m) { mesh_ = std::move(m); }
  const Mesh* drawMesh() const override { return mesh_.get(); }
  static void Reflect(TypeInfo<SkinnedMeshRenderer>& t);

 private:
  std::shared_ptr<Mesh> mesh_;
};

}  // namespace engine
