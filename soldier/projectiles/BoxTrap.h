#pragma once
// Scenery tool: puts a trap box where one of the scenery boxes stands, dressed like it.
#include <memory>
#include <vector>

#include "engine/resources/Resources.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/scene/Registry.h"

class BoxTrap : public engine::Component {
 public:
  // Dumps the object's own mesh to the log, for checking a box's second texture coordinates.
  void Start() override;
  // Any of the boxes may be chosen; the new box is returned (null when nothing could be placed).
  engine::GameObject* GenerateTrap();

  static void Reflect(engine::TypeInfo<BoxTrap>& t);

  std::vector<engine::Ref<engine::GameObject>> ExchangeBoxes;
  std::shared_ptr<engine::Prefab> newBoxprefab;
};
