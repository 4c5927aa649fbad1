#pragma once
// A shader and the values of its inputs. Copying a material clones it (the copy owns its
// own values; the shader and textures stay shared). Loaded from ".mat.json" files.
#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "engine/render/Shader.h"
#include "engine/render/ShaderProperties.h"

namespace engine {

class Texture;

class Material {
 public:
  explicit Material(std::shared_ptr<Shader> shader);
  // A material of the named shader; a null shader (logged) when it does not exist.
  explicit Material(const std::string& shaderName);
  Material(const Material& other) = default;
  Material& operator=(const Material& other) = default;

  const std::string& name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  const std::shared_ptr<Shader>& shader() const { return shader_; }
  void SetShader(std::shared_ptr<Shader> shader) { shader_ = std::move(shader); }
  // The material's own queue, or the shader's when none was set (-1).
  int renderQueue() const;
  void SetRenderQueue(int queue) { renderQueue_ = queue; }

  void SetFloat(const std::string& name, float v) { props_.floats[name] = v; }
  void SetInt(const std::string& name, int v) { props_.floats[name] = static_cast<float>(v); }
  void SetVector(const std::string& name, const glm::vec4& v) { props_.vectors[name] = v; }
  void SetColor(const std::string& name, const Color& c) { props_.vectors[name] = c.ToVec4(); }
  void SetMatrix(const std::string& name, const glm::mat4& m) { props_.matrices[name] = m; }
  void SetTexture(const std::string& name, std::shared_ptr<Texture> t) { props_.textures[name] = std::move(t); }
  float GetFloat(const std::string& name) const;
  glm::vec4 GetVector(const std::string& name) const;
  Color GetColor(const std::string& name) const;
  glm::mat4 GetMatrix(const std::string& name) const;
  std::shared_ptr<Texture> GetTexture(const std::string& name) const;
  bool HasProperty(const std::string& name) const;

  // "_Color" and "_MainTex", the names the game's shaders use for the main inputs.
  Color color() const { return GetColor("_Color"); }
  void SetColor(const Color& c) { SetColor("_Color", c); }
  std::shared_ptr<Texture> mainTexture() const { return GetTexture("_MainTex"); }
  void SetMainTexture(std::shared_ptr<Texture> t) { SetTexture("_MainTex", std::move(t)); }

  int passCount() const { return shader_ ? shader_->passCount() : 0; }
  // Makes this material the one the immediate GL calls draw with; false without a shader.
  bool SetPass(int pass);

  const ShaderProperties& properties() const { return props_; }

 private:
  std::string name_;
  std::shared_ptr<Shader> shader_;
  int renderQueue_ = -1;
  ShaderProperties props_;
};

}  // namespace engine
