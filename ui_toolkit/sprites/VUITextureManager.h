#pragma once
// The process-wide registry of named atlas frames that every UI picture is drawn from. The
// first registration of a name wins until it is removed.
#include <cstdint>
#include <glm/glm.hpp>
#include <memory>
#include <string>
#include <unordered_map>

namespace engine {
class Texture;
class Material;
}  // namespace engine

class VUITextureManager {
 public:
  struct Frame {
    std::shared_ptr<engine::Texture> texture;
    std::shared_ptr<engine::Material> material;
    glm::vec2 size{0.0f};  // atlas pixels, which are also the sprite's size in UI units
    // The texture rectangle from 0 to 1 as (left, bottom, right, top), v growing upward:
    // (0, 0, 1, 1) is the whole texture, upright.
    glm::vec4 uv{0.0f};

    // The rectangle as the corners a quad is built from: left, top, right, bottom.
    glm::vec4 Corners() const { return {uv.x, uv.w, uv.z, uv.y}; }
    // The rectangle of corners given as left, top, right, bottom (an atlas description's order).
    static glm::vec4 FromCorners(const glm::vec4& c) { return {c.x, c.w, c.z, c.y}; }
  };

  // The one registry, created on first use and kept for the process.
  static VUITextureManager& Instance();

  // Registers a frame unless the name is taken (then nothing changes). `owner` tags the entry
  // so that its registrant can later remove exactly what it added (0: untagged). True when
  // the frame was registered.
  bool AddFrame(const std::string& frameName, std::shared_ptr<engine::Texture> texture,
                std::shared_ptr<engine::Material> material, glm::vec2 size, glm::vec4 uv, uint64_t owner = 0);
  void RemoveFrame(const std::string& frameName);
  // Removes the name only while it is still the entry that `owner` registered.
  void RemoveFrame(const std::string& frameName, uint64_t owner);
  // The registered frame, or an all-empty one (no texture or material, zero size and uv).
  Frame GetFrame(const std::string& frameName) const;
  bool CheckFrame(const std::string& frameName) const;

 private:
  struct Entry {
    Frame frame;
    uint64_t owner = 0;
  };
  VUITextureManager() = default;
  std::unordered_map<std::string, Entry> frameMap;
};
