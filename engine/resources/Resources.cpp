/*
 * Turns a resource path and a type into a shared asset: the cache is asked first, then the record
 * of earlier failures, and only then are the roots searched and the type's loader run. Cache and
 * failures are keyed by type and path together, so one path can hold a text and a prefab side by
 * side. Assets travel as shared_ptr<void>, which means a loader must create exactly the type it is
 * registered for, because the typed wrappers cast back without a check. A second map leads from an
 * asset's address to its path.
 */
#include "engine/resources/Resources.h"

#include <fstream>

#include "engine/core/Log.h"
#include "engine/scene/Fields.h"
#include "engine/scene/World.h"

namespace engine {

namespace {
// Resource paths come from code and content; they must stay inside the content folder.
bool IsSafeResourcePath(const std::string& path) {
  // A leading slash would make the path absolute, and joining an absolute path to a root discards
  // the root.
  if (path.empty() || path.front() == '/' || path.front() == '\\') return false;
  std::filesystem::path p(path);
  // Whole components are compared, so "a/../b" is refused while "a..b" passes.
  for (auto& part : p)
    if (part == "..") return false;
  return true;
}

std::shared_ptr<void> LoadText(const std::filesystem::path& file, const std::string& resourcePath) {
  std::vector<uint8_t> bytes;
  if (!Resources::ReadFile(file, bytes)) return nullptr;
  return std::make_shared<TextAsset>(resourcePath, std::move(bytes));
}

std::shared_ptr<void> LoadPrefab(const std::filesystem::path& file, const std::string& resourcePath) {
  std::vector<uint8_t> bytes;
  if (!Resources::ReadFile(file, bytes)) return nullptr;
  std::string error;
  auto node = DataNode::ParseJson(std::string(bytes.begin(), bytes.end()), &error);
  if (!node) {
    Log::Error(file.string() + ": not valid JSON: " + error);
    return nullptr;
  }
  if (!node->IsObject()) {
    Log::Error(file.string() + ": a template must be one object");
    return nullptr;
  }
  return std::make_shared<Prefab>(resourcePath, std::move(*node));
}
}  // namespace

std::string Prefab::name() const {
  const DataNode* n = root_.Find("name");
  return n ? n->AsString() : std::string();
}

// Registration order matters to LoadAny: where a path has both a text file and a prefab, the text
// wins.
Resources::Resources(std::filesystem::path contentRoot) : root_(std::move(contentRoot)) {
  RegisterLoader<TextAsset>({".txt", ".xml", ".json", ".bytes", ".csv", ".fnt"}, LoadText);
  RegisterLoader<Prefab>({".prefab.json"}, LoadPrefab);
}

Resources& Resources::Current() { return World::Current().resources(); }

// Leaves `out` untouched when the file cannot be opened; after that its old contents are gone,
// even if reading fails.
bool Resources::ReadFile(const std::filesystem::path& file, std::vector<uint8_t>& out) {
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    Log::Error("cannot open '" + file.string() + "'");
    return false;
  }
  // In one read of the file's size rather than byte by byte: textures and music are large.
  out.clear();
  in.seekg(0, std::ios::end);
  const std::streamoff size = in.tellg();
  in.seekg(0, std::ios::beg);
  // A stream that cannot seek reports -1. The failed seek also set error flags, which must be
  // cleared before anything can be read.
  if (size < 0) {
    in.clear();
    out.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  } else if (size > 0) {
    out.resize(static_cast<size_t>(size));
    in.read(reinterpret_cast<char*>(out.data()), size);
    // Trims to what really arrived, in case the file shrank after it was measured.
    out.resize(static_cast<size_t>(in.gcount()));
  }
  if (in.bad()) {
    Log::Error("cannot read '" + file.string() + "'");
    return false;
  }
  return true;
}

std::filesystem::path Resources::Locate(std::type_index type, const std::string& path) const {
  auto it = loaders_.find(type);
  if (it == loaders_.end() || !IsSafeResourcePath(path)) return {};
  // The extension is appended to the text rather than replaced, so "Enemy" with ".prefab.json"
  // finds "Enemy.prefab.json". All extensions are tried in one root before the next root is looked
  // at.
  auto find = [&](const std::filesystem::path& root) -> std::filesystem::path {
    for (auto& ext : it->second.extensions) {
      auto file = root / (path + ext);
      std::error_code ec;
      if (std::filesystem::is_regular_file(file, ec)) return file;
    }
    return {};
  };
  if (auto file = find(root_); !file.empty()) return file;
  for (auto& root : extraRoots_)
    if (auto file = find(root); !file.empty()) return file;
  return {};
}

void Resources::AddRoot(std::filesystem::path root) {
  // An empty root would make lookups relative to the working directory.
  if (root.empty()) return;
  extraRoots_.push_back(std::move(root));
  // What was missing before may be in the new root.
  missing_.clear();
}

// Each failure below is entered in missing_, so a repeated request returns null without another
// search or message until AddRoot or UnloadUnused clears the set.
std::shared_ptr<void> Resources::LoadErased(std::type_index type, const std::string& path) {
  Key key{type, path};
  if (auto it = cache_.find(key); it != cache_.end()) return it->second;
  if (missing_.count(key)) return nullptr;
  auto loader = loaders_.find(type);
  if (loader == loaders_.end()) {
    Log::Error("Resources.Load: no loader for the asset type of '" + path + "'");
    missing_.insert(key);
    return nullptr;
  }
  if (!IsSafeResourcePath(path)) {
    Log::Error("Resources.Load: '" + path + "' is not a resource path inside the content folder");
    missing_.insert(key);
    return nullptr;
  }
  auto file = Locate(type, path);
  if (file.empty()) {
    Log::Warning("Resources.Load: '" + path + "' not found");
    missing_.insert(key);
    return nullptr;
  }
  auto asset = loader->second.load(file, path);
  if (!asset) {
    missing_.insert(key);
    return nullptr;
  }
  cache_[key] = asset;
  paths_[asset.get()] = path;
  return asset;
}

AnyAsset Resources::LoadAnyErased(const std::string& path) {
  for (const std::type_index& type : loaderOrder_) {
    // An asset added in code under this path counts as much as a file.
    if (auto it = cache_.find(Key{type, path}); it != cache_.end()) return {type, it->second};
    // The first type with a file ends the search even if its loader fails; the result then carries
    // that type and a null asset.
    if (!Locate(type, path).empty()) return {type, LoadErased(type, path)};
  }
  // typeid(void) stands for "no type at all". This entry only silences the repeated warning; the
  // search itself runs again on each call.
  const Key key{typeid(void), path};
  if (!missing_.count(key)) {
    Log::Warning("Resources.Load: '" + path + "' not found");
    missing_.insert(key);
  }
  return {};
}

// Needs no loader for LoadErased to find the asset, but LoadAnyErased walks only the types that
// have one.
void Resources::Add(std::type_index type, const std::string& path, std::shared_ptr<void> asset) {
  Key key{type, path};
  missing_.erase(key);
  // The address must be taken before the move below empties `asset`.
  paths_[asset.get()] = path;
  cache_[key] = std::move(asset);
}

std::string Resources::PathOf(const void* asset) const {
  auto it = paths_.find(asset);
  return it == paths_.end() ? std::string() : it->second;
}

void Resources::UnloadUnused() {
  for (auto it = cache_.begin(); it != cache_.end();) {
    // A count of one means only the cache holds it, which goes for assets put in with Add as well.
    // There is a single pass in key order, so an asset held only by a later entry stays until the
    // next call.
    if (it->second.use_count() == 1) {
      paths_.erase(it->second.get());
      it = cache_.erase(it);
    } else {
      ++it;
    }
  }
  missing_.clear();
}

void Resources::UnloadUnusedAssets() { Current().UnloadUnused(); }

namespace detail {
std::string AssetPathOf(const void* asset) {
  // Gives an empty path when there is no current World, so it can be asked outside one.
  World* w = World::TryCurrent();
  return w ? w->resources().PathOf(asset) : std::string();
}
std::shared_ptr<void> LoadAssetErased(std::type_index type, const std::string& path) {
  return Resources::Current().LoadErased(type, path);
}
}  // namespace detail

// The returned pointers share ownership, so UnloadUnused keeps these assets while the list lives.
std::vector<std::shared_ptr<void>> Resources::CachedOfType(std::type_index type) const {
  std::vector<std::shared_ptr<void>> out;
  for (const auto& [key, asset] : cache_)
    if (key.first == type && asset) out.push_back(asset);
  return out;
}

}  // namespace engine
