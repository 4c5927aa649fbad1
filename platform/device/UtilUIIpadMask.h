#pragma once
// The four letterbox mask pictures ("CommonMaskUp", "CommonMaskDown", "CommonMaskRight",
// "CommonMaskLeft") that screens put over the parts of a wide or tall screen the game's UI
// does not cover. Registers them as UI frames while the object lives.
#include <memory>

#include "engine/scene/Component.h"
#include "engine/scene/Registry.h"

namespace engine {
class Texture;
class Material;
}  // namespace engine

class UtilUIIpadMask : public engine::Component {
 public:
  std::shared_ptr<engine::Texture> m_texture2dUp;
  std::shared_ptr<engine::Texture> m_texture2dDown;
  std::shared_ptr<engine::Texture> m_texture2dRight;
  std::shared_ptr<engine::Texture> m_texture2dLeft;
  std::shared_ptr<engine::Material> m_materialUp;
  std::shared_ptr<engine::Material> m_materialDown;
  std::shared_ptr<engine::Material> m_materialRight;
  std::shared_ptr<engine::Material> m_materialLeft;
  // Copies of the materials with the direction's texture, made when the object wakes and
  // owned here for as long as the frames are registered; null where no material is set.
  std::shared_ptr<engine::Material> m_materialCloneUp;
  std::shared_ptr<engine::Material> m_materialCloneDown;
  std::shared_ptr<engine::Material> m_materialCloneRight;
  std::shared_ptr<engine::Material> m_materialCloneLeft;

  void Awake() override;
  void OnDestroy() override;

  static void Reflect(engine::TypeInfo<UtilUIIpadMask>& t);
};
