#pragma once
// The mission progress bar: markers for the player, the boss and the end of the stretch,
// placed along a bar of LengthBK UI units that spans the world x range Range.
#include <cstdint>
#include <glm/vec2.hpp>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/scene/Registry.h"

class UtilUIMissionProcess : public engine::Component {
 public:
  engine::Ref<engine::GameObject> PlayerPoint;
  engine::Ref<engine::GameObject> BossPoint;
  engine::Ref<engine::GameObject> EndPoint;
  int32_t LengthBK = 120;         // the bar's length in UI units
  glm::vec2 Range{0.0f, 200.0f};  // the world x range the bar spans

  // Called by the level's composer once it set Range: the boss marker in the boss modes,
  // the end marker otherwise, and the player marker. The pause positions are not shown.
  void Initial(const std::vector<float>& pausePositions, float bossPosition, float playerPosition);
  // The marker's local x for world x, clamped to the bar; its y and z stay.
  void SetPoint(engine::GameObject* marker, float x) const;

  void Update() override;

  static void Reflect(engine::TypeInfo<UtilUIMissionProcess>& t);
};
