#pragma once
// The HUD's ammunition counter and gun-slot switch: the current gun's cartridges over its
// magazine, refreshed every 4th frame, and the two slot buttons with the slot gun's mini icon.
#include <cstdint>
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/Registry.h"
#include "soldier/controller/PlayerProperty.h"
#include "ui_toolkit/controls/VUIButtonSelect.h"
#include "ui_toolkit/sprites/VUIMeshSprite.h"
#include "ui_toolkit/text/VUILabel.h"

class UtilUILevelWeaponsChange : public engine::Component {
 public:
  engine::Ref<VUIButtonSelect> m_weapon01Btn;
  engine::Ref<VUIButtonSelect> m_weapon02Btn;
  engine::Ref<VUILabel> m_weaponAmmoText;
  engine::Ref<VUIMeshSprite> m_weaponIcon;
  int32_t m_currentIndex = 1;  // the slot shown: 1 or 2
  int32_t m_count = 0;         // frames since the counter was refreshed
  std::string m_weapon01IconName;
  // Scene data: the second slot's mini icon.
  std::string m_weapon02IconName;
  engine::Ref<PlayerProperty> playerProperty;

  // The first slot's mini icon by the run gun saved in slot 1.
  void Awake() override;
  void Start() override;
  void Update() override;

  // Switches the slot shown between 1 and 2.
  void ChangeWeapon();
  // Shows the current slot again.
  void ChangeWeapon2();

  static void Reflect(engine::TypeInfo<UtilUILevelWeaponsChange>& t);

 private:
  void ShowSlot();
};
