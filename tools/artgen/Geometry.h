#pragma once
// Flat-shaded low-poly geometry: the primitive shapes models are built from, and the mesh
// they are merged into (one normal per face, a colour per vertex, one index list per
// material), written in the engine's .mesh.json form.
#include <array>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace artgen {

struct Rgba {
  float r = 1, g = 1, b = 1, a = 1;
  bool operator==(const Rgba&) const = default;
};

// One triangle of a shape, before it is placed and coloured.
struct Tri {
  glm::vec3 p[3];
  glm::vec2 uv[3];
};

// Rotation from Euler angles in degrees, z first, then x, then y: the engine's convention
// (engine::Quaternion::Euler), so angles in sources mean what they mean in scene files.
glm::quat EulerDeg(const glm::vec3& degrees);

// Shapes, centred on the origin unless noted. Convex ones are turned to face outward.
std::vector<Tri> BoxShape(const glm::vec3& size);
// A box whose twelve edges are cut at 45 degrees by `bevel`.
std::vector<Tri> BevelShape(const glm::vec3& size, float bevel);
// Along y: a cylinder, a cone (top radius 0) or anything between; `sides` around.
std::vector<Tri> CylinderShape(float radiusBottom, float radiusTop, float height, int sides);
// Along y: `length` from end to end, hemispheres of `rings` bands.
std::vector<Tri> CapsuleShape(float radius, float length, int sides, int rings);
std::vector<Tri> SphereShape(const glm::vec3& radii, int sides, int rings);
// A ramp: full height at -z, nothing at +z, along x.
std::vector<Tri> WedgeShape(const glm::vec3& size);
// An outline in the (a, b) plane of `plane` ("zy": points are (z, y), extruded along x;
// "xy": (x, y) along z; "xz": (x, z) along y), `depth` thick and centred.
std::vector<Tri> ExtrudeShape(const std::vector<glm::vec2>& outline, float depth, const std::string& plane);
// A flat rectangle: `facing` is "-z" (toward the side camera), "+z", "+y", "-y", "+x" or "-x".
std::vector<Tri> QuadShape(const glm::vec2& size, const std::string& facing);
// A flat polygon in the x-z plane, facing up.
std::vector<Tri> DiscShape(float radius, int sides);

// Ear clipping of a simple polygon; indices into `outline`, counter-clockwise or not.
// Empty when the outline is degenerate or not simple enough to clip.
std::vector<int> Triangulate(const std::vector<glm::vec2>& outline);

class MeshData {
 public:
  // Places the triangles by `transform`, paints them and adds them to sub-mesh `slot`.
  void Add(const std::vector<Tri>& tris, const glm::mat4& transform, const Rgba& color, int slot, bool keepUv);
  bool empty() const { return positions_.empty(); }
  int triangleCount() const;
  int slotCount() const { return static_cast<int>(slots_.size()); }
  const std::vector<glm::vec3>& positions() const { return positions_; }
  glm::vec3 boundsMin() const;
  glm::vec3 boundsMax() const;
  nlohmann::json ToJson() const;

 private:
  std::vector<glm::vec3> positions_, normals_;
  std::vector<glm::vec2> uvs_;
  std::vector<Rgba> colors_;
  std::vector<std::vector<int>> slots_;
  std::map<std::array<long long, 12>, int> index_;
  bool anyUv_ = false;

  int Vertex(const glm::vec3& p, const glm::vec3& n, const glm::vec2& uv, const Rgba& c);
};

// Numbers in written files: four decimals, so files stay small and runs are identical.
double Round4(double v);
nlohmann::json Vec(const glm::vec3& v);

}  // namespace artgen
