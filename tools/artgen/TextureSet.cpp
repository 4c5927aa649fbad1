/*
 * Turns a JSON source of layered texture recipes into PNG files. BuildTextures gives each texture
 * a transparent canvas, then reads and paints its layers one at a time, each blended onto the
 * result so far, so the listed order shapes the picture. For each pixel, Paint asks Amount how
 * strongly the layer applies, mixes the layer's two colours by that figure and blends the result
 * in. Noise depends only on position, scale and seed, so no random state is carried between
 * textures.
 */
#include "tools/artgen/TextureSet.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "tools/common/StrictJson.h"

#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STB_IMAGE_WRITE_STATIC
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wsign-compare"
#include <stb/stb_image_write.h>
#pragma GCC diagnostic pop

namespace artgen {

namespace {

using json = nlohmann::json;
using content::Node;
using content::SourceError;

constexpr float kPi = std::numbers::pi_v<float>;

float Clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }

Rgba Mix(const Rgba& a, const Rgba& b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

// Lattice noise that repeats every `period` cells, so a texture of it tiles.
float Hash(int x, int y, int seed) {
  // Unsigned arithmetic wraps on overflow by definition, so a given cell and seed hash the same on
  // every run.
  uint32_t h = static_cast<uint32_t>(x) * 374761393u + static_cast<uint32_t>(y) * 668265263u +
               static_cast<uint32_t>(seed) * 2246822519u;
  h = (h ^ (h >> 13)) * 1274126177u;
  h ^= h >> 16;
  // 24 bits fit a float exactly, so the result spans 0 to 1 with both ends reachable.
  return static_cast<float>(h & 0xFFFFFF) / static_cast<float>(0xFFFFFF);
}

float ValueNoise(float x, float y, int period, int seed) {
  const int x0 = static_cast<int>(std::floor(x)), y0 = static_cast<int>(std::floor(y));
  const float fx = x - static_cast<float>(x0), fy = y - static_cast<float>(y0);
  auto at = [&](int i, int j) {
    // In C++ % keeps the sign of the dividend, hence the second wrap: with period 4, cell -1
    // becomes 3, and cell 4 becomes 0, so the right edge meets the left.
    return Hash(((i % period) + period) % period, ((j % period) + period) % period, seed);
  };
  // Smoothstep weights have zero slope at cell borders, which hides the lattice; a fraction of
  // 0.25 becomes 0.15625.
  const float sx = fx * fx * (3 - 2 * fx), sy = fy * fy * (3 - 2 * fy);
  const float top = at(x0, y0) + (at(x0 + 1, y0) - at(x0, y0)) * sx;
  const float bottom = at(x0, y0 + 1) + (at(x0 + 1, y0 + 1) - at(x0, y0 + 1)) * sx;
  return top + (bottom - top) * sy;
}

// One struct serves every kind, and each kind uses only some of the fields. ReadLayer overwrites
// the numeric defaults with its own, so a changed default belongs there.
struct Layer {
  std::string kind, mode = "over";
  Rgba color, to;
  glm::vec2 center{0.5f, 0.5f};
  float radius = 0.5f, power = 1, width = 0.1f, length = 0.5f, angle = 0, duty = 0.5f;
  int count = 4, octaves = 3, seed = 1;
  float scale = 4;
  std::string axis = "y";
};

// How much of the layer's own colour a pixel at (u, v) takes, from 0 (`to`) to 1 (`color`).
float Amount(const Layer& l, float u, float v) {
  const glm::vec2 d = glm::vec2(u, v) - l.center;
  const float r = glm::length(d);
  if (l.kind == "fill") return 1;
  if (l.kind == "radial") return std::pow(Clamp01(1 - r / l.radius), l.power);
  // The width is measured to each side of the radius: with radius 0.3 and width 0.1, a distance of
  // 0.35 gives 0.5 before the power is applied.
  if (l.kind == "ring") return std::pow(Clamp01(1 - std::abs(r - l.radius) / l.width), l.power);
  if (l.kind == "gradient") return Clamp01(l.axis == "x" ? u : v);
  if (l.kind == "band") return std::pow(Clamp01(1 - std::abs((l.axis == "x" ? u : v) - 0.5f) / l.width), l.power);
  if (l.kind == "rays") {
    const float a = std::atan2(d.y, d.x) - glm::radians(l.angle);
    const float step = 2 * kPi / static_cast<float>(l.count);
    // atan2 gives negative angles for half the circle and fmod keeps the sign, so the remainder is
    // shifted into one step. With 4 rays, -30 degrees becomes 60, which lies 30 from the nearest
    // ray, or 0.67 of the way to the midpoint.
    float off = std::fmod(a, step);
    if (off < 0) off += step;
    off = std::min(off, step - off) / (step * 0.5f);  // 0 on a ray, 1 between two
    const float across = Clamp01(1 - off / l.width);
    return std::pow(across * Clamp01(1 - r / l.length), l.power);
  }
  if (l.kind == "cross") {
    // Here the length only cuts the arms off; unlike rays, a cross has hard edges and no fade.
    const float along = Clamp01(1 - std::max(std::abs(d.x), std::abs(d.y)) / l.length);
    const float across = std::min(std::abs(d.x), std::abs(d.y));
    return across <= l.width * 0.5f && along > 0 ? 1.0f : 0.0f;
  }
  if (l.kind == "stripes") {
    const float c = std::cos(glm::radians(l.angle)), s = std::sin(glm::radians(l.angle));
    // With count 4, angle 0 and duty 0.5, u = 0.3 gives 1.2, whose fraction 0.2 is inside a
    // stripe; u = 0.4 gives 0.6, which is outside.
    float t = (u * c + v * s) * static_cast<float>(l.count);
    t -= std::floor(t);
    return t < l.duty ? 1.0f : 0.0f;
  }
  // "noise": octaves of lattice noise, each twice as fine and half as strong.
  float sum = 0, weight = 0, amp = 1;
  // The period must be a whole number for the noise to tile, so a scale of 4.7 counts as 4.
  int period = std::max(1, static_cast<int>(l.scale));
  for (int o = 0; o < l.octaves; ++o) {
    sum += amp * ValueNoise(u * static_cast<float>(period), v * static_cast<float>(period), period, l.seed + o * 17);
    weight += amp;
    amp *= 0.5f;
    period *= 2;
  }
  // Dividing by the summed strengths, 1.75 for three octaves, keeps the range at 0 to 1 however
  // many octaves are used.
  return std::pow(Clamp01(sum / weight), l.power);
}

Layer ReadLayer(Node& n, const ArtKit& kit) {
  Layer l;
  l.kind = n.Get("kind").String();
  // Keep this list in step with Amount: a kind accepted here but without a branch there would be
  // drawn as noise.
  static const std::vector<std::string> kKinds{"fill", "radial", "ring",    "gradient", "band",
                                               "rays", "cross",  "stripes", "noise"};
  if (std::find(kKinds.begin(), kKinds.end(), l.kind) == kKinds.end())
    n.Get("kind").Fail("unknown kind '" + l.kind +
                       "' (fill, radial, ring, gradient, band, rays, cross, stripes, noise)");
  l.mode = n.String("mode", "over");
  if (l.mode != "over" && l.mode != "multiply" && l.mode != "add") n.Get("mode").Fail("mode is over, multiply or add");
  l.color = kit.Color(n.String("color", "#FFFFFF"), {}, n.path() + ".color");
  // Without "to", the layer fades to its own colour at zero alpha, so soft edges keep their hue
  // instead of darkening.
  Rgba clear = l.color;
  clear.a = 0;
  l.to = n.Has("to") ? kit.Color(n.Get("to").String(), {}, n.path() + ".to") : clear;
  if (auto c = n.Find("center")) {
    auto xy = c->Items();
    if (xy.size() != 2) c->Fail("expected [u, v]");
    l.center = {static_cast<float>(xy[0].Number(-1, 2)), static_cast<float>(xy[1].Number(-1, 2))};
  }
  // Amount divides by radius, width, length and count, so their lower limits must stay above zero.
  l.radius = static_cast<float>(n.Number("radius", 0.5, 0.001, 2));
  l.power = static_cast<float>(n.Number("power", 1, 0.01, 64));
  l.width = static_cast<float>(n.Number("width", 0.1, 0.001, 2));
  l.length = static_cast<float>(n.Number("length", 0.5, 0.001, 2));
  l.angle = static_cast<float>(n.Number("angle", 0, -360, 360));
  l.duty = static_cast<float>(n.Number("duty", 0.5, 0, 1));
  l.count = n.Int("count", 4, 1, 256);
  l.octaves = n.Int("octaves", 3, 1, 8);
  l.seed = n.Int("seed", 1, 0, 1000000);
  l.scale = static_cast<float>(n.Number("scale", 4, 1, 256));
  l.axis = n.String("axis", "y");
  if (l.axis != "x" && l.axis != "y") n.Get("axis").Fail("axis is \"x\" or \"y\"");
  n.Done();
  return l;
}

void Paint(Image& img, const Layer& l) {
  for (int y = 0; y < img.height; ++y)
    for (int x = 0; x < img.width; ++x) {
      // Pixel centres; v grows upward, as texture coordinates do in the engine.
      const float u = (static_cast<float>(x) + 0.5f) / static_cast<float>(img.width);
      // For a height of 4, the rows from the top down get v = 0.875, 0.625, 0.375 and 0.125.
      const float v = 1.0f - (static_cast<float>(y) + 0.5f) / static_cast<float>(img.height);
      const Rgba c = Mix(l.to, l.color, Amount(l, u, v));
      Rgba& p = img.pixels[static_cast<size_t>(y * img.width + x)];
      if (l.mode == "multiply") {
        // Alpha is multiplied as well, so a layer whose "to" is left out also clears the pixels
        // where its amount is 0.
        p = {p.r * c.r, p.g * c.g, p.b * c.b, p.a * c.a};
      } else if (l.mode == "add") {
        p = {Clamp01(p.r + c.r * c.a), Clamp01(p.g + c.g * c.a), Clamp01(p.b + c.b * c.a), std::max(p.a, c.a)};
      } else {
        // Colours are stored without alpha multiplied in, so each is weighted by its alpha and the
        // sum divided by the combined alpha. Over an empty pixel the layer's colour comes through
        // unchanged.
        const float a = c.a + p.a * (1 - c.a);
        if (a <= 0) {
          p = {0, 0, 0, 0};
        } else {
          p = {(c.r * c.a + p.r * p.a * (1 - c.a)) / a, (c.g * c.a + p.g * p.a * (1 - c.a)) / a,
               (c.b * c.a + p.b * p.a * (1 - c.a)) / a, a};
        }
      }
    }
}

// The PNG writer hands over its output through this callback; context is the string EncodePng
// passes in, and appending copes with any number of chunks.
void Collect(void* context, void* data, int size) {
  static_cast<std::string*>(context)->append(static_cast<const char*>(data), static_cast<size_t>(size));
}

}  // namespace

std::string EncodePng(const Image& image) {
  std::vector<unsigned char> bytes;
  bytes.reserve(image.pixels.size() * 4);
  // Channels are clamped before scaling, since a value outside 0 to 1 would not fit a byte; 0.5
  // rounds to 128.
  for (const Rgba& p : image.pixels)
    for (float c : {p.r, p.g, p.b, p.a}) bytes.push_back(static_cast<unsigned char>(std::lround(Clamp01(c) * 255.0f)));
  std::string out;
  stbi_write_png_to_func(Collect, &out, image.width, image.height, 4, bytes.data(), image.width * 4);
  return out;
}

void BuildTextures(const std::string& text, const std::string& where, const std::string& folder, const ArtKit& kit,
                   content::Outputs& out) {
  const json doc = content::ParseSource(text, where);
  Node root(doc, where);
  Node textures = root.Get("textures");
  root.Done();
  for (const std::string& name : textures.Keys()) {
    Node t = textures.Get(name);
    Image img;
    Node size = t.Get("size");
    if (size.IsArray()) {
      auto wh = size.Items();
      if (wh.size() != 2) size.Fail("expected a size or [width, height]");
      img.width = wh[0].Int(1, 2048);
      img.height = wh[1].Int(1, 2048);
    } else {
      img.width = img.height = size.Int(1, 2048);
    }
    // Paint indexes by width and height alone, so the buffer must hold exactly their product; the
    // 2048 limits keep that well within an int.
    img.pixels.assign(static_cast<size_t>(img.width * img.height), Rgba{0, 0, 0, 0});
    for (Node& layer : t.Get("layers").Items()) Paint(img, ReadLayer(layer, kit));
    t.Done();
    out.Add(folder + "/" + name + ".png", EncodePng(img));
  }
}

}  // namespace artgen
