/*
 * Publishes four mask pictures as frames in the shared VUITextureManager. A table ties each frame
 * name to the members holding its texture, material and clone, so waking and destruction each run
 * one loop over it. The instance ID given at registration is the same one used for removal, which
 * ties each frame to the mask that added it.
 */
#include "platform/device/UtilUIIpadMask.h"

#include <glm/glm.hpp>

#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "ui_toolkit/sprites/VUITextureManager.h"

namespace {

// Holds pointers to members rather than values, so a single constant table serves every instance;
// this->*d.texture picks the actual field. The size is the frame's width and height, 1024 x 64 for
// the horizontal bands.
struct Direction {
  const char* frame;
  std::shared_ptr<engine::Texture> UtilUIIpadMask::*texture;
  std::shared_ptr<engine::Material> UtilUIIpadMask::*material;
  std::shared_ptr<engine::Material> UtilUIIpadMask::*clone;
  glm::vec2 size;
};

// Up, Down, Right, Left: the order the frames are registered and removed in.
const Direction kDirections[] = {
    {"CommonMaskUp",
     &UtilUIIpadMask::m_texture2dUp,
     &UtilUIIpadMask::m_materialUp,
     &UtilUIIpadMask::m_materialCloneUp,
     {1024.0f, 64.0f}},
    {"CommonMaskDown",
     &UtilUIIpadMask::m_texture2dDown,
     &UtilUIIpadMask::m_materialDown,
     &UtilUIIpadMask::m_materialCloneDown,
     {1024.0f, 64.0f}},
    {"CommonMaskRight",
     &UtilUIIpadMask::m_texture2dRight,
     &UtilUIIpadMask::m_materialRight,
     &UtilUIIpadMask::m_materialCloneRight,
     {64.0f, 512.0f}},
    {"CommonMaskLeft",
     &UtilUIIpadMask::m_texture2dLeft,
     &UtilUIIpadMask::m_materialLeft,
     &UtilUIIpadMask::m_materialCloneLeft,
     {64.0f, 512.0f}},
};

// Each mask picture fills its whole texture.
constexpr glm::vec4 kWholeTexture{0.0f, 0.0f, 1.0f, 1.0f};

}  // namespace

void UtilUIIpadMask::Reflect(engine::TypeInfo<UtilUIIpadMask>& t) {
  t.Field("m_texture2dUp", &UtilUIIpadMask::m_texture2dUp, "picture of the top band")
      .Field("m_texture2dDown", &UtilUIIpadMask::m_texture2dDown, "picture of the bottom band")
      .Field("m_texture2dRight", &UtilUIIpadMask::m_texture2dRight, "picture of the right band")
      .Field("m_texture2dLeft", &UtilUIIpadMask::m_texture2dLeft, "picture of the left band")
      .Field("m_materialUp", &UtilUIIpadMask::m_materialUp, "material the top band is drawn with")
      .Field("m_materialDown", &UtilUIIpadMask::m_materialDown, "material the bottom band is drawn with")
      .Field("m_materialRight", &UtilUIIpadMask::m_materialRight, "material the right band is drawn with")
      .Field("m_materialLeft", &UtilUIIpadMask::m_materialLeft, "material the left band is drawn with");
}

void UtilUIIpadMask::Awake() {
  VUITextureManager& registry = VUITextureManager::Instance();
  for (const Direction& d : kDirections) {
    std::shared_ptr<engine::Material>& clone = this->*d.clone;
    // Cleared first, so a direction without a material registers a null clone instead of one left
    // from before.
    clone.reset();
    if (const auto& material = this->*d.material) {
      // A copy is needed because setting the texture on the assigned material itself would change
      // it for everything else that shares it.
      clone = std::make_shared<engine::Material>(*material);
      clone->SetMainTexture(this->*d.texture);
    }
    registry.AddFrame(d.frame, this->*d.texture, clone, d.size, kWholeTexture, GetInstanceID());
  }
}

void UtilUIIpadMask::OnDestroy() {
  // Only the frames this mask registered: a name another mask registered first stays.
  VUITextureManager& registry = VUITextureManager::Instance();
  for (const Direction& d : kDirections) registry.RemoveFrame(d.frame, GetInstanceID());
}
