#pragma once
// The endless scenery behind the run: the leapfrogging background segments below it.
#include <vector>

#include "engine/scene/Object.h"
#include "engine/scene/Registry.h"
#include "levels/dash/NextBack.h"

class DashBack : public engine::Component {
 public:
  void Start() override;
  // Every segment back to where it started.
  void Reset();

  static void Reflect(engine::TypeInfo<DashBack>& t);

  std::vector<engine::Ref<NextBack>> nextBacks;
};
