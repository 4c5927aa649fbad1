/*
 * Stages a boss entrance in two phases. Start puts the encounter and its boss to sleep; the next
 * enable locks the camera, raises the banner, sends the boss walking and queues the timed steps.
 * Those steps are closures that put the input mask up and take it down again, and they advance
 * only through Update, so the object must stay active until the last one has run. Disabling
 * releases the camera and the banner.
 */
#include "enemies/encounters/MissionBossScript.h"

#include "enemies/encounters/EncounterUI.h"
#include "engine/core/Log.h"
#include "engine/scene/World.h"
#include "soldier/weapons/ActiveTree.h"

namespace {
constexpr const char* kBanner = "VUIControl/Warn2";
constexpr const char* kMask = "VUIControl/Fade/Mask";
constexpr const char* kCover = "VUIControl/Block";
constexpr float kBannerUp = 1.0f;
}  // namespace

void MissionBossScript::OnEnable() {
  // The flag is still false in the enable that precedes Start, so that one returns before it
  // touches the camera, banner or queue.
  if (!m_started) return;
  LockCamera();
  Warn();
  if (EnemyBossUnitHandle* boss = bossHandle.get()) {
    boss->SetCurrentOrient(EnemyBossUnitHandle::Orient::Left);
    boss->SetDirPosition(EnemyBossUnitHandle::BossPosition::Right);
    boss->MoveTo();
  } else {
    engine::Log::Error(gameObject().name() + ": no boss to bring in");
  }
  // These calls only build closures; the masking happens when the queue runs them, up at 0 seconds
  // and down at 4.
  m_ActionList.actionList.emplace_back(0.0f, BossAppear());
  m_ActionList.actionList.emplace_back(kEntranceTime, BeginAttack());
}

void MissionBossScript::Start() {
  m_started = true;
  SetActiveRecursively(gameObject(), false);
  if (bossHandle) SetActiveRecursively(bossHandle->gameObject(), false);
  // This script has raised no banner and taken no camera lock yet, so both calls must tolerate
  // having nothing to undo.
  CloseWarn();
  UnLockCamera();
}

void MissionBossScript::Update() { m_ActionList.Update(); }

void MissionBossScript::OnDisable() {
  UnLockCamera();
  CloseWarn();
}

void MissionBossScript::OnDestroy() { UnLockCamera(); }

void MissionBossScript::Warn() { encounter_ui::RaiseBanner(kBanner, kBannerUp); }

void MissionBossScript::CloseWarn() { encounter_ui::LowerBanner(kBanner); }

// The fade's mask sits under the fade control, which passes no touch on to it: the screen's
// cover "Block" beside it is what holds the touches while the mask is up.
void MissionBossScript::LockContral() {
  if (engine::GameObject* mask = encounter_ui::Find(kMask)) mask->SetActive(true);
  if (engine::GameObject* cover = encounter_ui::Find(kCover)) SetActiveRecursively(*cover, true);
}

void MissionBossScript::UnlockContral() {
  if (engine::GameObject* mask = encounter_ui::Find(kMask)) mask->SetActive(false);
  if (engine::GameObject* cover = encounter_ui::Find(kCover)) SetActiveRecursively(*cover, false);
}

void MissionBossScript::AddDestroyDelegate(float time) {
  engine::Log::Info("AddDestroyDelegate");
  m_ActionList.actionList.emplace_back(time, DestroyDelegate());
}

MonoScriptDelegate MissionBossScript::BossAppear() {
  // The closure captures this and is queued in a member of the same script.
  return [this] {
    engine::Log::Info("BossAppear");
    LockContral();
  };
}

MonoScriptDelegate MissionBossScript::BeginAttack() {
  return [this] {
    engine::Log::Info("BossAttack");
    UnlockContral();
  };
}

MonoScriptDelegate MissionBossScript::DestroyDelegate() {
  return [this] {
    engine::Log::Info("DestroyDelegate");
    engine::Destroy(&gameObject());
  };
}

void MissionBossScript::Reflect(engine::TypeInfo<MissionBossScript>& t) {
  t.Base<PlayerPause>().Field("bossHandle", &MissionBossScript::bossHandle, "the boss this encounter brings in");
}
