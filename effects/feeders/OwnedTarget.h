#pragma once
// A render texture a feeder made for its camera. It is released with the feeder: the
// camera stops drawing into it and the global name stops pointing at it.
#include <memory>
#include <string>

#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/Object.h"

class OwnedTarget {
 public:
  OwnedTarget() = default;
  OwnedTarget(const OwnedTarget&) = delete;
  OwnedTarget& operator=(const OwnedTarget&) = delete;
  ~OwnedTarget() { Release(); }

  // Makes `texture` the camera's target and remembers the global name it is published under.
  void Give(engine::Camera& camera, std::shared_ptr<engine::RenderTexture> texture, std::string globalName);
  void Release();
  const std::shared_ptr<engine::RenderTexture>& texture() const { return texture_; }

 private:
  engine::Ref<engine::Camera> camera_;
  std::shared_ptr<engine::RenderTexture> texture_;
  std::string globalName_;
};
