#pragma once
// The boss's entrance in a mission level: once woken (by its trigger, or by the wave fight
// before it) the arena walls close, the banner "Warn2" flashes for a second, the boss turns
// left and walks in to its right-hand stand while the player's input is masked for four
// seconds, and then the fight is the boss brain's.
#include "enemies/boss/EnemyBossUnitHandle.h"
#include "engine/scene/Object.h"
#include "engine/scene/Registry.h"
#include "soldier/camera/PlayerPause.h"
#include "soldier/script/ActionListBase.h"

class MissionBossScript : public PlayerPause {
 public:
  // Seconds the player's input stays masked while the boss walks in.
  static constexpr float kEntranceTime = 4.0f;

  // The creation-time enable is not a waking: the entrance plays once, when the encounter
  // is woken after its start handler put it and the boss to sleep.
  void OnEnable() override;
  void Start() override;
  void Update() override;
  void OnDisable() override;
  void OnDestroy() override;

  void Warn();
  void CloseWarn();
  void LockContral();
  void UnlockContral();
  // Appends the step that destroys the encounter after `time` seconds.
  void AddDestroyDelegate(float time);

  MonoScriptDelegate BossAppear();
  MonoScriptDelegate BeginAttack();
  MonoScriptDelegate DestroyDelegate();

  static void Reflect(engine::TypeInfo<MissionBossScript>& t);

  ActionListBase m_ActionList;
  engine::Ref<EnemyBossUnitHandle> bossHandle;

 private:
  bool m_started = false;
};
