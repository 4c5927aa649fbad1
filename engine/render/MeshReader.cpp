/*
 * Turns JSON text into a Mesh in one pass, without building a value tree. The parser calls the
 * event methods in text order; key picks the destination list, the array events open and close
 * vertices, and Scalar files each value by the current depth. When parsing succeeds, Take moves
 * the collected lists into a new Mesh. A syntax error ends the parse, and ReadMeshJson then
 * returns null with the message.
 */
#include "engine/render/MeshReader.h"

#include <nlohmann/json.hpp>
#include <vector>

namespace engine {

namespace {

// Follows the parser's events with a depth count: depth 1 is a member of the file's object,
// depth 2 an element of its list, depth 3 a number of a vertex (or an index of a sub-mesh).
// Values of the wrong kind read as a value tree would read them: a missing or non-numeric
// component keeps its default, a non-numeric index is 0.
class MeshEvents : public nlohmann::json_sax<nlohmann::json> {
 public:
  // Vertices to Colors must stay contiguous and in this order, because Vectors turns them into
  // positions in lists_ and Take reads those positions by number.
  enum class List { None, Vertices, Normals, Uv, Uv2, Colors, Triangles, SubMeshes };

  bool null() override { return Scalar(0.0, 0); }
  bool boolean(bool b) override { return Scalar(0.0, b ? 1 : 0); }
  bool number_integer(number_integer_t i) override { return Scalar(static_cast<double>(i), i); }
  bool number_unsigned(number_unsigned_t u) override { return Scalar(static_cast<double>(u), static_cast<int64_t>(u)); }
  // As an index a fraction is cut off, so 2.7 becomes 2.
  bool number_float(number_float_t d, const string_t&) override { return Scalar(d, static_cast<int64_t>(d)); }
  bool string(string_t&) override { return Scalar(0.0, 0); }
  bool binary(binary_t&) override { return Scalar(0.0, 0); }

  bool start_object(std::size_t) override {
    if (depth_ == 0) rootIsObject_ = true;
    // An object where a vertex or an index belongs is a value of the wrong kind.
    if (depth_ >= 2) Scalar(0.0, 0);
    ++depth_;
    return true;
  }
  bool end_object() override {
    --depth_;
    return true;
  }
  bool start_array(std::size_t) override {
    if (depth_ == 2 && IsVectorList()) {
      // Starting from the fallback fills in what the file leaves out: the colour [1, 0, 0] ends as
      // (1, 0, 0, 1), the vertex [1, 2] as (1, 2, 0).
      element_ = Fallback();
      component_ = 0;
      inElement_ = true;
    } else if (depth_ == 2 && list_ == List::SubMeshes) {
      subMeshes_.emplace_back();
    } else if (depth_ >= 2) {
      // A nested array counts as one value, and its contents lie too deep to be read: "triangles":
      // [[0, 1, 2]] yields the single index 0.
      Scalar(0.0, 0);
    }
    ++depth_;
    return true;
  }
  bool end_array() override {
    --depth_;
    // Depth 2 after the decrement means the vertex itself closed; an array nested inside it closes
    // at depth 3 and leaves the vertex open.
    if (depth_ == 2 && inElement_) {
      Vectors().push_back(element_);
      inElement_ = false;
    }
    return true;
  }
  bool key(string_t& name) override {
    if (depth_ != 1 || !rootIsObject_) return true;
    // An unknown member selects None, so everything below it is dropped until the next key at this
    // level.
    list_ = ListNamed(name);
    // A member written twice counts with its last value.
    if (list_ == List::Triangles) {
      hasTriangles_ = true;
      triangles_.clear();
    } else if (list_ == List::SubMeshes) {
      hasSubMeshes_ = true;
      subMeshes_.clear();
    } else if (list_ != List::None) {
      Vectors().clear();
    }
    return true;
  }
  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& ex) override {
    error_ = ex.what();
    return false;
  }

  // Call once, after a successful parse, since the index lists are moved out.
  std::shared_ptr<Mesh> Take() {
    auto mesh = std::make_shared<Mesh>();
    mesh->SetVertices(Vec3s(lists_[0]));
    mesh->SetNormals(Vec3s(lists_[1]));
    mesh->SetUV(Vec2s(lists_[2]));
    mesh->SetUV2(Vec2s(lists_[3]));
    std::vector<Color> colors;
    colors.reserve(lists_[4].size());
    for (const glm::vec4& c : lists_[4]) colors.push_back(Color::FromVec4(c));
    mesh->SetColors(std::move(colors));
    // Sub-meshes win when the file has both members. With neither, the mesh keeps its default
    // single empty sub-mesh.
    if (hasSubMeshes_) {
      int i = 0;
      for (std::vector<int>& sub : subMeshes_) mesh->SetTriangles(std::move(sub), i++);
    } else if (hasTriangles_) {
      mesh->SetTriangles(std::move(triangles_));
    }
    return mesh;
  }
  const std::string& error() const { return error_; }

 private:
  static List ListNamed(const std::string& name) {
    if (name == "vertices") return List::Vertices;
    if (name == "normals") return List::Normals;
    if (name == "uv") return List::Uv;
    if (name == "uv2") return List::Uv2;
    if (name == "colors") return List::Colors;
    if (name == "triangles") return List::Triangles;
    if (name == "subMeshes") return List::SubMeshes;
    return List::None;
  }
  bool IsVectorList() const { return list_ >= List::Vertices && list_ <= List::Colors; }
  // Valid only while IsVectorList() holds; None or an index list would give a position outside
  // lists_.
  std::vector<glm::vec4>& Vectors() { return lists_[static_cast<size_t>(list_) - static_cast<size_t>(List::Vertices)]; }
  glm::vec4 Fallback() const { return list_ == List::Colors ? glm::vec4(1.0f) : glm::vec4(0.0f); }

  // A number (or a value of another kind) at the current depth.
  bool Scalar(double asNumber, int64_t asIndex) {
    if (depth_ == 2) {
      // A default vertex still takes its place, so later vertices keep the numbers the triangles
      // refer to.
      if (IsVectorList()) Vectors().push_back(Fallback());
      if (list_ == List::Triangles) triangles_.push_back(static_cast<int>(asIndex));
      if (list_ == List::SubMeshes) subMeshes_.emplace_back();
    } else if (depth_ == 3) {
      // Numbers past the fourth are counted but not stored.
      if (inElement_ && component_ < 4) element_[component_] = static_cast<float>(asNumber);
      if (inElement_) ++component_;
      if (list_ == List::SubMeshes && !subMeshes_.empty()) subMeshes_.back().push_back(static_cast<int>(asIndex));
    }
    return true;
  }

  static std::vector<glm::vec3> Vec3s(const std::vector<glm::vec4>& v) {
    std::vector<glm::vec3> out;
    out.reserve(v.size());
    for (const glm::vec4& e : v) out.emplace_back(e);
    return out;
  }
  static std::vector<glm::vec2> Vec2s(const std::vector<glm::vec4>& v) {
    std::vector<glm::vec2> out;
    out.reserve(v.size());
    for (const glm::vec4& e : v) out.emplace_back(e);
    return out;
  }

  int depth_ = 0;
  bool rootIsObject_ = false;
  List list_ = List::None;
  std::vector<glm::vec4> lists_[5];
  std::vector<int> triangles_;
  std::vector<std::vector<int>> subMeshes_;
  bool hasTriangles_ = false;
  bool hasSubMeshes_ = false;
  glm::vec4 element_{0.0f};
  int component_ = 0;
  bool inElement_ = false;
  std::string error_;
};

}  // namespace

std::shared_ptr<Mesh> ReadMeshJson(std::string_view text, std::string* error) {
  MeshEvents events;
  // The last two arguments reject text after the JSON value and skip comments. Valid JSON whose
  // root is not an object passes and gives an empty mesh.
  if (!nlohmann::json::sax_parse(text.begin(), text.end(), &events, nlohmann::json::input_format_t::json, true, true)) {
    if (error) *error = events.error();
    return nullptr;
  }
  return events.Take();
}

}  // namespace engine
