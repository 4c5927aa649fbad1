// Clip animation: the Animation component, its frame system and the .anim.json loader.
#include "engine/Register.h"
#include "engine/animation/Animation.h"
#include "engine/animation/AnimationSystem.h"
#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Registry.h"
#include "engine/scene/World.h"

namespace engine {

namespace {
std::shared_ptr<void> LoadClip(const std::filesystem::path& file, const std::string& resourcePath) {
  std::vector<uint8_t> bytes;
  if (!Resources::ReadFile(file, bytes)) return nullptr;
  // A clip is named after its file, as clip states are named after their clip.
  size_t slash = resourcePath.find_last_of('/');
  std::string name = slash == std::string::npos ? resourcePath : resourcePath.substr(slash + 1);
  std::string error;
  auto clip =
      AnimationClip::Parse(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()), name, &error);
  if (!clip) Log::Error(file.string() + ": " + error);
  return clip;
}
}  // namespace

void RegisterAnimationTypes(Registry& registry) {
  registry.Enum<WrapMode>({{"Default", WrapMode::Default},
                           {"Once", WrapMode::Once},
                           {"Loop", WrapMode::Loop},
                           {"PingPong", WrapMode::PingPong},
                           {"ClampForever", WrapMode::ClampForever}});
  registry.Register<Animation>("Animation");
}

void InstallAnimation(World& world) {
  world.AddSystem<AnimationSystem>(world);
  world.resources().RegisterLoader<AnimationClip>({".anim.json"}, LoadClip);
}

}  // namespace engine
