#include "enemies/aircraft/ArrivePoint.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"

// The point copies the helicopter's seats while its first slot is empty, so it keeps its
// own references once the helicopter clears the seats it drops from.
void ArrivePoint::Update() {
  if ((enemys.empty() || !enemys[0]) && helicopterContral) enemys = helicopterContral->enemys;
  const glm::vec3 point = transform().position();
  const float share = std::min(1.0f, kPullRate * engine::Time::deltaTime());
  for (const auto& soldier : enemys) {
    if (!soldier) continue;
    const auto* body = soldier->GetComponent<engine::Rigidbody>();
    if (!body || !body->useGravity()) continue;  // still seated
    glm::vec3 position = soldier->transform().position();
    if (position.y >= point.y) continue;
    position.z += (point.z - position.z) * share;
    soldier->transform().SetPosition(position);
  }
}

void ArrivePoint::Reflect(engine::TypeInfo<ArrivePoint>& t) {
  t.Field("enemys", &ArrivePoint::enemys, "the soldiers it pulls onto the lane")
      .Field("helicopterContral", &ArrivePoint::helicopterContral, "the helicopter whose soldiers it pulls");
}
