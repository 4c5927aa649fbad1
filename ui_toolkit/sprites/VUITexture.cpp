/*
 * Publishes the frames of one atlas list under their names in the shared registry and withdraws
 * them when the component is destroyed. Waking and asking for a single name both end in LoadEntry,
 * which loads an atlas texture, pairs it with its own copy of the template material and adds the
 * frames tagged with this component's instance id. DeleteFrameAll passes the same id back, so
 * entries of other registrants stay. The registry and materialClone share ownership of the
 * material copies.
 */
#include "ui_toolkit/sprites/VUITexture.h"

#include <algorithm>

#include "engine/render/Material.h"
#include "engine/render/Texture2D.h"
#include "engine/resources/Application.h"
#include "engine/resources/Resources.h"
#include "ui_toolkit/sprites/VUITextureManager.h"

void VUITexture::FrameInfo::Reflect(engine::StructInfo<FrameInfo>& s) {
  s.Field("frameName", &FrameInfo::frameName).Field("size", &FrameInfo::size).Field("uv", &FrameInfo::uv);
}

void VUITexture::TextureInfo::Reflect(engine::StructInfo<TextureInfo>& s) {
  s.Field("textureFile", &TextureInfo::textureFile).Field("frames", &TextureInfo::frames);
}

// materialClone is not listed because it is filled at run time from the list in use.
void VUITexture::Reflect(engine::TypeInfo<VUITexture>& t) {
  t.Field("auto", &VUITexture::auto_, "register every frame when the object wakes")
      .Field("path", &VUITexture::path, "authoring note, not read by the game")
      .Field("atlasPath", &VUITexture::atlasPath, "authoring note, not read by the game")
      .Field("atlasFile", &VUITexture::atlasFile, "authoring note, not read by the game")
      .Field("hd", &VUITexture::hd, "use textureInfoHD on HD screens")
      .Field("textureInfo", &VUITexture::textureInfo, "the SD atlases and their frames")
      .Field("textureInfoHD", &VUITexture::textureInfoHD, "the HD atlases and their frames")
      .Field("material", &VUITexture::material, "template material; each atlas gets its own copy");
}

// The comparison is strict: 960 x 640 counts as HD, 900 x 600 does not.
bool VUITexture::HD() const { return std::max(engine::Screen::width(), engine::Screen::height()) > 900; }

const std::vector<VUITexture::TextureInfo>& VUITexture::ChooseTexture() const {
  return hd && HD() ? textureInfoHD : textureInfo;
}

void VUITexture::Awake() {
  if (auto_) LoadFrameAll();
}

void VUITexture::OnDestroy() { DeleteFrameAll(); }

void VUITexture::MakeCloneSlots() {
  // Sizing only an empty vector keeps the clones that earlier LoadFrame calls stored.
  if (materialClone.empty()) materialClone.resize(ChooseTexture().size());
}

void VUITexture::LoadFrameAll() {
  MakeCloneSlots();
  for (size_t i = 0; i < ChooseTexture().size(); ++i) LoadEntry(i);
}

void VUITexture::LoadFrame(const std::string& frameName) {
  // A name that is already registered, by whichever description, ends the call before a texture is
  // loaded.
  if (VUITextureManager::Instance().CheckFrame(frameName)) return;
  MakeCloneSlots();
  const auto& list = ChooseTexture();
  for (size_t i = 0; i < list.size(); ++i) {
    const auto& frames = list[i].frames;
    // One match loads the whole entry, so the other frames of that atlas are registered along with
    // the requested one.
    if (std::any_of(frames.begin(), frames.end(), [&](const FrameInfo& f) { return f.frameName == frameName; }))
      LoadEntry(i);
  }
}

void VUITexture::LoadEntry(size_t index) {
  const TextureInfo& entry = ChooseTexture()[index];
  std::shared_ptr<engine::Texture2D> texture = engine::Resources::Load<engine::Texture2D>(entry.textureFile);
  if (index >= materialClone.size()) materialClone.resize(index + 1);
  // Without a template the clone stays null, and the frames are registered with a null material.
  std::shared_ptr<engine::Material> clone;
  if (material) {
    // The texture is set on a copy because every atlas needs a different one while the template is
    // shared.
    clone = std::make_shared<engine::Material>(*material);
    clone->SetMainTexture(texture);
  }
  materialClone[index] = clone;
  VUITextureManager& registry = VUITextureManager::Instance();
  // A taken name is refused without effect. FromCorners swaps the two vertical values: (0, 1, 0.5,
  // 0.75) is stored as (0, 0.75, 0.5, 1).
  for (const FrameInfo& f : entry.frames)
    registry.AddFrame(f.frameName, texture, clone, f.size, VUITextureManager::Frame::FromCorners(f.uv),
                      GetInstanceID());
}

void VUITexture::DeleteFrameAll() {
  // Only the names this description registered: a name another living description
  // registered first stays with it.
  VUITextureManager& registry = VUITextureManager::Instance();
  for (const TextureInfo& entry : ChooseTexture())
    for (const FrameInfo& f : entry.frames) registry.RemoveFrame(f.frameName, GetInstanceID());
  materialClone.clear();
}
