/*
 * Unlocks medals by rule and presents them one at a time. The rule checks feed UnlockMedal, which
 * updates the save and queues a copy of the medal; Update starts the next prompt once m_show is
 * false. ShowMedalPrompt pops the medal, plays the clip, fills the panel and pays the reward, and
 * m_show holds back the rest until SetShowFalse runs. The queue is static while m_show belongs to
 * one component, so waiting medals outlive the component.
 */
#include "screens/medals/UtilMedalPrompt.h"

#include <array>
#include <utility>

#include "data/DataCenter.h"
#include "engine/animation/Animation.h"
#include "engine/core/Log.h"

void UtilMedalPrompt::UnlockMedal(int id) {
  DataSave& save = DataCenter::Save();
  // The rules run again and again, so without this check a medal would be queued, and its reward
  // paid, more than once.
  if (save.IsMedalUnlock(id)) return;
  const MedalInfo* medal = DataCenter::Conf().m_medalInfoMapById.Find(id);
  if (!medal) {
    engine::Log::Error(std::string("medal ") + std::to_string(id) + " is not in the medal table; it is not unlocked");
    return;
  }
  save.UnlockMedal(id, medal->conditionName);
  m_unlockMedalQueue.push_back(*medal);
}

bool UtilMedalPrompt::IsBuyMoney5(WeaponType type) {
  const DataConf& conf = DataCenter::Conf();
  if (!conf.m_weaponInfoMap_KRV.Contains(type)) return false;
  const DataSave& save = DataCenter::Save();
  int count = 0;
  const int n = conf.GetWeaponCount(type);
  for (int i = 0; i < n; ++i) {
    const WeaponInfo_KRV& weapon = conf.GetWeaponInfo(type, i);
    // A record without DWeapons has no name to look up in the save.
    if (!weapon.DWeapons) continue;
    const std::string& name = weapon.DWeapons->Name;
    // A Cost of 0 still counts; a negative Cost does not, even when the weapon is unlocked.
    if (save.IsWeaponUnlock(name) && weapon.NWeapon_unlock_level.Cost >= 0) {
      engine::Log::Info(name);
      ++count;
    }
  }
  return count > 4;
}

void UtilMedalPrompt::CheakMedalShop() {
  static constexpr std::array<std::pair<WeaponType, int>, 6> kCollections{{{WeaponType::Handgun, 4002},
                                                                           {WeaponType::SubmachineGun, 4003},
                                                                           {WeaponType::SniperRifle, 4004},
                                                                           {WeaponType::AssaultRifle, 4005},
                                                                           {WeaponType::Shotgun, 4006},
                                                                           {WeaponType::RPG, 4007}}};
  for (const auto& [type, medal] : kCollections)
    if (IsBuyMoney5(type)) UnlockMedal(medal);
  // Runs after the loop so that it sees the save with the medals just unlocked.
  CheakMedalUpgrade();
}

void UtilMedalPrompt::CheakMedalUpgrade() {
  if (DataCenter::Save().GetMedalCount() >= 40) UnlockMedal(4025);
}

void UtilMedalPrompt::CheakMedalEnemyDead(WeaponType /*type*/) {
  // This one needs no kill count, while 4031 needs 5 kills and 4032 needs 10. The tests are not
  // exclusive: with 10 kills a single call can unlock all three.
  UnlockMedal(4030);
  const int kills = DataCenter::State().m_missionTempData.emenyKill;
  if (kills > 4) UnlockMedal(4031);
  if (kills > 9) UnlockMedal(4032);
}

void UtilMedalPrompt::Start() { UnlockMedal(4001); }

void UtilMedalPrompt::Update() {
  if (m_unlockMedalQueue.empty() || m_show) return;
  m_show = true;
  ShowMedalPrompt();
}

void UtilMedalPrompt::ShowMedalPrompt() {
  if (m_unlockMedalQueue.empty()) return;
  // A copy, because pop_front destroys the queued element and the medal is still read below.
  const MedalInfo medal = m_unlockMedalQueue.front();
  m_unlockMedalQueue.pop_front();
  if (auto* anim = gameObject().GetComponent<engine::Animation>()) anim->Play(kPromptClip);
  if (m_icon) {
    m_icon->frameName = medal.iconName;
    if (m_vuiTextureDynamic) m_vuiTextureDynamic->LoadFrame(medal.iconName);
    m_icon->UpdateMesh();
  }
  if (m_name) m_name->SetText(medal.name);
  if (m_details) m_details->SetText(medal.desc);
  // The reward is paid when the prompt is shown, not at the unlock, so a medal still in the queue
  // has paid nothing yet.
  if (isGame) {
    DataCenter::State().m_missionTempData.Money += medal.rewardMoney;
  } else {
    DataSave& save = DataCenter::Save();
    save.SetMoney(save.GetMoney() + medal.rewardMoney);
  }
}

void UtilMedalPrompt::SetShowFalse() {
  m_show = false;
  if (!isGame) DataCenter::Save().Save();
}

void UtilMedalPrompt::Reflect(engine::TypeInfo<UtilMedalPrompt>& t) {
  t.Field("m_vuiTextureDynamic", &UtilMedalPrompt::m_vuiTextureDynamic, "the atlas the medal icons are loaded from")
      .Field("isGame", &UtilMedalPrompt::isGame, "on a level scene: the reward goes to the run's money")
      .Field("m_icon", &UtilMedalPrompt::m_icon)
      .Field("m_name", &UtilMedalPrompt::m_name)
      .Field("m_details", &UtilMedalPrompt::m_details)
      .Field("m_show", &UtilMedalPrompt::m_show)
      .Message("SetShowFalse", &UtilMedalPrompt::SetShowFalse);
}
