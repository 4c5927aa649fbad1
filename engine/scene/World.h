#pragma once
// The running world: every object and scene, the frame loop, and the services the static
// facades (Time, Input, Resources, SceneManager, Application, Settings) read from.
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/core/Time.h"
#include "engine/routine/RoutineScheduler.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace engine {

class Resources;
class InputState;
class Settings;
class ApplicationState;
class Prefab;

// A device or service that takes part in the frame (physics, animation, rendering, audio).
class EngineSystem {
 public:
  virtual ~EngineSystem() = default;
  virtual void OnFrameBegin() {}
  // Phase 2: advance by the frame's scaled time (in fixed steps).
  virtual void OnPhysics(float /*scaledDeltaTime*/) {}
  // Phase 6: after routines, before LateUpdate.
  virtual void OnAnimate() {}
  // Phase 8.
  virtual void OnRender() {}
  virtual void OnFrameEnd() {}
  virtual void OnLayerChanged(GameObject&) {}
};

enum class GraphicsMode { Null, Offscreen, Window };

// The build's generated content folder (the table streams built from their sources), or
// nothing in a build that names none.
std::vector<std::filesystem::path> DefaultExtraContentRoots();

struct WorldOptions {
  std::filesystem::path contentRoot;  // empty: the project's content/ folder
  // Searched in order after contentRoot for what it lacks.
  std::vector<std::filesystem::path> extraContentRoots = DefaultExtraContentRoots();
  std::filesystem::path dataDir;  // persistent data; empty: $XDG_DATA_HOME/<app id>
  double fixedDeltaTime = 0.0;    // > 0: every frame lasts exactly this long (tests, replays)
  uint32_t seed = 12345;
  bool headless = true;
  GraphicsMode graphics = GraphicsMode::Null;  // Null: no GL context, state stays inspectable
  bool audioDevice = false;                    // false: the null audio device
  bool fullscreen = false;
  int screenWidth = 960;
  int screenHeight = 640;
  std::string language;  // empty: from the locale
};

class World {
 public:
  explicit World(WorldOptions options = {});
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  // The world the static facades use: the most recently created one still alive.
  static World& Current();
  static World* TryCurrent();

  const WorldOptions& options() const { return options_; }
  // Frames of exactly `seconds` from the next one on (0: measured); tests shorten long waits so.
  void SetFixedDeltaTime(double seconds) { options_.fixedDeltaTime = seconds; }
  // A number no other world of this process has had (frame counts restart in every world,
  // so state kept across worlds tells them apart by this).
  uint64_t serial() const { return serial_; }
  TimeState& time() { return time_; }
  RoutineScheduler& routines() { return routines_; }
  Resources& resources() { return *resources_; }
  InputState& input() { return *input_; }
  Settings& settings() { return *settings_; }
  ApplicationState& app() { return *app_; }

  // One frame in the engine's frame order.
  void Step();

  template <class S, class... Args>
  S& AddSystem(Args&&... args) {
    auto s = std::make_unique<S>(std::forward<Args>(args)...);
    S& ref = *s;
    systems_.push_back(std::move(s));
    return ref;
  }
  template <class S>
  S* GetSystem() const {
    for (auto& s : systems_)
      if (auto* p = dynamic_cast<S*>(s.get())) return p;
    return nullptr;
  }

  // ---- objects ----
  GameObject* CreateGameObject(std::string name, Scene* scene = nullptr);
  void Destroy(Object* object, float delaySeconds = 0.0f);
  void DestroyImmediate(Object* object);
  void DontDestroyOnLoad(GameObject* object);
  const std::vector<std::unique_ptr<GameObject>>& objects() const { return objects_; }
  // Every camera component made in this world (destroyed ones read as null until dropped):
  // Camera::main() and allCameras() look through these instead of every object.
  std::vector<Ref<Component>>& cameraComponents() { return cameras_; }
  // Every renderer component made in this world, in object order and then component order
  // (the order walking every object's components gives), destroyed ones left out. The draw
  // lists walk these instead of every object.
  const std::vector<Component*>& renderers();
  // The OnGUI pass: every enabled component with an OnGUI of its own on an active object, in
  // object order and then component order.
  void RunGuiPass();
  // The order of the passes: object order (objects are listed as they were made), then the
  // order the object's components were attached in.
  static bool InPassOrder(const Component* a, const Component* b);
  GameObject* Find(std::string_view nameOrPath) const;

  // Builds a template's tree (Awake/OnEnable inside the call); the root is "<name>(Clone)".
  GameObject* Instantiate(const Prefab& prefab, const glm::vec3* position = nullptr,
                          const glm::quat* rotation = nullptr, Transform* parent = nullptr);
  // Clones an object tree through its reflected fields; references inside the tree are remapped.
  GameObject* Instantiate(const GameObject& original, const glm::vec3* position = nullptr,
                          const glm::quat* rotation = nullptr, Transform* parent = nullptr);

  // ---- scenes ----
  Scene& activeScene() { return *activeScene_; }
  Scene& persistentScene() { return *persistentScene_; }
  const std::vector<std::unique_ptr<Scene>>& scenes() const { return scenes_; }
  const std::vector<std::string>& buildList() const { return buildList_; }
  void SetBuildList(std::vector<std::string> names) { buildList_ = std::move(names); }
  std::shared_ptr<AsyncOperation> RequestSceneLoad(const std::string& name, bool additive);
  // How many scene files have been loaded so far.
  uint64_t sceneLoads() const { return sceneLoads_; }
  // Loads a scene file now (tests and tools); false when the file cannot be read.
  bool LoadSceneFileNow(const std::filesystem::path& file, const std::string& name, bool additive = false);

  void NotifyLayerChanged(GameObject& go);
  // True while the destructor tears the objects down: systems stop reporting to game code.
  bool shuttingDown() const { return shuttingDown_; }

 private:
  friend class GameObject;
  friend class Component;
  friend class Transform;
  friend class SceneBuilder;

  void UpdateTime();
  void RunStarts();
  void RunUpdates(bool late);
  void EndOfFrame();
  void ProcessSceneLoads();
  void UnloadScene(Scene& scene);
  void Compact();

  // Lifecycle helpers.
  void WakeComponent(Component& c);
  void WakeTree(GameObject& root);
  void PropagateActive(GameObject& go, bool nowActive);
  void EnableComponent(Component& c);
  void DisableComponent(Component& c);
  void DestroyObjectNow(GameObject& go);
  void DestroyComponentNow(Component& c);
  void SetSceneOfTree(GameObject& root, Scene* scene);
  void RegisterPendingStart(Component& c);
  void RequeueStart(Component& c);

  // Components in the order of a pass (object order, then component order), kept per hook
  // so that a pass visits only what has something to do there. Components join when they
  // start (update passes) or when they are attached (renderers, GUI), and leave at the
  // compaction after their destruction (their memory goes then).
  struct PassList {
    std::vector<Component*> items;     // in pass order
    std::vector<Component*> incoming;  // joined at the start of the next pass
  };
  static void Enlist(PassList& list, Component& c);
  static void Join(PassList& list);
  void ListAttached(Component& c);
  void ListStarted(Component& c);
  void PurgeLists();
  GameObject* NewObject(std::string name, Scene* scene);

  struct PendingLoad {
    std::string name;
    bool additive;
    std::shared_ptr<AsyncOperation> operation;
  };
  struct TimedDestroy {
    Ref<Object> object;
    double at;
  };

  WorldOptions options_;
  World* previous_ = nullptr;
  uint64_t serial_;
  uint64_t sceneLoads_ = 0;
  std::vector<Ref<Component>> cameras_;  // every Camera made, destroyed ones until the next look
  TimeState time_;
  RoutineScheduler routines_;
  std::unique_ptr<Resources> resources_;
  std::unique_ptr<InputState> input_;
  std::unique_ptr<Settings> settings_;
  std::unique_ptr<ApplicationState> app_;
  std::vector<std::unique_ptr<EngineSystem>> systems_;

  std::vector<std::unique_ptr<GameObject>> objects_;
  // Components waiting for their Start, in the order they woke. Those that cannot start yet
  // (disabled, or on an inactive object) are taken out and come back at their place when
  // enabled or activated, so the frame does not ask a level's pooled objects each time.
  struct PendingStart {
    uint64_t seq;
    Ref<Component> component;
  };
  std::vector<PendingStart> pendingStart_;
  uint64_t nextStartSeq_ = 1;
  bool runningStarts_ = false;
  size_t startAt_ = 0;  // where the running start pass is
  std::vector<Ref<Object>> pendingDestroy_;
  std::vector<TimedDestroy> timedDestroy_;
  std::vector<std::unique_ptr<Component>> deadComponents_;
  std::vector<const GameObject*> destroyedObjects_;   // objects destroyed since the last compaction
  bool compactAllComponents_ = false;                 // a scene load: every object's components are looked through
  std::vector<Ref<GameObject>> componentsToCompact_;  // objects that lost a component
  PassList updates_, lateUpdates_, guis_, renderers_;
  uint64_t nextAttachOrder_ = 1;
  bool listsHoldDead_ = false;  // a listed component was destroyed since the last compaction
  // While the GUI pass runs: the last object it started with and where it is; a GUI
  // component attached then to an object after that place is visited in the same pass, as
  // walking every object's current components would.
  bool guiPassRunning_ = false;
  uint64_t guiPassLastObject_ = 0;
  size_t guiPassAt_ = 0;

  std::vector<std::unique_ptr<Scene>> scenes_;
  Scene* activeScene_ = nullptr;
  Scene* persistentScene_ = nullptr;
  std::vector<std::string> buildList_;
  std::vector<PendingLoad> pendingLoads_;

  std::chrono::steady_clock::time_point lastFrame_;
  std::chrono::steady_clock::time_point startTime_;
  bool firstFrame_ = true;
  bool shuttingDown_ = false;
};

// Free functions in the engine's usual spelling.
GameObject* Instantiate(const Prefab& prefab);
GameObject* Instantiate(const Prefab& prefab, const glm::vec3& position, const glm::quat& rotation,
                        Transform* parent = nullptr);
GameObject* Instantiate(const std::shared_ptr<Prefab>& prefab);
GameObject* Instantiate(const std::shared_ptr<Prefab>& prefab, const glm::vec3& position, const glm::quat& rotation,
                        Transform* parent = nullptr);
GameObject* Instantiate(const GameObject& original);
GameObject* Instantiate(const GameObject& original, const glm::vec3& position, const glm::quat& rotation,
                        Transform* parent = nullptr);
template <class T>
requires std::is_base_of_v<Component, T> T* Instantiate(const T& component) {
  GameObject* clone = World::Current().Instantiate(component.gameObject());
  return clone ? clone->template GetComponent<T>() : nullptr;
}
void Destroy(Object* object, float delaySeconds = 0.0f);
void DestroyImmediate(Object* object);
void DontDestroyOnLoad(GameObject* object);

template <class T>
T* FindObjectOfType() {
  for (auto& go : World::Current().objects())
    if (go->alive() && go->activeInHierarchy())
      if (T* t = go->template GetComponent<T>()) return t;
  return nullptr;
}
template <class T>
std::vector<T*> FindObjectsOfType() {
  std::vector<T*> out;
  for (auto& go : World::Current().objects())
    if (go->alive() && go->activeInHierarchy())
      for (T* t : go->template GetComponents<T>()) out.push_back(t);
  return out;
}

}  // namespace engine
