/*
 * Implements identity, activation, component attachment and messaging for scene objects. Weak
 * handles reach an object through a shared anchor, which is cleared when the object is marked
 * destroyed or deleted. A change of activity first refreshes the cached state of the whole subtree
 * and only then has the world act on it. Components mostly forward to their object or its world,
 * which own the passes and the routines.
 */
#include "engine/scene/GameObject.h"

#include "engine/core/Log.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/Registry.h"
#include "engine/scene/World.h"

namespace engine {

namespace {
// Counts up and never reuses a value, so a smaller id means an older object; AttachComponent
// relies on this for ordering.
uint64_t g_nextInstanceId = 1;
}

Object::Object() : id_(g_nextInstanceId++) {}
Object::~Object() {
  // The anchor can outlive the object through the handles that share it, so it must stop pointing
  // here.
  if (anchor_) anchor_->object = nullptr;
}

// Created on first request, so an object that no handle refers to needs no anchor. Later calls
// return the same one, which lets a single write clear all handles.
const std::shared_ptr<detail::Anchor>& Object::anchor() const {
  if (!anchor_) {
    anchor_ = std::make_shared<detail::Anchor>();
    // A handle made to a destroyed object reads as null at once.
    if (alive_) anchor_->object = const_cast<Object*>(this);
  }
  return anchor_;
}

// Makes handles read as null while the memory still exists; the destructor may run later.
void Object::MarkDestroyed() {
  alive_ = false;
  if (anchor_) anchor_->object = nullptr;
}

GameObject::GameObject(World& world, Scene* scene, std::string name)
    : world_(&world), scene_(scene), name_(std::move(name)) {}

GameObject* GameObject::Create(std::string name) { return World::Current().CreateGameObject(std::move(name)); }

GameObject* GameObject::Find(std::string_view name) { return World::Current().Find(name); }

GameObject* GameObject::FindWithTag(std::string_view tag) {
  for (auto& go : World::Current().objects())
    if (go->alive() && go->activeInHierarchy() && go->tag_ == tag) return go.get();
  return nullptr;
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view tag) {
  std::vector<GameObject*> out;
  for (auto& go : World::Current().objects())
    if (go->alive() && go->activeInHierarchy() && go->tag_ == tag) out.push_back(go.get());
  return out;
}

void GameObject::SetLayer(int layer) {
  if (layer < 0 || layer > 31) {
    Log::Error("SetLayer: layer " + std::to_string(layer) + " of '" + name_ + "' is outside 0..31");
    return;
  }
  if (layer == layer_) return;
  layer_ = layer;
  // Sent after layer_ is set, so the world sees the new value. A refused or unchanged layer sends
  // nothing.
  world_->NotifyLayerChanged(*this);
}

// Recomputes the cached "active with all its ancestors" flag from the parent's, which must already
// be up to date, hence the walk from the top down.
void GameObject::HierarchyChanged() {
  const Transform* parent = transform_->parent();
  const bool chain = activeSelf_ && (!parent || parent->gameObject().activeChain_);
  // Unchanged here: unchanged below.
  if (chain == activeChain_) return;
  activeChain_ = chain;
  for (Transform* child : transform_->children_) child->gameObject().HierarchyChanged();
}

void GameObject::SetActive(bool active) {
  if (activeSelf_ == active || !alive()) return;
  // Only a change of the effective state reaches the world. Switching on a child whose parent is
  // off sets activeSelf_, but was and now are both false, so nothing is propagated.
  bool was = activeInHierarchy();
  activeSelf_ = active;
  HierarchyChanged();
  bool now = activeInHierarchy();
  if (was != now) world_->PropagateActive(*this, now);
}

Component* GameObject::AttachComponent(std::unique_ptr<Component> component, bool wake) {
  Component* c = component.get();
  // The back pointer and both order numbers must be set before the component is listed or woken,
  // since both steps may depend on them. With wake false, waking is left to the caller.
  c->gameObject_ = this;
  c->objectOrder_ = GetInstanceID();
  c->attachOrder_ = world_->nextAttachOrder_++;
  components_.push_back(std::move(component));
  if (c->isCamera()) world_->cameras_.push_back(c);
  world_->ListAttached(*c);
  if (wake && activeInHierarchy()) world_->WakeComponent(*c);
  return c;
}

// Returns null, after logging, for a name that is not registered or a type that has no create
// function.
Component* GameObject::AddComponent(std::string_view typeName) {
  const TypeInfoBase* info = Registry::Instance().Find(typeName);
  if (!info || !info->create) {
    Log::Error("AddComponent: unknown component type '" + std::string(typeName) + "' on '" + name_ + "'");
    return nullptr;
  }
  return AttachComponent(info->create(), true);
}

void GameObject::SendMessage(std::string_view method, const Value& arg) const {
  if (!alive()) return;
  const Registry& reg = Registry::Instance();
  // By index: a receiver may add components while we walk.
  for (size_t i = 0; i < components_.size(); ++i) {
    Component* c = components_[i].get();
    if (!c->alive()) continue;
    if (const MessageFn* fn = reg.FindMessage(*c, method)) (*fn)(*c, arg);
    // The receiver may have destroyed this object, in which case the remaining components get
    // nothing.
    if (!alive()) return;
  }
}

void GameObject::BroadcastMessage(std::string_view method, const Value& arg) const {
  // An inactive object ends the broadcast for its whole branch, whereas SendMessage alone also
  // reaches inactive objects.
  if (!activeInHierarchy()) return;
  SendMessage(method, arg);
  // A copy, because a receiver may add, remove or move children during the walk.
  auto children = transform_->children();
  for (Transform* child : children)
    if (child->alive()) child->gameObject().BroadcastMessage(method, arg);
}

void GameObject::SendMessageUpwards(std::string_view method, const Value& arg) const {
  // The parent is read after the object's own receivers have run, so a receiver that moves the
  // object changes the path upwards.
  for (Transform* t = transform_; t; t = t->parent()) t->gameObject().SendMessage(method, arg);
}

// ---- Component ----

// Tells the renderer that this type does not process images, so it is left out of the chain.
void Component::OnRenderImage(RenderTexture*, RenderTexture*) {
  if (RenderSystem* rs = RenderSystem::Current()) rs->NoteDefaultImageEffect();
}

Transform& Component::transform() const { return gameObject_->transform(); }
const std::string& Component::name() const { return gameObject_->name(); }
const std::string& Component::tag() const { return gameObject_->tag(); }
bool Component::CompareTag(std::string_view t) const { return gameObject_->CompareTag(t); }

bool Component::isActiveAndEnabled() const { return alive() && enabled_ && gameObject_->activeInHierarchy(); }

void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  // The flag is kept in any case; the world is told only if the component is awake and its object
  // active.
  if (!alive() || !awoken_ || !gameObject_->activeInHierarchy()) return;
  if (enabled)
    gameObject_->world().EnableComponent(*this);
  else
    gameObject_->world().DisableComponent(*this);
}

RoutineHandle Component::StartRoutine(Routine routine) {
  return gameObject_->world().routines().Start(*this, std::move(routine));
}
void Component::StopRoutine(RoutineHandle handle) { gameObject_->world().routines().Stop(handle); }
void Component::StopAllRoutines() { gameObject_->world().routines().StopAll(*this); }

void Component::SendMessage(std::string_view method, const Value& arg) const { gameObject_->SendMessage(method, arg); }
void Component::BroadcastMessage(std::string_view method, const Value& arg) const {
  gameObject_->BroadcastMessage(method, arg);
}

namespace detail {
// Maps an object to itself and a component to the object it sits on; null or any other kind of
// Object gives null.
GameObject* ObjectOf(Object* o) {
  if (!o) return nullptr;
  if (auto* go = dynamic_cast<GameObject*>(o)) return go;
  if (auto* c = dynamic_cast<Component*>(o)) return &c->gameObject();
  return nullptr;
}
}  // namespace detail

}  // namespace engine
