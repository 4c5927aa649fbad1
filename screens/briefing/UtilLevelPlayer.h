#pragma once
// Sends the named messages registered with it to their receivers when it is destroyed, with
// its scene or on its own.
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Registry.h"
#include "engine/scene/Value.h"

class UtilLevelPlayer : public engine::Component {
 public:
  class OnDestroyCallFunction {
   public:
    engine::Ref<engine::GameObject> m_gameObject;  // the receiver
    std::string m_functionName;                    // the message
    engine::Value m_param;                         // its argument, or none
  };

  std::vector<OnDestroyCallFunction> m_function;

  void Register(engine::GameObject* gameObject, const std::string& functionName, engine::Value param = {});

  // Every record in registration order; a receiver that is gone is reported and skipped.
  void OnDestroy() override;

  static void Reflect(engine::TypeInfo<UtilLevelPlayer>&) {}
};
