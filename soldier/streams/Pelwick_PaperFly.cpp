#include "soldier/streams/Pelwick_PaperFly.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/Physics.h"
#include "engine/scene/GameObject.h"
#include "soldier/streams/QuadStream.h"

namespace {

// A cycle of no length leaves nothing to see.
float Fade(float aliveTime, float circle) { return circle > 0.0f ? 1.0f - aliveTime / circle : 0.0f; }

const glm::vec2 kUV[4] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};

}  // namespace

void Pelwick_PaperFly::Awake() {
  _Mesh = quad_stream::Attach(gameObject(), _Material, _MeshFilter, _MeshRenderer);
  _time = 0.0f;
  _timeLastCreate = 0.0f;
}

void Pelwick_PaperFly::OnEnable() {
  _time = 0.0f;
  _timeLastCreate = 0.0f;
  _timecast = 0.0f;
  if (!gunTrans) return;
  const glm::vec3 up = glm::normalize(gunTrans->up());
  for (Bullet& b : _Bullets) {
    b.rx = engine::Random::Range(-1.0f, 1.0f) * 360.0f;
    b.xSpeed = up.x * InitalSpeed;
    b.ySpeed = up.y * InitalSpeed;
    b.zSpeed = up.z * InitalSpeed;
    b.AliveTime = _circle;
    b.pos = gunTrans->position();
    b.clr.a = 0.0f;
  }
}

void Pelwick_PaperFly::enable(bool bEnabled) {
  _enabled = bEnabled;
  if (bEnabled) {
    _time = 0.0f;
    _timeLastCreate = 0.0f;
  }
}

void Pelwick_PaperFly::Begin() {
  if (_circle == quad_stream::kEndValue) _enabled = true;
}

void Pelwick_PaperFly::End() { _circle = quad_stream::kEndValue; }

void Pelwick_PaperFly::Rebuild() {
  _circle = Circle;
  if (Circle <= 0.0f) engine::Log::Error(gameObject().name() + ": Pelwick_PaperFly needs a Circle above 0");
  _Bullets.clear();
  const int n = static_cast<int>(_pps);
  if (n > 0) {
    _timeLastCreate = _time;
    const glm::vec3 up = glm::normalize(gunTrans->up());
    for (int i = 0; i < n; ++i) {
      Bullet b;
      b.pos = gunTrans->position();
      b.clr = engine::Color(1.0f, 1.0f, 1.0f, 0.0f);
      b.fallSpeed = -0.4f;
      b.rx = engine::Random::Range(-1.0f, 1.0f) * 360.0f;
      b.ry = 90.0f;
      b.rz = 90.0f;
      b.xSpeed = up.x * InitalSpeed;
      b.ySpeed = up.y * InitalSpeed;
      b.zSpeed = up.z * InitalSpeed;
      b.LuchTime = static_cast<float>(i) / static_cast<float>(n) * _circle;
      b.AliveTime = _circle;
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

void Pelwick_PaperFly::Update() {
  const float dt = engine::Time::deltaTime();
  _time += dt;
  if (!gunTrans) {
    if (!reportedNoGun_) engine::Log::Error(gameObject().name() + ": Pelwick_PaperFly has no gunTrans");
    reportedNoGun_ = true;
    return;
  }
  if (_enabled) Rebuild();
  if (_Bullets.empty()) return;

  _timecast += dt;
  const glm::vec3 d = glm::normalize(gunTrans->up());
  const float gravity = engine::Physics::gravity().y;
  for (Bullet& b : _Bullets) {
    if (b.LuchTime > _timecast) continue;
    if (b.AliveTime > _circle) {
      b.xSpeed = d.x * InitalSpeed;
      b.ySpeed = d.y * InitalSpeed;
      b.zSpeed = d.z * InitalSpeed;
      b.AliveTime = 0.0f;
      b.pos = gunTrans->position();
      b.clr.a = 0.0f;
    }
    b.pos += glm::vec3(b.xSpeed, b.ySpeed, b.zSpeed) * dt;
    b.ySpeed += dt * gravity * GravityMultiple;
    b.AliveTime += dt;
    b.clr.a = Fade(b.AliveTime, _circle);
  }
}

void Pelwick_PaperFly::LateUpdate() {
  transform().SetPosition(glm::vec3(0.0f));
  transform().SetRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
  if (!_Mesh) return;
  _Mesh->Clear();
  if (_Bullets.empty()) return;
  for (size_t i = 0; i < _Bullets.size(); ++i) {
    const Bullet& b = _Bullets[i];
    const glm::quat r = engine::Quaternion::Euler(b.rx, b.ry, b.rz);
    const glm::vec3 x = r * glm::vec3(1, 0, 0) * _size.x;
    const glm::vec3 f = r * glm::vec3(0, 0, 1) * _size.y;
    quad_stream::PutQuad(vbPoints, vbUVs, vbColors, i, b.pos, x, f, kUV, b.clr);
  }
  quad_stream::Upload(*_Mesh, vbPoints, vbUVs, vbColors, _Bullets.size());
}

void Pelwick_PaperFly::Reflect(engine::TypeInfo<Pelwick_PaperFly>& t) {
  t.Field("_Material", &Pelwick_PaperFly::_Material, "material of the quads")
      .Field("_pps", &Pelwick_PaperFly::_pps, "number of particles (truncated)")
      .Field("_size", &Pelwick_PaperFly::_size, "half extents of a quad: along its right and its forward axis")
      .Field("_enabled", &Pelwick_PaperFly::_enabled, "rebuild the particles in the next frame")
      .Field("Circle", &Pelwick_PaperFly::Circle, "cycle length in seconds (above 0)")
      .Field("_circle", &Pelwick_PaperFly::_circle, "current cycle length")
      .Field("InitalSpeed", &Pelwick_PaperFly::InitalSpeed, "launch speed, units per second")
      .Field("GravityMultiple", &Pelwick_PaperFly::GravityMultiple, "factor on the physics gravity")
      .Field("gunTrans", &Pelwick_PaperFly::gunTrans, "launch point; its up direction is the launch direction");
}
