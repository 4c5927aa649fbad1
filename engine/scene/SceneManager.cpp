/*
 * Static front for the current World: each call looks that world up afresh, so nothing is kept
 * here, and a call with no world aborts. The loading calls only queue a request; World::EndOfFrame
 * carries it out.
 */
#include "engine/scene/SceneManager.h"

#include <algorithm>

#include "engine/scene/World.h"

namespace engine {

void SceneManager::LoadScene(const std::string& name) { World::Current().RequestSceneLoad(name, false); }
std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name) {
  return World::Current().RequestSceneLoad(name, false);
}
std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAdditiveAsync(const std::string& name) {
  return World::Current().RequestSceneLoad(name, true);
}
Scene& SceneManager::GetActiveScene() { return World::Current().activeScene(); }
Scene* SceneManager::GetSceneByName(const std::string& name) {
  for (auto& s : World::Current().scenes())
    if (s->name() == name && s->isLoaded()) return s.get();
  return nullptr;
}
// The persistent scene holds objects kept across loads, not a level, so it is left out of the
// count.
int SceneManager::sceneCount() {
  int n = 0;
  World& w = World::Current();
  for (auto& s : w.scenes())
    if (s.get() != &w.persistentScene() && s->isLoaded()) ++n;
  return n;
}
const std::vector<std::string>& SceneManager::buildList() { return World::Current().buildList(); }
bool SceneManager::IsInBuildList(const std::string& name) {
  auto& list = buildList();
  return std::find(list.begin(), list.end(), name) != list.end();
}

}  // namespace engine
