/*
 * Checks two soldier components in a TestWorld: how the orientation setters of ContralBase rank a
 * pending reload against later orders, and how PropertyBase takes or refuses damage around zero
 * hit points.
 */
#include <gtest/gtest.h>

#include "engine/testing/TestWorld.h"
#include "soldier/core/ContralBase.h"
#include "soldier/core/PropertyBase.h"

namespace {

using Orient = ContralBase::ORIENT;

TEST(ContralBase, APendingReloadCannotBeOverwrittenButReloadOverwritesFire) {
  engine::testing::TestWorld w;
  auto* c = w.CreateWith<ContralBase>("Body");
  c->SetFireOrient(Orient::FIRE_RIGHT);
  c->SetFireOrient(Orient::RELOAD);
  EXPECT_EQ(c->FireOrient(), Orient::RELOAD);
  for (Orient o : {Orient::FIRE_RIGHT, Orient::FIRE_LEFT, Orient::NOTHING, Orient::KNIFE}) {
    c->SetFireOrient(o);
    EXPECT_EQ(c->FireOrient(), Orient::RELOAD);
  }
  // The controller serves the reload by clearing the stored value itself.
  c->_fireOrient = Orient::NOTHING;
  // This is accepted only because the field was written directly above; SetFireOrient(NOTHING) was
  // refused in the loop and could not have cleared the reload.
  c->SetFireOrient(Orient::FIRE_LEFT);
  EXPECT_EQ(c->FireOrient(), Orient::FIRE_LEFT);

  c->SetStateContral(ContralBase::STATE_CONTRAL::DEAD3);
  c->SetPlayerOrient(Orient::RELOAD);
  EXPECT_EQ(c->StateContral(), ContralBase::STATE_CONTRAL::DEAD3);
  EXPECT_EQ(c->PlayerOrient(), Orient::RELOAD);
}

TEST(PropertyBase, AtExactlyZeroOneMoreHitIsTakenThenAllAreRefused) {
  engine::testing::TestWorld w;
  auto* p = w.CreateWith<PropertyBase>("Target");
  EXPECT_TRUE(p->LostHp(100));
  EXPECT_EQ(p->CurrentHP, 0);
  EXPECT_TRUE(p->IsDead());
  // IsDead is already true at 0, yet the hit counts: 0 - 5 gives -5. Hits are refused only once
  // the value is below zero.
  EXPECT_TRUE(p->LostHp(5, glm::vec3(1, 2, 3)));
  EXPECT_EQ(p->CurrentHP, -5);
  EXPECT_FALSE(p->LostHp(1));
  EXPECT_FALSE(p->LostHp(1, glm::vec3(0)));
  EXPECT_EQ(p->CurrentHP, -5);
  p->MaxHP = 140;
  p->Relive();
  EXPECT_EQ(p->CurrentHP, 140);
  EXPECT_FALSE(p->IsDead());
}

}  // namespace
