/*
 * Instantiates the listed prefabs below its own object at start, then triggers all their events
 * together whenever mouse button 0 is released.
 */
#include "audio/TestAudio.h"

#include "audio/IVAudioEvent.h"
#include "engine/input/Input.h"
#include "engine/scene/World.h"

void TestAudio::Start() {
  for (const auto& prefab : testObjs) {
    engine::GameObject* go =
        prefab ? engine::World::Current().Instantiate(*prefab, nullptr, nullptr, &transform()) : nullptr;
    if (go) go->transform().SetLocalPosition(glm::vec3(0.0f));
    // Failed entries are stored as null, which Update skips.
    m_testObjs.emplace_back(go);
  }
}

void TestAudio::Update() {
  if (!engine::Input::GetMouseButtonUp(0)) return;
  for (auto& go : m_testObjs)
    if (go)
      if (auto* evt = go->GetComponent<IVAudioEvent>()) evt->Trigger();
}
