/*
 * Projects the mesh's vertices through the main camera to get localRect, then crops the own
 * camera's projection to that area. Awake also creates the texture, whose size stays fixed, while
 * LateUpdate repeats the measurement and the crop each frame. The crop starts from the projection
 * it wrote before but replaces the same four elements, so it does not build up.
 */
#include "effects/feeders/RenderBackground.h"

#include <cmath>
#include <string>

#include "effects/feeders/ProjectionMath.h"
#include "engine/core/Log.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/Shader.h"
#include "engine/render/SystemInfo.h"

namespace {
bool IsDirect3D() { return engine::SystemInfo::graphicsDeviceVersion().find("Direct3D") != std::string::npos; }

engine::RenderTextureFormat Sixteen() {
  return engine::RenderTexture::SupportsFormat(engine::RenderTextureFormat::RGB565)
             ? engine::RenderTextureFormat::RGB565
             : engine::RenderTextureFormat::Default;
}
}  // namespace

glm::mat4 RenderBackground::getMVP(const engine::Transform& TT, const engine::Camera& m_cam) {
  return projection_math::ModelViewProjection(TT, m_cam, IsDirect3D());
}

glm::mat4 RenderBackground::getMVP(const engine::Transform& TT) const {
  auto* own = GetComponent<engine::Camera>();
  return own ? getMVP(TT, *own) : glm::mat4(1.0f);
}

engine::Rect RenderBackground::GetScreenRect(engine::GameObject& meshObject) {
  engine::Camera* main = engine::Camera::main();
  auto* filter = meshObject.GetComponent<engine::MeshFilter>();
  engine::Mesh* mesh = filter ? filter->mesh() : nullptr;
  if (!main || !mesh) {
    engine::Log::Error("RenderBackground: " + meshObject.name() + " needs a mesh and the scene a main camera");
    return {};
  }
  glm::mat4 mvp = getMVP(meshObject.transform(), *main);
  std::vector<glm::vec2> projected;
  projected.reserve(mesh->vertices().size());
  // Starting from 0 keeps the screen centre inside the area: a mesh spanning x 0.25 to 0.5 yields
  // 0 to 0.5.
  float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  for (const glm::vec3& v : mesh->vertices()) {
    glm::vec4 clip = mvp * glm::vec4(v, 1.0f);
    // Dividing by w turns clip space into normalised device coordinates.
    glm::vec2 p(clip.x / clip.w, clip.y / clip.w);
    projected.push_back(p);
    x0 = std::min(x0, p.x);
    y0 = std::min(y0, p.y);
    x1 = std::max(x1, p.x);
    y1 = std::max(y1, p.y);
  }
  engine::Rect rect(x0, y0, x1 - x0, y1 - y0);
  std::vector<glm::vec2> uv2;
  uv2.reserve(projected.size());
  // Needs a second loop, because the rectangle is final only after the last vertex. With rect.x
  // -0.5 and width 1, a vertex at 0 gets 0.5.
  for (const glm::vec2& p : projected) uv2.emplace_back((p.x - rect.x) / rect.width, (p.y - rect.y) / rect.height);
  mesh->SetUV2(std::move(uv2));
  return rect;
}

std::shared_ptr<engine::RenderTexture> RenderBackground::CreateTextureFor(const engine::Camera& cam,
                                                                          engine::Camera& refcamera) const {
  // Device coordinates span 2 units, hence the half: 1280 pixels and a width of 0.5 give 320.
  int w = static_cast<int>(std::floor(static_cast<float>(cam.pixelWidth()) * localRect.width * 0.5f));
  int h = static_cast<int>(std::floor(static_cast<float>(cam.pixelHeight()) * localRect.height * 0.5f));
  auto texture = std::make_shared<engine::RenderTexture>(w, h, 24, Sixteen());
  // The aspect is that of the covered area: a 1280 x 720 screen and a 1 x 0.5 area give about
  // 3.56.
  refcamera.SetAspect(static_cast<float>(cam.pixelWidth()) * localRect.width / static_cast<float>(cam.pixelHeight()) /
                      localRect.height);
  return texture;
}

void RenderBackground::ApplyCrop(const glm::mat4& q, float s, float aspect) {
  auto* own = GetComponent<engine::Camera>();
  if (!own) return;
  own->SetProjectionMatrix(projection_math::Crop(q, s, aspect, localRect, center));
}

void RenderBackground::Awake() {
  engine::GameObject* object = m_object.get();
  // Comes first because the texture size and the crop below both read localRect.
  if (object) localRect = GetScreenRect(*object);
  auto* own = GetComponent<engine::Camera>();
  if (!own) own = gameObject().AddComponent<engine::Camera>();
  own->backgroundColor = engine::Color::Black();
  own->clearFlags = engine::CameraClearFlags::SolidColor;
  own->SetEnabled(true);
  engine::Camera* main = engine::Camera::main();
  // A target the camera already has is kept, and target_ does not own it or release it.
  if (!own->targetTexture() && main) target_.Give(*own, CreateTextureFor(*main, *own), "_GrabSquare");
  engine::Shader::SetGlobalTexture("_GrabSquare", own->targetTexture());
  engine::Log::Info(projection_math::ToText(own->projectionMatrix()));
  // The vertical scale is the own camera's m11, read before the crop replaces it. LateUpdate takes
  // the main camera's instead, since by then the own one holds a cropped value.
  ApplyCrop(own->projectionMatrix(), own->projectionMatrix()[1][1], own->aspect());
  engine::Log::Info(projection_math::ToText(own->projectionMatrix()));
  if (object && main) {
    glm::mat4 mvp = getMVP(object->transform(), *main);
    engine::Log::Info(std::to_string(mvp[3][1] / (mvp[0][3] + mvp[1][3] + mvp[2][3] + mvp[3][3])));
  }
}

void RenderBackground::Update() {
  // Published again each frame, so a target swapped on the camera reaches the shaders.
  if (auto* own = GetComponent<engine::Camera>()) engine::Shader::SetGlobalTexture("_GrabSquare", own->targetTexture());
}

void RenderBackground::LateUpdate() {
  engine::GameObject* object = m_object.get();
  engine::Camera* main = engine::Camera::main();
  auto* own = GetComponent<engine::Camera>();
  if (!object || !main || !own) return;
  localRect = GetScreenRect(*object);
  // Worked out again from the new rectangle, as the camera's aspect was set only when the texture
  // was made.
  float a = static_cast<float>(main->pixelWidth()) * localRect.width / static_cast<float>(main->pixelHeight()) /
            localRect.height;
  ApplyCrop(own->projectionMatrix(), main->projectionMatrix()[1][1], a);
}
