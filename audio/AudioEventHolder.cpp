#include "audio/AudioEventHolder.h"

#include "audio/IVAudioEvent.h"
#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "engine/scene/World.h"

namespace {
constexpr const char* kHolderName = "Audio";

// The child of `parent` called `name`, made at the parent's origin when missing.
engine::Transform& ChildAt(engine::Transform& parent, const std::string& name) {
  if (engine::Transform* found = parent.Find(name)) return *found;
  engine::GameObject* go = engine::GameObject::Create(name);
  go->transform().SetParent(&parent, false);
  go->transform().SetLocalPosition(glm::vec3(0.0f));
  return go->transform();
}
}  // namespace

std::string AudioEventHolder::ShortName(const std::string& name) {
  size_t slash = name.rfind('/');
  return slash == std::string::npos ? name : name.substr(slash + 1);
}

engine::GameObject* AudioEventHolder::Find(engine::GameObject& owner, const std::string& name) {
  if (name.empty()) return nullptr;  // "Audio/" alone would be the holder itself
  engine::Transform* t = owner.transform().Find(std::string(kHolderName) + "/" + name);
  return t ? &t->gameObject() : nullptr;
}

engine::GameObject* AudioEventHolder::Create(engine::GameObject& owner, const std::string& name) {
  auto prefab = engine::Resources::Load<engine::Prefab>("SoundEvent/" + name);
  engine::Transform* parent = &ChildAt(owner.transform(), kHolderName);
  engine::GameObject* instance = nullptr;
  if (prefab) {
    // Folders become holder objects of their own, so the instance's path below "Audio" is
    // the event name.
    size_t start = 0;
    // Empty parts ("A//B") are skipped, as the path lookup skips them.
    for (size_t slash = name.find('/'); slash != std::string::npos; slash = name.find('/', start)) {
      if (slash > start) parent = &ChildAt(*parent, name.substr(start, slash - start));
      start = slash + 1;
    }
    instance = engine::World::Current().Instantiate(*prefab, nullptr, nullptr, parent);
  }
  if (!instance) {
    engine::Log::Warning(name + " is null");
    return nullptr;
  }
  instance->SetName(ShortName(name));
  instance->transform().SetLocalPosition(glm::vec3(0.0f));
  return instance;
}

void AudioEventHolder::Play(engine::GameObject& owner, const std::string& name, engine::GameObject* existing) {
  engine::GameObject* instance = existing ? existing : Create(owner, name);
  if (!instance) return;
  if (auto* evt = instance->GetComponent<IVAudioEvent>()) evt->Trigger();
}
