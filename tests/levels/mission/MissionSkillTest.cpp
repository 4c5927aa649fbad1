// The equipped skill id decides which timed skill the mission's player carries, at which
// level and with what; on the small arena stage, whose composer equips its player at start.
#include <gtest/gtest.h>

#include "soldier/skills/AttackBuf.h"
#include "soldier/skills/GetHPBuf.h"
#include "soldier/skills/ProtectClothBuf.h"
#include "tests/enemies/encounters/EncounterFixture.h"

namespace mission_test {
namespace {

enum class Kind { None, Attack, ProtectCloth, GetHP };

struct SkillCase {
  const char* id;
  Kind kind;
  int level;
  float field;  // the kind's own value (attack bounds, protection range); unused otherwise
};
void PrintTo(const SkillCase& c, std::ostream* os) { *os << '"' << c.id << '"'; }

class MissionSkill : public encounter_test::ArenaTest, public ::testing::WithParamInterface<SkillCase> {};

TEST_P(MissionSkill, TheSkillIdAttachesItsSkill) {
  const SkillCase& c = GetParam();
  DataCenter::Save().EquipSkill(1, c.id);
  DataCenter::Save().SetSkillNums(c.id, 2);
  Stage();
  engine::GameObject* hero = Any("Hero");
  BufBase* skill = hero->GetComponent<BufBase>();
  if (c.kind == Kind::None) {
    EXPECT_EQ(skill, nullptr);
    return;
  }
  ASSERT_TRUE(skill);
  const NumericalData::Active_Skill& row = DataCenter::Conf().GetSkillInfoByName(c.id)->NASkill;
  EXPECT_EQ(skill->Level, c.level);
  EXPECT_EQ(skill->nums, 2);
  EXPECT_FLOAT_EQ(skill->LastTime, row.LastTime[0]);
  EXPECT_FLOAT_EQ(skill->CordDownTime, row.ColdDownTime[0]);
  switch (c.kind) {
    case Kind::Attack:
      ASSERT_TRUE(dynamic_cast<AttackBuf*>(skill));
      EXPECT_FLOAT_EQ(static_cast<AttackBuf*>(skill)->AttackBounds, c.field);
      break;
    case Kind::ProtectCloth:
      ASSERT_TRUE(dynamic_cast<ProtectClothBuf*>(skill));
      EXPECT_EQ(static_cast<ProtectClothBuf*>(skill)->ProtectRange, glm::vec2(c.field, c.field));
      break;
    case Kind::GetHP:
      EXPECT_TRUE(dynamic_cast<GetHPBuf*>(skill));
      break;
    case Kind::None:
      break;
  }
}

// The skill table holds the first id of each kind; the values are its Bonus[0].
INSTANTIATE_TEST_SUITE_P(Ids, MissionSkill,
                         ::testing::Values(SkillCase{"3001", Kind::Attack, 1, 0.4f},
                                           SkillCase{"3007", Kind::ProtectCloth, 1, 0.5f},
                                           SkillCase{"3013", Kind::GetHP, 1, 0.0f},
                                           // Known to no table, or outside the skills' ids.
                                           SkillCase{"3016", Kind::None, 0, 0.0f}, SkillCase{"", Kind::None, 0, 0.0f},
                                           SkillCase{"9999", Kind::None, 0, 0.0f}));

}  // namespace
}  // namespace mission_test
