#pragma once
// A character-details panel of the briefing: three bars drawn full, and a step that gives the
// panel's left and right buttons back (scene clips call both by name).
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Registry.h"
#include "engine/scene/Transform.h"

class UtilMissionConfirmCharacterDetails : public engine::Component {
 public:
  // A bar of this panel shows its right cap from this width on (UI units).
  static constexpr float kRightCapFrom = 44.0f;

  engine::Ref<engine::GameObject> m_hp;
  engine::Ref<engine::GameObject> m_exp;
  engine::Ref<engine::GameObject> m_speed;
  engine::Ref<engine::GameObject> m_leftBtn;
  engine::Ref<engine::GameObject> m_rightBtn;
  float m_HpMax = 4000.0f;
  float m_HPRecover = 400.0f;
  float m_Speed = 6.0f;

  void RefreshCharacterDetails();
  // Draws the bar of `barTransform` at a / b of its full width.
  void UpdateBar(engine::Transform* barTransform, float a, float b);
  void NextOk();

  static void Reflect(engine::TypeInfo<UtilMissionConfirmCharacterDetails>& t);
};
