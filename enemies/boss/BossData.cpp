/*
 * Supplies the numbers behind the boss's attacks, picked from a designer table for one boss level.
 * Start puts built-in defaults in place and then reads the table: rows for missiles and laser
 * balls are kept as optional sets, while the ray's row becomes current at once. The two SetCurrent
 * methods later copy a kept set into missileType or laserBall, which is where the weapons read it.
 * A missing or too short row therefore never empties the current values.
 */
#include "enemies/boss/BossData.h"

#include <initializer_list>

#include "data/conf/BossAttackInitial.h"
#include "engine/core/Log.h"

namespace {

using Row = DesignerData::BossAttack;

// Every column the set reads must hold a value at the boss's level; a row that falls short
// is left out with an error rather than read past its end.
bool HasLevel(const Row& row, int level, std::initializer_list<size_t> columnSizes) {
  // A negative level fails first, and the short-circuit then keeps it from being cast to an
  // unsigned index. Level 2 needs at least 3 values in every listed column.
  bool ok = level >= 0;
  for (size_t size : columnSizes) ok = ok && static_cast<size_t>(level) < size;
  if (!ok)
    engine::Log::Error("Designer_ BossAttack: row " + std::to_string(row.Id) + " has no value for boss level " +
                       std::to_string(level) + "; its set is left out");
  return ok;
}

// Every column indexed below must also be in the size list. The braces fill the members by
// position, so their order has to follow the struct's.
std::optional<BossData::MissileType> MissileFrom(const Row& row, int level) {
  if (!HasLevel(row, level,
                {row.Number.size(), row.Speed.size(), row.Attack.size(), row.UpdateAngle.size(), row.HP.size(),
                 row.IdleTime.size()}))
    return std::nullopt;
  const auto i = static_cast<size_t>(level);
  return BossData::MissileType{row.Number[i],      row.Speed[i], row.Attack[i],
                               row.UpdateAngle[i], row.HP[i],    row.IdleTime[i]};
}

// As for missiles, but ShootTime comes first in the struct.
std::optional<BossData::LaserBall> LaserBallFrom(const Row& row, int level) {
  if (!HasLevel(row, level,
                {row.ShootTime.size(), row.Number.size(), row.Speed.size(), row.Attack.size(), row.UpdateAngle.size(),
                 row.HP.size(), row.IdleTime.size()}))
    return std::nullopt;
  const auto i = static_cast<size_t>(level);
  return BossData::LaserBall{row.ShootTime[i],   row.Number[i], row.Speed[i],   row.Attack[i],
                             row.UpdateAngle[i], row.HP[i],     row.IdleTime[i]};
}

// The ray's columns are borrowed: its duration sits under Speed, its sweep bounds under HP
// and UpdateAngle.
std::optional<BossData::LaserRay> LaserRayFrom(const Row& row, int level) {
  if (!HasLevel(row, level,
                {row.ShootTime.size(), row.Attack.size(), row.Speed.size(), row.HP.size(), row.UpdateAngle.size(),
                 row.IdleTime.size()}))
    return std::nullopt;
  const auto i = static_cast<size_t>(level);
  // The cast drops any fraction, so 180.9 becomes 180.
  return BossData::LaserRay{
      row.ShootTime[i], row.Attack[i], row.Speed[i], row.HP[i], static_cast<int>(row.UpdateAngle[i]), row.IdleTime[i]};
}

// Makes `set` current when it exists; a code whose row the table lacks keeps the current set.
template <class Set>
void MakeCurrent(Set& current, const std::optional<Set>& set, const std::string& code) {
  // An empty set means that the row was absent or too short for the level; both cases end in the
  // same error.
  if (set)
    current = *set;
  else
    engine::Log::Error("BossData: the boss-attack table has no set " + code + "; the current set stays");
}

// The attack value of a laser-ball set for the log, empty when the set is missing.
std::string AttackText(const std::optional<BossData::LaserBall>& set) {
  return set ? std::to_string(set->Attack) : std::string();
}

}  // namespace

// Static, so that a weapon without a BossData above it can use the same fallback.
BossData::MissileType BossData::DefaultMissileType() {
  MissileType set;
  set.Number = 5;
  set.Speed = 5.0f;
  set.Attack = 10;
  set.UpdateAngle = 3.0f;
  set.HP = 10;
  return set;
}

BossData::LaserBall BossData::DefaultLaserBall() {
  LaserBall set;
  set.Number = 5;
  set.Speed = 3.0f;
  set.Attack = 10;
  set.UpdateAngle = 100.0f;
  set.ShootTime = 3.0f;
  set.HP = 10;
  return set;
}

// The sweep bounds 240 and 180 lie 60 apart.
BossData::LaserRay BossData::DefaultLaserRay() {
  LaserRay set;
  set.Attack = 10;
  set.ShootTime = 3.0f;
  set.Time = 5.0f;
  set.Up = 240;
  set.Down = 180;
  return set;
}

// The defaults must come first: InitalData may replace laserRay, and setting the default
// afterwards would undo that. The missile and ball defaults stay current until a code selects
// another set.
void BossData::Start() {
  missileType = DefaultMissileType();
  laserBall = DefaultLaserBall();
  laserRay = DefaultLaserRay();
  InitalData();
}

// The level is applied while reading, so changing it later has no effect until this runs again. On
// such a rerun a row that is too short empties its stored set, but the current sets keep their
// values.
void BossData::InitalData() {
  BossAttackInitial::Initial(bossAttackInfoMapById);
  for (const auto& [id, row] : bossAttackInfoMapById) {
    switch (id) {
      case 1:
        B_1 = MissileFrom(row, level);
        break;
      case 2:
        B_2 = MissileFrom(row, level);
        break;
      case 7:
        B_7 = MissileFrom(row, level);
        break;
      case 8:
        B_8 = MissileFrom(row, level);
        break;
      case 15:
        B_15 = MissileFrom(row, level);
        break;
      case 3:
        B_3 = LaserBallFrom(row, level);
        break;
      case 4:
        B_4 = LaserBallFrom(row, level);
        break;
      case 6:
        B_6 = LaserBallFrom(row, level);
        break;
      case 9:
        B_9 = LaserBallFrom(row, level);
        break;
      case 16:
        B_16 = LaserBallFrom(row, level);
        break;
      case 5:
        // The ray has a single row and no selection code, so it goes straight into use; a failed
        // read leaves the previous ray.
        if (auto ray = LaserRayFrom(row, level)) laserRay = *ray;
        break;
      default:
        break;  // rows 10 to 14 belong to no set
    }
  }
}

// Codes are matched exactly, with a hyphen. Any other text, including a laser-ball code such as
// "B-3", is ignored without an error, whereas a known code with an empty set is logged.
void BossData::SetCurrentMissileType(const std::string& BB) {
  if (BB == "B-1")
    MakeCurrent(missileType, B_1, BB);
  else if (BB == "B-2")
    MakeCurrent(missileType, B_2, BB);
  else if (BB == "B-15")
    MakeCurrent(missileType, B_15, BB);
  else if (BB == "B-7")
    MakeCurrent(missileType, B_7, BB);
  else if (BB == "B-8")
    MakeCurrent(missileType, B_8, BB);
}

// Works like the missile version for its own five codes. The attack value of B_3 is logged on each
// call, whichever code was asked for, and is blank when that set is missing.
void BossData::SetCurrentLaserBallType(const std::string& BB) {
  const std::string b3Line = "B_3 " + AttackText(B_3);
  engine::Log::Info(b3Line);
  if (BB == "B-3") {
    engine::Log::Info(b3Line);
    MakeCurrent(laserBall, B_3, BB);
  } else if (BB == "B-4") {
    MakeCurrent(laserBall, B_4, BB);
  } else if (BB == "B-6") {
    engine::Log::Info("B-6 " + AttackText(B_6));
    MakeCurrent(laserBall, B_6, BB);
  } else if (BB == "B-16") {
    MakeCurrent(laserBall, B_16, BB);
  } else if (BB == "B-9") {
    MakeCurrent(laserBall, B_9, BB);
  }
}

void BossData::Reflect(engine::TypeInfo<BossData>& t) {
  // Must hold its value before Start, which is when the table is read.
  t.Field("level", &BossData::level, "index into the per-level arrays of the boss-attack table");
}
