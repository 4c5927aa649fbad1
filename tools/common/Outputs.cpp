/*
 * Runs a content tool over one source and puts its results on disk only once the build callback
 * has finished. RunTool removes the stamp, reads the source, lets the callback fill an Outputs,
 * commits that and writes the stamp last. A SourceError thrown on the way, by the callback or by
 * Add, is printed and becomes exit status 1.
 */
#include "tools/common/Outputs.h"

#include <cstdio>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>

#include "tools/common/StrictJson.h"

namespace content {

void Outputs::Add(const std::string& relative, std::string bytes) {
  if (!files_.emplace(relative, std::move(bytes)).second) throw SourceError(relative + ": made twice");
}

bool ReadFile(const std::filesystem::path& file, std::string& bytes) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return false;
  bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return !in.bad();
}

bool WriteFile(const std::filesystem::path& file, const std::string& bytes) {
  std::error_code ec;
  std::filesystem::create_directories(file.parent_path(), ec);
  // Written beside and renamed, so a reader never sees half a file.
  const std::filesystem::path temp = file.string() + ".part";
  {
    // The inner block closes the stream before the rename, so the buffered bytes are in the file
    // by the time it takes its final name.
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out) return false;
  }
  std::filesystem::rename(temp, file, ec);
  return !ec;
}

bool Outputs::Commit(const std::filesystem::path& list, std::string& error) const {
  for (const auto& [relative, bytes] : files_) {
    const std::filesystem::path file = root_ / relative;
    std::string old;
    if (ReadFile(file, old) && old == bytes) continue;
    if (!WriteFile(file, bytes)) {
      error = "cannot write " + file.string();
      return false;
    }
  }
  std::string previous;
  // The result is ignored on purpose: without a list, as on a first run, `previous` stays empty
  // and nothing is removed.
  ReadFile(list, previous);
  std::istringstream lines(previous);
  for (std::string line; std::getline(lines, line);) {
    if (line.empty() || files_.count(line)) continue;
    // Only names below the root: a manifest is ours, but a stray line must not reach out.
    const std::filesystem::path rel(line);
    if (rel.is_absolute() || line.find("..") != std::string::npos) continue;
    std::error_code ec;
    std::filesystem::remove(root_ / rel, ec);
  }
  std::string names;
  for (const auto& [relative, unused] : files_) names += relative + "\n";
  // The list is replaced last, so if a write above fails, the old list still names the files a
  // later run has to remove.
  if (!WriteFile(list, names)) {
    error = "cannot write " + list.string();
    return false;
  }
  return true;
}

int RunTool(const std::filesystem::path& source, const std::filesystem::path& outDir,
            const std::filesystem::path& stamp,
            const std::function<void(const std::string& text, const std::string& where, Outputs& out)>& build) {
  std::error_code ec;
  std::filesystem::remove(stamp, ec);
  const std::string where = source.filename().string();
  std::string text;
  if (!ReadFile(source, text)) {
    std::fprintf(stderr, "%s: cannot read the source\n", source.string().c_str());
    return 1;
  }
  try {
    Outputs out(outDir);
    build(text, where, out);
    std::string error;
    // The stamp is written only if the commit succeeded. An empty `error` therefore means that the
    // stamp itself failed.
    if (!out.Commit(stamp.string() + ".list", error) || !WriteFile(stamp, "")) {
      std::fprintf(stderr, "%s: %s\n", where.c_str(), error.empty() ? "cannot write the stamp" : error.c_str());
      return 1;
    }
  } catch (const SourceError& e) {
    std::fprintf(stderr, "%s\n", e.what());
    return 1;
  }
  return 0;
}

}  // namespace content
