#pragma once
// The briefing's equipment slots: the three weapon-like slots (the third holds the skill) and
// the armour and item slots, for the screen and the drag-to-equip widget to find.
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Registry.h"

class UtilEquipments : public engine::Component {
 public:
  engine::Ref<engine::GameObject> weapon01Object;
  engine::Ref<engine::GameObject> weapon02Object;
  engine::Ref<engine::GameObject> weapon03Object;
  engine::Ref<engine::GameObject> armor01Object;
  engine::Ref<engine::GameObject> armor02Object;
  engine::Ref<engine::GameObject> armor03Object;
  engine::Ref<engine::GameObject> items01Object;
  engine::Ref<engine::GameObject> items02Object;
  engine::Ref<engine::GameObject> items03Object;

  static void Reflect(engine::TypeInfo<UtilEquipments>& t) {
    t.Field("weapon01Object", &UtilEquipments::weapon01Object, "weapon slot 1")
        .Field("weapon02Object", &UtilEquipments::weapon02Object, "weapon slot 2")
        .Field("weapon03Object", &UtilEquipments::weapon03Object, "the third slot: the skill")
        .Field("armor01Object", &UtilEquipments::armor01Object)
        .Field("armor02Object", &UtilEquipments::armor02Object)
        .Field("armor03Object", &UtilEquipments::armor03Object)
        .Field("items01Object", &UtilEquipments::items01Object)
        .Field("items02Object", &UtilEquipments::items02Object)
        .Field("items03Object", &UtilEquipments::items03Object);
  }
};
