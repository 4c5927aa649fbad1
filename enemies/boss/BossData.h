#pragma once
// The numbers of the robot boss's attacks: five missile sets, five laser-ball sets and the
// laser-ray set, read from the designer boss-attack table at the boss's level, and the
// sets the weapons read now. The brain makes a set current by its code ("B-1" ... "B-16")
// just before it builds an attack.
#include <optional>
#include <string>

#include "data/OrderedMap.h"
#include "data/tables/DesignerData.h"
#include "engine/scene/Component.h"
#include "engine/scene/Registry.h"

class BossData : public engine::Component {
 public:
  struct MissileType {
    int Number = 0;
    float Speed = 0.0f;
    int Attack = 0;
    float UpdateAngle = 0.0f;
    int HP = 0;
    float IdleTime = 0.0f;
    bool operator==(const MissileType&) const = default;
  };
  struct LaserBall {
    float ShootTime = 0.0f;
    int Number = 0;
    float Speed = 0.0f;
    int Attack = 0;
    float UpdateAngle = 0.0f;
    int HP = 0;
    float IdleTime = 0.0f;
    bool operator==(const LaserBall&) const = default;
  };
  struct LaserRay {
    float ShootTime = 0.0f;
    int Attack = 0;
    float Time = 0.0f;
    int Up = 0;
    int Down = 0;
    float IdleTime = 0.0f;
    bool operator==(const LaserRay&) const = default;
  };

  // What the weapons use until the table says otherwise.
  static MissileType DefaultMissileType();
  static LaserBall DefaultLaserBall();
  static LaserRay DefaultLaserRay();

  void Start() override;

  // Reads the designer table afresh into the sets of the rows it knows.
  void InitalData();
  // "B-1", "B-2", "B-15", "B-7", "B-8"; any other text changes nothing.
  void SetCurrentMissileType(const std::string& BB);
  // "B-3", "B-4", "B-6", "B-16", "B-9"; any other text changes nothing.
  void SetCurrentLaserBallType(const std::string& BB);

  static void Reflect(engine::TypeInfo<BossData>& t);

  int level = 0;  // index into the per-level arrays of the designer rows
  // A set stays empty while the table lacks its row (or the row has no value at `level`).
  std::optional<MissileType> B_1, B_2, B_15, B_7, B_8;
  std::optional<LaserBall> B_3, B_4, B_6, B_16, B_9;
  MissileType missileType = DefaultMissileType();
  LaserBall laserBall = DefaultLaserBall();
  LaserRay laserRay = DefaultLaserRay();
  OrderedMap<int, DesignerData::BossAttack> bossAttackInfoMapById;
};
