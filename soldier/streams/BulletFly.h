#pragma once
// Tracers: a fixed pool of quads launched from the muzzle at a fixed rate, flying along the
// barrel and vanishing where the muzzle's last ray hit. One mesh of world-space quads; the
// object is kept at the origin.
#include <glm/glm.hpp>
#include <memory>
#include <vector>

#include "data/Stack_Krv.h"
#include "engine/core/Math.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/Registry.h"
#include "engine/scene/Transform.h"
#include "soldier/weapons/BulletEmitter.h"

class BulletFly : public engine::Component {
 public:
  struct Bullet {
    glm::vec3 pos{0.0f};
    float rx = 0.0f, ry = 0.0f, rz = 0.0f;  // Euler angles, degrees
    float scale = 0.0f;                     // 0 hidden, 1 shown
    float alpha = 0.0f;
    float fallSpeed = 0.0f;
    float rxSpeed = 0.0f, rySpeed = 0.0f, rzSpeed = 0.0f;
    float xSpeed = 0.0f, ySpeed = 0.0f, zSpeed = 0.0f;
    float LuchTime = 0.0f;
    engine::Color clr = engine::Color::White();
  };

  // Where hidden tracers wait while the object is switched off.
  static constexpr float kOutOfSightX = -10000.0f;

  void Awake() override;
  // Arms the launch clock so the next frame launches a burst.
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void LateUpdate() override;

  void enable(bool bEnabled);
  void Begin();
  void End();

  static void Reflect(engine::TypeInfo<BulletFly>& t);

  std::shared_ptr<engine::Material> _Material;
  float _pps = 0.1f;  // pool size, truncated
  glm::vec2 _size{4.0f, 1.0f};
  bool _enabled = true;
  float _time = 0.0f;
  float _timeLastCreate = 0.0f;
  float _timecast = 0.0f;
  float Circle = 0.0f;
  float _circle = 0.0f;
  float InitalSpeed = 30.0f;
  float Length = 3.0f;  // range limit, 0 for none; copied from the muzzle every late pass
  float MaxLength = 10.0f;
  float frequant = 30.0f;  // launches per second
  float lunchtime = 0.0f;  // seconds between launches
  engine::Ref<BulletEmitter> emmiter;
  engine::Ref<engine::Transform> gunTrans;
  engine::Ref<engine::MeshFilter> _MeshFilter;
  engine::Ref<engine::MeshRenderer> _MeshRenderer;
  std::shared_ptr<engine::Mesh> _Mesh;
  std::vector<glm::vec3> vbPoints;
  std::vector<glm::vec2> vbUVs;
  std::vector<engine::Color> vbColors;
  std::vector<Bullet> _Bullets;
  Stack_Krv<Bullet> _idleBullets;
  int nextLunchIndex = 0;

 private:
  void Rebuild();
  void Launch(Bullet& b);
  bool reportedNoMuzzle_ = false;
};
