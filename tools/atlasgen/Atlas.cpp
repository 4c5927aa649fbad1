/*
 * Draws the frames of an atlas at single and double size, packs them into one layout and writes
 * two PNGs and the prefab that describes them. BuildAtlas renders first, then asks Pack for
 * positions in single-size units, then copies both sets of pictures with that same layout, doubled
 * for the larger one. Pack tries a range of widths through Shelves and keeps the best. EncodePng
 * fills in the colour of transparent edges just before the bytes are written.
 */
#include "tools/atlasgen/Atlas.h"

#include <stb_image_write.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <nlohmann/json.hpp>

#include "tools/common/StrictJson.h"

namespace atlasgen {

namespace {

// Limits the single-size texture; the HD one is twice as wide and high, so it can reach 4096.
constexpr int kMaxTexture = 2048;

// Shelf packing at one texture width; the height used, or -1 when a frame is too wide.
int Shelves(std::vector<Placement>& rects, int width, int padding) {
  // The cursor starts one padding in from both edges. Positions are written into `rects` itself,
  // which is why Pack hands over a copy for each width.
  int x = padding, y = padding, row = 0;
  for (Placement& r : rects) {
    if (r.width + 2 * padding > width) return -1;
    // At width 32 and padding 2, frames 12, 12 and 10 wide: the second ends at 28 and fits, the
    // third would need 30 + 10 + 2 = 42 and opens a new shelf.
    if (x + r.width + padding > width) {
      x = padding;
      y += row + padding;
      row = 0;
    }
    r.x = x, r.y = y;
    x += r.width + padding;
    row = std::max(row, r.height);
  }
  return y + row + padding;
}

// 64 stays 64 and 65 becomes 128; anything up to 1, zero included, gives 1.
int PowerOfTwo(int v) {
  int p = 1;
  while (p < v) p <<= 1;
  return p;
}

// Transparent texels next to drawn ones take their neighbours' colour (alpha stays 0): the
// sprite shader filters straight colour, so black there would darken every soft edge.
void BleedColour(std::vector<unsigned char>& rgba, int w, int h) {
  std::vector<bool> coloured(static_cast<size_t>(w) * h);
  for (size_t i = 0; i < coloured.size(); ++i) coloured[i] = rgba[i * 4 + 3] > 0;
  // Each pass reaches one texel further, so colour spreads two texels out. Results go into copies,
  // so a texel filled in this pass does not feed its neighbours until the next.
  for (int pass = 0; pass < 2; ++pass) {
    std::vector<unsigned char> next = rgba;
    std::vector<bool> now = coloured;
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        const size_t i = static_cast<size_t>(y) * w + x;
        if (coloured[i]) continue;
        int sum[3] = {0, 0, 0}, n = 0;
        for (int dy = -1; dy <= 1; ++dy)
          for (int dx = -1; dx <= 1; ++dx) {
            const int nx = x + dx, ny = y + dy;
            if (nx < 0 || ny < 0 || nx >= w || ny >= h) continue;
            const size_t j = static_cast<size_t>(ny) * w + nx;
            if (!coloured[j]) continue;
            for (int c = 0; c < 3; ++c) sum[c] += rgba[j * 4 + c];
            ++n;
          }
        if (n == 0) continue;
        // Half of n is added to round to nearest: 100 and 101 average to (201 + 1) / 2 = 101.
        for (int c = 0; c < 3; ++c) next[i * 4 + c] = static_cast<unsigned char>((sum[c] + n / 2) / n);
        now[i] = true;
      }
    rgba.swap(next);
    coloured.swap(now);
  }
}

// Takes its pixels by value, so the bleeding stays out of the caller's copy.
std::string EncodePng(std::vector<unsigned char> rgba, int w, int h) {
  BleedColour(rgba, w, h);
  std::string png;
  stbi_write_png_to_func(
      [](void* context, void* data, int size) {
        // Appends rather than assigns, so the bytes may arrive in several pieces.
        static_cast<std::string*>(context)->append(static_cast<const char*>(data), static_cast<size_t>(size));
      },
      &png, w, h, 4, rgba.data(), w * 4);
  return png;
}

// Copies `frame` into `atlas` at (x, y) and repeats its edge pixels `extrude` pixels outward.
void Blit(Image& atlas, const Image& frame, int x, int y, int extrude) {
  for (int j = -extrude; j < frame.height + extrude; ++j) {
    for (int i = -extrude; i < frame.width + extrude; ++i) {
      const int tx = x + i, ty = y + j;
      if (tx < 0 || ty < 0 || tx >= atlas.width || ty >= atlas.height) continue;
      // Clamping repeats the edge: with a width of 10, column -1 reads 0 and column 10 reads 9.
      // Filtering at a frame's border then meets its own colour.
      const float* s = frame.At(std::clamp(i, 0, frame.width - 1), std::clamp(j, 0, frame.height - 1));
      std::copy(s, s + 4, atlas.At(tx, ty));
    }
  }
}

}  // namespace

Packing Pack(std::vector<Placement> rects, int padding, const std::string& where) {
  // Tall frames first keep similar heights on one shelf and waste little. The name settles ties,
  // so the layout does not depend on the order of the source.
  std::stable_sort(rects.begin(), rects.end(), [](const Placement& a, const Placement& b) {
    if (a.height != b.height) return a.height > b.height;
    if (a.width != b.width) return a.width > b.width;
    return a.name < b.name;
  });
  Packing best;
  long bestArea = -1;
  for (int width = 32; width <= kMaxTexture; width *= 2) {
    std::vector<Placement> trial = rects;
    const int used = Shelves(trial, width, padding);
    // Skips a width that is too narrow for some frame as well as one that needs too much height.
    if (used < 0 || used > kMaxTexture) continue;
    const int height = PowerOfTwo(used);
    // Compared after rounding: 32 x 512 and 128 x 128 have equal area, and the second wins as the
    // squarer. On a full tie the narrower width, tried first, stays.
    const long area = static_cast<long>(width) * height;
    // The smallest texture; of two the same size, the squarer one.
    if (bestArea < 0 || area < bestArea ||
        (area == bestArea && std::abs(width - height) < std::abs(best.width - best.height))) {
      bestArea = area;
      best = {width, height, std::move(trial)};
    }
  }
  if (bestArea < 0) throw content::SourceError(where + ": the frames do not fit in one 2048 x 2048 texture");
  return best;
}

// Frame names, variants included, need to be unique, because positions are looked up by name after
// packing has reordered them.
void BuildAtlas(const AtlasDescription& atlas, Resources& resources, const std::string& where, content::Outputs& out) {
  struct Drawn {
    std::string name;
    const Frame* frame;
    Image sd, hd;
  };
  std::vector<Drawn> drawn;
  for (const Frame& f : atlas.frames) {
    drawn.push_back(
        {f.name, &f, RenderFrame(f, 1.0, 0.0, resources, where), RenderFrame(f, 2.0, 0.0, resources, where)});
    if (f.looks) {
      // Pressed: a unit lower and 15 % darker; disabled: grey at half strength.
      Drawn pressed{f.name + "_Pressed", &f, RenderFrame(f, 1.0, 1.0, resources, where),
                    RenderFrame(f, 2.0, 1.0, resources, where)};
      Darken(pressed.sd, 0.85f);
      Darken(pressed.hd, 0.85f);
      // Copies the plain pictures from the end of the list, so it must come before `pressed` is
      // added there.
      Drawn disabled{f.name + "_Disabled", &f, drawn[drawn.size() - 1].sd, drawn[drawn.size() - 1].hd};
      GreyOut(disabled.sd);
      GreyOut(disabled.hd);
      drawn.push_back(std::move(pressed));
      drawn.push_back(std::move(disabled));
    }
  }
  std::vector<Placement> rects;
  // Sizes are in units, not pixels, so one packing serves both textures. A frame with looks takes
  // three places.
  for (const Drawn& d : drawn) rects.push_back({d.name, 0, 0, d.frame->width, d.frame->height});
  const Packing packing = Pack(rects, atlas.padding, where);
  std::map<std::string, const Placement*> placeOf;
  for (const Placement& p : packing.places) placeOf[p.name] = &p;

  Image sd(packing.width, packing.height), hd(packing.width * 2, packing.height * 2);
  using Json = nlohmann::ordered_json;
  Json framesSd = Json::array();
  for (const Drawn& d : drawn) {
    const Placement& p = *placeOf.at(d.name);
    // Half the padding on each side lets neighbours' repeated edges meet without overlapping. The
    // HD gap is twice as wide in pixels, so there the full padding is that half.
    Blit(sd, d.sd, p.x, p.y, atlas.padding / 2);
    Blit(hd, d.hd, p.x * 2, p.y * 2, atlas.padding);
    // v counts from the bottom of the texture: top > bottom for an upright frame.
    const double w = packing.width, h = packing.height;
    // Power-of-two textures make these exact binary fractions, so they are written whole.
    const Json uv = {p.x / w, 1.0 - p.y / h, (p.x + p.width) / w, 1.0 - (p.y + p.height) / h};
    // The other names in `also` share the plain frame's rectangle and cost no texture space; the
    // pressed and disabled variants are listed under their own name alone.
    std::vector<std::string> names = {d.name};
    if (d.name == d.frame->name) names.insert(names.end(), d.frame->also.begin(), d.frame->also.end());
    for (const std::string& n : names)
      framesSd.push_back({{"frameName", n}, {"size", {p.width, p.height}}, {"uv", uv}});
  }
  const std::string base = "UI/Atlas/" + atlas.name;
  out.Add(base + ".png", EncodePng(ToRgba8(sd), sd.width, sd.height));
  out.Add(base + "HD.png", EncodePng(ToRgba8(hd), hd.width, hd.height));
  // The HD texture is the SD layout at twice the pixels, so frames keep their sizes (UI
  // units) and their texture coordinates.
  Json fields = {{"auto", atlas.autoLoad},
                 {"hd", atlas.hd},
                 {"atlasFile", "content/UI/Atlas/" + atlas.name + ".atlas.json"},
                 {"material", kAtlasMaterial},
                 {"textureInfo", Json::array({{{"textureFile", base}, {"frames", framesSd}}})},
                 {"textureInfoHD", Json::array({{{"textureFile", base + "HD"}, {"frames", framesSd}}})}};
  Json prefab = {{"name", atlas.name},
                 {"layer", "UI"},
                 {"components", Json::array({{{"type", "VUITexture"}, {"fields", fields}}})}};
  // The ordered JSON type keeps keys as inserted, so the same input gives the same text.
  out.Add(base + ".prefab.json", prefab.dump(1) + "\n");
}

}  // namespace atlasgen
