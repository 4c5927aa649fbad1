// Draws a flat texture from its readable description (content/<path>.tex.json) into a PNG:
// discs, rings, rounded boxes and polygons in pixel coordinates from the top-left corner, each
// a solid colour or a two-colour gradient, anti-aliased by 4 x 4 sampling per pixel and laid
// over one another in order.
//   vs-texgen <source.tex.json> <output.png>
// A bad description fails with the file and the shape named.
#include <stb/stb_image_write.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <glm/glm.hpp>
#include <nlohmann/json.hpp>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using Json = nlohmann::json;

struct Colour {
  float r = 0, g = 0, b = 0, a = 0;
};

Colour Mix(const Colour& x, const Colour& y, float t) {
  return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t, x.a + (y.a - x.a) * t};
}

Colour ParseColour(const Json& v, const std::string& where) {
  const std::string s = v.is_string() ? v.get<std::string>() : "";
  if ((s.size() != 7 && s.size() != 9) || s[0] != '#' ||
      s.find_first_not_of("0123456789abcdefABCDEF", 1) != std::string::npos)
    throw std::runtime_error(where + ": a colour is \"#RRGGBB\" or \"#RRGGBBAA\"");
  auto byte = [&](size_t i) { return static_cast<float>(std::stoi(s.substr(i, 2), nullptr, 16)) / 255.0f; };
  return {byte(1), byte(3), byte(5), s.size() == 9 ? byte(7) : 1.0f};
}

glm::vec2 ParsePoint(const Json& v, const std::string& where) {
  if (!v.is_array() || v.size() != 2 || !v[0].is_number() || !v[1].is_number())
    throw std::runtime_error(where + ": a point is [x, y]");
  return {v[0].get<float>(), v[1].get<float>()};
}

float ParseNumber(const Json& shape, const char* key, const std::string& where, bool required = true,
                  float fallback = 0) {
  if (!shape.contains(key)) {
    if (required) throw std::runtime_error(where + ": \"" + key + "\" is missing");
    return fallback;
  }
  if (!shape[key].is_number()) throw std::runtime_error(where + ": \"" + key + "\" must be a number");
  return shape[key].get<float>();
}

// One shape: whether a point is inside it and its colour there.
struct Shape {
  std::string kind;
  glm::vec2 centre{0}, size{0};
  float radius = 0, width = 0, corner = 0;
  std::vector<glm::vec2> points;
  Colour colour, edge;
  bool gradient = false;

  bool Inside(glm::vec2 p) const {
    if (kind == "disc") return glm::length(p - centre) <= radius;
    if (kind == "ring") {
      const float d = glm::length(p - centre);
      return d <= radius && d >= radius - width;
    }
    if (kind == "box") {
      // Distance outside the box shrunk by the corner radius.
      const glm::vec2 half = size * 0.5f;
      const glm::vec2 q = glm::abs(p - centre) - (half - glm::vec2(corner));
      return glm::length(glm::max(q, glm::vec2(0))) <= corner && q.x <= corner && q.y <= corner;
    }
    bool in = false;  // polygon, even-odd
    for (size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
      const glm::vec2 a = points[i], b = points[j];
      if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) in = !in;
    }
    return in;
  }

  // Discs and rings shade from the centre out; boxes and polygons from top to bottom.
  Colour At(glm::vec2 p, float top, float bottom) const {
    if (!gradient) return colour;
    float t = 0;
    if (kind == "disc" || kind == "ring")
      t = radius > 0 ? glm::length(p - centre) / radius : 0;
    else
      t = bottom > top ? (p.y - top) / (bottom - top) : 0;
    return Mix(colour, edge, std::clamp(t, 0.0f, 1.0f));
  }
};

Shape ParseShape(const Json& j, const std::string& where) {
  if (!j.is_object()) throw std::runtime_error(where + ": a shape is an object");
  static const std::vector<std::string> kKeys{"shape", "centre", "radius", "width", "rect", "corner",
                                              "points", "color",  "edge"};
  for (auto it = j.begin(); it != j.end(); ++it)
    if (std::find(kKeys.begin(), kKeys.end(), it.key()) == kKeys.end())
      throw std::runtime_error(where + ": unknown key \"" + it.key() + "\"");
  Shape s;
  s.kind = j.value("shape", "");
  s.colour = ParseColour(j.value("color", Json()), where);
  if (j.contains("edge")) {
    s.edge = ParseColour(j["edge"], where);
    s.gradient = true;
  }
  if (s.kind == "disc" || s.kind == "ring") {
    s.centre = ParsePoint(j.value("centre", Json()), where);
    s.radius = ParseNumber(j, "radius", where);
    if (s.kind == "ring") s.width = ParseNumber(j, "width", where);
  } else if (s.kind == "box") {
    const Json& r = j.value("rect", Json());
    if (!r.is_array() || r.size() != 4) throw std::runtime_error(where + ": \"rect\" is [x, y, width, height]");
    s.size = {r[2].get<float>(), r[3].get<float>()};
    s.centre = glm::vec2(r[0].get<float>(), r[1].get<float>()) + s.size * 0.5f;
    s.corner = std::clamp(ParseNumber(j, "corner", where, false), 0.0f, std::min(s.size.x, s.size.y) * 0.5f);
  } else if (s.kind == "polygon") {
    const Json& pts = j.value("points", Json());
    if (!pts.is_array() || pts.size() < 3) throw std::runtime_error(where + ": a polygon needs three points or more");
    for (const Json& p : pts) s.points.push_back(ParsePoint(p, where));
  } else {
    throw std::runtime_error(where + ": \"shape\" is disc, ring, box or polygon");
  }
  return s;
}

// The vertical extent used by top-to-bottom gradients.
void Extent(const Shape& s, float& top, float& bottom) {
  if (s.kind == "polygon") {
    top = bottom = s.points.front().y;
    for (glm::vec2 p : s.points) {
      top = std::min(top, p.y);
      bottom = std::max(bottom, p.y);
    }
  } else {
    const float h = s.kind == "box" ? s.size.y * 0.5f : s.radius;
    top = s.centre.y - h;
    bottom = s.centre.y + h;
  }
}

void Draw(const std::string& file, const std::filesystem::path& out) {
  std::ifstream in(file);
  if (!in) throw std::runtime_error(file + ": cannot be read");
  std::stringstream text;
  text << in.rdbuf();
  const Json doc = Json::parse(text.str(), nullptr, false);
  if (doc.is_discarded() || !doc.is_object()) throw std::runtime_error(file + ": not a JSON object");
  const int width = doc.value("width", 0), height = doc.value("height", 0);
  if (width < 1 || height < 1 || width > 4096 || height > 4096)
    throw std::runtime_error(file + ": \"width\" and \"height\" must be 1 to 4096");
  std::vector<Shape> shapes;
  const Json& list = doc.value("shapes", Json::array());
  for (size_t i = 0; i < list.size(); ++i) shapes.push_back(ParseShape(list[i], file + ", shape " + std::to_string(i)));

  std::vector<Colour> pixels(static_cast<size_t>(width) * height);
  constexpr int kSamples = 4;
  for (const Shape& s : shapes) {
    float top = 0, bottom = 0;
    Extent(s, top, bottom);
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < width; ++x) {
        int hits = 0;
        for (int sy = 0; sy < kSamples; ++sy)
          for (int sx = 0; sx < kSamples; ++sx)
            hits += s.Inside({x + (sx + 0.5f) / kSamples, y + (sy + 0.5f) / kSamples}) ? 1 : 0;
        if (hits == 0) continue;
        Colour c = s.At({x + 0.5f, y + 0.5f}, top, bottom);
        c.a *= static_cast<float>(hits) / (kSamples * kSamples);
        Colour& d = pixels[static_cast<size_t>(y) * width + x];
        const float a = c.a + d.a * (1 - c.a);
        if (a > 0)
          d = {(c.r * c.a + d.r * d.a * (1 - c.a)) / a, (c.g * c.a + d.g * d.a * (1 - c.a)) / a,
               (c.b * c.a + d.b * d.a * (1 - c.a)) / a, a};
      }
  }
  std::vector<unsigned char> bytes;
  bytes.reserve(pixels.size() * 4);
  for (const Colour& c : pixels)
    for (float v : {c.r, c.g, c.b, c.a}) bytes.push_back(static_cast<unsigned char>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)));
  std::filesystem::create_directories(out.parent_path());
  if (!stbi_write_png(out.string().c_str(), width, height, 4, bytes.data(), width * 4))
    throw std::runtime_error(out.string() + ": cannot be written");
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: vs-texgen <source.tex.json> <output.png>\n");
    return 2;
  }
  try {
    Draw(argv[1], argv[2]);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "vs-texgen: %s\n", e.what());
    return 1;
  }
  return 0;
}
