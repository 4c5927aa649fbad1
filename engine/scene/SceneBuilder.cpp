/*
 * Builds live game objects from a tree of data nodes, and writes live objects out as such a tree.
 * Build first creates the objects with their components, then runs the queued fix-ups, so a
 * reference may name an object that comes later in the data. A template node is built by an inner
 * SceneBuilder, and the node's own keys are then laid over the result. WriteTree records instance
 * ids, which a later build maps to the new objects.
 */
#include "engine/scene/SceneBuilder.h"

#include "engine/core/Layers.h"
#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Registry.h"
#include "engine/scene/World.h"

namespace engine {

namespace {
constexpr int kMaxTemplateDepth = 16;  // a template that includes itself stops here
}

SceneBuilder::SceneBuilder(World& world, Options options) : world_(world), options_(std::move(options)) {
  ctx_.file = options_.file;
  ctx_.heldAssets = options_.heldAssets;
  ctx_.resolveObject = [this](const DataNode& n) { return Resolve(n); };
}

std::vector<GameObject*> SceneBuilder::Build(const DataNode& objects) {
  if (objects.IsArray()) {
    for (size_t i = 0; i < objects.size(); ++i)
      if (GameObject* go = BuildNode(objects.AsArray()[i], options_.parent, "", 0)) roots_.push_back(go);
  } else if (objects.IsObject()) {
    if (GameObject* go = BuildNode(objects, options_.parent, "", 0)) roots_.push_back(go);
  } else {
    Log::Error(options_.file + ": expected an object or an array of objects, found a " + objects.KindName());
  }
  // Every object exists now: resolve references (fix-ups may add more while running).
  for (size_t i = 0; i < ctx_.fixups.size(); ++i) {
    // Moved out before the call because a fix-up that appends can reallocate the vector, which
    // would pull the running function from under itself.
    auto fn = std::move(ctx_.fixups[i]);
    fn();
  }
  ctx_.fixups.clear();
  return roots_;
}

// Returns null when the node itself cannot be built; errors in its keys, components or children
// are logged and the object stays. The path serves messages alone.
GameObject* SceneBuilder::BuildNode(const DataNode& node, Transform* parent, const std::string& parentPath, int depth) {
  if (!node.IsObject()) {
    Log::Error(options_.file + ": an object entry is a " + node.KindName() + ", not an object (skipped)");
    return nullptr;
  }
  std::string name = node.Find("name") ? node.Find("name")->AsString() : std::string();
  std::string path = parentPath.empty() ? name : parentPath + "/" + name;
  GameObject* go = nullptr;

  if (const DataNode* tpl = node.Find("template")) {
    if (depth >= kMaxTemplateDepth) {
      Log::Error(options_.file + ": " + path + ": templates nest too deep (skipped)");
      return nullptr;
    }
    auto prefab = Resources::Load<Prefab>(tpl->AsString());
    if (!prefab) {
      Log::Error(options_.file + ": " + path + ": template '" + tpl->AsString() + "' not found (skipped)");
      return nullptr;
    }
    // The template's own references are relative to its root and resolve inside it.
    SceneBuilder inner(world_, {prefab->path(), options_.scene, parent, true, nullptr});
    // Build also runs the template's fix-ups, so its internal references are bound before the keys
    // of this node can rename the root or change components.
    auto built = inner.Build(prefab->root());
    if (built.empty()) return nullptr;
    go = built.front();
    // An unnamed instance goes by its template's root name in messages: under "Level", with a root
    // "Door", the path becomes "Level/Door".
    if (name.empty()) path = parentPath.empty() ? go->name() : parentPath + "/" + go->name();
    ApplyCommon(*go, node, path);
    ApplyComponents(*go, node, path, true);
    if (const DataNode* overrides = node.Find("overrides")) ApplyOverrides(*go, *overrides, path, depth);
  } else {
    if (node.Find("overrides"))
      Log::Error(options_.file + ": " + path + ": \"overrides\" needs a \"template\" (skipped)");
    go = world_.NewObject(name.empty() ? "GameObject" : name, options_.scene);
    if (parent) {
      // The fields are set directly, so this code must itself report the move and the new
      // ancestors; the parent comes first because the active state depends on it.
      go->transform_->parent_ = parent;
      go->transform_->Moved();
      go->HierarchyChanged();
      parent->children_.push_back(go->transform_);
    }
    ApplyCommon(*go, node, path);
    ApplyComponents(*go, node, path, false);
  }

  // In a written tree the id is the original's instance id. If the original was 41, a reference
  // holding id 41 resolves to this new object.
  if (const DataNode* id = node.Find("id")) byCloneId_[id->AsInt()] = go;

  if (const DataNode* children = node.Find("children")) {
    if (!children->IsArray()) {
      Log::Error(options_.file + ": " + path + ": \"children\" is not an array (skipped)");
    } else {
      for (auto& child : children->AsArray()) BuildNode(child, go->transform_, path, depth + 1);
    }
  }
  return go;
}

// Only keys present in the node change anything, which lets the same code set up a new object and
// adjust a template's. A bad vector, rotation or layer is reported and the current value stays.
void SceneBuilder::ApplyCommon(GameObject& go, const DataNode& node, const std::string& path) {
  ctx_.where = path;
  for (auto& [key, value] : node.AsObject()) {
    if (key == "name") {
      if (!value.AsString().empty()) go.name_ = value.AsString();
    } else if (key == "active") {
      go.activeSelf_ = value.AsBool(true);
      go.HierarchyChanged();
    } else if (key == "tag") {
      go.tag_ = value.AsString().empty() ? "Untagged" : value.AsString();
    } else if (key == "layer") {
      int layer = value.IsString() ? LayerMask::NameToLayer(value.AsString()) : static_cast<int>(value.AsInt(-1));
      if (layer < 0 || layer > 31)
        ctx_.Error("unknown layer " + value.ToJson() + " (skipped)");
      else
        go.layer_ = layer;
    } else if (key == "position") {
      glm::vec3 v;
      if (FieldTraits<glm::vec3>::Read(value, v, ctx_))
        go.transform_->localPosition_ = v;
      else
        ctx_.Error("\"position\" is not a vector (skipped)");
    } else if (key == "rotation") {
      glm::quat q;
      if (FieldTraits<glm::quat>::Read(value, q, ctx_))
        go.transform_->localRotation_ = q;
      else
        ctx_.Error("\"rotation\" is not 3 Euler angles or a quaternion (skipped)");
    } else if (key == "scale") {
      glm::vec3 v;
      if (FieldTraits<glm::vec3>::Read(value, v, ctx_))
        go.transform_->localScale_ = v;
      else
        ctx_.Error("\"scale\" is not a vector (skipped)");
    } else if (key != "components" && key != "children" && key != "template" && key != "id" && key != "overrides") {
      ctx_.Error("unknown object key '" + key + "' (skipped)");
    }
  }
  // Position, rotation and scale were written straight to the fields, so one notice here covers
  // all three.
  go.transform_->Moved();
}

// An instance's overrides reach into the template's tree: each names a child by its path
// from the instance root and changes it as an instance node changes its root (common keys,
// components merged into those of the same type, children added).
void SceneBuilder::ApplyOverrides(GameObject& root, const DataNode& overrides, const std::string& path, int depth) {
  if (!overrides.IsObject()) {
    Log::Error(options_.file + ": " + path + ": \"overrides\" is not an object (skipped)");
    return;
  }
  for (const auto& [childPath, change] : overrides.AsObject()) {
    const std::string where = path + "/" + childPath;
    Transform* t = root.transform().Find(childPath);
    if (!t || !change.IsObject()) {
      Log::Error(options_.file + ": " + where + ": " +
                 (t ? "an override is not an object (skipped)" : "no such child to override (skipped)"));
      continue;
    }
    GameObject& child = t->gameObject();
    if (change.Find("template") || change.Find("overrides"))
      Log::Error(options_.file + ": " + where + ": an override cannot hold \"template\" or \"overrides\" (ignored)");
    ApplyCommon(child, change, where);
    ApplyComponents(child, change, where, true);
    if (const DataNode* children = change.Find("children")) {
      if (!children->IsArray()) {
        Log::Error(options_.file + ": " + where + ": \"children\" is not an array (skipped)");
      } else {
        for (auto& c : children->AsArray()) BuildNode(c, child.transform_, where, depth + 1);
      }
    }
  }
}

// With merge set, an entry changes an existing component of its type and attaches one only if none
// is found; otherwise each entry adds its own, Transform excepted.
void SceneBuilder::ApplyComponents(GameObject& go, const DataNode& node, const std::string& path, bool merge) {
  const DataNode* list = node.Find("components");
  if (!list) return;
  ctx_.where = path;
  if (!list->IsArray()) {
    ctx_.Error("\"components\" is not an array (skipped)");
    return;
  }
  const Registry& reg = Registry::Instance();
  for (auto& entry : list->AsArray()) {
    ctx_.where = path;
    const std::string& type = entry.Find("type") ? entry.Find("type")->AsString() : std::string();
    const TypeInfoBase* info = reg.Find(type);
    if (!info) {
      ctx_.Error("unknown component type '" + type + "' (skipped)");
      continue;
    }
    Component* c = nullptr;
    if (info->type == typeid(Transform)) {
      c = go.transform_;
    } else if (merge) {
      // The match is on the exact type, not a base, and takes the first hit: if the object has two
      // components of one type, two entries both change the first.
      for (auto& existing : go.components_)
        if (std::type_index(typeid(*existing)) == info->type) {
          c = existing.get();
          break;
        }
    }
    if (!c) {
      if (!info->create) {
        ctx_.Error("component type '" + type + "' is abstract (skipped)");
        continue;
      }
      // Not woken here: the enabled flag and fields are read below, and references wait for the
      // fix-ups.
      c = go.AttachComponent(info->create(), false);
    }
    // Without the key the flag stays as it is, so a merged entry keeps what the template set.
    if (const DataNode* en = entry.Find("enabled")) c->enabled_ = en->AsBool(true);
    // Assigned in place: the context's text keeps its room from one component to the next.
    ctx_.where.assign(path).append(" [").append(type).append("]");
    if (const DataNode* fields = entry.Find("fields")) reg.ReadFields(*c, *fields, ctx_);
  }
}

// Relies on roots_ and byCloneId_ being filled, hence the call from fix-ups. An id never falls
// back to a path: if neither a copy nor a live object has it, the result is null.
GameObject* SceneBuilder::Resolve(const DataNode& ref) {
  if (const DataNode* id = ref.Find("id")) {
    auto it = byCloneId_.find(id->AsInt());
    if (it != byCloneId_.end()) return it->second;
    // A reference out of a cloned tree keeps pointing at the original object.
    for (auto& go : world_.objects())
      if (go->alive() && static_cast<int64_t>(go->GetInstanceID()) == id->AsInt()) return go.get();
    return nullptr;
  }
  const std::string& path =
      ref.IsString() ? ref.AsString() : (ref.Find("ref") ? ref.Find("ref")->AsString() : ref.AsString());
  // In a template an empty path or "." is the root itself and other paths start below it; one not
  // found there is tried as a scene path.
  if (options_.isTemplate && !roots_.empty()) {
    if (path.empty() || path == ".") return roots_.front();
    if (Transform* t = roots_.front()->transform().Find(path)) return &t->gameObject();
  }
  // A scene path starts with a root object's name.
  std::string_view p = path;
  // "Car/Wheel/Bolt" splits into the head "Car" and the rest "Wheel/Bolt". Without a slash, find
  // gives npos and the head is the whole path.
  size_t slash = p.find('/');
  std::string_view head = p.substr(0, slash);
  // Roots built here are tried before the world, so they win over same-named objects elsewhere.
  // When the rest is not found under one root, the next of that name is tried.
  for (GameObject* root : roots_)
    if (root->name() == head) {
      if (slash == std::string_view::npos) return root;
      if (Transform* t = root->transform().Find(p.substr(slash + 1))) return &t->gameObject();
    }
  return world_.Find(path);
}

// Writes the keys BuildNode reads, so the result can be built again. Inactive children are
// included, destroyed ones are not.
DataNode SceneBuilder::WriteNode(const GameObject& go, WriteContext& ctx) {
  DataNode n = DataNode::MakeObject();
  n["id"] = DataNode(static_cast<int64_t>(go.GetInstanceID()));
  n["name"] = DataNode(go.name());
  n["active"] = DataNode(go.activeSelf());
  n["layer"] = DataNode(go.layer());
  n["tag"] = DataNode(go.tag());
  const Transform& t = go.transform();
  n["position"] = FieldTraits<glm::vec3>::Write(t.localPosition(), ctx);
  n["rotation"] = FieldTraits<glm::quat>::Write(t.localRotation(), ctx);
  n["scale"] = FieldTraits<glm::vec3>::Write(t.localScale(), ctx);
  const Registry& reg = Registry::Instance();
  DataNode comps = DataNode::MakeArray();
  for (auto& c : go.components()) {
    // The Transform is left out because its values stand in the position, rotation and scale keys
    // above.
    if (!c->alive() || c.get() == &go.transform()) continue;
    const TypeInfoBase* info = reg.InfoOf(*c);
    if (!info) {
      Log::Error("Instantiate: component " + std::string(typeid(*c).name()) + " of '" + go.name() +
                 "' is not registered and is not copied");
      continue;
    }
    DataNode e = DataNode::MakeObject();
    e["type"] = DataNode(info->name);
    e["enabled"] = DataNode(c->enabled());
    e["fields"] = reg.WriteFields(*c, ctx);
    comps.Push(std::move(e));
  }
  n["components"] = std::move(comps);
  DataNode children = DataNode::MakeArray();
  for (Transform* child : t.children())
    if (child->gameObject().alive()) children.Push(WriteNode(child->gameObject(), ctx));
  n["children"] = std::move(children);
  return n;
}

DataNode SceneBuilder::WriteTree(const GameObject& root, std::vector<std::shared_ptr<void>>& heldAssets) {
  WriteContext ctx;
  ctx.heldAssets = &heldAssets;
  // A reference is written as an id, whether or not its target lies in the tree; Resolve later
  // picks the copy or else the original. A null pointer gives a default node.
  ctx.objectRef = [](const GameObject* g) {
    DataNode r = DataNode::MakeObject();
    if (g) r["id"] = DataNode(static_cast<int64_t>(g->GetInstanceID()));
    return g ? r : DataNode();
  };
  return WriteNode(root, ctx);
}

}  // namespace engine
