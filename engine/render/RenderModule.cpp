// Meshes, materials, cameras and the renderer.
#include "engine/Register.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshReader.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture2D.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Registry.h"
#include "engine/scene/World.h"

namespace engine {

namespace {
// Returns nothing both when the file can't be read and when it doesn't parse; only the parse
// failure is logged here.
std::optional<DataNode> ReadJson(const std::filesystem::path& file) {
  std::vector<uint8_t> bytes;
  if (!Resources::ReadFile(file, bytes)) return std::nullopt;
  std::string error;
  auto node = DataNode::ParseJson(std::string(bytes.begin(), bytes.end()), &error);
  if (!node) Log::Error(file.string() + ": " + error);
  return node;
}

// Overwrites the fallback from the front, so a short array keeps the rest: [0.5, 0, 0] over all
// ones gives (0.5, 0, 0, 1). Elements past the fourth are ignored.
glm::vec4 Vec(const DataNode& n, glm::vec4 fallback) {
  const auto& a = n.AsArray();
  for (size_t i = 0; i < a.size() && i < 4; ++i) fallback[static_cast<int>(i)] = static_cast<float>(a[i].AsDouble());
  return fallback;
}

// Only a missing or non-string "shader" rejects a parsed file; the other members are optional and
// leave the material's own values when absent. Textures are loaded through Resources while the
// material is being built.
std::shared_ptr<void> LoadMaterial(const std::filesystem::path& file, const std::string& path) {
  auto node = ReadJson(file);
  if (!node) return nullptr;
  const DataNode* shaderName = node->Find("shader");
  if (!shaderName || !shaderName->IsString()) {
    Log::Error(file.string() + ": a material needs a \"shader\" name");
    return nullptr;
  }
  auto m = std::make_shared<Material>(shaderName->AsString());
  m->SetName(path);
  if (auto* q = node->Find("renderQueue")) m->SetRenderQueue(static_cast<int>(q->AsInt(-1)));
  if (auto* c = node->Find("color")) m->SetColor("_Color", Color::FromVec4(Vec(*c, glm::vec4(1.0f))));
  if (auto* t = node->Find("mainTexture"); t && t->IsString())
    m->SetTexture("_MainTex", Resources::Load<Texture2D>(t->AsString()));
  if (auto* f = node->Find("floats"))
    for (auto& [k, v] : f->AsObject()) m->SetFloat(k, static_cast<float>(v.AsDouble()));
  if (auto* f = node->Find("vectors"))
    for (auto& [k, v] : f->AsObject()) m->SetVector(k, Vec(v, glm::vec4(0.0f)));
  // Applied after "mainTexture", so a "_MainTex" entry here replaces it.
  if (auto* f = node->Find("textures"))
    for (auto& [k, v] : f->AsObject()) m->SetTexture(k, Resources::Load<Texture2D>(v.AsString()));
  return m;
}

std::shared_ptr<void> LoadMesh(const std::filesystem::path& file, const std::string& path) {
  std::vector<uint8_t> bytes;
  if (!Resources::ReadFile(file, bytes)) return nullptr;
  std::string error;
  // The view reads the file's bytes in place, so bytes must outlive this call; the mesh gets its
  // own lists.
  auto mesh = ReadMeshJson(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()), &error);
  if (!mesh) {
    Log::Error(file.string() + ": " + error);
    return nullptr;
  }
  mesh->SetName(path);
  // Bad indices are only reported; the mesh is still returned and usable.
  if (!mesh->IsValid()) Log::Error(file.string() + ": triangle indices outside the vertex list are not drawn");
  return mesh;
}

std::shared_ptr<void> LoadShader(const std::filesystem::path& file, const std::string& path) {
  std::vector<uint8_t> bytes;
  if (!Resources::ReadFile(file, bytes)) return nullptr;
  // "shaders/" is eight characters long, so "shaders/Velmora/Blit" becomes "Velmora/Blit", the
  // form in which the render system asks for its materials' shaders. Other paths are kept whole.
  std::string name = path.rfind("shaders/", 0) == 0 ? path.substr(8) : path;
  std::string source(bytes.begin(), bytes.end());
  const bool complete = Shader::ExpandIncludes(name, source);
  auto shader = std::make_shared<Shader>(name, std::move(source));
  // A failed include still yields a shader object marked unsupported, not null, so whoever loads
  // it must not take a non-null result as proof that it can draw.
  if (!complete) shader->MarkUnsupported();
  return shader;
}
}  // namespace

void RegisterRenderTypes(Registry& r) {
  r.Enum<CameraClearFlags>({{"Skybox", CameraClearFlags::Skybox},
                            {"SolidColor", CameraClearFlags::SolidColor},
                            {"Depth", CameraClearFlags::Depth},
                            {"Nothing", CameraClearFlags::Nothing}});
  r.Enum<LightType>({{"Spot", LightType::Spot}, {"Directional", LightType::Directional}, {"Point", LightType::Point}});
  r.Register<Camera>("Camera");
  r.Register<Light>("Light");
  r.Register<MeshFilter>("MeshFilter");
  r.Register<Renderer>("Renderer");
  r.Register<MeshRenderer>("MeshRenderer");
  r.Register<SkinnedMeshRenderer>("SkinnedMeshRenderer");
  r.Register<ParticleSystem>("ParticleSystem");
}

// Loaders are registered per requested type and file ending, and each returns its asset as an
// untyped pointer. What a loader makes must therefore match the type it is registered for.
void InstallRender(World& world) {
  auto& res = world.resources();
  auto png = [](const std::filesystem::path& file, const std::string&) -> std::shared_ptr<void> {
    return Texture2D::LoadFile(file);
  };
  res.RegisterLoader<Texture2D>({".png"}, png);
  // The same loader under the base type lets a .png be requested as either Texture or Texture2D.
  res.RegisterLoader<Texture>({".png"}, png);
  res.RegisterLoader<Material>({".mat.json"}, LoadMaterial);
  res.RegisterLoader<Mesh>({".mesh.json"}, LoadMesh);
  res.RegisterLoader<Shader>({".glsl"}, LoadShader);
  // Constructing the system opens the window and creates the device at once, unless the graphics
  // mode is Null.
  world.AddSystem<RenderSystem>(world);
}

}  // namespace engine
