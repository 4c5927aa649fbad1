#pragma once
// The tutorial of the scene "Tuition": an ordered list of steps, each tied to an arena lock of
// the course. When the player walks into a step's arena the step is live; once its minimum
// time is over it waits for the skill it teaches (a held jump, its enemies beaten, a body
// state, a reload, a skill use), then reveals the HUD controls it teaches, finishes its
// enemies, opens the arena and hands over to the next step, which hides the controls not
// taught yet. The player is all but unkillable here and carries a practice attack skill.
#include <functional>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/scene/Registry.h"
#include "soldier/camera/PlayerPause.h"
#include "soldier/controller/PlayerContral.h"
#include "soldier/core/ContralBase.h"

class TuitionContral : public engine::Component {
 public:
  // The tutorial player's hit points, and the practice skill's settings.
  static constexpr int kPlayerHP = 100000;
  static constexpr int kPracticeCharges = 10;
  // Damage that finishes an enemy still standing when its step completes.
  static constexpr int kFinishingDamage = 10000;

  enum class TuitionType { JumpDouble = 0, EnemyDead = 1, Action = 2, Reload = 3, Skill = 4 };
  // A test without arguments; the pre- and post-actions always answer true.
  using ConditionDelegate = std::function<bool()>;

  struct ContralObject {
    TuitionType tuitionType = TuitionType::JumpDouble;
    engine::Ref<PlayerPause> playerPause;                       // live while its object is active
    engine::Ref<engine::GameObject> AppearObject;               // shown when the tutorial starts (first step)
    std::vector<engine::Ref<engine::GameObject>> openButtons;   // shown when the step completes
    std::vector<engine::Ref<engine::GameObject>> closeButtons;  // hidden when the step becomes current
    std::vector<engine::Ref<engine::GameObject>> enemys;
    ContralBase::STATE_CONTRAL CompleteAction = ContralBase::STATE_CONTRAL::NOTHING;
    ConditionDelegate conditionDelegate;
    ConditionDelegate proDelegate;
    ConditionDelegate postDelegate;
    float appearTime = 0.0f;  // live seconds before the test counts; counted down while live

    static void Reflect(engine::StructInfo<ContralObject>& s);
  };

  std::vector<ContralObject> pauseEvents;
  engine::Ref<PlayerContral> playerContral;
  // The step whose pre-action ran last; points into pauseEvents, which the tutorial never resizes.
  ContralObject* currentContralObject = nullptr;
  int index = 0;  // the live step

  void Start() override;
  void Update() override;

  // Pre-action: hides the current step's closeButtons with their children.
  bool CloseButton();
  // Post-action: shows the current step's openButtons and finishes its enemies still standing.
  bool OpenButton();

  static void Reflect(engine::TypeInfo<TuitionContral>& t);

 private:
  ConditionDelegate TestOf(const ContralObject& step);
  bool JumpUsedUp() const;
  bool Reloading() const;
  static bool EnemiesGone(const ContralObject& step);
};
