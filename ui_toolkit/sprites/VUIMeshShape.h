#pragma once
// What the toolkit's procedural shapes share with the mesh sprites: a private copy of the
// template material, an own mesh on the object's mesh component, built when the object
// starts and every frame while not static.
#include <memory>
#include <string>

#include "engine/Engine.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/Renderer.h"
#include "ui_toolkit/sprites/VUITextureManager.h"
#include "ui_toolkit/util/VUIGeometry.h"

class VUIMeshShape : public engine::Component {
 public:
  bool Static = true;
  std::shared_ptr<engine::Material> material;
  std::string frameName;
  engine::Color color = engine::Color::White();
  std::shared_ptr<engine::Material> materialClone;
  engine::Ref<engine::MeshFilter> meshFilter;
  engine::Ref<engine::MeshRenderer> meshRender;

  // Rebuilds the mesh from the current fields and the registry's frame.
  virtual void UpdateMesh() = 0;

  void Awake() override;
  void Start() override { UpdateMesh(); }
  void Update() override {
    if (!Static) UpdateMesh();
  }
  void OnDestroy() override;

  static void Reflect(engine::TypeInfo<VUIMeshShape>& t);

 protected:
  // The frame named frameName with its material applied to the renderer as a sprite does;
  // false (nothing to build into) without a mesh component or renderer.
  bool BeginUpdate(VUITextureManager::Frame& frame);
  void Upload(const VUIGeometry& geometry);

 private:
  std::shared_ptr<engine::Mesh> mesh_;
};
