/*
 * Runs the tutorial as a list of steps, each tied to an arena lock object. Start prepares the
 * player and gives each step its completion test and its two button callbacks. Update watches only
 * the step at index; when it completes, its buttons are opened, its lock is switched off and the
 * next step's buttons are closed. Both callbacks work on currentContralObject, so that pointer
 * must be set before either runs.
 */
#include "levels/campaign/TuitionContral.h"

#include "data/GameMain.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/ActiveTree.h"
#include "soldier/core/PropertyBase.h"
#include "soldier/skills/AttackBuf.h"
#include "soldier/skills/BufBase.h"

using State = ContralBase::STATE_CONTRAL;

namespace {

// Null is accepted, so empty slots in the steps' object lists do no harm.
void SetTree(engine::GameObject* object, bool active) {
  if (object) engine::SetActiveRecursively(*object, active);
}

// An enemy that is gone: destroyed, or dead (a dead soldier switches itself off and stays).
bool Gone(engine::GameObject* enemy) {
  if (!enemy) return true;
  const PropertyBase* property = enemy->GetComponent<PropertyBase>();
  // An enemy without a PropertyBase counts as standing until it is destroyed.
  return property && property->IsDead();
}

}  // namespace

void TuitionContral::Start() {
  engine::GameObject* player = GameMain::CurrentPlayer.get();
  // With no controller the jump, action, reload and skill tests return false, while an EnemyDead
  // step can still complete.
  playerContral = player ? player->GetComponent<PlayerContral>() : nullptr;
  if (!player) {
    engine::Log::Error(
        "the tutorial has no player (GameMain::CurrentPlayer); the lessons that watch the player never complete");
  } else {
    if (auto* property = player->GetComponent<PropertyBase>()) property->MaxHP = property->CurrentHP = kPlayerHP;
    auto* practice = player->AddComponent<AttackBuf>();
    practice->AttackBounds = 1.0f;
    practice->LastTime = 4.0f;
    practice->CordDownTime = 4.0f;
    practice->nums = kPracticeCharges;
    practice->Level = 1;
  }
  // Some tests capture a reference to their step, and currentContralObject points into the same
  // vector, so pauseEvents must not be resized or reordered after this loop.
  for (size_t i = 0; i < pauseEvents.size(); ++i) {
    ContralObject& step = pauseEvents[i];
    if (!step.playerPause)
      engine::Log::Error("tutorial step " + std::to_string(i) + " has no arena lock; it and every later step wait");
    step.conditionDelegate = TestOf(step);
    step.proDelegate = [this] { return CloseButton(); };
    step.postDelegate = [this] { return OpenButton(); };
  }
  if (pauseEvents.empty()) {
    engine::Log::Error("the tutorial has no steps");
    return;
  }
  // No completed step comes before the first one, so its buttons are closed here; Update does this
  // for the later steps. The pointer is set first because the callback reads it.
  currentContralObject = &pauseEvents[0];
  currentContralObject->proDelegate();
  SetTree(currentContralObject->AppearObject.get(), true);
}

void TuitionContral::Update() {
  // After the last step index equals the size, and Update has nothing more to do.
  if (index < 0 || index >= static_cast<int>(pauseEvents.size())) return;
  ContralObject& step = pauseEvents[static_cast<size_t>(index)];
  // While the lock is off the step neither counts down nor tests, so appearTime measures only time
  // with the lock active.
  if (!step.playerPause || !step.playerPause->gameObject().activeSelf()) return;
  // The test is not asked until appearTime is below 0. With appearTime 0.05 and frames of 0.02 s
  // it falls to 0.03, 0.01 and -0.01, and the fourth frame is the first to test. What the player
  // did before then counts only if it still holds. A step with an empty test stays in this branch.
  if (step.appearTime >= 0.0f || !step.conditionDelegate || !step.conditionDelegate()) {
    step.appearTime -= engine::Time::deltaTime();
    return;
  }
  engine::Log::Info(" Complete ");
  // This has to run before the pointer moves on, because OpenButton takes its buttons and enemies
  // from currentContralObject.
  if (currentContralObject) currentContralObject->postDelegate();
  currentContralObject = &step;
  // Only the finished step's lock is switched off; the next step waits until its own lock is
  // active.
  SetTree(&step.playerPause->gameObject(), false);
  ++index;
  // After the last step no further buttons are closed, and the pointer stays on that step.
  if (index < static_cast<int>(pauseEvents.size())) {
    currentContralObject = &pauseEvents[static_cast<size_t>(index)];
    currentContralObject->proDelegate();
  }
}

bool TuitionContral::CloseButton() {
  engine::Log::Info("CloseButton");
  if (currentContralObject)
    for (const auto& button : currentContralObject->closeButtons) SetTree(button.get(), false);
  return true;
}

bool TuitionContral::OpenButton() {
  engine::Log::Info("OpenButton");
  if (!currentContralObject) return true;
  for (const auto& button : currentContralObject->openButtons) SetTree(button.get(), true);
  // An EnemyDead step arrives here with its enemies already gone, so this loop matters for the
  // other types: enemies left standing take the finishing damage and are put into the DEAD1 state.
  for (const auto& enemy : currentContralObject->enemys) {
    // Only those still standing: a dead one hit again would count as killed twice.
    if (Gone(enemy.get())) continue;
    if (auto* property = enemy->GetComponent<PropertyBase>()) property->LostHp(kFinishingDamage);
    if (auto* contral = enemy->GetComponent<ContralBase>()) contral->SetStateContral(State::DEAD1);
  }
  return true;
}

// Builds the test that Update asks each frame. The closures read the player and the step when
// called, not when built, so they see the current state.
TuitionContral::ConditionDelegate TuitionContral::TestOf(const ContralObject& step) {
  switch (step.tuitionType) {
    case TuitionType::JumpDouble:
      return [this] { return JumpUsedUp(); };
    case TuitionType::EnemyDead:
      return [&step] { return EnemiesGone(step); };
    case TuitionType::Action:
      return [this, &step] { return playerContral && playerContral->CurrentState == step.CompleteAction; };
    case TuitionType::Reload:
      return [this] { return Reloading(); };
    case TuitionType::Skill:
      return [this] {
        // The player object is reached through the controller, so a null controller gives false
        // instead of a null access.
        engine::GameObject* player = playerContral ? &playerContral->gameObject() : nullptr;
        const BufBase* skill = player ? player->GetComponent<BufBase>() : nullptr;
        return skill && skill->isActive;
      };
  }
  return {};  // a type outside the list: the step never completes
}

// The jump timer falls by whole frame times from its start value, so it passes 0 without
// ever being exactly 0: the step asks for a jump in the air whose hold time has run out.
bool TuitionContral::JumpUsedUp() const {
  if (!playerContral) return false;
  const State state = playerContral->CurrentState;
  return (state == State::JUMP || state == State::SATJUMP) && playerContral->jumpTime <= 0.0f;
}

// The controller serves a reload request in its next step and sets the orientation back, so
// the request alone lasts less than a frame: the gun's reload, which runs for a while, counts
// as well.
bool TuitionContral::Reloading() const {
  if (!playerContral) return false;
  if (playerContral->FireOrient() == ContralBase::ORIENT::RELOAD) return true;
  const BulletEmitter* gun = playerContral->bulletEmitter.get();
  // A player without a gun fails the test here.
  return gun && gun->State() == BulletEmitter::EmitterState::RELOAD;
}

// An empty enemy list gives true, so an EnemyDead step without enemies completes as soon as its
// appearTime has run out.
bool TuitionContral::EnemiesGone(const ContralObject& step) {
  for (const auto& enemy : step.enemys)
    if (!Gone(enemy.get())) return false;
  return true;
}

// The three delegates are not listed, since Start fills them in for each step.
void TuitionContral::ContralObject::Reflect(engine::StructInfo<ContralObject>& s) {
  s.Field("tuitionType", &ContralObject::tuitionType, "what completes the step")
      .Field("playerPause", &ContralObject::playerPause, "the step's arena lock")
      .Field("AppearObject", &ContralObject::AppearObject, "shown when the tutorial starts (first step only)")
      .Field("openButtons", &ContralObject::openButtons, "HUD controls shown when the step completes")
      .Field("closeButtons", &ContralObject::closeButtons, "HUD controls hidden when the step becomes current")
      .Field("enemys", &ContralObject::enemys, "the step's enemies")
      .Field("CompleteAction", &ContralObject::CompleteAction, "the body state that completes an Action step")
      .Field("appearTime", &ContralObject::appearTime, "live seconds before the step's test counts");
}

void TuitionContral::Reflect(engine::TypeInfo<TuitionContral>& t) {
  t.Field("pauseEvents", &TuitionContral::pauseEvents, "the steps, in order")
      .Field("playerContral", &TuitionContral::playerContral, "the player's controller, taken at start")
      .Field("index", &TuitionContral::index, "the live step");
}
