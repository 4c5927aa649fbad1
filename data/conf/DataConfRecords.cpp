/*
 * Estimates enemy hit rates from a gun's figures and the week.
 */
#include "data/conf/DataConfRecords.h"

#include <algorithm>
#include <cmath>

void EnemyDataCalcParam::EnemyDataCalc(int attrDMG, int attrRPM, int week, float& shotRate, float& headShotRate) const {
  // With a begin of 10 and an end of 3, week 8 gives 10 + 7 * 7 / -49 = 9.
  float deadTime =
      std::max(m_playerDeadTimeEnd, m_playerDeadTimeBegin + static_cast<float>(week - 1) *
                                                                (m_playerDeadTimeBegin - m_playerDeadTimeEnd) / -49.0f);
  float shotInterval = 60.0f / static_cast<float>(attrRPM);
  // With 100 HP, damage 30, 600 RPM, dead time 4 and 5 enemies: 4 hits needed / 40 shots / 5 =
  // 0.02, before the cap.
  shotRate = std::min(m_maxEnemyShotRate, std::ceil(m_playerBaseHp / static_cast<float>(attrDMG)) /
                                              (deadTime / shotInterval) / static_cast<float>(m_maxEnemyInFightCount));
  headShotRate = week >= 19 ? std::min(m_maxEnemyHeadshotRate,
                                       shotInterval / deadTime / static_cast<float>(m_maxEnemyInFightCount))
                            : 0.0f;
}
