/*
 * Fits an orthographic camera to one of four logical screens. GetScreenInfo picks the screen by
 * the device's larger side, and Initialize derives the aspect, the view height and a half-pixel
 * offset from it. Awake has to run first, since Initialize skips the view settings when there is
 * no engine camera.
 */
#include "ui_toolkit/input/VUICamera.h"

#include <algorithm>
#include <utility>

#include "engine/render/Camera.h"
#include "engine/resources/Application.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

void VUICamera::Awake() {
  if (!GetComponent<engine::Camera>()) gameObject().AddComponent<engine::Camera>();
}

engine::Camera* VUICamera::camera() const { return GetComponent<engine::Camera>(); }

void VUICamera::GetScreenInfo(int& width, int& height, bool& hd) {
  const int larger = std::max(engine::Screen::width(), engine::Screen::height());
  // Tested for this exact value first, as 1136 would also pass the 1001 test below and get 768 x
  // 1024.
  if (larger == 1136) {
    width = 640, height = 1136, hd = true;
  } else if (larger >= 1001) {
    width = 768, height = 1024, hd = true;
  } else if (larger >= 901) {
    width = 640, height = 960, hd = true;
  } else {
    width = 320, height = 480, hd = false;
  }
}

void VUICamera::Initialize(bool landscape, int32_t layer, int32_t depth) {
  int w = 0, h = 0;
  bool hd = false;
  GetScreenInfo(w, h, hd);
  if (landscape) std::swap(w, h);

  // k device pixels per UI unit, doubled: the camera sits half a device pixel right and down.
  const float k = hd ? 4.0f : 2.0f;
  transform().SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
  transform().SetLocalScale(glm::vec3(1.0f));
  transform().SetLocalPosition({1.0f / k, -1.0f / k, 0.0f});

  engine::Camera* cam = camera();
  if (!cam) return;
  cam->clearFlags = engine::CameraClearFlags::Depth;
  cam->backgroundColor = engine::Color::White();
  cam->nearClipPlane = -300.0f;
  cam->farClipPlane = 128.0f;
  cam->orthographic = true;
  cam->depth = static_cast<float>(depth);
  cam->cullingMask = static_cast<int>(1u << (static_cast<uint32_t>(layer) & 31u));
  cam->SetAspect(static_cast<float>(w) / static_cast<float>(h));
  // Half the view height: 1024 / 4 = 256, so 512 units cover 1024 pixels, two to a unit.
  cam->orthographicSize = static_cast<float>(h) / k;
}
