#pragma once
// A control of the upgrade panel that only holds two lists of objects for the scene; it has
// no behaviour of its own.
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/Registry.h"
#include "ui_toolkit/input/VUIControlImpl.h"

class UIWeaponGrade : public VUIControlImpl {
 public:
  std::vector<engine::Ref<engine::GameObject>> blockUp;
  std::vector<engine::Ref<engine::GameObject>> blockDown;

  static void Reflect(engine::TypeInfo<UIWeaponGrade>& t) {
    t.Base<VUIControlImpl>().Field("blockUp", &UIWeaponGrade::blockUp).Field("blockDown", &UIWeaponGrade::blockDown);
  }
};
