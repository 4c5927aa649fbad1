#include "ui_toolkit/input/VUIInputManager.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/scene/World.h"
#include "ui_toolkit/input/VUI.h"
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

VUIInputManager::Frame VUIInputManager::CurrentFrame() {
  const engine::World* world = engine::World::TryCurrent();
  return {engine::Time::frameCount(), world ? world->serial() : 0};
}

void VUIInputManager::AddModalRoot(VUI& root) {
  RemoveModalRoot(root);
  m_modalRoots.emplace_back(&root);
}

void VUIInputManager::RemoveModalRoot(VUI& root) {
  // The touch that closed the page is still in the snapshot the screens below read next.
  if (std::erase_if(m_modalRoots, [&](const engine::Ref<VUI>& r) { return r.get() == &root; }) > 0)
    m_modalRootLeft = CurrentFrame();
}

bool VUIInputManager::TouchesTakenFrom(const VUI& root) {
  if (root.modal) return false;
  std::erase_if(m_modalRoots, [](const engine::Ref<VUI>& r) { return !r; });
  return !m_modalRoots.empty() || m_modalRootLeft == CurrentFrame();
}
