#include "ui_toolkit/input/VUIInputManager.h"

#include "engine/core/Time.h"
#include "engine/scene/World.h"
#include "ui_toolkit/input/VUIInputManageriOS.h"

const std::vector<VUIInput>& VUIInputManager::GetInput() {
  // Frame numbers start again in every world (each test builds its own), so the frame number
  // alone could hand a fresh world the last world's touches.
  const engine::World* world = engine::World::TryCurrent();
  const uint64_t worldSerial = world ? world->serial() : 0;
  const int n = engine::Time::frameCount();
  if (n != m_lastFrameCount || worldSerial != m_lastWorld) VUIInputManageriOS::UpdateInput();
  m_lastFrameCount = n;
  m_lastWorld = worldSerial;
  return VUIInputManageriOS::GetInput();
}
