// The briefing's character panel through its real scene: the level, hit-point and speed bars
// by the character's record and tables, and the preview model with its first weapon fitted.
#include <gtest/gtest.h>

#include "engine/physics/Rigidbody.h"
#include "engine/render/Renderer.h"
#include "soldier/weapons/GunModel.h"
#include "tests/screens/briefing/BriefingFixture.h"
#include "ui_toolkit/sprites/VUIRect.h"

namespace {

using briefing_test::Briefing;
using briefing_test::kBars;

constexpr float kFullWidth = 104.0f;  // the scene's bars

struct BarLook {
  float width;
  bool left;
  bool right;
};

class CharacterPanel : public Briefing {
 protected:
  BarLook Bar(const char* bar) const {
    const std::string path = std::string(kBars) + "/" + bar + "/Bar/";
    return {UIComponent<VUIRect>(path + "Clip")->rect.width, Shown(path + "BarLeft"), Shown(path + "BarRight")};
  }
  CharacterInfo_KRV& Table(int character) const { return *DataCenter::Conf().m_characterInfoMap.At(character); }
};

TEST_F(CharacterPanel, TheBarsShowLevelHitPointsAndSpeedAsSharesOfTheirFullValues) {
  struct Case {
    int lv, exp, hp;
    float speed;
    BarLook expBar, hpBar, speedBar;
    const char* expText;
  };
  const Case cases[] = {
      // No experience: an empty level bar without its left cap.
      {1,
       0,
       120,
       6.0f,
       {0, false, false},
       {kFullWidth * 120 / 13728, true, false},
       {kFullWidth * 0.6f, true, false},
       "0 /200"},
      // The level's whole need: a full level bar, whose right cap never shows in the briefing;
      // 13728 hit points and a speed of 10 fill their bars, right caps from 102 units on.
      {1, 200, 13728, 10.0f, {kFullWidth, true, false}, {kFullWidth, true, true}, {kFullWidth, true, true}, "200 /200"},
      // Just short of 102 units: no right cap; beyond the full value: no clamping.
      {3,
       150,
       20000,
       9.8f,
       {kFullWidth * 0.25f, true, false},
       {kFullWidth * 20000 / 13728, true, true},
       {kFullWidth * 0.98f, true, false},
       "150 /600"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.expText);
    DataCenter::Reset();
    Record(1).lv = c.lv;
    Record(1).exp = c.exp;
    Table(1).NData->Hp[static_cast<size_t>(c.lv - 1)] = c.hp;
    Table(1).DData.MoveSpeed = c.speed;
    OpenBriefing();
    for (auto [bar, want] : {std::pair{"ExpBar", c.expBar}, {"HpBar", c.hpBar}, {"SpeedBar", c.speedBar}}) {
      SCOPED_TRACE(bar);
      const BarLook got = Bar(bar);
      EXPECT_NEAR(got.width, want.width, 1e-3);
      EXPECT_EQ(got.left, want.left);
      EXPECT_EQ(got.right, want.right);
    }
    EXPECT_EQ(Text(std::string(kBars) + "/ExpBar/LevelText"), "LV." + std::to_string(c.lv));
    EXPECT_EQ(Text(std::string(kBars) + "/ExpBar/ExpText"), c.expText);
    EXPECT_FALSE(Shown(std::string(kBars) + "/ExpBar/Bar/Clip")) << "the level bar's clip goes off";
  }
}

TEST_F(CharacterPanel, ThePreviewModelStandsOnTheStageWithTheCharactersFirstWeapon) {
  OpenBriefing();
  ASSERT_TRUE(Screen().m_player);
  PlayerContral& player = *Screen().m_player;
  engine::GameObject& model = player.gameObject();
  // One model, the one the panel's slide-in made; the first is gone.
  ASSERT_EQ(Screen().m_charactorUIShow->transform().childCount(), 3);  // the camera, the light, the model
  EXPECT_EQ(model.transform().parent(), &Screen().m_charactorUIShow->transform());
  EXPECT_EQ(model.transform().localPosition(), UIMissionConfirm::kModelPosition);
  EXPECT_EQ(player.StateContral(), ContralBase::STATE_CONTRAL::IDLE);
  EXPECT_EQ(player.RightOrient, 135.0f);
  const auto* body = model.GetComponent<engine::Rigidbody>();
  EXPECT_FALSE(body->useGravity());
  EXPECT_EQ(static_cast<int>(body->constraints()) & static_cast<int>(engine::RigidbodyConstraints::FreezeRotation), 0);

  // The template's own gun is hidden, the first weapon's model hangs beside it in the hand.
  ASSERT_FALSE(player.GUNObject.empty());
  ASSERT_TRUE(player.GUNObject[0]);
  engine::GameObject& gun = *player.GUNObject[0];
  // Nothing below the gun object draws: neither the template's gun nor its muzzle flash,
  // which the controller switched on with the gun object.
  ASSERT_TRUE(gun.transform().Find("Gun/Muzzle/Flash")->gameObject().activeInHierarchy());
  for (auto* r : gun.GetComponentsInChildren<engine::Renderer>(true))
    EXPECT_FALSE(r->enabled()) << r->gameObject().name();
  engine::Transform* fitted = nullptr;
  for (engine::Transform* t : gun.transform().parent()->children())
    if (t->gameObject().name().find("Gun_SubmachineGun0") != std::string::npos) fitted = t;
  ASSERT_NE(fitted, nullptr) << "Prefabs/Weapon/Gun_SubmachineGun0 in the hand";
  EXPECT_NEAR(glm::distance(fitted->position(), gun.transform().position()), 0.0f, 1e-4);
  EXPECT_GT(glm::dot(fitted->forward(), gun.transform().forward()), 0.9999f);
}

TEST(GunModel, TheTemplateIsTheModelNameWithoutEveryWeaponWord) {
  EXPECT_EQ(GunModelPath("Gun_MP5"), "Prefabs/Weapon/Gun_MP5");
  EXPECT_EQ(GunModelPath("WeaponGun_RPG0"), "Prefabs/Weapon/Gun_RPG0");
  EXPECT_EQ(GunModelPath("Gun_WeaponWeapon_X"), "Prefabs/Weapon/Gun__X");
  EXPECT_EQ(GunModelPath("WeaWeaponpon"), "Prefabs/Weapon/Weapon") << "one pass, left to right";
}

}  // namespace
