/*
 * Looks up shader inputs by name, in one map per kind, and gives a neutral value for names never
 * set: zero for floats and vectors, identity for matrices, null for textures. SetPass hands the
 * material to the current RenderSystem for the immediate GL calls.
 */
#include "engine/render/Material.h"

#include "engine/render/RenderSystem.h"

namespace engine {

Material::Material(std::shared_ptr<Shader> shader) : shader_(std::move(shader)) {
  // Reads the member, because the parameter has already been moved from.
  if (shader_) name_ = shader_->name();
}

Material::Material(const std::string& shaderName) : Material(Shader::Find(shaderName)) {}

int Material::renderQueue() const {
  // Zero counts as a set queue; a negative value falls back to the shader's, and without a shader
  // to Geometry.
  if (renderQueue_ >= 0) return renderQueue_;
  return shader_ ? shader_->renderQueue() : RenderQueue::Geometry;
}

float Material::GetFloat(const std::string& n) const {
  auto it = props_.floats.find(n);
  return it != props_.floats.end() ? it->second : 0.0f;
}
glm::vec4 Material::GetVector(const std::string& n) const {
  auto it = props_.vectors.find(n);
  return it != props_.vectors.end() ? it->second : glm::vec4(0.0f);
}
Color Material::GetColor(const std::string& n) const {
  auto it = props_.vectors.find(n);
  // An unset colour draws as white, and reads so.
  return it != props_.vectors.end() ? Color::FromVec4(it->second) : Color::White();
}
glm::mat4 Material::GetMatrix(const std::string& n) const {
  auto it = props_.matrices.find(n);
  return it != props_.matrices.end() ? it->second : glm::mat4(1.0f);
}
std::shared_ptr<Texture> Material::GetTexture(const std::string& n) const {
  auto it = props_.textures.find(n);
  return it != props_.textures.end() ? it->second : nullptr;
}
bool Material::HasProperty(const std::string& n) const {
  return props_.floats.contains(n) || props_.vectors.contains(n) || props_.matrices.contains(n) ||
         props_.textures.contains(n);
}

bool Material::SetPass(int) {
  RenderSystem* rs = RenderSystem::Current();
  if (!rs || !shader_) return false;
  rs->SetPassMaterial(this);
  return true;
}

}  // namespace engine
