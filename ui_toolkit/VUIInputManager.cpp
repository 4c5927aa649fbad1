#include "ui_toolkit/VUIInputManager.h"

#include "engine/core/Time.h"
#include "engine/scene/World.h"
#include "ui_toolkit/VUIInputManageriOS.h"

namespace {
// Marks a world whose frames the snapshot has followed. Frame numbers start again in every
// new world (each test builds its own), so a frame number alone could hand a fresh world
// the last world's touches.
class SnapshotWorldMark : public engine::EngineSystem {};
}  // namespace

const std::vector<VUIInput>& VUIInputManager::GetInput() {
  bool freshWorld = false;
  if (engine::World* world = engine::World::TryCurrent(); world && !world->GetSystem<SnapshotWorldMark>()) {
    world->AddSystem<SnapshotWorldMark>();
    freshWorld = true;
  }
  const int n = engine::Time::frameCount();
  if (freshWorld || n != m_lastFrameCount) VUIInputManageriOS::UpdateInput();
  m_lastFrameCount = n;
  return VUIInputManageriOS::GetInput();
}
