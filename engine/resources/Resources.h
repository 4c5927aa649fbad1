#pragma once
// Assets loaded by resource path (no extension) from the content folder, cached and
// shared. Each asset type has a loader registered with the extensions it reads. Further
// roots (the build's generated content) are searched after the content folder, in order.
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/DataNode.h"

namespace engine {

// Text and byte resources (.xml .txt .json .bytes).
class TextAsset {
 public:
  TextAsset(std::string path, std::vector<uint8_t> bytes) : path_(std::move(path)), bytes_(std::move(bytes)) {}
  const std::string& path() const { return path_; }
  std::string text() const { return std::string(bytes_.begin(), bytes_.end()); }
  const std::vector<uint8_t>& bytes() const { return bytes_; }

 private:
  std::string path_;
  std::vector<uint8_t> bytes_;
};

// An object tree template (.prefab.json) for Instantiate.
class Prefab {
 public:
  Prefab(std::string path, DataNode root) : path_(std::move(path)), root_(std::move(root)) {}
  const std::string& path() const { return path_; }
  const DataNode& root() const { return root_; }
  std::string name() const;

 private:
  std::string path_;
  DataNode root_;
};

// An asset loaded without naming its type, with the type it was read as.
struct AnyAsset {
  std::type_index type = typeid(void);
  std::shared_ptr<void> asset;  // null when nothing was found
  explicit operator bool() const { return asset != nullptr; }
  // The asset as a T, or null when it was read as another type.
  template <class T>
  std::shared_ptr<T> As() const {
    return type == typeid(T) ? std::static_pointer_cast<T>(asset) : nullptr;
  }
};

class Resources {
 public:
  using Loader =
      std::function<std::shared_ptr<void>(const std::filesystem::path& file, const std::string& resourcePath)>;

  explicit Resources(std::filesystem::path contentRoot);

  // Null when missing (logged once per path).
  template <class T>
  static std::shared_ptr<T> Load(const std::string& path) {
    return std::static_pointer_cast<T>(Current().LoadErased(typeid(T), path));
  }
  // The asset at `path` whatever its type: read as the first registered type that has a
  // file there (null, logged once, when none has).
  static AnyAsset LoadAny(const std::string& path) { return Current().LoadAnyErased(path); }
  static void UnloadUnusedAssets();

  // Registers how a type is read; extensions in order of preference (".png", ".anim.json").
  template <class T>
  void RegisterLoader(std::vector<std::string> extensions, Loader loader) {
    if (!loaders_.count(typeid(T))) loaderOrder_.push_back(typeid(T));
    loaders_[typeid(T)] = {std::move(extensions), std::move(loader)};
  }
  std::shared_ptr<void> LoadErased(std::type_index type, const std::string& path);
  AnyAsset LoadAnyErased(const std::string& path);
  // Adds an asset made in code under a resource path (tests, generated content).
  void Add(std::type_index type, const std::string& path, std::shared_ptr<void> asset);
  std::string PathOf(const void* asset) const;
  // Every cached asset loaded as this type, in path order (developer listings).
  std::vector<std::shared_ptr<void>> CachedOfType(std::type_index type) const;
  void UnloadUnused();

  const std::filesystem::path& contentRoot() const { return root_; }
  // Searched after the content root and the roots added before it; the first root that has
  // a resource (in any of its type's extensions) wins.
  void AddRoot(std::filesystem::path root);
  const std::vector<std::filesystem::path>& extraRoots() const { return extraRoots_; }
  // The file a resource path names, or empty when no root has it in one of the type's extensions.
  std::filesystem::path Locate(std::type_index type, const std::string& path) const;
  // Reads a whole file; false (and an error logged) when it cannot be read.
  static bool ReadFile(const std::filesystem::path& file, std::vector<uint8_t>& out);

  static Resources& Current();

 private:
  struct LoaderEntry {
    std::vector<std::string> extensions;
    Loader load;
  };
  using Key = std::pair<std::type_index, std::string>;

  std::filesystem::path root_;
  std::vector<std::filesystem::path> extraRoots_;
  std::unordered_map<std::type_index, LoaderEntry> loaders_;
  std::vector<std::type_index> loaderOrder_;  // registration order, the preference of LoadAny
  std::map<Key, std::shared_ptr<void>> cache_;
  std::set<Key> missing_;
  std::unordered_map<const void*, std::string> paths_;
};

}  // namespace engine
