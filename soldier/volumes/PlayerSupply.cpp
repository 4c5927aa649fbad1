/*
 * Ages the pick-up in Update and, on a contact after EffectTime seconds, gives num to the current
 * player. Health goes straight to his PropertyBase, while money and experience are added to the
 * mission record held by DataCenter. Once taken, the whole tree is switched off.
 */
#include "soldier/volumes/PlayerSupply.h"

#include <algorithm>

#include "data/DataCenter.h"
#include "data/GameMain.h"
#include "effects/spawner/EffectSystem.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "soldier/core/PropertyBase.h"
#include "soldier/weapons/ActiveTree.h"

void PlayerSupply::Update() { m_time += engine::Time::deltaTime(); }

void PlayerSupply::OnTriggerEnter(engine::Collider& other) {
  if (m_time < EffectTime) return;
  // Enemies, shots and debris brush past pick-ups too; only the player's body takes one.
  engine::GameObject* toucher = &other.gameObject();
  // A touching collider may sit on a child of the body, so the object owning the attached
  // rigidbody is the one compared with the player.
  if (engine::Rigidbody* rb = other.attachedRigidbody()) toucher = &rb->gameObject();
  if (!GameMain::CurrentPlayer || GameMain::CurrentPlayer.get() != toucher) return;
  auto& record = DataCenter::State().m_missionTempData;
  EffectSystem* effects = EffectSystem::Instance();
  engine::Transform* at = &GameMain::CurrentPlayer->transform();
  switch (type) {
    case TYPE::HP:
      // MaxHP caps the gain: 95 of 100 plus 10 ends at 100. The pack is counted even when health
      // was already full.
      if (auto* property = toucher->GetComponent<PropertyBase>())
        property->CurrentHP = std::min(property->MaxHP, property->CurrentHP + num);
      record.healthPack += 1;
      if (effects) effects->HPEffect(at);
      break;
    case TYPE::MONEY:
      record.Money += num;
      if (effects) effects->MoneyEffect(at);
      record.moneyPack += 1;
      break;
    case TYPE::EXP:
      record.Exp += num;
      if (effects) effects->ExpEffect(at);
      break;
  }
  SetActiveRecursively(gameObject(), false);
}

void PlayerSupply::Reflect(engine::TypeInfo<PlayerSupply>& t) {
  t.Field("type", &PlayerSupply::type, "what the pick-up gives")
      .Field("num", &PlayerSupply::num, "amount given")
      .Field("EffectTime", &PlayerSupply::EffectTime, "seconds before it can be taken")
      .Field("m_time", &PlayerSupply::m_time, "seconds since creation");
}
