#pragma once
// Medals: the rules that unlock them, the process-wide queue of medals unlocked and not yet
// announced, and the prompt, a scene component that slides a small panel in for each queued
// medal, one at a time, and pays the medal's reward. A medal unlocked in one scene is
// announced by the next prompt that runs, in this scene or a later one.
#include <deque>

#include "data/conf/DataConfRecords.h"
#include "data/conf/WeaponType.h"
#include "engine/scene/Component.h"
#include "engine/scene/Registry.h"
#include "ui_toolkit/sprites/VUIMeshSprite.h"
#include "ui_toolkit/sprites/VUITexture.h"
#include "ui_toolkit/text/VUILabel.h"

class UtilMedalPrompt : public engine::Component {
 public:
  static constexpr const char* kPromptClip = "MedalPromptIn";

  engine::Ref<VUITexture> m_vuiTextureDynamic;  // the atlas the medal icon is loaded into
  bool isGame = false;                          // on a level scene the reward goes to the run's money, else to the save
  engine::Ref<VUIMeshSprite> m_icon;
  engine::Ref<VUILabel> m_name;
  engine::Ref<VUILabel> m_details;
  bool m_show = false;  // a prompt is on screen

  // ---- the rules (any scene may call them) ----
  // Records the medal in the save and queues it for its prompt; nothing when the save holds
  // it already. An id the medal table lacks is logged and changes nothing.
  static void UnlockMedal(int id);
  // More than four weapons of the kind owned that are sold for money.
  static bool IsBuyMoney5(WeaponType type);
  static void CheakMedalShop();
  static void CheakMedalUpgrade();
  static void CheakMedalEnemyDead(WeaponType type);
  static void CheakMedalItem() {}
  static void CheckMedalMissionEnd() {}

  // The medals waiting for a prompt, oldest first.
  static const std::deque<MedalInfo>& Queue() { return m_unlockMedalQueue; }
  // Empties the queue, as at process start. For tests that start a new world in the same process.
  static void ResetQueue() { m_unlockMedalQueue.clear(); }

  // Shows the oldest queued medal and pays its reward.
  void ShowMedalPrompt();
  // The prompt has played (its clip's last event): the next one may come; on a menu scene
  // the save is written, which keeps the reward and the medals unlocked so far.
  void SetShowFalse();

  void Start() override;
  void Update() override;

  static void Reflect(engine::TypeInfo<UtilMedalPrompt>& t);

 private:
  static inline std::deque<MedalInfo> m_unlockMedalQueue;
};
