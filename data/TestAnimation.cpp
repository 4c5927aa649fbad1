#include "data/TestAnimation.h"

#include "data/tables/EnemyAIData.h"
#include "data/tables/MissionData.h"
#include "data/tables/MissionMiddleData.h"

void TestAnimation::Start() {
  // A table that cannot be read has already been reported by its reader.
  if (auto rows = MissionMiddleDataReader::Read()) LogMissionMiddle(*rows);
  if (auto rows = EnemyAIDataReader::Read()) LogEnemyAI(*rows);
  if (auto rows = MissionDataReader::Read()) LogMissions(*rows);
}
