#pragma once
// The files one run of a content tool makes. They are collected in memory first and written
// only when everything succeeded, so a failed source leaves no half-made set behind. A
// list file beside the build's stamp names what the last good run wrote, so files whose
// source entry is gone are removed instead of lingering where a world would still find them.
#include <filesystem>
#include <functional>
#include <map>
#include <string>

namespace content {

class Outputs {
 public:
  explicit Outputs(std::filesystem::path root) : root_(std::move(root)) {}

  // `relative` is below the root ("SoundEvent/UI_Click.prefab.json"). A path made twice in
  // one run is an error: two entries of a source claim the same file.
  void Add(const std::string& relative, std::string bytes);
  bool Has(const std::string& relative) const { return files_.count(relative) > 0; }
  const std::map<std::string, std::string>& files() const { return files_; }

  // Writes every file whose bytes differ from what is on disk (an unchanged file keeps its
  // time, so nothing downstream rebuilds), removes what the list file names from the last
  // good run and this run did not make, then writes the new list. Returns false with
  // `error` set on a failure.
  bool Commit(const std::filesystem::path& list, std::string& error) const;

 private:
  std::filesystem::path root_;
  std::map<std::string, std::string> files_;
};

// Reads a whole file; false when it cannot be read.
bool ReadFile(const std::filesystem::path& file, std::string& bytes);

// Writes a whole file beside its place and renames it there, making its folder.
bool WriteFile(const std::filesystem::path& file, const std::string& bytes);

// The run of a content tool over one source: the stamp goes first (a failed run leaves
// none, so the build tries again), `build` fills the outputs, which are then committed
// and stamped. Errors go to stderr; the result is the tool's exit status.
int RunTool(const std::filesystem::path& source, const std::filesystem::path& outDir,
            const std::filesystem::path& stamp,
            const std::function<void(const std::string& text, const std::string& where, Outputs& out)>& build);

}  // namespace content
