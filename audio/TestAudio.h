#pragma once
// Developer test bench: places the listed event templates under itself and triggers all of
// them on each release of the primary mouse button.
#include <memory>
#include <vector>

#include "engine/resources/Resources.h"
#include "engine/scene/Registry.h"

class TestAudio : public engine::Component {
 public:
  std::vector<std::shared_ptr<engine::Prefab>> testObjs;

  void Start() override;
  void Update() override;

  static void Reflect(engine::TypeInfo<TestAudio>& t) {
    t.Field("testObjs", &TestAudio::testObjs, "event templates to try");
  }

 private:
  std::vector<engine::Ref<engine::GameObject>> m_testObjs;
};
