/*
 * Start finds the player, notes the hit points as a baseline and hangs the ball one unit above the
 * player's position. From then on LateUpdate lets shields::Absorb compare the player with that
 * baseline and refund part of a loss; a positive refund is what shows and turns the ball.
 */
#include "soldier/shields/ProtectBall.h"

#include "data/GameMain.h"
#include "effects/spawner/EffectSystem.h"
#include "engine/scene/Transform.h"
#include "soldier/controller/PlayerProperty.h"
#include "soldier/shields/ShieldAbsorb.h"
#include "soldier/weapons/ActiveTree.h"

void ProtectBall::Start() {
  engine::GameObject* player = GameMain::CurrentPlayer.get();
  playerProperty = engine::Ref<PlayerProperty>(player ? player->GetComponent<PlayerProperty>() : nullptr);
  if (playerProperty) ProHP = playerProperty->CurrentHP;
  EffectSystem* effects = EffectSystem::Instance();
  if (player && effects) {
    Ball = engine::Ref<engine::GameObject>(effects->EffectEnergy(player->transform().position()));
    if (Ball) {
      Ball->transform().SetParent(&player->transform());
      Ball->transform().SetPosition(player->transform().position() + glm::vec3(0, 1, 0));
    }
  }
}

void ProtectBall::LateUpdate() {
  if (!playerProperty) return;
  // A small loss can round down to no refund: 1 point at a factor of 0.55 gives 0, and the ball is
  // left as it was.
  if (shields::Absorb(*this, *playerProperty, ProHP, ProtectRange) <= 0 || !Ball) return;
  engine::Transform& player = playerProperty->transform();
  engine::Transform& ball = Ball->transform();
  ball.SetParent(&player);
  ball.SetPosition(player.position() + glm::vec3(0, 1, 0));
  SetActiveRecursively(*Ball, true);
  // The ball shares the player's x here: with the player at 5, a hit at 3 gives yaw 0 and a hit at
  // 8 gives 180. Equal x also gives 180.
  const float yaw = ball.position().x > playerProperty->hitPoint.x ? 0.0f : 180.0f;
  ball.SetEulerAngles(glm::vec3(0, yaw, 0));
}

void ProtectBall::Initial(int Hp, glm::vec2 Range) {
  CurrentHP = Hp;
  ProtectRange = Range;
}

void ProtectBall::Reflect(engine::TypeInfo<ProtectBall>& t) {
  t.Base<PropertyBase>()
      .Field("playerProperty", &ProtectBall::playerProperty, "the protected player")
      .Field("ProHP", &ProtectBall::ProHP, "the player's hit points as last seen")
      .Field("ProtectRange", &ProtectBall::ProtectRange, "share of each loss given back, drawn between x and y")
      .Field("Ball", &ProtectBall::Ball, "the energy-ball effect");
}
