#pragma once
// Developer check of a scene: writes the wave-encounter, enemy-to-AI and mission tables
// to the log. The joints are scene references that nothing reads.
#include <string>

#include "engine/core/Log.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/Registry.h"
#include "engine/scene/Transform.h"

class TestAnimation : public engine::Component {
 public:
  // Logs the three tables, each that can be read, in this order.
  void Start() override;

  // Wave-encounter rows: each ID, its number of enemy kinds, then each kind.
  template <class Rows>
  static void LogMissionMiddle(const Rows& rows) {
    for (const auto& row : rows) {
      engine::Log::Info(row.ID);
      engine::Log::Info(std::to_string(row.enemyID.size()));
      for (const auto& kind : row.enemyID) engine::Log::Info(kind);
    }
  }
  // Enemy-to-AI rows: each ID, then each script name.
  template <class Rows>
  static void LogEnemyAI(const Rows& rows) {
    for (const auto& row : rows) {
      engine::Log::Info(row.ID);
      for (const auto& ai : row.AI) engine::Log::Info(ai);
    }
  }
  // Mission rows: each ID, each script name, then each enemy distance cut to an integer.
  template <class Rows>
  static void LogMissions(const Rows& rows) {
    for (const auto& row : rows) {
      engine::Log::Info(row.ID);
      for (const auto& ai : row.AIs) engine::Log::Info(ai);
      for (float distance : row.EnemyDistance) engine::Log::Info(std::to_string(static_cast<int>(distance)));
    }
  }

  static void Reflect(engine::TypeInfo<TestAnimation>& t) {
    t.Field("joint1", &TestAnimation::joint1)
        .Field("joint2", &TestAnimation::joint2)
        .Field("joint3", &TestAnimation::joint3)
        .Field("joint4", &TestAnimation::joint4)
        .Field("joint5", &TestAnimation::joint5);
  }

  engine::Ref<engine::Transform> joint1;
  engine::Ref<engine::Transform> joint2;
  engine::Ref<engine::Transform> joint3;
  engine::Ref<engine::Transform> joint4;
  engine::Ref<engine::Transform> joint5;
};
