#pragma once
// A loaded scene: a name and the root objects that belong to it.
#include <string>
#include <vector>

namespace engine {

class GameObject;
class World;

class Scene {
 public:
  Scene(World& world, std::string name, int buildIndex)
      : world_(&world), name_(std::move(name)), buildIndex_(buildIndex) {}
  const std::string& name() const { return name_; }
  int buildIndex() const { return buildIndex_; }
  bool isLoaded() const { return loaded_; }
  std::vector<GameObject*> GetRootGameObjects() const;

 private:
  friend class World;
  friend class SceneManager;
  World* world_;
  std::string name_;
  int buildIndex_;
  bool loaded_ = true;
};

}  // namespace engine
