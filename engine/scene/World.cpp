/*
 * Owns the scenes, objects and systems and drives them one frame at a time. Waking a component
 * runs its first hooks and queues its Start; once started it joins the update lists, which are
 * kept in creation order. Destroying runs the closing hooks and marks things dead, but their
 * memory goes only in Compact at the end of the frame or with the world itself, so passes can walk
 * by index and raw pointer while hooks create and destroy. Scene loads are queued as well and run
 * after the frame's destroys.
 */
#include "engine/scene/World.h"

#include <algorithm>
#include <thread>

#include "engine/Register.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "engine/resources/Application.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Settings.h"
#include "engine/scene/Registry.h"
#include "engine/scene/SceneBuilder.h"

namespace engine {

namespace {
// Each world remembers the one that was current before it and puts it back when it goes, so worlds
// nest like a stack.
World* g_current = nullptr;

uint64_t g_nextWorldSerial = 1;

std::filesystem::path DefaultContentRoot() {
  if (const char* env = std::getenv("VS_CONTENT"); env && *env) return env;
  return std::filesystem::path(VS_SOURCE_DIR) / "content";
}

// A missing file gives an empty list without a message, and RequestSceneLoad then refuses every
// name. The position of a name in this list becomes its scene's index.
std::vector<std::string> ReadBuildList(const std::filesystem::path& root) {
  std::vector<std::string> names;
  std::vector<uint8_t> bytes;
  auto file = root / "scenes.json";
  if (!std::filesystem::exists(file)) return names;
  if (!Resources::ReadFile(file, bytes)) return names;
  std::string error;
  auto node = DataNode::ParseJson(std::string(bytes.begin(), bytes.end()), &error);
  if (!node) {
    Log::Error(file.string() + ": " + error);
    return names;
  }
  for (auto& n : node->Find("scenes") ? node->Find("scenes")->AsArray() : DataNode::Array{})
    if (n.IsString()) names.push_back(n.AsString());
  return names;
}
}  // namespace

std::vector<std::filesystem::path> DefaultExtraContentRoots() {
#ifdef VS_GENERATED_CONTENT_DIR
  return {std::filesystem::path(VS_GENERATED_CONTENT_DIR)};
#else
  return {};
#endif
}

World::World(WorldOptions options) : options_(std::move(options)), serial_(g_nextWorldSerial++), routines_(time_) {
  // Filled in first because the data path, the resources and the build list below all read it.
  if (options_.contentRoot.empty()) options_.contentRoot = DefaultContentRoot();
  previous_ = g_current;
  // Set before the parts are built, so code called from this constructor already finds the world
  // through Current().
  g_current = this;
  Random::InitState(options_.seed);

  app_ = std::make_unique<ApplicationState>();
  app_->dataPath = options_.contentRoot;
  app_->persistentDataPath = Application::ResolvePersistentDataPath(options_.dataDir, "velmora-strike");
  app_->headless = options_.headless;
  app_->screenWidth = options_.screenWidth;
  app_->screenHeight = options_.screenHeight;
  // An empty variable counts as unset and passes the choice on to the next. A language given in
  // the options wins over all three.
  const char* locale = std::getenv("LC_ALL");
  if (!locale || !*locale) locale = std::getenv("LC_MESSAGES");
  if (!locale || !*locale) locale = std::getenv("LANG");
  app_->language =
      options_.language.empty() ? LanguageFromLocale(locale ? locale : "") : LanguageFromLocale(options_.language);

  resources_ = std::make_unique<Resources>(options_.contentRoot);
  for (auto& root : options_.extraContentRoots) resources_->AddRoot(root);
  input_ = std::make_unique<InputState>();
  settings_ = std::make_unique<Settings>(app_->persistentDataPath / "settings.json");

  buildList_ = ReadBuildList(options_.contentRoot);
  // Index -1 marks a scene outside the build list. The second scene gives objects made before the
  // first load somewhere to belong.
  auto persistent = std::make_unique<Scene>(*this, "DontDestroyOnLoad", -1);
  persistentScene_ = persistent.get();
  scenes_.push_back(std::move(persistent));
  auto first = std::make_unique<Scene>(*this, "Untitled", -1);
  activeScene_ = first.get();
  scenes_.push_back(std::move(first));

  RegisterEngineTypes(Registry::Instance());
  InstallEngineSystems(*this);
  // Taken last, so the time spent building the world does not count as running time.
  startTime_ = lastFrame_ = std::chrono::steady_clock::now();
}

World::~World() {
  shuttingDown_ = true;
  // Tear down with hooks so components can release what they hold, children first.
  for (size_t i = 0; i < objects_.size(); ++i) {
    GameObject* go = objects_[i].get();
    if (go->alive() && !go->transform().parent()) DestroyObjectNow(*go);
  }
  // One at a time, in the order they were added: while a system goes (the renderer's render
  // textures ask the world for it), the list holds only systems that still exist.
  while (!systems_.empty()) {
    std::unique_ptr<EngineSystem> leaving = std::move(systems_.front());
    systems_.erase(systems_.begin());
    leaving.reset();
  }
  // Objects go after the systems, so their memory is still there while a system shuts down.
  objects_.clear();
  g_current = previous_;
}

World& World::Current() {
  if (!g_current) {
    Log::Error("No engine world exists");
    std::abort();
  }
  return *g_current;
}

World* World::TryCurrent() { return g_current; }

// ---- frame ----

void World::UpdateTime() {
  double raw;
  auto now = std::chrono::steady_clock::now();
  // With a fixed step the clock plays no part: there is no frame limit, and every frame advances
  // by the same amount.
  if (options_.fixedDeltaTime > 0.0) {
    raw = options_.fixedDeltaTime;
    time_.realtimeSinceStartup += raw;
  } else {
    if (time_.targetFrameRate > 0 && !firstFrame_) {
      auto frame = std::chrono::duration<double>(1.0 / time_.targetFrameRate);
      // Measured from the last frame's stamp, so only the rest is slept: at 50 frames a second
      // with 12 ms used, 8 ms remain.
      auto next = lastFrame_ + std::chrono::duration_cast<std::chrono::steady_clock::duration>(frame);
      if (next > now) {
        std::this_thread::sleep_until(next);
        // Read again so that the sleep counts towards this frame's length.
        now = std::chrono::steady_clock::now();
      }
    }
    // The first frame has no earlier one to measure against and counts as 1/60 s.
    raw = firstFrame_ ? 1.0 / 60.0 : std::chrono::duration<double>(now - lastFrame_).count();
    time_.realtimeSinceStartup = std::chrono::duration<double>(now - startTime_).count();
  }
  lastFrame_ = now;
  firstFrame_ = false;
  time_.unscaledDeltaTime = static_cast<float>(raw);
  // The cap comes before the time scale: a raw 0.5 s with a maximum of 0.1 and a scale of 2 gives
  // 0.2, while unscaledDeltaTime keeps the 0.5.
  time_.deltaTime = std::min(static_cast<float>(raw), time_.maximumDeltaTime) * time_.timeScale;
  time_.time += time_.deltaTime;
  time_.unscaledTime += raw;
  ++time_.frameCount;
}

// Starts run before updates, so a component gets its Start ahead of its first Update, often in the
// same frame. Objects passed to Destroy live on until EndOfFrame. The world that was current is
// put back at the end, so one world can be stepped from within another.
void World::Step() {
  World* previous = g_current;
  g_current = this;
  UpdateTime();
  input_->BeginFrame(time_.frameCount, time_.unscaledDeltaTime);
  for (auto& s : systems_) s->OnFrameBegin();
  for (auto& s : systems_) s->OnPhysics(time_.deltaTime);
  RunStarts();
  RunUpdates(false);
  routines_.ResumeAll();
  for (auto& s : systems_) s->OnAnimate();
  RunUpdates(true);
  for (auto& s : systems_) s->OnRender();
  EndOfFrame();
  for (auto& s : systems_) s->OnFrameEnd();
  g_current = previous;
}

void World::RunStarts() {
  // By index: a Start may wake more components, which start in this pass too.
  runningStarts_ = true;
  // The index is a member because RequeueStart moves it when it inserts an entry at or before it.
  for (startAt_ = 0; startAt_ < pendingStart_.size(); ++startAt_) {
    Component* c = pendingStart_[startAt_].component.get();
    if (!c || c->started_) continue;
    if (!c->enabled_ || !c->gameObject_->activeInHierarchy()) continue;  // waits until enabled
    // Set before the call, so a Start that switches its component off and on does not queue it
    // again. Listing it here gives it an Update in this same frame.
    c->started_ = true;
    ListStarted(*c);
    c->Start();
  }
  runningStarts_ = false;
  // Dead and started entries leave the queue. Those switched off leave too but keep startQueued_,
  // and startWaiting_ lets RegisterPendingStart bring them back. An entry that was off when the
  // pass reached it and is on by now stays for the next frame.
  std::erase_if(pendingStart_, [](const PendingStart& p) {
    Component* c = p.component.get();
    if (!c) return true;
    if (c->started_) {
      c->startQueued_ = false;
      return true;
    }
    if (!c->enabled_ || !c->gameObject_->activeInHierarchy()) {
      c->startWaiting_ = true;
      return true;
    }
    return false;
  });
}

void World::RunUpdates(bool late) {
  PassList& list = late ? lateUpdates_ : updates_;
  Join(list);
  // The order of walking every object's started components; an object switched off or
  // destroyed by one of its components gets no more calls from its later ones. Nothing
  // joins during the pass (components join when they start), so the index stays valid.
  for (size_t i = 0; i < list.items.size(); ++i) {
    Component* c = list.items[i];
    if (!c->alive() || !c->enabled_) continue;
    GameObject* go = c->gameObject_;
    if (!go->alive() || !go->activeInHierarchy()) continue;
    if (late)
      c->LateUpdate();
    else
      c->Update();
  }
}

// Ids count up as objects are made, and so do attach orders.
bool World::InPassOrder(const Component* a, const Component* b) {
  // Orders by object first, then by place on the object: (3, 1) comes before (3, 2), and both
  // before (5, 0).
  if (a->objectOrder_ != b->objectOrder_) return a->objectOrder_ < b->objectOrder_;
  return a->attachOrder_ < b->attachOrder_;
}

void World::Enlist(PassList& list, Component& c) {
  // Tells the destroy code that a pass list holds this pointer, so Compact must purge the lists
  // before freeing it.
  c.listed_ = true;
  list.incoming.push_back(&c);
}

// Relies on items already being in order: only the newcomers are sorted, then merged in one sweep,
// so adding 3 components to 5000 does not sort the 5000 again.
void World::Join(PassList& list) {
  if (list.incoming.empty()) return;
  std::sort(list.incoming.begin(), list.incoming.end(), InPassOrder);
  const auto middle = static_cast<std::ptrdiff_t>(list.items.size());
  list.items.insert(list.items.end(), list.incoming.begin(), list.incoming.end());
  std::inplace_merge(list.items.begin(), list.items.begin() + middle, list.items.end(), InPassOrder);
  list.incoming.clear();
}

void World::ListAttached(Component& c) {
  // Renderers and GUI components are listed on attachment, without waiting for Start; the update
  // lists are filled by ListStarted.
  if (c.isRenderer()) Enlist(renderers_, c);
  if ((c.hooks_ & detail::kGuiHook) == 0) return;
  // Attached during the GUI pass to an object the pass has yet to reach (or to the one it is
  // at): that object's walk would still come to it.
  if (guiPassRunning_ && c.objectOrder_ <= guiPassLastObject_ && guiPassAt_ < guis_.items.size() &&
      InPassOrder(guis_.items[guiPassAt_], &c)) {
    c.listed_ = true;
    // The current component sorts before the new one, so the insertion lands behind guiPassAt_ and
    // no component is called twice or skipped. Components on objects made since the pass began
    // fail the test above and wait in incoming for the next pass.
    auto at = std::upper_bound(guis_.items.begin() + static_cast<std::ptrdiff_t>(guiPassAt_), guis_.items.end(), &c,
                               InPassOrder);
    guis_.items.insert(at, &c);
    return;
  }
  Enlist(guis_, c);
}

void World::ListStarted(Component& c) {
  if (c.hooks_ & detail::kUpdateHook) Enlist(updates_, c);
  if (c.hooks_ & detail::kLateUpdateHook) Enlist(lateUpdates_, c);
}

// Both halves are searched, since a component can die before it has joined.
void World::PurgeLists() {
  auto dead = [](const Component* c) { return !c->alive(); };
  for (PassList* list : {&updates_, &lateUpdates_, &guis_, &renderers_}) {
    std::erase_if(list->items, dead);
    std::erase_if(list->incoming, dead);
  }
}

// Until Compact runs, the list can hold destroyed components, and it also holds disabled ones, so
// callers must check each entry. The reference shows later changes to the list.
const std::vector<Component*>& World::renderers() {
  Join(renderers_);
  return renderers_.items;
}

void World::RunGuiPass() {
  Join(guis_);
  if (guis_.items.empty() || objects_.empty()) return;
  guiPassRunning_ = true;
  // Ids only grow, so this separates objects that existed when the pass began from those made
  // during it.
  guiPassLastObject_ = objects_.back()->GetInstanceID();
  // An object's activity is looked at when the pass reaches it, once for all its components.
  const GameObject* object = nullptr;
  bool objectActive = false;
  for (guiPassAt_ = 0; guiPassAt_ < guis_.items.size(); ++guiPassAt_) {
    Component* c = guis_.items[guiPassAt_];
    // The list's order keeps an object's components together, so one remembered answer serves them
    // all. An object switched off by its own OnGUI therefore still gets the rest of its calls in
    // this pass, unlike in RunUpdates.
    if (c->gameObject_ != object) {
      object = c->gameObject_;
      objectActive = object->alive() && object->activeInHierarchy();
    }
    if (objectActive && c->alive() && c->enabled_) c->OnGUI();
  }
  guiPassRunning_ = false;
}

void World::EndOfFrame() {
  // Due times are in scaled game time, so they stand still while timeScale is 0. An emptied Ref
  // marks an entry as finished, whether it was queued just now or its object died earlier.
  for (auto& t : timedDestroy_)
    if (t.object && t.at <= time_.time) {
      pendingDestroy_.push_back(t.object);
      t.object.reset();
    }
  std::erase_if(timedDestroy_, [](const TimedDestroy& t) { return !t.object; });
  // By index: an OnDestroy may destroy more objects.
  for (size_t i = 0; i < pendingDestroy_.size(); ++i) {
    Object* o = pendingDestroy_[i].get();
    // The object is already gone, for example because it was queued twice or destroyed along with
    // its parent.
    if (!o) continue;
    if (auto* go = dynamic_cast<GameObject*>(o))
      DestroyObjectNow(*go);
    else if (auto* c = dynamic_cast<Component*>(o))
      DestroyComponentNow(*c);
  }
  // Cleared before the loads, so a Destroy called from a hook during a load is kept for the end of
  // the next frame.
  pendingDestroy_.clear();
  ProcessSceneLoads();
  // Last, so that objects of a scene unloaded just above are freed in this same frame, once no
  // more hooks will run.
  Compact();
}

void World::Compact() {
  if (destroyedObjects_.empty() && !compactAllComponents_ && componentsToCompact_.empty()) return;
  // The pass lists let go of destroyed components before their memory goes.
  if (listsHoldDead_) PurgeLists();
  listsHoldDead_ = false;
  auto deadComponent = [](const std::unique_ptr<Component>& c) { return !c->alive(); };
  // A destroyed object takes its components with it; components destroyed alone are looked
  // for only on the objects that lost some (most frames destroy a few of several thousand).
  if (compactAllComponents_) {
    std::erase_if(objects_, [](const std::unique_ptr<GameObject>& go) { return !go->alive(); });
  } else if (!destroyedObjects_.empty()) {
    // Looked up by address among the few destroyed this frame: asking each of thousands of
    // objects whether it lives would read each one's memory.
    std::sort(destroyedObjects_.begin(), destroyedObjects_.end());
    std::erase_if(objects_, [this](const std::unique_ptr<GameObject>& go) {
      return std::binary_search(destroyedObjects_.begin(), destroyedObjects_.end(), go.get());
    });
  }
  // These are bare addresses, which a later object may be given again, so they must not outlive
  // this pass.
  destroyedObjects_.clear();
  if (compactAllComponents_) {
    for (auto& go : objects_) std::erase_if(go->components_, deadComponent);
  } else {
    // Held as Refs because an object may lose a component and then be destroyed itself in the same
    // frame; its entry then reads as null.
    for (auto& go : componentsToCompact_)
      if (go) std::erase_if(go->components_, deadComponent);
  }
  compactAllComponents_ = false;
  componentsToCompact_.clear();
  // Runs once the components are freed, dropping the entries whose Ref no longer leads to
  // anything.
  std::erase_if(pendingStart_, [](const PendingStart& p) { return !p.component; });
}

// ---- lifecycle ----

GameObject* World::NewObject(std::string name, Scene* scene) {
  // Without a scene the object joins the active one. No hook runs here: the object stays dormant
  // until it is woken.
  auto go = std::unique_ptr<GameObject>(new GameObject(*this, scene ? scene : activeScene_, std::move(name)));
  GameObject* raw = go.get();
  raw->transform_ = static_cast<Transform*>(raw->AttachComponent(Component::Make<Transform>(), false));
  // Marked by hand, so WakeComponent will not call Awake on the transform.
  raw->transform_->awoken_ = true;
  objects_.push_back(std::move(go));
  return raw;
}

GameObject* World::CreateGameObject(std::string name, Scene* scene) { return NewObject(std::move(name), scene); }

// The sequence number is given once, at the first wake, and kept, so switching a component off and
// on does not cost it its place. A component already in the queue is not added twice.
void World::RegisterPendingStart(Component& c) {
  if (c.started_) return;
  if (c.startQueued_) {
    if (c.startWaiting_) RequeueStart(c);
    return;
  }
  c.startQueued_ = true;
  c.startSeq_ = nextStartSeq_++;
  pendingStart_.push_back({c.startSeq_, Ref<Component>(&c)});
}

void World::RequeueStart(Component& c) {
  c.startWaiting_ = false;
  // Finds the old place by sequence number: into 4, 7, 9 a returning 5 goes at index 1. If the
  // pass was at 9 (index 2), startAt_ moves to 3 and still points at 9; without that shift, 9
  // would be visited twice.
  auto at = std::upper_bound(pendingStart_.begin(), pendingStart_.end(), c.startSeq_,
                             [](uint64_t seq, const PendingStart& p) { return seq < p.seq; });
  const auto index = static_cast<size_t>(at - pendingStart_.begin());
  pendingStart_.insert(at, {c.startSeq_, Ref<Component>(&c)});
  // Back at a place the running start pass has passed: its turn comes in the next frame, as
  // it would have had it waited in the queue.
  if (runningStarts_ && index <= startAt_) ++startAt_;
}

// Each flag is set before its hook, so a hook that leads back here does not run twice. Awake and
// OnEnable may both destroy the component, hence the repeated checks. A disabled component is
// queued for Start too, and RunStarts sets it aside.
void World::WakeComponent(Component& c) {
  if (!c.alive()) return;
  if (!c.awoken_) {
    c.awoken_ = true;
    c.Awake();
  }
  if (c.alive() && c.enabled_ && !c.enableCalled_ && c.gameObject_->activeInHierarchy()) {
    c.enableCalled_ = true;
    c.OnEnable();
  }
  if (c.alive()) RegisterPendingStart(c);
}

// A parent's components wake before its children's. An inactive object leaves its whole subtree
// dormant until PropagateActive reaches it.
void World::WakeTree(GameObject& root) {
  if (!root.alive() || !root.activeInHierarchy()) return;
  auto& comps = root.components_;
  // By index, because a hook may add components, which are then reached by this loop as well.
  for (size_t i = 0; i < comps.size(); ++i) {
    WakeComponent(*comps[i]);
    if (!root.alive() || !root.activeInHierarchy()) return;
  }
  // Copied, because a child's hooks may reparent it or its siblings during the walk.
  auto children = root.transform_->children_;
  for (Transform* child : children)
    if (child->alive()) WakeTree(child->gameObject());
}

void World::EnableComponent(Component& c) { WakeComponent(c); }

// Calls OnDisable only after an OnEnable, which keeps the two in pairs even when the object and
// the component are both switched off.
void World::DisableComponent(Component& c) {
  if (c.enableCalled_) {
    c.enableCalled_ = false;
    c.OnDisable();
  }
}

void World::PropagateActive(GameObject& go, bool nowActive) {
  auto& comps = go.components_;
  for (size_t i = 0; i < comps.size(); ++i) {
    Component& c = *comps[i];
    if (!c.alive()) continue;
    if (nowActive) {
      if (!go.activeInHierarchy()) return;  // a hook deactivated it again
      WakeComponent(c);
    } else {
      // Switching an object off ends its components' routines; DisableComponent by itself leaves
      // them running.
      routines_.StopAll(c);
      DisableComponent(c);
    }
  }
  auto children = go.transform_->children_;
  for (Transform* child : children) {
    GameObject& cg = child->gameObject();
    // A child that is switched off itself was inactive before and stays so, and its subtree needs
    // no calls.
    if (cg.alive() && cg.activeSelf_) PropagateActive(cg, nowActive);
  }
}

void World::DestroyObjectNow(GameObject& go) {
  if (!go.alive() || go.destroyPending_) return;
  // Stops a hook that destroys this same object from starting the teardown a second time.
  go.destroyPending_ = true;
  auto children = go.transform_->children_;
  for (Transform* child : children)
    if (child->alive()) DestroyObjectNow(child->gameObject());
  // Every component is disabled before the first OnDestroy, and none is marked dead until the last
  // one has run, so these hooks can still reach their neighbours on the object.
  auto& comps = go.components_;
  for (size_t i = 0; i < comps.size(); ++i) {
    if (!comps[i]->alive()) continue;
    routines_.StopAll(*comps[i]);
    DisableComponent(*comps[i]);
  }
  // A component that was never woken gets no OnDestroy.
  for (size_t i = 0; i < comps.size(); ++i)
    if (comps[i]->alive() && comps[i]->awoken_) comps[i]->OnDestroy();
  for (auto& c : comps) {
    // Stopped once more, because the hooks above may have started new routines.
    routines_.StopAll(*c);
    c->MarkDestroyed();
    if (c->listed_) listsHoldDead_ = true;
  }
  go.transform_->DetachFromParent();
  // Destroyed children have detached themselves. One that is still listed, such as a child
  // attached by a hook after the copy was taken, becomes a root so that it does not point at a
  // dead parent.
  for (Transform* child : go.transform_->children_) {
    child->parent_ = nullptr;
    child->Moved();
    child->gameObject().HierarchyChanged();
  }
  go.HierarchyChanged();
  go.transform_->children_.clear();
  go.MarkDestroyed();
  // Kept by address for Compact; the memory stays until then.
  destroyedObjects_.push_back(&go);
}

void World::DestroyComponentNow(Component& c) {
  if (!c.alive()) return;
  // Hierarchy code follows transform_ without a null check, so it must live as long as its object.
  if (&c == c.gameObject_->transform_) {
    Log::Error("Destroy: the Transform of '" + c.gameObject_->name() + "' cannot be destroyed");
    return;
  }
  routines_.StopAll(c);
  DisableComponent(c);
  if (c.awoken_) c.OnDestroy();
  c.MarkDestroyed();
  if (c.listed_) listsHoldDead_ = true;
  componentsToCompact_.emplace_back(c.gameObject_);
}

void World::Destroy(Object* object, float delaySeconds) {
  if (!object || !object->alive()) return;
  // At time 10 a delay of 2.5 ends with the first frame whose time reaches 12.5. Zero or a
  // negative delay means the end of the current frame.
  if (delaySeconds > 0.0f)
    timedDestroy_.push_back({Ref<Object>(object), time_.time + delaySeconds});
  else
    pendingDestroy_.emplace_back(object);
}

// The hooks have run by the time this returns, and alive() is false, but the memory stays until
// Compact.
void World::DestroyImmediate(Object* object) {
  if (!object || !object->alive()) return;
  if (auto* go = dynamic_cast<GameObject*>(object))
    DestroyObjectNow(*go);
  else if (auto* c = dynamic_cast<Component*>(object))
    DestroyComponentNow(*c);
}

void World::SetSceneOfTree(GameObject& root, Scene* scene) {
  root.scene_ = scene;
  for (Transform* child : root.transform_->children_) SetSceneOfTree(child->gameObject(), scene);
}

void World::DontDestroyOnLoad(GameObject* object) {
  if (!object || !object->alive()) return;
  // Scenes are unloaded by destroying whole trees from their roots, so a child cannot be kept
  // without its root.
  GameObject& root = object->transform().root().gameObject();
  if (&root != object) Log::Warning("DontDestroyOnLoad: '" + object->name() + "' is not a root; its root is kept");
  SetSceneOfTree(root, persistentScene_);
}

// A plain name matches an active object at any depth, the earliest made first. With a slash the
// first part must name a root, so "/HUD" finds only a root, and "HUD/Bar" tries each root called
// HUD until one has an active Bar.
GameObject* World::Find(std::string_view nameOrPath) const {
  size_t slash = nameOrPath.find('/');
  if (slash == std::string_view::npos) {
    for (auto& go : objects_)
      if (go->alive() && go->name_ == nameOrPath && go->activeInHierarchy()) return go.get();
    return nullptr;
  }
  std::string_view path = nameOrPath;
  if (!path.empty() && path.front() == '/') path.remove_prefix(1);
  slash = path.find('/');
  std::string_view head = path.substr(0, slash);
  std::string_view rest = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  for (auto& go : objects_)
    if (go->alive() && !go->transform_->parent_ && go->name_ == head)
      if (Transform* t = go->transform_->Find(rest); t && t->gameObject().activeInHierarchy()) return &t->gameObject();
  return nullptr;
}

void World::NotifyLayerChanged(GameObject& go) {
  for (auto& s : systems_) s->OnLayerChanged(go);
}

// ---- templates and clones ----

GameObject* World::Instantiate(const Prefab& prefab, const glm::vec3* position, const glm::quat* rotation,
                               Transform* parent) {
  SceneBuilder builder(*this,
                       {prefab.path(), parent ? parent->gameObject().scene() : activeScene_, parent, true, nullptr});
  auto roots = builder.Build(prefab.root());
  if (roots.empty()) return nullptr;
  GameObject* root = roots.front();
  root->name_ += "(Clone)";
  // The pose is set before waking, so Awake already sees the final place.
  if (position) root->transform_->SetPosition(*position);
  if (rotation) root->transform_->SetRotation(*rotation);
  WakeTree(*root);
  // A hook may have destroyed the new object while it woke; the caller then gets null.
  return root->alive() ? root : nullptr;
}

GameObject* World::Instantiate(const GameObject& original, const glm::vec3* position, const glm::quat* rotation,
                               Transform* parent) {
  if (!original.alive()) {
    Log::Error("Instantiate: the original object is destroyed");
    return nullptr;
  }
  // The builder receives only this list's address, so the list must stay alive until Build is
  // done.
  std::vector<std::shared_ptr<void>> held;
  DataNode tree = SceneBuilder::WriteTree(original, held);
  glm::vec3 pos = position ? *position : original.transform().position();
  glm::quat rot = rotation ? *rotation : original.transform().rotation();
  SceneBuilder builder(*this, {"clone of '" + original.name() + "'",
                               parent ? parent->gameObject().scene() : activeScene_, parent, false, &held});
  auto roots = builder.Build(tree);
  if (roots.empty()) return nullptr;
  GameObject* root = roots.front();
  root->name_ = original.name() + "(Clone)";
  // A clone without a parent takes the original's world pose unless told otherwise: an original 1
  // unit along x from a parent at x = 5 is cloned at x = 6. Under a given parent, what Build set
  // stays unless a position or rotation was passed.
  if (position || !parent) root->transform_->SetPosition(pos);
  if (rotation || !parent) root->transform_->SetRotation(rot);
  WakeTree(*root);
  return root->alive() ? root : nullptr;
}

// ---- scenes ----

std::shared_ptr<AsyncOperation> World::RequestSceneLoad(const std::string& name, bool additive) {
  auto op = std::make_shared<AsyncOperation>();
  // A refused name still returns an operation, already done, so code waiting on it can go on.
  if (std::find(buildList_.begin(), buildList_.end(), name) == buildList_.end()) {
    Log::Error("LoadScene: scene '" + name + "' is not in the build list (content/scenes.json)");
    op->isDone = true;
    return op;
  }
  pendingLoads_.push_back({name, additive, op});
  return op;
}

void World::UnloadScene(Scene& scene) {
  // Only roots are destroyed here, as children go with them. Nothing is removed from objects_
  // meanwhile, and roots that hooks add to this scene are appended and reached too.
  for (size_t i = 0; i < objects_.size(); ++i) {
    GameObject* go = objects_[i].get();
    if (go->alive() && go->scene_ == &scene && !go->transform_->parent_) DestroyObjectNow(*go);
  }
  scene.loaded_ = false;
}

bool World::LoadSceneFileNow(const std::filesystem::path& file, const std::string& name, bool additive) {
  std::vector<uint8_t> bytes;
  if (!Resources::ReadFile(file, bytes)) return false;
  std::string error;
  auto node = DataNode::ParseJson(std::string(bytes.begin(), bytes.end()), &error);
  // Reading and parsing come before any unloading, so a broken file leaves the current scene as it
  // was.
  if (!node) {
    Log::Error(file.string() + ": not valid JSON: " + error);
    return false;
  }
  if (!additive) {
    for (auto& s : scenes_)
      if (s.get() != persistentScene_) UnloadScene(*s);
    // A scene that still has living objects, for instance ones made by a hook after its unloading,
    // stays in the list because those objects point to it.
    std::erase_if(scenes_, [this](const std::unique_ptr<Scene>& s) {
      if (s.get() == persistentScene_) return false;
      for (auto& go : objects_)
        if (go->alive() && go->scene_ == s.get()) return false;
      return true;
    });
  }
  auto it = std::find(buildList_.begin(), buildList_.end(), name);
  int index = it == buildList_.end() ? -1 : static_cast<int>(it - buildList_.begin());
  auto scene = std::make_unique<Scene>(*this, name, index);
  Scene* raw = scene.get();
  scenes_.push_back(std::move(scene));
  // The former active scene may have been freed above, so the pointer must move on before Build
  // and the hooks use it.
  if (!additive) activeScene_ = raw;
  ++sceneLoads_;

  const DataNode* objects = node->Find("objects");
  SceneBuilder builder(*this, {file.string(), raw, nullptr, false, nullptr});
  // A file without "objects" loads as an empty scene.
  auto roots = builder.Build(objects ? *objects : DataNode::MakeArray());
  // Every Awake and OnEnable of the new scene runs before any of its Start.
  for (GameObject* root : roots) WakeTree(*root);
  return true;
}

void World::ProcessSceneLoads() {
  // Taken out first, so a load requested by a hook of the new scene waits for the end of the next
  // frame.
  auto loads = std::move(pendingLoads_);
  pendingLoads_.clear();
  for (auto& load : loads) {
    auto file = options_.contentRoot / "scenes" / (load.name + ".scene.json");
    if (!std::filesystem::exists(file)) {
      Log::Error("LoadScene: scene file '" + file.string() + "' does not exist; the current scene stays");
    } else {
      LoadSceneFileNow(file, load.name, load.additive);
    }
    // Set for failed loads too, so that waiting code does not hang; isDone does not mean the scene
    // is there.
    load.operation->progress = 1.0f;
    load.operation->isDone = true;
  }
  // A load drops a whole scene: every object's components are looked through once. Frames
  // without a load compact only what their destroys named.
  if (loads.empty()) return;
  compactAllComponents_ = true;
}

// Inactive roots are included, and the order is that of creation.
std::vector<GameObject*> Scene::GetRootGameObjects() const {
  std::vector<GameObject*> out;
  for (auto& go : world_->objects())
    if (go->alive() && go->scene() == this && !go->transform().parent()) out.push_back(go.get());
  return out;
}

// ---- free functions ----

GameObject* Instantiate(const Prefab& prefab) { return World::Current().Instantiate(prefab); }
// Position and rotation are world values even with a parent, since they are set after the object
// has been placed under it.
GameObject* Instantiate(const Prefab& prefab, const glm::vec3& position, const glm::quat& rotation, Transform* parent) {
  return World::Current().Instantiate(prefab, &position, &rotation, parent);
}
GameObject* Instantiate(const std::shared_ptr<Prefab>& prefab) {
  if (!prefab) {
    Log::Error("Instantiate: the template is null");
    return nullptr;
  }
  return Instantiate(*prefab);
}
GameObject* Instantiate(const std::shared_ptr<Prefab>& prefab, const glm::vec3& position, const glm::quat& rotation,
                        Transform* parent) {
  if (!prefab) {
    Log::Error("Instantiate: the template is null");
    return nullptr;
  }
  return Instantiate(*prefab, position, rotation, parent);
}
GameObject* Instantiate(const GameObject& original) { return World::Current().Instantiate(original); }
GameObject* Instantiate(const GameObject& original, const glm::vec3& position, const glm::quat& rotation,
                        Transform* parent) {
  return World::Current().Instantiate(original, &position, &rotation, parent);
}
void Destroy(Object* object, float delaySeconds) { World::Current().Destroy(object, delaySeconds); }
void DestroyImmediate(Object* object) { World::Current().DestroyImmediate(object); }
void DontDestroyOnLoad(GameObject* object) { World::Current().DontDestroyOnLoad(object); }

// ---- scene manager facade ----

}  // namespace engine
