#include "engine/render/Shader.h"

#include <sstream>

#include "engine/core/Log.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Texture.h"
#include "engine/resources/Resources.h"

namespace engine {

namespace {
BlendMode ParseBlend(const std::string& v, const std::string& shader) {
  if (v == "off") return BlendMode::Off;
  if (v == "alpha") return BlendMode::Alpha;
  if (v == "additive") return BlendMode::Additive;
  if (v == "multiply") return BlendMode::Multiply;
  if (v == "premultiplied") return BlendMode::Premultiplied;
  Log::Error("Shader '" + shader + "': unknown blend '" + v + "'");
  return BlendMode::Off;
}

CompareFunction ParseCompare(const std::string& v, const std::string& shader) {
  if (v == "lequal") return CompareFunction::LessEqual;
  if (v == "less") return CompareFunction::Less;
  if (v == "always") return CompareFunction::Always;
  if (v == "greater") return CompareFunction::Greater;
  if (v == "gequal") return CompareFunction::GreaterEqual;
  if (v == "equal") return CompareFunction::Equal;
  if (v == "notequal") return CompareFunction::NotEqual;
  Log::Error("Shader '" + shader + "': unknown ztest '" + v + "'");
  return CompareFunction::LessEqual;
}

ShaderProperties* Globals() {
  RenderSystem* rs = RenderSystem::Current();
  return rs ? &rs->globals() : nullptr;
}
}  // namespace

Shader::Shader(std::string name, std::string source) : name_(std::move(name)), source_(std::move(source)) {
  std::istringstream in(source_);
  std::string line;
  while (std::getline(in, line)) {
    if (line.rfind("#pragma ", 0) != 0) continue;
    std::istringstream words(line.substr(8));
    std::string key, value;
    words >> key >> value;
    if (key == "queue") {
      if (value == "background")
        queue_ = RenderQueue::Background;
      else if (value == "geometry")
        queue_ = RenderQueue::Geometry;
      else if (value == "alphatest")
        queue_ = RenderQueue::AlphaTest;
      else if (value == "transparent")
        queue_ = RenderQueue::Transparent;
      else if (value == "overlay")
        queue_ = RenderQueue::Overlay;
      else
        queue_ = std::atoi(value.c_str());
    } else if (key == "blend") {
      blend_ = ParseBlend(value, name_);
    } else if (key == "zwrite") {
      zWrite_ = value != "off";
    } else if (key == "ztest") {
      zTest_ = ParseCompare(value, name_);
    } else if (key == "cull") {
      cull_ = value == "back" ? CullMode::Back : value == "front" ? CullMode::Front : CullMode::Off;
    }
  }
  if (source_.find("#ifdef VERTEX") == std::string::npos || source_.find("#ifdef FRAGMENT") == std::string::npos) {
    Log::Error("Shader '" + name_ + "' needs an #ifdef VERTEX and an #ifdef FRAGMENT section");
    supported_ = false;
  }
}

std::shared_ptr<Shader> Shader::Find(const std::string& name) { return Resources::Load<Shader>("shaders/" + name); }

void Shader::SetGlobalFloat(const std::string& n, float v) {
  if (auto* g = Globals()) g->floats[n] = v;
}
void Shader::SetGlobalVector(const std::string& n, const glm::vec4& v) {
  if (auto* g = Globals()) g->vectors[n] = v;
}
void Shader::SetGlobalColor(const std::string& n, const Color& v) { SetGlobalVector(n, v.ToVec4()); }
void Shader::SetGlobalMatrix(const std::string& n, const glm::mat4& v) {
  if (auto* g = Globals()) g->matrices[n] = v;
}
void Shader::SetGlobalTexture(const std::string& n, std::shared_ptr<Texture> v) {
  if (auto* g = Globals()) g->textures[n] = std::move(v);
}
float Shader::GetGlobalFloat(const std::string& n) {
  auto* g = Globals();
  if (!g) return 0.0f;
  auto it = g->floats.find(n);
  return it != g->floats.end() ? it->second : 0.0f;
}
glm::vec4 Shader::GetGlobalVector(const std::string& n) {
  auto* g = Globals();
  if (!g) return glm::vec4(0.0f);
  auto it = g->vectors.find(n);
  return it != g->vectors.end() ? it->second : glm::vec4(0.0f);
}
Color Shader::GetGlobalColor(const std::string& n) { return Color::FromVec4(GetGlobalVector(n)); }
glm::mat4 Shader::GetGlobalMatrix(const std::string& n) {
  auto* g = Globals();
  if (!g) return glm::mat4(1.0f);
  auto it = g->matrices.find(n);
  return it != g->matrices.end() ? it->second : glm::mat4(1.0f);
}
std::shared_ptr<Texture> Shader::GetGlobalTexture(const std::string& n) {
  auto* g = Globals();
  if (!g) return nullptr;
  auto it = g->textures.find(n);
  return it != g->textures.end() ? it->second : nullptr;
}

}  // namespace engine
