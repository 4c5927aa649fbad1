/*
 * Expands the includes of a shader's text, reads its directives and gives access to the global
 * shader properties. The constructor does not expand includes, so text has to pass through
 * ExpandIncludes first if directives in included files are to count. Global properties live in the
 * current world's RenderSystem; without one, setters do nothing and getters return zero, the
 * identity matrix or null.
 */
#include "engine/render/Shader.h"

#include <algorithm>
#include <filesystem>
#include <optional>
#include <sstream>
#include <vector>

#include "engine/core/Log.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Texture.h"
#include "engine/resources/Resources.h"

namespace engine {

namespace {
// An unknown word is logged and falls back to Off, so a typing error does not stop the shader from
// loading. Words are matched exactly, in lower case.
BlendMode ParseBlend(const std::string& v, const std::string& shader) {
  if (v == "off") return BlendMode::Off;
  if (v == "alpha") return BlendMode::Alpha;
  if (v == "additive") return BlendMode::Additive;
  if (v == "multiply") return BlendMode::Multiply;
  if (v == "premultiplied") return BlendMode::Premultiplied;
  Log::Error("Shader '" + shader + "': unknown blend '" + v + "'");
  return BlendMode::Off;
}

// Falls back to LessEqual, the same test a shader without a ztest directive gets.
CompareFunction ParseCompare(const std::string& v, const std::string& shader) {
  if (v == "lequal") return CompareFunction::LessEqual;
  if (v == "less") return CompareFunction::Less;
  if (v == "always") return CompareFunction::Always;
  if (v == "greater") return CompareFunction::Greater;
  if (v == "gequal") return CompareFunction::GreaterEqual;
  if (v == "equal") return CompareFunction::Equal;
  if (v == "notequal") return CompareFunction::NotEqual;
  Log::Error("Shader '" + shader + "': unknown ztest '" + v + "'");
  return CompareFunction::LessEqual;
}

// True when the file lies inside one of the content folders once links are followed.
bool InsideContent(const std::filesystem::path& file) {
  std::error_code ec;
  // Resolving links and ".." on both sides makes the comparison one of real locations, not of
  // spellings.
  const std::filesystem::path real = std::filesystem::weakly_canonical(file, ec);
  if (ec) return false;
  const Resources& res = Resources::Current();
  std::vector<std::filesystem::path> roots{res.contentRoot()};
  roots.insert(roots.end(), res.extraRoots().begin(), res.extraRoots().end());
  for (const std::filesystem::path& root : roots) {
    const std::filesystem::path base = std::filesystem::weakly_canonical(root, ec);
    if (ec) continue;
    // With the root /c, the file /c/shaders/a.glsl becomes shaders/a.glsl and is accepted, while
    // /d/a.glsl becomes ../d/a.glsl and is refused. An empty result means that no relative path
    // exists.
    const auto rel = real.lexically_relative(base);
    if (!rel.empty() && *rel.begin() != ".." && !rel.is_absolute()) return true;
  }
  return false;
}

// The quoted name of an include line, or nothing when the line is no include. `malformed`
// is set for an include line without a quoted name.
std::optional<std::string> IncludeName(const std::string& line, bool& malformed) {
  malformed = false;
  const size_t start = line.find_first_not_of(" \t\r");
  if (start == std::string::npos || line.compare(start, 8, "#include") != 0) return std::nullopt;
  // The 8 is the length of "#include". For `#include "Stages/UvVertex"`, open is 9 and close is
  // 25, so the name is the 15 characters from position 10.
  const size_t open = line.find('"', start + 8);
  const size_t close = open == std::string::npos ? open : line.find('"', open + 1);
  // Malformed means no closing quote, text after the closing quote (a trailing comment too), or
  // anything but blanks before the opening one.
  if (close == std::string::npos || line.find_first_not_of(" \t\r", close + 1) != std::string::npos ||
      line.find_first_not_of(" \t\r", start + 8) != open) {
    malformed = true;
    return std::nullopt;
  }
  return line.substr(open + 1, close - open - 1);
}

// The chain starts with the shader's own name, so the limit of 8 allows seven levels of includes
// below it. It also bounds the recursion where one file is reached under different spellings,
// which the name check cannot catch.
constexpr int kMaxIncludeDepth = 8;

// Copies source to out line by line and recurses at each include, so included text lands exactly
// where its line stood. A failed include only drops its line and the loop goes on, which lets one
// pass report several errors. The chain holds the names being expanded right now, not the ones
// already finished.
bool Expand(const std::string& shaderName, const std::string& source, std::vector<std::string>& chain,
            std::string& out) {
  bool ok = true;
  std::istringstream in(source);
  std::string line;
  while (std::getline(in, line)) {
    bool malformed = false;
    const std::optional<std::string> name = IncludeName(line, malformed);
    auto fail = [&](const std::string& why) {
      Log::Error("Shader '" + shaderName + "': " + why);
      ok = false;
    };
    if (malformed) {
      fail("an include needs one quoted name: " + line);
      continue;
    }
    if (!name) {
      // getline removes the line break, so it is put back; the last line gets one too, which keeps
      // included text from running into the line after it.
      out += line;
      out += '\n';
      continue;
    }
    if (std::find(chain.begin(), chain.end(), *name) != chain.end()) {
      fail("'" + *name + "' includes itself");
      continue;
    }
    if (static_cast<int>(chain.size()) >= kMaxIncludeDepth) {
      fail("includes nested deeper than " + std::to_string(kMaxIncludeDepth) + " at '" + *name + "'");
      continue;
    }
    // A name is a path below shaders/: never absolute, never through ".." (Locate refuses it).
    const bool relative = !name->empty() && name->front() != '/' && name->front() != '\\';
    const std::filesystem::path file =
        relative ? Resources::Current().Locate(typeid(Shader), "shaders/" + *name) : std::filesystem::path();
    std::vector<uint8_t> bytes;
    // A located file can still be a link that leads elsewhere, so its resolved path is checked as
    // well.
    if (file.empty() || !InsideContent(file)) {
      fail("cannot include '" + *name + "': no such shader file in the content folders");
      continue;
    }
    if (!Resources::ReadFile(file, bytes)) {
      ok = false;
      continue;
    }
    chain.push_back(*name);
    // The recursive call stands before `&& ok`; the other way round, an earlier failure would skip
    // the expansion of this file.
    ok = Expand(shaderName, std::string(bytes.begin(), bytes.end()), chain, out) && ok;
    // Removing the name lets a later line include the same file again; only nesting within itself
    // is refused.
    chain.pop_back();
  }
  return ok;
}

ShaderProperties* Globals() {
  RenderSystem* rs = RenderSystem::Current();
  return rs ? &rs->globals() : nullptr;
}
}  // namespace

Shader::Shader(std::string name, std::string source) : name_(std::move(name)), source_(std::move(source)) {
  std::istringstream in(source_);
  std::string line;
  while (std::getline(in, line)) {
    // A directive counts only when it starts in the first column. When a key is repeated, the last
    // line wins.
    if (line.rfind("#pragma ", 0) != 0) continue;
    std::istringstream words(line.substr(8));
    std::string key, value;
    words >> key >> value;
    if (key == "queue") {
      if (value == "background")
        queue_ = RenderQueue::Background;
      else if (value == "geometry")
        queue_ = RenderQueue::Geometry;
      else if (value == "alphatest")
        queue_ = RenderQueue::AlphaTest;
      else if (value == "transparent")
        queue_ = RenderQueue::Transparent;
      else if (value == "overlay")
        queue_ = RenderQueue::Overlay;
      else
        queue_ = std::atoi(value.c_str());
    } else if (key == "blend") {
      blend_ = ParseBlend(value, name_);
    } else if (key == "zwrite") {
      // Only the word "off" disables depth writes; any other value leaves them on.
      zWrite_ = value != "off";
    } else if (key == "ztest") {
      zTest_ = ParseCompare(value, name_);
    } else if (key == "cull") {
      cull_ = value == "back" ? CullMode::Back : value == "front" ? CullMode::Front : CullMode::Off;
    }
  }
  // This is a plain text search, so both markers must be spelled exactly so, with one space. The
  // object is still built; callers learn of the failure through isSupported.
  if (source_.find("#ifdef VERTEX") == std::string::npos || source_.find("#ifdef FRAGMENT") == std::string::npos) {
    Log::Error("Shader '" + name_ + "' needs an #ifdef VERTEX and an #ifdef FRAGMENT section");
    supported_ = false;
  }
}

std::shared_ptr<Shader> Shader::Find(const std::string& name) { return Resources::Load<Shader>("shaders/" + name); }

bool Shader::ExpandIncludes(const std::string& shaderName, std::string& source) {
  // Starting with the shader's own name catches a file that includes itself.
  std::vector<std::string> chain{shaderName};
  std::string out;
  const bool ok = Expand(shaderName, source, chain, out);
  // The source is replaced even on failure and then lacks the lines that could not be expanded.
  source = std::move(out);
  return ok;
}

void Shader::SetGlobalFloat(const std::string& n, float v) {
  if (auto* g = Globals()) g->floats[n] = v;
}
void Shader::SetGlobalVector(const std::string& n, const glm::vec4& v) {
  if (auto* g = Globals()) g->vectors[n] = v;
}
// Colours share the map of the vectors, so a colour and a vector of the same name overwrite each
// other.
void Shader::SetGlobalColor(const std::string& n, const Color& v) { SetGlobalVector(n, v.ToVec4()); }
void Shader::SetGlobalMatrix(const std::string& n, const glm::mat4& v) {
  if (auto* g = Globals()) g->matrices[n] = v;
}
void Shader::SetGlobalTexture(const std::string& n, std::shared_ptr<Texture> v) {
  if (auto* g = Globals()) g->textures[n] = std::move(v);
}
float Shader::GetGlobalFloat(const std::string& n) {
  auto* g = Globals();
  if (!g) return 0.0f;
  // Looking up with find, not with [], keeps a read from adding an entry for an unknown name.
  auto it = g->floats.find(n);
  return it != g->floats.end() ? it->second : 0.0f;
}
glm::vec4 Shader::GetGlobalVector(const std::string& n) {
  auto* g = Globals();
  if (!g) return glm::vec4(0.0f);
  auto it = g->vectors.find(n);
  return it != g->vectors.end() ? it->second : glm::vec4(0.0f);
}
Color Shader::GetGlobalColor(const std::string& n) { return Color::FromVec4(GetGlobalVector(n)); }
glm::mat4 Shader::GetGlobalMatrix(const std::string& n) {
  auto* g = Globals();
  if (!g) return glm::mat4(1.0f);
  auto it = g->matrices.find(n);
  return it != g->matrices.end() ? it->second : glm::mat4(1.0f);
}
std::shared_ptr<Texture> Shader::GetGlobalTexture(const std::string& n) {
  auto* g = Globals();
  if (!g) return nullptr;
  auto it = g->textures.find(n);
  return it != g->textures.end() ? it->second : nullptr;
}

}  // namespace engine
