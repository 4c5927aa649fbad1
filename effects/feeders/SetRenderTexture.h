#pragma once
// Shows a render camera's texture on the object's own material ("_MainTex"), read once.
#include "engine/render/Camera.h"
#include "engine/scene/Component.h"
#include "engine/scene/Registry.h"

class SetRenderTexture : public engine::Component {
 public:
  engine::Ref<engine::Camera> renderCamera;

  void Start() override;

  static void Reflect(engine::TypeInfo<SetRenderTexture>& t) {
    t.Field("renderCamera", &SetRenderTexture::renderCamera);
  }
};
