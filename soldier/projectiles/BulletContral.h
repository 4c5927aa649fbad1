#pragma once
// Shows and hides a model by its scale; clip events of the model's clips call Appear and
// Disappear by name.
#include "engine/render/Renderer.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/Registry.h"

class BulletContral : public engine::Component {
 public:
  void Start() override;
  void Appear();
  void Disappear();

  static void Reflect(engine::TypeInfo<BulletContral>& t);

  engine::Ref<engine::SkinnedMeshRenderer> m_renderer;
};
