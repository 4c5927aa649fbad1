#pragma once
// A GLSL program of our own, found by the game's name for it ("Velmora/Sprite",
// "KRV/shadowProject"): the file content/shaders/<name>.glsl. Global shader properties
// (textures, matrices, ...) live in the world's renderer and are read by every draw.
#include <glm/glm.hpp>
#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "engine/render/GpuHandles.h"

namespace engine {

class Texture;

enum class BlendMode { Off, Alpha, Additive, Multiply, Premultiplied };
enum class CompareFunction { LessEqual, Less, Always, Greater, GreaterEqual, Equal, NotEqual };
enum class CullMode { Off, Back, Front };

struct RenderQueue {
  static constexpr int Background = 1000;
  static constexpr int Geometry = 2000;
  static constexpr int AlphaTest = 2450;
  static constexpr int Transparent = 3000;
  static constexpr int Overlay = 4000;
  // Queues above this are drawn back to front.
  static constexpr int LastOpaque = 2500;
};

class Shader {
 public:
  // Parses the directives of a shader file; the GLSL itself is compiled by the device.
  Shader(std::string name, std::string source);

  // Null (logged once) when content/shaders/<name>.glsl does not exist.
  static std::shared_ptr<Shader> Find(const std::string& name);
  // Replaces every line `#include "Stages/UvVertex"` of a shader file by the text of the
  // file that name gives Find (content/shaders/Stages/UvVertex.glsl), whose own includes are
  // expanded in turn. A name is looked up in the content folders only: never an absolute
  // path, never "..", never a file that lies outside them through a link. False when an
  // include could not be expanded (each logged, the line dropped).
  static bool ExpandIncludes(const std::string& shaderName, std::string& source);

  const std::string& name() const { return name_; }
  const std::string& source() const { return source_; }
  int renderQueue() const { return queue_; }
  BlendMode blend() const { return blend_; }
  bool zWrite() const { return zWrite_; }
  CompareFunction zTest() const { return zTest_; }
  CullMode cull() const { return cull_; }
  // False when the file has no vertex or fragment stage, or the device failed to compile it.
  bool isSupported() const { return supported_; }
  void MarkUnsupported() { supported_ = false; }
  int passCount() const { return 1; }

  gpu::Program* gpuProgram() const { return program_.get(); }
  void SetGpuProgram(std::shared_ptr<gpu::Program> p) { program_ = std::move(p); }

  // ---- global properties, seen by every material that does not set its own ----
  static void SetGlobalFloat(const std::string& name, float value);
  static void SetGlobalVector(const std::string& name, const glm::vec4& value);
  static void SetGlobalColor(const std::string& name, const Color& value);
  static void SetGlobalMatrix(const std::string& name, const glm::mat4& value);
  static void SetGlobalTexture(const std::string& name, std::shared_ptr<Texture> value);
  static float GetGlobalFloat(const std::string& name);
  static glm::vec4 GetGlobalVector(const std::string& name);
  static Color GetGlobalColor(const std::string& name);
  static glm::mat4 GetGlobalMatrix(const std::string& name);
  static std::shared_ptr<Texture> GetGlobalTexture(const std::string& name);

 private:
  std::string name_;
  std::string source_;
  int queue_ = RenderQueue::Geometry;
  BlendMode blend_ = BlendMode::Off;
  bool zWrite_ = true;
  CompareFunction zTest_ = CompareFunction::LessEqual;
  CullMode cull_ = CullMode::Off;
  bool supported_ = true;
  std::shared_ptr<gpu::Program> program_;
};

}  // namespace engine
