#pragma once
// Developer button that lists every loaded texture (name and size) in the log.
#include "engine/scene/Component.h"
#include "engine/scene/Registry.h"

class ShowTexture : public engine::Component {
 public:
  void OnGUI() override;
  static void Reflect(engine::TypeInfo<ShowTexture>&) {}

 private:
  void DoShowTexture();
};
