/*
 * Splits a laser shot into damage and picture. Fire creates the damage ray once and opens the
 * beam; Update then redraws the beam each frame until LiveTime is used up and hides it. The redraw
 * casts a ray of its own, which serves to find the beam's end.
 */
#include "enemies/robots/weapons/RobotWeaponLaser.h"

#include <glm/glm.hpp>

#include "engine/core/Layers.h"
#include "engine/core/Time.h"
#include "engine/physics/Physics.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "soldier/weapons/BulletSystem.h"

// The parts start hidden whatever their state on the template; Fire shows them.
void RobotWeaponLaser::OnEnable() { Show(false); }

void RobotWeaponLaser::Show(bool shown) {
  for (engine::GameObject* part : {LaserLine.get(), Particle.get(), hitPoint.get()})
    if (part) part->SetActive(shown);
}

bool RobotWeaponLaser::Fire(float in_lean) {
  if (!Gate(in_lean)) return false;
  // Lean 1 pitches the bone to 0 degrees, lean 0 to 90 and lean -1 to 180.
  if (Mixing) Mixing->SetLocalEulerAngles({90.0f - lean * 90.0f, 0.0f, 0.0f});
  // CurrentTime is not restarted here, so a shot made while the beam is open does not prolong it.
  Open = true;
  Show(true);
  if (BulletSystem* factory = BulletSystem::Instance())
    factory->CreateRay(transform().position(), transform().forward(), "EnemyBullet", DamageDown, DamageUp, 0.0f);
  return true;
}

void RobotWeaponLaser::Update() {
  // The base has to run before the early return: it advances the fire timer, without which Gate
  // would stop passing while no beam is shown.
  RobotWeaponBase::Update();
  if (!Open) return;
  CurrentTime += engine::Time::deltaTime();
  // With LiveTime 2 and frames of 0.5 seconds the beam is drawn at 0.5, 1.0 and 1.5, and the
  // fourth frame hides it.
  if (CurrentTime < LiveTime) {
    DrawBeam();
    return;
  }
  Show(false);
  CurrentTime = 0.0f;
  Open = false;
}

// The beam only shows the shot: it stops at the player or runs on far past the screen.
void RobotWeaponLaser::DrawBeam() {
  if (!Emmit) return;
  const glm::vec3 origin = Emmit->position();
  const glm::vec3 direction = glm::normalize(Emmit->right());
  engine::RaycastHit hit;
  // The mask holds the Player layer alone, so scenery does not shorten the drawn beam.
  const glm::vec3 end = engine::Physics::Raycast(origin, direction, hit, kBeamReach, 1 << engine::LayerMask::Player)
                            ? hit.point
                            : origin + direction * kBeamMiss;
  const float length = glm::distance(origin, end);
  if (LaserLine) {
    // The line is centred between both ends and scaled by their distance: from x 0 to x 10 it sits
    // at x 5 with a y scale of 10.
    LaserLine->transform().SetPosition((origin + end) * 0.5f);
    LaserLine->transform().SetLocalScale({0.5f, length, 1.0f});
    // The beam texture repeats along the beam instead of stretching.
    if (auto* renderer = LaserLine->GetComponent<engine::Renderer>())
      if (engine::Material* material = renderer->material())
        material->SetVector("_MainTex_ST", {1.0f, length, 0.0f, 0.0f});
  }
  if (hitPoint) hitPoint->transform().SetPosition(end);
}

void RobotWeaponLaser::Reflect(engine::TypeInfo<RobotWeaponLaser>& t) {
  t.Base<RobotWeaponBase>()
      .Field("Emmit", &RobotWeaponLaser::Emmit, "beam origin; the beam runs along its x axis")
      .Field("Mixing", &RobotWeaponLaser::Mixing, "the bone the aim turns")
      .Field("LaserLine", &RobotWeaponLaser::LaserLine, "the beam, stretched along its y axis")
      .Field("Particle", &RobotWeaponLaser::Particle, "muzzle glow shown with the beam")
      .Field("hitPoint", &RobotWeaponLaser::hitPoint, "marker at the beam's end")
      .Field("Open", &RobotWeaponLaser::Open, "the beam is shown")
      .Field("LiveTime", &RobotWeaponLaser::LiveTime, "seconds the beam shows after a shot")
      .Field("CurrentTime", &RobotWeaponLaser::CurrentTime, "seconds the beam has shown");
}
