#pragma once
// Ejected casings: a fixed set of quads leaves the gun along its up direction, falls under
// amplified gravity, fades over one cycle and returns to the gun. One mesh, world-space
// vertices: the object carrying it stays at the origin.
#include <glm/glm.hpp>
#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/Registry.h"
#include "engine/scene/Transform.h"
#include "soldier/streams/QuadStream.h"

class BulletFlyEffect : public engine::Component {
 public:
  using Bullet = quad_stream::Particle;

  void Awake() override;
  void Update() override;
  void LateUpdate() override;

  void enable(bool bEnabled);
  void Begin();
  void End();

  static void Reflect(engine::TypeInfo<BulletFlyEffect>& t);

  std::shared_ptr<engine::Material> _Material;
  float _pps = 0.1f;  // casing count, truncated
  glm::vec2 _size{4.0f, 1.0f};
  bool _enabled = true;
  float _time = 0.0f;
  float _timeLastCreate = 0.0f;
  float _timecast = 0.0f;
  float Circle = 0.0f;
  float _circle = 0.0f;
  float InitalSpeed = 4.0f;
  float GravityMultiple = 3.5f;
  engine::Ref<engine::Transform> gunTrans;
  engine::Ref<engine::MeshFilter> _MeshFilter;
  engine::Ref<engine::MeshRenderer> _MeshRenderer;
  std::shared_ptr<engine::Mesh> _Mesh;
  std::vector<glm::vec3> vbPoints;
  std::vector<glm::vec2> vbUVs;
  std::vector<engine::Color> vbColors;
  std::vector<Bullet> _Bullets;

 private:
  void Rebuild();
  bool reportedNoGun_ = false;
};
