#pragma once
// A scene's atlas description: per atlas texture, its resource path and its named frames,
// with a list for SD and one for HD screens. It registers the frames with the frame
// registry (all at once when it wakes, or one texture on demand) and removes what it
// registered when it is destroyed. The format is described in ui_toolkit/README.md.
#include <glm/glm.hpp>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Registry.h"

namespace engine {
class Material;
}

class VUITexture : public engine::Component {
 public:
  struct FrameInfo {
    std::string frameName;
    glm::vec2 size{0.0f};  // atlas pixels
    glm::vec4 uv{0.0f};    // left, top, right, bottom texture coordinates
    static void Reflect(engine::StructInfo<FrameInfo>& s);
  };
  struct TextureInfo {
    std::string textureFile;  // resource path of the atlas texture
    std::vector<FrameInfo> frames;
    static void Reflect(engine::StructInfo<TextureInfo>& s);
  };

  bool auto_ = true;
  // Authoring notes for whoever builds the atlases; the game does not read them.
  std::string path;
  std::string atlasPath;
  std::string atlasFile;
  bool hd = true;
  std::vector<TextureInfo> textureInfo;
  std::vector<TextureInfo> textureInfoHD;
  std::shared_ptr<engine::Material> material;
  // One clone of `material` per entry of the list in use, made on first use, owned here.
  std::vector<std::shared_ptr<engine::Material>> materialClone;

  // Registers every entry of the list in use that lists the frame, unless the name is
  // registered already.
  void LoadFrame(const std::string& frameName);
  // True on screens whose larger side exceeds 900 pixels.
  bool HD() const;
  // textureInfoHD when `hd` is set on an HD screen, else textureInfo.
  const std::vector<TextureInfo>& ChooseTexture() const;

  void Awake() override;
  void OnDestroy() override;

  static void Reflect(engine::TypeInfo<VUITexture>& t);

 private:
  void LoadFrameAll();
  void LoadEntry(size_t index);
  void DeleteFrameAll();
  void MakeCloneSlots();
};
