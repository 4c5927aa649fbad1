#include "soldier/streams/BulletFlyEffect.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/physics/Physics.h"
#include "engine/scene/GameObject.h"
#include "soldier/streams/QuadStream.h"

namespace {

float Fade(float aliveTime, float circle) { return circle > 0.0f ? 1.0f - aliveTime / circle : 0.0f; }

const glm::vec2 kUV[4] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};

}  // namespace

void BulletFlyEffect::Awake() {
  _Mesh = quad_stream::Attach(gameObject(), _Material, _MeshFilter, _MeshRenderer);
  _time = 0.0f;
  _timeLastCreate = 0.0f;
}

void BulletFlyEffect::enable(bool bEnabled) {
  _enabled = bEnabled;
  if (bEnabled) {
    _time = 0.0f;
    _timeLastCreate = 0.0f;
  }
}

void BulletFlyEffect::Begin() {
  if (_circle == quad_stream::kEndValue) _enabled = true;
}

void BulletFlyEffect::End() { _circle = quad_stream::kEndValue; }

void BulletFlyEffect::Rebuild() {
  _circle = Circle;
  if (Circle <= 0.0f) engine::Log::Error(gameObject().name() + ": BulletFlyEffect needs a Circle above 0");
  _Bullets.clear();
  const int n = static_cast<int>(_pps);
  if (n > 0) {
    _timeLastCreate = _time;
    const glm::vec3 up = glm::normalize(gunTrans->up());
    for (int i = 0; i < n; ++i) {
      Bullet b;
      b.pos = gunTrans->position();
      b.clr = engine::Color::White();
      b.fallSpeed = -0.4f;
      b.rx = 0.0f;
      b.ry = 90.0f;
      b.rz = 90.0f;
      b.xSpeed = up.x * InitalSpeed;
      b.ySpeed = up.y * InitalSpeed;
      b.zSpeed = up.z * InitalSpeed;
      b.LuchTime = static_cast<float>(i) / static_cast<float>(n) * _circle;
      _Bullets.push_back(b);
    }
  }
  _timecast = 0.0f;
  _enabled = false;
  const size_t vertices = 4 * _Bullets.size();
  vbPoints.assign(vertices, glm::vec3(0.0f));
  vbUVs.assign(vertices, glm::vec2(0.0f));
  vbColors.assign(vertices, engine::Color::White());
}

void BulletFlyEffect::Update() {
  const float dt = engine::Time::deltaTime();
  _time += dt;
  if (!gunTrans) {
    if (!reportedNoGun_) engine::Log::Error(gameObject().name() + ": BulletFlyEffect has no gunTrans");
    reportedNoGun_ = true;
    return;
  }
  if (_enabled) Rebuild();
  if (_Bullets.empty()) return;

  _timecast += dt;
  const float gravity = engine::Physics::gravity().y;
  for (Bullet& b : _Bullets) {
    if (_timecast < b.LuchTime) continue;
    b.pos += glm::vec3(b.xSpeed, b.ySpeed, b.zSpeed) * dt;
    b.ySpeed += dt * gravity * GravityMultiple;
    b.AliveTime += dt;
    b.clr.a = Fade(b.AliveTime, _circle);
  }
  const glm::vec3 up = glm::normalize(gunTrans->up());
  for (Bullet& b : _Bullets) {
    if (b.AliveTime <= _circle) continue;
    b.xSpeed = up.x * InitalSpeed;
    b.ySpeed = up.y * InitalSpeed;
    b.zSpeed = up.z * InitalSpeed;
    b.AliveTime = 0.0f;
    b.pos = gunTrans->position();
  }
}

void BulletFlyEffect::LateUpdate() {
  if (!_Mesh) return;
  _Mesh->Clear();
  if (_Bullets.empty()) return;
  for (size_t i = 0; i < _Bullets.size(); ++i) {
    const Bullet& b = _Bullets[i];
    const glm::quat r = engine::Quaternion::Euler(b.rx, b.ry, b.rz);
    quad_stream::PutQuad(vbPoints, vbUVs, vbColors, i, b.pos, r * glm::vec3(1, 0, 0) * _size.x,
                         r * glm::vec3(0, 0, 1) * _size.y, kUV, b.clr);
  }
  quad_stream::Upload(*_Mesh, vbPoints, vbUVs, vbColors, _Bullets.size());
}

void BulletFlyEffect::Reflect(engine::TypeInfo<BulletFlyEffect>& t) {
  t.Field("_Material", &BulletFlyEffect::_Material, "material of the quads")
      .Field("_pps", &BulletFlyEffect::_pps, "number of casings (truncated)")
      .Field("_size", &BulletFlyEffect::_size, "half extents of a quad: along its right and its forward axis")
      .Field("_enabled", &BulletFlyEffect::_enabled, "rebuild the casings in the next frame")
      .Field("Circle", &BulletFlyEffect::Circle, "cycle length in seconds (above 0)")
      .Field("_circle", &BulletFlyEffect::_circle, "current cycle length")
      .Field("InitalSpeed", &BulletFlyEffect::InitalSpeed, "launch speed, units per second")
      .Field("GravityMultiple", &BulletFlyEffect::GravityMultiple, "factor on the physics gravity")
      .Field("gunTrans", &BulletFlyEffect::gunTrans, "launch point; its up direction is the launch direction");
}
