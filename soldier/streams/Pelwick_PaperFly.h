#pragma once
// The gun's particle stream: small quads thrown out along the gun's up direction, each at
// its own tilt, falling under amplified gravity and fading over one cycle before they
// start over from the gun. One mesh, rebuilt in every late pass. The muzzle ends and
// restarts it through `_circle` and `_enabled`.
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

class Pelwick_PaperFly : public engine::Component {
 public:
  using Bullet = quad_stream::Particle;

  void Awake() override;
  void OnEnable() override;
  void Update() override;
  void LateUpdate() override;

  // A true value also restarts the clocks; the particles are rebuilt in the next frame.
  void enable(bool bEnabled);
  // Restarts an ended stream in the next frame; a running one is left alone.
  void Begin();
  // Particles in flight stop fading and never start over.
  void End();

  static void Reflect(engine::TypeInfo<Pelwick_PaperFly>& t);

  std::shared_ptr<engine::Material> _Material;
  float _pps = 0.1f;  // particle count, truncated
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
