#pragma once
// Reads and writes object trees in the scene format (scene files, templates, clones).
// Built objects are dormant: the caller wakes them once every reference is resolved.
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/DataNode.h"
#include "engine/scene/Fields.h"

namespace engine {

class World;
class Scene;
class GameObject;
class Transform;

class SceneBuilder {
 public:
  struct Options {
    std::string file;             // for messages
    Scene* scene = nullptr;       // where new objects belong
    Transform* parent = nullptr;  // parent of the built roots
    bool isTemplate = false;      // references are relative to the (single) root
    const std::vector<std::shared_ptr<void>>* heldAssets = nullptr;
  };

  SceneBuilder(World& world, Options options);

  // `objects` is an array of object nodes (a scene) or one object node (a template).
  std::vector<GameObject*> Build(const DataNode& objects);

  // Writes a tree with clone ids ({"id": instance id}) for references.
  static DataNode WriteTree(const GameObject& root, std::vector<std::shared_ptr<void>>& heldAssets);

 private:
  GameObject* BuildNode(const DataNode& node, Transform* parent, const std::string& path, int depth);
  void ApplyCommon(GameObject& go, const DataNode& node, const std::string& path);
  void ApplyComponents(GameObject& go, const DataNode& node, const std::string& path, bool merge);
  void ApplyOverrides(GameObject& root, const DataNode& overrides, const std::string& path, int depth);
  GameObject* Resolve(const DataNode& ref);
  static DataNode WriteNode(const GameObject& go, WriteContext& ctx);

  World& world_;
  Options options_;
  ReadContext ctx_;
  std::vector<GameObject*> roots_;
  std::unordered_map<int64_t, GameObject*> byCloneId_;
};

}  // namespace engine
