/*
 * Sends the particles out one by one and recycles each once its age passes the cycle. Those still
 * waiting for their launch time are skipped by Update and keep alpha 0.
 */
#include "soldier/streams/Pelwick_PaperFly.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/Physics.h"

namespace {
float RandomTilt() { return engine::Random::Range(-1.0f, 1.0f) * 360.0f; }
}  // namespace

void Pelwick_PaperFly::Prepare(Bullet& b) const {
  b.clr = engine::Color(1.0f, 1.0f, 1.0f, 0.0f);
  b.rx = RandomTilt();
  // An age equal to the cycle is not yet past it: the first active frame adds to it, and the next
  // one relaunches the particle from the gun's current position.
  b.AliveTime = _circle;
}

void Pelwick_PaperFly::OnEnable() {
  _time = 0.0f;
  _timeLastCreate = 0.0f;
  // Zeroing the stream clock makes the particles wait for their staggered launch times again.
  _timecast = 0.0f;
  if (!gunTrans) return;
  const glm::vec3 up = glm::normalize(gunTrans->up());
  for (Bullet& b : _Bullets) {
    b.rx = RandomTilt();
    Relaunch(b, up);
    b.AliveTime = _circle;
    b.clr.a = 0.0f;
  }
}

void Pelwick_PaperFly::Update() {
  const float dt = engine::Time::deltaTime();
  if (!BeginFrame(dt)) return;
  // A particle past its cycle starts over from the gun before it moves in the same frame.
  const glm::vec3 d = glm::normalize(gunTrans->up());
  const float gravity = engine::Physics::gravity().y;
  for (Bullet& b : _Bullets) {
    if (b.LuchTime > _timecast) continue;
    if (b.AliveTime > _circle) {
      Relaunch(b, d);
      b.clr.a = 0.0f;
    }
    b.pos += glm::vec3(b.xSpeed, b.ySpeed, b.zSpeed) * dt;
    b.ySpeed += dt * gravity * GravityMultiple;
    b.AliveTime += dt;
    b.clr.a = Fade(b.AliveTime);
  }
}

void Pelwick_PaperFly::LateUpdate() {
  transform().SetPosition(glm::vec3(0.0f));
  transform().SetRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
  GunQuadStream::LateUpdate();
}
