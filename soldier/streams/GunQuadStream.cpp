/*
 * Holds the clock, pool and mesh handling that the derived streams share. A derived Update calls
 * BeginFrame first, which rebuilds the pool on request and tells whether to go on, then moves the
 * quads and sends expired ones back through Relaunch. LateUpdate draws the resulting state.
 * _circle serves both as cycle length and, at kEndValue, as the mark of an ended stream.
 */
#include "soldier/streams/GunQuadStream.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"

namespace {
const glm::vec2 kUV[4] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
}  // namespace

void GunQuadStream::Awake() {
  _Mesh = quad_stream::Attach(gameObject(), _Material, _MeshFilter, _MeshRenderer);
  _time = 0.0f;
  _timeLastCreate = 0.0f;
}

void GunQuadStream::enable(bool bEnabled) {
  _enabled = bEnabled;
  if (bEnabled) {
    _time = 0.0f;
    _timeLastCreate = 0.0f;
  }
}

void GunQuadStream::Begin() {
  if (_circle == quad_stream::kEndValue) _enabled = true;
}

// No age exceeds the largest float, so expiry tests stop passing and Fade stays at about 1.
void GunQuadStream::End() { _circle = quad_stream::kEndValue; }

void GunQuadStream::Relaunch(Bullet& b, glm::vec3 up) const {
  b.xSpeed = up.x * InitalSpeed;
  b.ySpeed = up.y * InitalSpeed;
  b.zSpeed = up.z * InitalSpeed;
  b.AliveTime = 0.0f;
  b.pos = gunTrans->position();
}

void GunQuadStream::Rebuild() {
  // Copying Circle also lifts the end mark that End left.
  _circle = Circle;
  if (Circle <= 0.0f) engine::Log::Error(gameObject().name() + ": " + StreamName() + " needs a Circle above 0");
  _Bullets.clear();
  const int n = static_cast<int>(_pps);
  if (n > 0) {
    _timeLastCreate = _time;
    const glm::vec3 up = glm::normalize(gunTrans->up());
    for (int i = 0; i < n; ++i) {
      Bullet b;
      Relaunch(b, up);
      b.fallSpeed = -0.4f;
      b.ry = 90.0f;
      b.rz = 90.0f;
      // Four quads over a 2 s cycle get launch times 0, 0.5, 1 and 1.5 s.
      b.LuchTime = static_cast<float>(i) / static_cast<float>(n) * _circle;
      // Runs last so that a stream's own start values, such as its age, override those set above.
      Prepare(b);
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

bool GunQuadStream::BeginFrame(float dt) {
  _time += dt;
  if (!gunTrans) {
    if (!reportedNoGun_) engine::Log::Error(gameObject().name() + ": " + StreamName() + " has no gunTrans");
    reportedNoGun_ = true;
    return false;
  }
  // Must follow the gun check, since Rebuild reads gunTrans untested, and precede the clock step,
  // since it zeroes _timecast.
  if (_enabled) Rebuild();
  if (_Bullets.empty()) return false;
  _timecast += dt;
  return true;
}

void GunQuadStream::LateUpdate() {
  if (!_Mesh) return;
  // Cleared before the empty check, so a pool rebuilt to nothing leaves no old quads on screen.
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

void GunQuadStream::Reflect(engine::TypeInfo<GunQuadStream>& t) {
  t.Field("_Material", &GunQuadStream::_Material, "material of the quads")
      .Field("_pps", &GunQuadStream::_pps, "number of quads (truncated)")
      .Field("_size", &GunQuadStream::_size, "half extents of a quad: along its right and its forward axis")
      .Field("_enabled", &GunQuadStream::_enabled, "rebuild the quads in the next frame")
      .Field("Circle", &GunQuadStream::Circle, "cycle length in seconds (above 0)")
      .Field("_circle", &GunQuadStream::_circle, "current cycle length")
      .Field("InitalSpeed", &GunQuadStream::InitalSpeed, "launch speed, units per second")
      .Field("GravityMultiple", &GunQuadStream::GravityMultiple, "factor on the physics gravity")
      .Field("gunTrans", &GunQuadStream::gunTrans, "launch point; its up direction is the launch direction");
}
