/*
 * Maps each frame name to one frame plus the id of its registrant, so several descriptions can
 * offer the same name and the first one keeps it until removal.
 */
#include "ui_toolkit/sprites/VUITextureManager.h"

VUITextureManager& VUITextureManager::Instance() {
  static VUITextureManager instance;
  return instance;
}

bool VUITextureManager::AddFrame(const std::string& frameName, std::shared_ptr<engine::Texture> texture,
                                 std::shared_ptr<engine::Material> material, glm::vec2 size, glm::vec4 uv,
                                 uint64_t owner) {
  if (frameMap.contains(frameName)) return false;
  frameMap.emplace(frameName, Entry{Frame{std::move(texture), std::move(material), size, uv}, owner});
  return true;
}

// Removes the entry whoever registered it; an unknown name is ignored.
void VUITextureManager::RemoveFrame(const std::string& frameName) { frameMap.erase(frameName); }

void VUITextureManager::RemoveFrame(const std::string& frameName, uint64_t owner) {
  auto it = frameMap.find(frameName);
  // An id of 0 matches the untagged entries here.
  if (it != frameMap.end() && it->second.owner == owner) frameMap.erase(it);
}

VUITextureManager::Frame VUITextureManager::GetFrame(const std::string& frameName) const {
  auto it = frameMap.find(frameName);
  // The caller gets a copy, which keeps its texture and material alive even after the name is
  // removed.
  return it == frameMap.end() ? Frame{} : it->second.frame;
}

bool VUITextureManager::CheckFrame(const std::string& frameName) const { return frameMap.contains(frameName); }
