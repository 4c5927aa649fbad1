/*
 * Runs a fixed pool of tracers as a ring. Update rebuilds the pool if _enabled asks for it, moves
 * the tracers, hides those beyond Length, then launches as many as the elapsed time calls for,
 * reusing slots in turn. LateUpdate writes the pool into one mesh and takes the range from the
 * muzzle, so a new range first counts in the next Update.
 */
#include "soldier/streams/BulletFly.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "soldier/streams/QuadStream.h"

namespace {
// In PutQuad's corner order: u runs from 0 at the forward edge to 1 at the rear edge.
const glm::vec2 kUV[4] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
}

void BulletFly::Awake() {
  _Mesh = quad_stream::Attach(gameObject(), _Material, _MeshFilter, _MeshRenderer);
  _time = 0.0f;
  _timeLastCreate = 0.0f;
  // Without a positive rate lunchtime keeps its 0, which Update reads as launching nothing, so it
  // never divides by zero.
  if (frequant > 0.0f)
    lunchtime = 1.0f / frequant;
  else
    engine::Log::Error(gameObject().name() + ": BulletFly needs a frequant above 0; no tracer is launched");
  if (emmiter) gunTrans = engine::Ref<engine::Transform>(&emmiter->transform());
}

// At 30 launches per second this is about 0.133 s, enough for four launches, unless a rebuild in
// that frame zeroes the clock.
void BulletFly::OnEnable() { _timecast = lunchtime + 0.1f; }

void BulletFly::OnDisable() {
  for (Bullet& b : _Bullets) b.pos = glm::vec3(kOutOfSightX, 0.0f, 0.0f);
}

void BulletFly::enable(bool bEnabled) {
  _enabled = bEnabled;
  if (bEnabled) {
    _time = 0.0f;
    _timeLastCreate = 0.0f;
  }
}

void BulletFly::Begin() {
  // The exact float comparison works because End stores this same constant.
  if (_circle == quad_stream::kEndValue) _enabled = true;
}

void BulletFly::End() { _circle = quad_stream::kEndValue; }

void BulletFly::Rebuild() {
  _circle = Circle;
  const int n = static_cast<int>(_pps);
  // A negative _pps gives an empty pool, and so does a fraction such as the default 0.1, which
  // truncates to 0.
  _Bullets.assign(static_cast<size_t>(std::max(n, 0)), Bullet{});
  const glm::vec3 angles = gunTrans->eulerAngles();
  for (int i = 0; i < n; ++i) {
    Bullet& b = _Bullets[static_cast<size_t>(i)];
    b.pos = gunTrans->position();
    b.clr = engine::Color::White();
    b.rx = angles.x;
    b.ry = angles.y;
    b.rz = angles.z;
    b.scale = 0.0f;
    b.LuchTime = static_cast<float>(i) / static_cast<float>(n) * _circle;
  }
  if (n > 0) _timeLastCreate = _time;
  _timecast = 0.0f;
  _enabled = false;
  // PutQuad writes by index without growing the buffers, so they must be sized for four corners
  // per tracer here.
  const size_t vertices = 4 * _Bullets.size();
  vbPoints.assign(vertices, glm::vec3(0.0f));
  vbUVs.assign(vertices, glm::vec2(0.0f));
  vbColors.assign(vertices, engine::Color::White());
}

void BulletFly::Launch(Bullet& b) {
  const glm::vec3 angles = gunTrans->eulerAngles();
  b.rx = angles.x;
  b.ry = angles.y;
  b.rz = angles.z;
  b.scale = 1.0f;
  const glm::vec3 v = glm::normalize(gunTrans->forward()) * InitalSpeed;
  b.xSpeed = v.x;
  b.ySpeed = v.y;
  b.zSpeed = v.z;
  b.pos =
      gunTrans->position() + glm::vec3(engine::Random::Range(-0.1f, 0.1f), engine::Random::Range(-0.1f, 0.1f), 0.0f);
}

void BulletFly::Update() {
  const float dt = engine::Time::deltaTime();
  _time += dt;
  if (!gunTrans) {
    if (!reportedNoMuzzle_) engine::Log::Error(gameObject().name() + ": BulletFly has no emmiter");
    reportedNoMuzzle_ = true;
    return;
  }
  if (_enabled) Rebuild();
  if (_Bullets.empty()) return;

  _timecast += dt;
  const glm::vec3 muzzle = gunTrans->position();
  for (Bullet& b : _Bullets) {
    b.pos += glm::vec3(b.xSpeed, b.ySpeed, b.zSpeed) * dt;
    // Measured from where the muzzle is now, not from the launch point. A hidden tracer stays in
    // its slot until the ring reaches it again.
    if (Length != 0.0f && glm::distance(b.pos, muzzle) > Length) {
      b.xSpeed = b.ySpeed = b.zSpeed = 0.0f;
      b.scale = 0.0f;
    }
  }
  if (lunchtime <= 0.0f) return;
  // With 0.0333 s between launches and 0.08 s on the clock, two tracers leave and about 0.0133 s
  // carries over, so the average rate does not depend on the frame rate.
  const int launches = static_cast<int>(_timecast / lunchtime);
  _timecast = std::fmod(_timecast, lunchtime);
  const int n = static_cast<int>(_Bullets.size());
  for (int k = 0; k < launches; ++k) {
    // A rebuild can shrink the pool while the index stays as it was, so it is wrapped before use
    // too.
    nextLunchIndex %= n;
    Launch(_Bullets[static_cast<size_t>(nextLunchIndex)]);
    nextLunchIndex = (nextLunchIndex + 1) % n;
  }
}

void BulletFly::LateUpdate() {
  if (_Mesh) _Mesh->Clear();
  // The vertices are already in world space; any transform left on the object would shift them a
  // second time.
  transform().SetPosition(glm::vec3(0.0f));
  transform().SetRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
  if (emmiter) Length = emmiter->EmitDistance;
  if (!_Mesh || _Bullets.empty()) return;
  for (size_t i = 0; i < _Bullets.size(); ++i) {
    const Bullet& b = _Bullets[i];
    const glm::quat r = engine::Quaternion::Euler(b.rx, b.ry, b.rz);
    // The scale multiplies both edges, so a hidden tracer collapses to a point while keeping its
    // place in the mesh.
    quad_stream::PutQuad(vbPoints, vbUVs, vbColors, i, b.pos, r * glm::vec3(0, 1, 0) * b.scale * _size.x,
                         r * glm::vec3(0, 0, 1) * b.scale * _size.y, kUV, b.clr);
  }
  quad_stream::Upload(*_Mesh, vbPoints, vbUVs, vbColors, _Bullets.size());
}

void BulletFly::Reflect(engine::TypeInfo<BulletFly>& t) {
  t.Field("_Material", &BulletFly::_Material, "material of the quads")
      .Field("_pps", &BulletFly::_pps, "number of tracers (truncated)")
      .Field("_size", &BulletFly::_size, "half extents of a quad: along its up and its forward axis")
      .Field("_enabled", &BulletFly::_enabled, "rebuild the pool in the next frame")
      .Field("Circle", &BulletFly::Circle, "cycle length copied at each rebuild")
      .Field("_circle", &BulletFly::_circle, "current cycle length")
      .Field("InitalSpeed", &BulletFly::InitalSpeed, "tracer speed, units per second")
      .Field("Length", &BulletFly::Length, "range limit, 0 for none")
      .Field("MaxLength", &BulletFly::MaxLength, "unused")
      .Field("frequant", &BulletFly::frequant, "launches per second (above 0)")
      .Field("emmiter", &BulletFly::emmiter, "the muzzle: launch point, direction and range");
}
