#include "soldier/streams/BulletFlyEffect.h"

#include "engine/core/Time.h"
#include "engine/physics/Physics.h"

void BulletFlyEffect::Prepare(Bullet& b) const {
  b.clr = engine::Color::White();
  b.rx = 0.0f;
}

void BulletFlyEffect::Update() {
  const float dt = engine::Time::deltaTime();
  if (!BeginFrame(dt)) return;
  // Every casing in flight moves first; those past their cycle go back to the gun after.
  const float gravity = engine::Physics::gravity().y;
  for (Bullet& b : _Bullets) {
    if (_timecast < b.LuchTime) continue;
    b.pos += glm::vec3(b.xSpeed, b.ySpeed, b.zSpeed) * dt;
    b.ySpeed += dt * gravity * GravityMultiple;
    b.AliveTime += dt;
    b.clr.a = Fade(b.AliveTime);
  }
  const glm::vec3 up = glm::normalize(gunTrans->up());
  for (Bullet& b : _Bullets)
    if (b.AliveTime > _circle) Relaunch(b, up);
}
