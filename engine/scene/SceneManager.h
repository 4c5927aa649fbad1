#pragma once
// Scene loading by name from the build list (content/scenes.json). Loads take effect at
// the end of the frame.
#include <memory>
#include <string>
#include <vector>

#include "engine/routine/Routine.h"
#include "engine/scene/Scene.h"

namespace engine {

class SceneManager {
 public:
  // The old scene's objects are destroyed (with their hooks) before the new scene's wake.
  static void LoadScene(const std::string& name);
  static std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name);
  static std::shared_ptr<AsyncOperation> LoadSceneAdditiveAsync(const std::string& name);
  static Scene& GetActiveScene();
  static Scene* GetSceneByName(const std::string& name);
  static int sceneCount();
  static const std::vector<std::string>& buildList();
  static bool IsInBuildList(const std::string& name);
};

}  // namespace engine
