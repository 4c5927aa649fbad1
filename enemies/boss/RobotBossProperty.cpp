/*
 * Each frame CurrentHP is compared with fractions of MaxHP, and the effect groups that are due get
 * switched on. Update only switches groups on, so a boss that regains hit points keeps its lights
 * and smoke until the routine started by OnEnable clears them. If the hit points are already low
 * at that moment, the next Update lights them again.
 */
#include "enemies/boss/RobotBossProperty.h"

#include "engine/routine/Routine.h"
#include "soldier/weapons/ActiveTree.h"

namespace {

using Group = std::vector<engine::Ref<engine::GameObject>>;

void SwitchGroup(const Group& group, bool on) {
  for (const auto& go : group)
    if (go) SetActiveRecursively(*go, on);
}

// A group whose first object is switched off (or that the template left empty, which
// shows nothing and so is never switched).
bool FirstIsOff(const Group& group) { return !group.empty() && group.front() && !group.front()->activeSelf(); }

}  // namespace

void RobotBossProperty::OnEnable() { StartRoutine(CloseEffects()); }

engine::Routine RobotBossProperty::CloseEffects() {
  co_await engine::WaitForSeconds(0.25f);
  SwitchGroup(Particals, false);
  SwitchGroup(ParticalsLight, false);
  SwitchGroup(ParticalsSmoke, false);
}

void RobotBossProperty::Update() {
  // Once the hit box is off or absent, a dead boss passes this test and, with 0 below both limits,
  // gets lights and smoke.
  if (CurrentHP <= 0 && boxCollider && boxCollider->enabled()) return;
  const auto hp = static_cast<float>(CurrentHP);
  const auto max = static_cast<float>(MaxHP);
  // With MaxHP 1000, the lights start at 399 and the smoke at 199.
  if (hp >= max * 0.4f) return;
  if (FirstIsOff(ParticalsLight)) SwitchGroup(ParticalsLight, true);
  if (hp < max * 0.2f && FirstIsOff(ParticalsSmoke)) SwitchGroup(ParticalsSmoke, true);
}

void RobotBossProperty::Reflect(engine::TypeInfo<RobotBossProperty>& t) {
  t.Base<PropertyBase>()
      .Field("Particals", &RobotBossProperty::Particals, "effects switched off 0.25 s after the boss is enabled")
      .Field("ParticalsLight", &RobotBossProperty::ParticalsLight, "damage lights, on below 40 % of the hit points")
      .Field("ParticalsSmoke", &RobotBossProperty::ParticalsSmoke, "damage smoke, on below 20 %")
      .Field("boxCollider", &RobotBossProperty::boxCollider, "the boss's hit box");
}
