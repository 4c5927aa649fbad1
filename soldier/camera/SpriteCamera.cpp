/*
 * Builds an engine camera on its own object and fits it to a pixel rectangle. Initialize has to
 * come first, since it creates the camera that the other setters drive; without it SetClear and
 * SetDepth do nothing. The rectangle kept by SetViewport is also what ScreenToWorld maps screen
 * points into.
 */
#include "soldier/camera/SpriteCamera.h"

#include "engine/core/Log.h"
#include "engine/resources/Application.h"
#include "engine/scene/GameObject.h"

void SpriteCamera::Initialize(int layer) {
  engine::Transform& t = transform();
  t.SetPosition(glm::vec3(0.0f));
  t.SetRotation(engine::Quaternion::identity());
  t.SetLocalScale(glm::vec3(1.0f));
  m_Layer = layer;
  m_Transform = engine::Ref<engine::Transform>(&t);
  engine::Camera* camera = gameObject().AddComponent<engine::Camera>();
  m_Camera = engine::Ref<engine::Camera>(camera);
  camera->clearFlags = engine::CameraClearFlags::Nothing;
  camera->backgroundColor = engine::Color(1.0f, 1.0f, 1.0f, 1.0f);
  camera->nearClipPlane = -1.0f;
  camera->farClipPlane = 1.0f;
  camera->orthographic = true;
  camera->SetAspect(1.0f);
  camera->orthographicSize = 1.0f;
  camera->depth = 0.0f;
  // Wraps any layer number into 0 to 31, negatives included, so the shift stays valid: 33 gives 1
  // and -1 gives 31.
  const int bit = ((layer % 32) + 32) % 32;
  camera->cullingMask = static_cast<int>(1u << bit);
}

void SpriteCamera::SetViewport(const engine::Rect& range) {
  m_Range = range;
  if (!m_Camera || range.height == 0.0f) {
    engine::Log::Error("SpriteCamera: SetViewport needs Initialize first and a rectangle with a height");
    return;
  }
  // The centre is shifted by half a pixel, right and down: x from 0 to 800 gives 400.5, y from 0
  // to 600 gives 299.5.
  transform().SetPosition(
      glm::vec3((range.xMin() + range.xMax() + 1.0f) / 2.0f, (range.yMin() + range.yMax() - 1.0f) / 2.0f, 0.0f));
  m_Camera->SetAspect(range.width / range.height);
  // The orthographic size is half the visible height, so 600 pixels need 300.
  m_Camera->orthographicSize = range.height / 2.0f;
}

glm::vec2 SpriteCamera::ScreenToWorld(glm::vec2 point) const {
  const float w = static_cast<float>(engine::Screen::width());
  const float h = static_cast<float>(engine::Screen::height());
  // A screen without size would divide by zero; the rectangle's origin is returned instead.
  if (w <= 0.0f || h <= 0.0f) return {m_Range.x, m_Range.y};
  return {m_Range.x + m_Range.width * point.x / w, m_Range.y + m_Range.height * point.y / h};
}

void SpriteCamera::SetClear(bool clear) {
  if (m_Camera) m_Camera->clearFlags = clear ? engine::CameraClearFlags::SolidColor : engine::CameraClearFlags::Nothing;
}

void SpriteCamera::SetDepth(float depth) {
  if (m_Camera) m_Camera->depth = depth;
}

void SpriteCamera::Reflect(engine::TypeInfo<SpriteCamera>& t) {
  t.Field("m_Layer", &SpriteCamera::m_Layer, "the one layer this camera draws")
      .Field("m_Transform", &SpriteCamera::m_Transform, "the camera object's transform")
      .Field("m_Camera", &SpriteCamera::m_Camera, "the engine camera it drives")
      .Field("m_Range", &SpriteCamera::m_Range, "the visible rectangle, for converting screen points");
}
