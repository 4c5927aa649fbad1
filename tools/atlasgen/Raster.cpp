/*
 * Turns a frame's shapes into premultiplied float pixels and adjusts or converts the finished
 * picture. RenderFrame takes the shapes in order: outlines and text first become coverage masks of
 * the canvas size, which Composite paints over what is already there, while pictures are sampled
 * straight onto the canvas. The shadow comes last because it is made from the finished canvas's
 * alpha. Resources supplies glyph coverage and decoded pictures, opening each font or file on
 * first need and keeping it for later frames.
 */
#include "tools/atlasgen/Raster.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <stb_image.h>

#include <algorithm>
#include <cmath>

#include "tools/common/StrictJson.h"

namespace atlasgen {

struct Resources::Fonts {
  FT_Library library = nullptr;
  FT_Face regular = nullptr, bold = nullptr;
  std::string regularFile, boldFile;
  // Faces go before the library: FT_Done_FreeType also frees the faces it still owns, so closing
  // one afterwards would touch freed memory. A font that was never needed is still null and is
  // skipped.
  ~Fonts() {
    if (regular) FT_Done_Face(regular);
    if (bold) FT_Done_Face(bold);
    if (library) FT_Done_FreeType(library);
  }
};

Resources::Resources(std::filesystem::path regularFont, std::filesystem::path boldFont,
                     std::vector<std::filesystem::path> imageRoots)
    : fonts_(std::make_unique<Fonts>()), imageRoots_(std::move(imageRoots)) {
  fonts_->regularFile = regularFont.string();
  fonts_->boldFile = boldFont.string();
}

// Defined here because unique_ptr needs the complete Fonts type to delete it, and the header only
// declares that type.
Resources::~Resources() = default;

// Renders each glyph at its pen position, measures the box around all the ink, then merges the
// glyphs into one buffer of that size. `error` is set on failure but not cleared on success, so
// the caller must pass it in empty.
Resources::Coverage Resources::Text(const std::string& text, double pixels, bool bold, std::string& error) {
  Coverage out;
  Fonts& f = *fonts_;
  if (!f.library && FT_Init_FreeType(&f.library) != 0) {
    error = "FreeType did not start";
    return out;
  }
  // A reference to the slot in Fonts, so a face opened below stays open for later calls.
  FT_Face& face = bold ? f.bold : f.regular;
  const std::string& file = bold ? f.boldFile : f.regularFile;
  if (!face && FT_New_Face(f.library, file.c_str(), 0, &face) != 0) {
    // A null slot lets the next call try again and keeps the destructor from closing a face that
    // never opened.
    face = nullptr;
    error = "cannot open the font " + file;
    return out;
  }
  // Width 0 tells FreeType to use the height for both. Sizes are whole pixels and at least 1: 12.6
  // becomes 13, 0.2 becomes 1.
  FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(std::max(1L, std::lround(pixels))));
  struct Placed {
    int x, y, w, h;
    std::vector<unsigned char> bits;
  };
  std::vector<Placed> glyphs;
  long pen = 0;
  // Only the ASCII a frame label needs (digits, letters, signs): one byte, one glyph.
  for (unsigned char c : text) {
    const FT_UInt index = FT_Get_Char_Index(face, c);
    if (index == 0 || FT_Load_Glyph(face, index, FT_LOAD_NO_HINTING | FT_LOAD_RENDER) != 0) {
      error = std::string("the font has no glyph '") + static_cast<char>(c) + "'";
      return out;
    }
    const FT_GlyphSlot g = face->glyph;
    // The pen and advances count 64ths of a pixel: a pen of 672 is 10.5 pixels and shifts down to
    // 10. bitmap_top is measured upwards from the baseline, so it is negated for y pointing down.
    Placed p{static_cast<int>(pen >> 6) + g->bitmap_left,
             -g->bitmap_top,
             static_cast<int>(g->bitmap.width),
             static_cast<int>(g->bitmap.rows),
             {}};
    // The bits are copied out because the next FT_Load_Glyph reuses the face's one glyph slot.
    // Copying goes row by row since the pitch, the bytes from one row to the next, can exceed the
    // width.
    p.bits.resize(static_cast<size_t>(p.w) * p.h);
    for (int row = 0; row < p.h; ++row)
      std::copy(g->bitmap.buffer + static_cast<ptrdiff_t>(row) * g->bitmap.pitch,
                g->bitmap.buffer + static_cast<ptrdiff_t>(row) * g->bitmap.pitch + p.w,
                p.bits.begin() + static_cast<ptrdiff_t>(row) * p.w);
    glyphs.push_back(std::move(p));
    pen += g->advance.x;
  }
  // The box starts inside out, so the first glyph with ink sets all four sides.
  int x0 = 1 << 20, y0 = 1 << 20, x1 = -(1 << 20), y1 = -(1 << 20);
  for (const Placed& p : glyphs) {
    // A space moves the pen but has no pixels, so it must not stretch the box.
    if (p.w == 0 || p.h == 0) continue;
    x0 = std::min(x0, p.x), y0 = std::min(y0, p.y);
    x1 = std::max(x1, p.x + p.w), y1 = std::max(y1, p.y + p.h);
  }
  if (x1 <= x0) {
    error = "the text draws nothing";
    return out;
  }
  out.width = x1 - x0, out.height = y1 - y0, out.left = x0, out.top = y0;
  out.alpha.assign(static_cast<size_t>(out.width) * out.height, 0.0f);
  for (const Placed& p : glyphs)
    for (int row = 0; row < p.h; ++row)
      for (int col = 0; col < p.w; ++col) {
        float& a = out.alpha[static_cast<size_t>(p.y - y0 + row) * out.width + (p.x - x0 + col)];
        // The maximum, not the sum, keeps coverage within 1 where the boxes of neighbouring glyphs
        // overlap.
        a = std::max(a, p.bits[static_cast<size_t>(row) * p.w + col] / 255.0f);
      }
  return out;
}

// Returns a pointer into the cache, which stays valid as more pictures are added because std::map
// does not move its elements. Failures are not cached, so a missing picture is looked for again on
// the next call.
const Image* Resources::Picture(const std::string& path, std::string& error) {
  auto cached = pictures_.find(path);
  if (cached != pictures_.end()) return &cached->second;
  // Joining a root with an absolute path would drop the root. The test for dots looks at the whole
  // text, so a name like "a..b" is refused too.
  if (path.find("..") != std::string::npos || std::filesystem::path(path).is_absolute()) {
    error = "'" + path + "': pictures are named by their path below the content";
    return nullptr;
  }
  // Roots are tried in order and the first file that decodes wins.
  for (const auto& root : imageRoots_) {
    const std::filesystem::path file = root / (path + ".png");
    int w = 0, h = 0, n = 0;
    // The final 4 asks for RGBA whatever the file holds, so the steps of four below also fit grey
    // or RGB files.
    unsigned char* data = stbi_load(file.string().c_str(), &w, &h, &n, 4);
    if (!data) continue;
    Image img(w, h);
    for (size_t i = 0; i < static_cast<size_t>(w) * h; ++i) {
      const float a = data[i * 4 + 3] / 255.0f;
      // Colour is premultiplied once here, so blending samples later does not bring in the colour
      // of transparent pixels. Red 255 at alpha 51 is stored as red 0.2, alpha 0.2.
      for (int k = 0; k < 3; ++k) img.rgba[i * 4 + k] = data[i * 4 + k] / 255.0f * a;
      img.rgba[i * 4 + 3] = a;
    }
    stbi_image_free(data);
    pictureFiles_.push_back(file);
    return &pictures_.emplace(path, std::move(img)).first->second;
  }
  error = "no picture '" + path + "'";
  return nullptr;
}

namespace {

// Coverage 0..1 per pixel, and the box (x0, y0) to (x1, y1) outside which it is all 0.
struct Mask {
  int width, height;
  std::vector<float> a;
  int x0, y0, x1 = 0, y1 = 0;
  // The box starts empty, with x0 at the width and x1 at 0, so a mask nobody touched paints
  // nothing.
  Mask(int w, int h) : width(w), height(h), a(static_cast<size_t>(w) * h, 0.0f), x0(w), y0(h) {}
  float& At(int x, int y) { return a[static_cast<size_t>(y) * width + x]; }
  // Widens the box, clipped to the mask, with bx and by exclusive. Composite reads only inside the
  // box, so coverage written outside it would not show.
  void Touch(int ax, int ay, int bx, int by) {
    x0 = std::min(x0, std::max(ax, 0)), y0 = std::min(y0, std::max(ay, 0));
    x1 = std::max(x1, std::min(bx, width)), y1 = std::max(y1, std::min(by, height));
  }
};

// Adds `weight` times the covered part of each pixel between x0 and x1. A span from 1.25 to 3.5 at
// weight 0.2 adds 0.15 to pixel 1, 0.2 to pixel 2 and 0.1 to pixel 3.
void AddSpan(std::vector<float>& row, double x0, double x1, double weight) {
  const double w = static_cast<double>(row.size());
  x0 = std::clamp(x0, 0.0, w), x1 = std::clamp(x1, 0.0, w);
  if (x1 <= x0) return;
  const int i0 = static_cast<int>(x0), i1 = static_cast<int>(x1);
  if (i0 == i1) {
    row[static_cast<size_t>(i0)] += static_cast<float>((x1 - x0) * weight);
    return;
  }
  row[static_cast<size_t>(i0)] += static_cast<float>((i0 + 1 - x0) * weight);
  for (int i = i0 + 1; i < i1; ++i) row[static_cast<size_t>(i)] += static_cast<float>(weight);
  // A span that reaches the right border has i1 one past the row, where its share would be zero
  // anyway.
  if (i1 < static_cast<int>(row.size())) row[static_cast<size_t>(i1)] += static_cast<float>((x1 - i1) * weight);
}

// Coverage of the outlines' inside: exact across each sub-row, kSubRows sub-rows a pixel.
void Fill(const std::vector<std::vector<glm::dvec2>>& contours, bool evenOdd, Mask& mask) {
  constexpr int kSubRows = 5;
  struct Edge {
    glm::dvec2 a, b;
  };
  std::vector<Edge> edges;
  double top = 1e9, bottom = -1e9;
  for (const auto& c : contours) {
    for (size_t i = 0; i < c.size(); ++i) {
      const glm::dvec2 a = c[i], b = c[(i + 1) % c.size()];
      // A level edge crosses no sub-row line, and its zero height would be the divisor in the
      // crossing formula below.
      if (a.y == b.y) continue;
      edges.push_back({a, b});
      top = std::min({top, a.y, b.y}), bottom = std::max({bottom, a.y, b.y});
    }
  }
  if (edges.empty()) return;
  const int y0 = std::max(0, static_cast<int>(std::floor(top)));
  const int y1 = std::min(mask.height, static_cast<int>(std::ceil(bottom)));
  double left = 1e9, right = -1e9;
  for (const Edge& e : edges) left = std::min({left, e.a.x, e.b.x}), right = std::max({right, e.a.x, e.b.x});
  // The box must grow before the rows are added, because the loop that writes to the mask runs
  // only from mask.x0 to mask.x1.
  mask.Touch(static_cast<int>(std::floor(left)), y0, static_cast<int>(std::ceil(right)) + 1, y1);
  std::vector<float> row(static_cast<size_t>(mask.width));
  std::vector<std::pair<double, int>> crossings;
  for (int y = y0; y < y1; ++y) {
    std::fill(row.begin(), row.end(), 0.0f);
    for (int k = 0; k < kSubRows; ++k) {
      // The sample lines lie at 0.1, 0.3, 0.5, 0.7 and 0.9 of the pixel row, and each carries a
      // fifth of its coverage.
      const double sy = y + (k + 0.5) / kSubRows;
      crossings.clear();
      for (const Edge& e : edges) {
        const bool down = e.a.y < e.b.y;
        const double lo = down ? e.a.y : e.b.y, hi = down ? e.b.y : e.a.y;
        // The lower bound counts and the upper does not, so a line through a corner shared by two
        // edges that run on downwards crosses once, not twice.
        if (sy < lo || sy >= hi) continue;
        crossings.emplace_back(e.a.x + (sy - e.a.y) * (e.b.x - e.a.x) / (e.b.y - e.a.y), down ? 1 : -1);
      }
      std::sort(crossings.begin(), crossings.end());
      int winding = 0;
      for (size_t i = 0; i + 1 < crossings.size(); ++i) {
        winding += crossings[i].second;
        // Even-odd fills every other gap between crossings. Otherwise the summed directions
        // decide: an inner contour wound like the outer one gives 1, 2, 1 and is filled, while one
        // wound the other way gives 1, 0, 1 and leaves a hole.
        const bool inside = evenOdd ? (i % 2 == 0) : winding != 0;
        if (inside) AddSpan(row, crossings[i].first, crossings[i + 1].first, 1.0 / kSubRows);
      }
    }
    for (int x = mask.x0; x < mask.x1; ++x) mask.At(x, y) = std::min(1.0f, mask.At(x, y) + row[static_cast<size_t>(x)]);
  }
}

// Projects p onto the line and clamps to the segment's ends, which is what rounds the ends of a
// stroke. A segment of no length gives the distance to its one point.
double SegmentDistance(glm::dvec2 p, glm::dvec2 a, glm::dvec2 b) {
  const glm::dvec2 d = b - a;
  const double len2 = glm::dot(d, d);
  const double t = len2 > 0.0 ? std::clamp(glm::dot(p - a, d) / len2, 0.0, 1.0) : 0.0;
  return glm::length(p - (a + t * d));
}

// Coverage of a band `width` pixels wide centred on the outline, round at joins and ends:
// each segment marks the pixels near it, the nearest segment deciding.
void Stroke(const std::vector<glm::dvec2>& points, bool closed, double width, Mask& mask) {
  if (points.empty()) return;
  const double half = width / 2.0;
  const size_t n = points.size();
  // A single point becomes one segment of no length, drawn as a dot. A closed outline has one more
  // segment than an open one, from the last point back to the first.
  const size_t segments = n == 1 ? 1 : closed ? n : n - 1;
  for (size_t i = 0; i < segments; ++i) {
    const glm::dvec2 a = points[i], b = points[(i + 1) % n];
    // The soft edge reaches half a pixel beyond the band, so a margin of one pixel takes it in.
    const glm::dvec2 lo = glm::min(a, b) - (half + 1.0), hi = glm::max(a, b) + (half + 1.0);
    const int x0 = std::max(0, static_cast<int>(std::floor(lo.x))),
              y0 = std::max(0, static_cast<int>(std::floor(lo.y)));
    const int x1 = std::min(mask.width, static_cast<int>(std::ceil(hi.x)));
    const int y1 = std::min(mask.height, static_cast<int>(std::ceil(hi.y)));
    if (x1 <= x0 || y1 <= y0) continue;
    mask.Touch(x0, y0, x1, y1);
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x) {
        // Coverage falls from 1 to 0 over the one pixel around the band's edge: for width 4, a
        // distance of 1.5 gives 1, 2 gives 0.5 and 2.5 gives 0.
        const float c =
            static_cast<float>(std::clamp(half + 0.5 - SegmentDistance({x + 0.5, y + 0.5}, a, b), 0.0, 1.0));
        float& m = mask.At(x, y);
        m = std::max(m, c);
      }
  }
}

// Lays paint over the canvas. The paint's colour is straight, so it is multiplied here by its
// alpha, the coverage and the opacity: full red at alpha 0.5 and coverage 0.5 adds red 0.25 and
// alpha 0.25 to an empty pixel.
void Composite(Image& canvas, const Mask& mask, const std::function<Color(int, int)>& paint, double opacity) {
  for (int y = mask.y0; y < mask.y1; ++y) {
    for (int x = mask.x0; x < mask.x1; ++x) {
      const float c = mask.a[static_cast<size_t>(y) * mask.width + x] * static_cast<float>(opacity);
      if (c <= 0.0f) continue;
      const Color col = paint(x, y);
      const float a = col.a * c;
      float* d = canvas.At(x, y);
      d[0] = col.r * a + d[0] * (1.0f - a);
      d[1] = col.g * a + d[1] * (1.0f - a);
      d[2] = col.b * a + d[2] * (1.0f - a);
      d[3] = a + d[3] * (1.0f - a);
    }
  }
}

// Averages along rows, then along columns, which equals averaging a square with far fewer reads.
// Pixels off the mask count as 0 while the divisor stays the same, so coverage fades at the
// borders. The mask's box is left as it was.
void BoxBlur(Mask& m, int radius) {
  if (radius <= 0) return;
  std::vector<float> tmp(m.a.size());
  for (int pass = 0; pass < 2; ++pass) {
    const bool horizontal = pass == 0;
    for (int y = 0; y < m.height; ++y) {
      for (int x = 0; x < m.width; ++x) {
        float sum = 0.0f;
        for (int k = -radius; k <= radius; ++k) {
          const int sx = horizontal ? x + k : x, sy = horizontal ? y : y + k;
          if (sx >= 0 && sy >= 0 && sx < m.width && sy < m.height) sum += m.At(sx, sy);
        }
        tmp[static_cast<size_t>(y) * m.width + x] = sum / static_cast<float>(2 * radius + 1);
      }
    }
    // The second pass must read the first one's result.
    m.a.swap(tmp);
  }
}

}  // namespace

Image RenderFrame(const Frame& frame, double scale, double shiftDown, Resources& resources, const std::string& where) {
  const int w = static_cast<int>(std::lround(frame.width * scale));
  const int h = static_cast<int>(std::lround(frame.height * scale));
  Image canvas(w, h);
  auto toPixels = [&](glm::dvec2 p) { return glm::dvec2(p.x * scale, (p.y + shiftDown) * scale); };
  // The inverse of toPixels, taken at the pixel's centre, so a paint that varies by position moves
  // down with its shape. With scale 2 and shift 1, unit point (3, 4) lands on pixel point (6, 10),
  // and pixel (6, 10) asks for the paint at (3.25, 4.25).
  auto frameUnits = [&](int x, int y) { return glm::dvec2((x + 0.5) / scale, (y + 0.5) / scale - shiftDown); };
  for (size_t si = 0; si < frame.shapes.size(); ++si) {
    const Shape& s = frame.shapes[si];
    const std::string at = where + ": frame '" + frame.name + "': shapes[" + std::to_string(si) + "]";
    if (s.kind == Shape::Kind::Outline) {
      std::vector<std::vector<glm::dvec2>> px;
      for (const Contour& c : s.contours) {
        std::vector<glm::dvec2> pts;
        for (const auto& p : c.points) pts.push_back(toPixels(p));
        px.push_back(std::move(pts));
      }
      if (s.fill) {
        Mask m(w, h);
        std::vector<std::vector<glm::dvec2>> closed;
        for (const auto& c : px)
          if (c.size() >= 3) closed.push_back(c);
        Fill(closed, s.evenOdd, m);
        const Paint& paint = *s.fill;
        Composite(
            canvas, m, [&](int x, int y) { return paint.At(frameUnits(x, y)); }, s.opacity);
      }
      // The stroke gets its own mask and goes over the fill, covering the fill's edge with the
      // inner half of its width.
      if (s.stroke) {
        Mask m(w, h);
        for (size_t i = 0; i < px.size(); ++i) Stroke(px[i], s.contours[i].closed, s.strokeWidth * scale, m);
        const Color col = *s.stroke;
        Composite(
            canvas, m, [&](int, int) { return col; }, s.opacity);
      }
    } else if (s.kind == Shape::Kind::Text) {
      std::string error;
      const Resources::Coverage cov = resources.Text(s.text, s.textSize * scale, s.bold, error);
      if (!error.empty()) throw content::SourceError(at + ": " + error);
      const glm::dvec2 centre = toPixels(s.at);
      // The ink box is centred on the point, not the pen advance or baseline. Whole-pixel
      // positions let the glyph coverage be copied without resampling.
      const int ox = static_cast<int>(std::lround(centre.x - cov.width / 2.0));
      const int oy = static_cast<int>(std::lround(centre.y - cov.height / 2.0));
      Mask letters(w, h);
      letters.Touch(ox, oy, ox + cov.width, oy + cov.height);
      for (int y = 0; y < cov.height; ++y)
        for (int x = 0; x < cov.width; ++x)
          if (ox + x >= 0 && oy + y >= 0 && ox + x < w && oy + y < h)
            letters.At(ox + x, oy + y) = cov.alpha[static_cast<size_t>(y) * cov.width + x];
      if (s.stroke && s.outlineWidth > 0.0) {
        // Each ring pixel takes the strongest letter coverage within a disc of radius r. Width 1.5
        // at scale 2 gives r = 3: an offset of (2, 2) counts, since 8 is at most 9, but (3, 1)
        // gives 10 and does not.
        const int r = static_cast<int>(std::ceil(s.outlineWidth * scale));
        Mask ring(w, h);
        ring.Touch(letters.x0 - r, letters.y0 - r, letters.x1 + r, letters.y1 + r);
        for (int y = ring.y0; y < ring.y1; ++y)
          for (int x = ring.x0; x < ring.x1; ++x) {
            float best = 0.0f;
            for (int dy = -r; dy <= r; ++dy)
              for (int dx = -r; dx <= r; ++dx) {
                const int sx = x + dx, sy = y + dy;
                if (sx < 0 || sy < 0 || sx >= w || sy >= h || dx * dx + dy * dy > r * r) continue;
                best = std::max(best, letters.At(sx, sy));
              }
            ring.At(x, y) = best;
          }
        // The ring also covers the letters themselves, so it has to be painted before them.
        const Color col = *s.stroke;
        Composite(
            canvas, ring, [&](int, int) { return col; }, s.opacity);
      }
      const Paint paint = s.fill ? *s.fill : Paint{};
      Composite(
          canvas, letters, [&](int x, int y) { return paint.At(frameUnits(x, y)); }, s.opacity);
    } else {
      std::string error;
      const Image* pic = resources.Picture(s.image, error);
      if (!pic) throw content::SourceError(at + ": " + error);
      const double bw = s.box.z * scale, bh = s.box.w * scale;
      // The smaller ratio fits the whole picture in its box and keeps its proportions: 100 by 50
      // in a 40 by 40 box gives k = 0.4, so 40 by 20 with 10 pixels free above and below.
      const double k = std::min(bw / pic->width, bh / pic->height);
      const glm::dvec2 origin =
          toPixels({s.box.x, s.box.y}) + glm::dvec2((bw - pic->width * k) / 2.0, (bh - pic->height * k) / 2.0);
      for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
          // Bilinear sample of the picture at this pixel's centre.
          const double u = (x + 0.5 - origin.x) / k - 0.5, v = (y + 0.5 - origin.y) / k - 0.5;
          // Whole values of u and v are the centres of picture pixels, so the picture spans -0.5
          // to its size minus 0.5.
          if (u < -0.5 || v < -0.5 || u > pic->width - 0.5 || v > pic->height - 0.5) continue;
          const int u0 = static_cast<int>(std::floor(u)), v0 = static_cast<int>(std::floor(v));
          const float fu = static_cast<float>(u - u0), fv = static_cast<float>(v - v0);
          float px[4] = {0, 0, 0, 0};
          for (int j = 0; j < 2; ++j)
            for (int i = 0; i < 2; ++i) {
              // In the outer half pixel one neighbour lies off the picture, and clamping repeats
              // the border pixel for it.
              const int sx = std::clamp(u0 + i, 0, pic->width - 1), sy = std::clamp(v0 + j, 0, pic->height - 1);
              const float wgt = (i ? fu : 1.0f - fu) * (j ? fv : 1.0f - fv);
              for (int c = 0; c < 4; ++c) px[c] += pic->At(sx, sy)[c] * wgt;
            }
          float* d = canvas.At(x, y);
          const float o = static_cast<float>(s.opacity);
          // The sample is already premultiplied, so its colour is scaled by opacity alone and not
          // by its alpha again.
          for (int c = 0; c < 4; ++c) d[c] = px[c] * o + d[c] * (1.0f - px[3] * o);
        }
    }
  }
  if (frame.shadow) {
    const Shadow& sh = *frame.shadow;
    Mask m(w, h);
    m.Touch(0, 0, w, h);
    const int dx = static_cast<int>(std::lround(sh.offset.x * scale)),
              dy = static_cast<int>(std::lround(sh.offset.y * scale));
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x)
        if (x - dx >= 0 && y - dy >= 0 && x - dx < w && y - dy < h) m.At(x, y) = canvas.At(x - dx, y - dy)[3];
    BoxBlur(m, static_cast<int>(std::lround(sh.blur * scale)));
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        float* d = canvas.At(x, y);
        // The shadow goes beneath what is drawn, showing only where the canvas lets it through:
        // under alpha 0.75, full coverage at shadow alpha 0.4 adds 0.1.
        const float a = m.At(x, y) * sh.color.a * (1.0f - d[3]);
        d[0] += sh.color.r * a, d[1] += sh.color.g * a, d[2] += sh.color.b * a, d[3] += a;
      }
  }
  return canvas;
}

void Darken(Image& image, float factor) {
  for (size_t i = 0; i < image.rgba.size(); i += 4)
    for (int k = 0; k < 3; ++k) image.rgba[i + k] *= factor;
}

void GreyOut(Image& image) {
  for (size_t i = 0; i < image.rgba.size(); i += 4) {
    float* p = &image.rgba[i];
    // A flat grey keeps the shape readable without looking pressable.
    const float grey = (0.3f * p[0] + 0.59f * p[1] + 0.11f * p[2]) * 0.6f + 0.25f * p[3];
    // Colour and alpha are halved together, so the straight grey stays the same at half the
    // opacity. Opaque white becomes grey 0.85 and opaque black 0.25, both at alpha 0.5.
    p[0] = p[1] = p[2] = grey * 0.5f;
    p[3] *= 0.5f;
  }
}

std::vector<unsigned char> ToRgba8(const Image& image) {
  std::vector<unsigned char> out(image.rgba.size());
  for (size_t i = 0; i < image.rgba.size(); i += 4) {
    const float a = std::clamp(image.rgba[i + 3], 0.0f, 1.0f);
    for (int k = 0; k < 3; ++k) {
      // Divides the alpha back out, with black for fully transparent pixels to avoid dividing by
      // zero. Colour 0.25 at alpha 0.5 becomes 0.5 and is written as 128.
      const float c = a > 0.0f ? std::clamp(image.rgba[i + k] / a, 0.0f, 1.0f) : 0.0f;
      out[i + k] = static_cast<unsigned char>(std::lround(c * 255.0f));
    }
    out[i + 3] = static_cast<unsigned char>(std::lround(a * 255.0f));
  }
  return out;
}

}  // namespace atlasgen
