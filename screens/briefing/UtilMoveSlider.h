#pragma once
// Drag-to-equip on the icon of a briefing list row: a drag that starts on the icon hands the
// finger to the shared drag proxy showing the row's icon; where the finger lifts decides what
// is equipped. A weapon goes onto the chosen weapon slot it is dropped on, a skill onto the
// chosen skill slot; armour and items ride along but are not equipped by a drop.
#include <glm/glm.hpp>

#include "data/conf/DataConfRecords.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Registry.h"
#include "ui_toolkit/input/VUIInput.h"

class UIMissionConfirm;

class UtilMoveSlider : public engine::Component {
 public:
  // Where the proxy waits between drags, out of view.
  inline static const glm::vec3 kParked{0.0f, 10000.0f, 0.0f};

  engine::Ref<UIMissionConfirm> m_missionConfirm;
  engine::Ref<engine::GameObject> m_sliderObject;
  // The entry being dragged: at most one, of the row's kind.
  const WeaponInfo_KRV* m_weaponInfo = nullptr;
  const ArmorInfo* m_armorInfo = nullptr;
  const ItemInfo* m_itemInfo = nullptr;
  const SkillInfo_KRV* m_skillInfo = nullptr;

  void OnVUIMoveBegin(VUIInput input);
  void OnButtonSliderBeginDelegate(VUIInput) {}
  void OnButtonSliderMoveDelegate(VUIInput) {}
  // The drop.
  void OnButtonSliderEndDelegate(VUIInput input);

  static void Reflect(engine::TypeInfo<UtilMoveSlider>& t);

 private:
  void OnMoveBeginMessage(glm::vec3 touch);
  // The briefing's control root: the sixth object above the icon.
  engine::GameObject* WindowRoot() const;
  // Equips on the slot `slot` (1 to 3) when its button is chosen and holds `point`; true
  // when that slot took the drop, whatever was dragged.
  bool DropOn(int slot, glm::vec2 point);
};
