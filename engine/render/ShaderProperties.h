#pragma once
// A bag of named shader inputs: what a material sets, and the renderer's global set.
#include <glm/glm.hpp>
#include <map>
#include <memory>
#include <string>

namespace engine {

class Texture;

struct ShaderProperties {
  std::map<std::string, float, std::less<>> floats;
  std::map<std::string, glm::vec4, std::less<>> vectors;  // colours are vectors too
  std::map<std::string, glm::mat4, std::less<>> matrices;
  std::map<std::string, std::shared_ptr<Texture>, std::less<>> textures;

  void Clear() {
    floats.clear();
    vectors.clear();
    matrices.clear();
    textures.clear();
  }
};

}  // namespace engine
