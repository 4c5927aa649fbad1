/*
 * Turns an atlas's JSON text into an AtlasDescription whose shapes no longer depend on symbols,
 * colour names or transforms. ParseDescription reads the settings, colours and symbols before the
 * frames, because the frames refer to them. ReadShapes hands each item to ReadShape, which
 * multiplies the affine maps on the way in and either descends into a symbol or appends one Shape
 * in frame units. Colour names are resolved through a Scope, a list of pointers to maps that live
 * in the calling functions. Bad input ends in Fail, which must throw, since the code after it
 * relies on the checked value.
 */
#include "tools/atlasgen/Description.h"

#include <cmath>
#include <map>
#include <set>

#include "tools/common/StrictJson.h"

namespace atlasgen {

using content::Node;

// Walks the digits after the '#' in pairs, so "#FF8000" gives 255, 128, 0 and keeps the preset
// alpha of 255, while a fourth pair replaces that alpha. On failure out is left untouched.
bool ParseHexColor(const std::string& text, Color& out) {
  if ((text.size() != 7 && text.size() != 9) || text[0] != '#') return false;
  unsigned v[4] = {0, 0, 0, 255};
  for (size_t i = 0; i + 1 < text.size(); i += 2) {
    const std::string pair = text.substr(i + 1, 2);
    char* end = nullptr;
    const unsigned long n = std::strtoul(pair.c_str(), &end, 16);
    // strtoul by itself accepts a leading space or sign, so "+F" would read as 15; testing both
    // characters as hex digits rules that out.
    if (*end != '\0' || pair.size() != 2 || !std::isxdigit(static_cast<unsigned char>(pair[0])) ||
        !std::isxdigit(static_cast<unsigned char>(pair[1])))
      return false;
    v[i / 2] = static_cast<unsigned>(n);
  }
  out = {v[0] / 255.0f, v[1] / 255.0f, v[2] / 255.0f, v[3] / 255.0f};
  return true;
}

namespace {

constexpr double kMaxCoord = 4096.0;

// Named colours: the innermost scope (a symbol's use) first, the atlas's last.
struct Scope {
  // Pointers to maps owned by the calling functions: each map must outlive the scopes that list
  // it, and the order here is the order of lookup.
  std::vector<const std::map<std::string, Color>*> maps;
  // "$name": a colour the symbol's user gives (or any scope's colour of that name).
  Color Find(const Node& n, const std::string& name) const {
    Color c;
    if (ParseHexColor(name, c)) return c;
    const std::string key = !name.empty() && name[0] == '$' ? name.substr(1) : name;
    for (const auto* m : maps) {
      auto it = m->find(key);
      if (it != m->end()) return it->second;
    }
    if (key != name) n.Fail("'" + name + "': the symbol's user gives no colour '" + key + "'");
    n.Fail("'" + name + "' is no colour (#RRGGBB, #RRGGBBAA or a name from \"colors\")");
  }
};

// Values are resolved against outer and not against the map being built, so entries of one object
// cannot refer to each other. With an empty outer scope, as for the atlas's own colours, just hex
// values pass.
std::map<std::string, Color> ReadColors(Node&& n, const Scope& outer) {
  std::map<std::string, Color> out;
  if (!n.IsObject()) n.Fail("expected an object of colours by name");
  for (const std::string& key : n.Keys()) {
    if (key.empty() || key[0] == '#') n.Fail("'" + key + "' cannot name a colour");
    Node v = n.Get(key);
    out[key] = outer.Find(v, v.String());
  }
  return out;
}

glm::dvec2 Vec2(const Node& n, double min = -kMaxCoord, double max = kMaxCoord) {
  if (!n.IsArray() || n.value().size() != 2) n.Fail("expected [x, y]");
  return {Node(n.value()[0], n.path() + "[0]").Number(min, max), Node(n.value()[1], n.path() + "[1]").Number(min, max)};
}

std::vector<double> Numbers(const Node& n, size_t count, const char* what) {
  if (!n.IsArray() || n.value().size() != count) n.Fail(std::string("expected ") + what);
  std::vector<double> out;
  for (size_t i = 0; i < count; ++i)
    out.push_back(Node(n.value()[i], n.path() + "[" + std::to_string(i) + "]").Number(-kMaxCoord, kMaxCoord));
  return out;
}

Color ReadColor(const Node& n, const Scope& scope) { return scope.Find(n, n.String()); }

// A plain string becomes a solid paint. For an object, the two lambdas fill in what several kinds
// share: stops for the gradients, pair for the colours a and b of the patterns.
Paint ReadPaint(Node&& n, const Scope& scope, const Affine& toLocal) {
  Paint p;
  p.toLocal = toLocal;
  if (n.IsString()) {
    p.color = ReadColor(n, scope);
    return p;
  }
  if (!n.IsObject()) n.Fail("expected a colour or a paint object (linear, radial, stripes, checker, dots)");
  auto stops = [&]() {
    for (Node& s : n.Get("stops").Items()) {
      auto items = s.Items();
      if (items.size() != 2) s.Fail("expected [position 0..1, colour]");
      p.stops.emplace_back(items[0].Number(0.0, 1.0), ReadColor(items[1], scope));
    }
    if (p.stops.size() < 2) n.Fail("a gradient needs two stops or more");
    // Equal positions pass and make a hard edge: with stops at 0, 0.5, 0.5 and 1 the colour jumps
    // just past 0.5. Ramp searches in order and depends on this sorting.
    for (size_t i = 1; i < p.stops.size(); ++i)
      if (p.stops[i].first < p.stops[i - 1].first) n.Fail("gradient stops go from 0 up to 1");
  };
  auto pair = [&](Node&& two) {
    auto items = two.Items();
    if (items.size() != 2) two.Fail("expected two colours");
    p.a = ReadColor(items[0], scope);
    p.b = ReadColor(items[1], scope);
  };
  if (auto l = n.Find("linear")) {
    p.kind = Paint::Kind::Linear;
    const auto v = Numbers(*l, 4, "[x1, y1, x2, y2]");
    p.from = {v[0], v[1]}, p.to = {v[2], v[3]};
    stops();
  } else if (auto r = n.Find("radial")) {
    p.kind = Paint::Kind::Radial;
    const auto v = Numbers(*r, 3, "[cx, cy, radius]");
    p.from = {v[0], v[1]}, p.to = {v[2], 0.0};
    stops();
  } else if (auto s = n.Find("stripes")) {
    p.kind = Paint::Kind::Stripes;
    pair(std::move(*s));
    p.size = n.Number("size", 6.0, 0.5, 512.0);
    p.angle = n.Number("angle", 45.0, -360.0, 360.0);
  } else if (auto c = n.Find("checker")) {
    p.kind = Paint::Kind::Checker;
    pair(std::move(*c));
    p.size = n.Number("size", 4.0, 0.5, 512.0);
  } else if (auto d = n.Find("dots")) {
    p.kind = Paint::Kind::Dots;
    pair(std::move(*d));
    p.size = n.Number("size", 6.0, 0.5, 512.0);
    p.radius = n.Number("radius", 1.0, 0.05, 256.0);
  } else {
    n.Fail("expected one of linear, radial, stripes, checker, dots");
  }
  n.Done();
  return p;
}

// State shared by the whole recursion of one atlas: symbols stays the same, frame is replaced
// before each frame's shapes are read and prefixes errors inside symbols, and depth counts the
// uses currently open.
struct Context {
  const std::map<std::string, const nlohmann::json*>* symbols;
  std::string frame;  // "<file>: frame '<name>'"
  int depth = 0;
};

void ReadShapes(Node&& list, const Scope& scope, const Affine& outer, Context& ctx, std::vector<Shape>& out);

void ReadShape(Node&& n, const Scope& scope, const Affine& outer, Context& ctx, std::vector<Shape>& out) {
  n.Only({"rect", "circle", "ellipse", "polygon", "star",   "path",   "line",  "text",   "image",  "use",
          "fill", "stroke", "width",   "opacity", "rule",   "radius", "hole",  "turn",   "closed", "at",
          "size", "bold",   "outline", "box",     "colors", "offset", "scale", "rotate", "pivot"});
  // Where the shape sits: scaled and turned about `pivot`, then moved by `offset`.
  const glm::dvec2 pivot = n.Has("pivot") ? Vec2(n.Get("pivot")) : glm::dvec2(0.0);
  glm::dvec2 scale(1.0);
  if (auto s = n.Find("scale")) scale = s->IsArray() ? Vec2(*s, -64.0, 64.0) : glm::dvec2(s->Number(0.01, 64.0));
  const double rotate = n.Number("rotate", 0.0, -360.0, 360.0);
  const glm::dvec2 offset = n.Has("offset") ? Vec2(n.Get("offset")) : glm::dvec2(0.0);
  // The rightmost map acts first. With pivot (10, 10), scale 2 and offset (5, 0), the point (12,
  // 10) becomes (2, 0), then (4, 0), then (19, 10).
  const Affine local = Translate(offset + pivot) * Rotate(rotate) * Scale(scale) * Translate(-pivot);
  const Affine m = outer * local;
  // Widths and text sizes are single numbers, so they grow by the square root of the area factor:
  // a scale of [4, 1] doubles them. The absolute value is needed because a mirrored shape has a
  // negative determinant.
  const double linear = std::sqrt(std::abs(glm::determinant(glm::dmat2(m))));

  if (auto use = n.Find("use")) {
    const std::string name = use->String();
    auto it = ctx.symbols->find(name);
    if (it == ctx.symbols->end()) use->Fail("no symbol '" + name + "'");
    // Keeps a symbol that reaches itself, directly or through others, from recursing without end;
    // eight nested uses pass and a ninth fails.
    if (ctx.depth >= 8) use->Fail("symbols nest too deep (does '" + name + "' use itself?)");
    std::map<std::string, Color> params;
    Scope inner = scope;
    // The user's colours are looked up in the user's scope and then placed in front of it, so a
    // nested use can hand on a colour with "$name" and the symbol's shapes see the new values
    // first. params has to live until ReadShapes returns.
    if (auto c = n.Find("colors")) params = ReadColors(std::move(*c), scope);
    inner.maps.insert(inner.maps.begin(), &params);
    n.Done();
    Node symbol(*it->second, ctx.frame + ": symbol '" + name + "'");
    ++ctx.depth;
    ReadShapes(symbol.Get("shapes"), inner, m, ctx, out);
    --ctx.depth;
    symbol.Done();
    return;
  }

  Shape s;
  s.opacity = n.Number("opacity", 1.0, 0.0, 1.0);
  s.strokeWidth = n.Number("width", 1.0, 0.05, 256.0) * linear;
  if (auto st = n.Find("stroke")) s.stroke = ReadColor(*st, scope);
  const std::string rule = n.String("rule", "nonzero");
  if (rule != "nonzero" && rule != "evenodd") n.Get("rule").Fail("expected \"nonzero\" or \"evenodd\"");
  s.evenOdd = rule == "evenodd";
  auto take = [&](Contour c) {
    for (auto& p : c.points) p = Apply(m, p);
    s.contours.push_back(std::move(c));
  };
  bool filled = true;
  if (auto r = n.Find("rect")) {
    const auto v = Numbers(*r, 4, "[x, y, width, height]");
    if (v[2] <= 0 || v[3] <= 0) r->Fail("a rectangle has a width and a height");
    take(RectContour(v[0], v[1], v[2], v[3], n.Number("radius", 0.0, 0.0, kMaxCoord)));
  } else if (auto circle = n.Find("circle")) {
    const auto v = Numbers(*circle, 3, "[cx, cy, radius]");
    if (v[2] <= 0) circle->Fail("a circle has a radius");
    take(EllipseContour({v[0], v[1]}, v[2], v[2]));
    // A hole turns the disc into a ring.
    if (auto hole = n.Find("hole")) {
      const double h = hole->Number(0.0, v[2]);
      // The inner circle runs the other way round, so its winding cancels the outer one and the
      // middle stays empty under the non-zero rule; under even-odd the direction does not matter.
      // A hole of 0 adds no contour.
      if (h > 0) take(EllipseContour({v[0], v[1]}, h, h, false));
    }
  } else if (auto e = n.Find("ellipse")) {
    const auto v = Numbers(*e, 4, "[cx, cy, rx, ry]");
    if (v[2] <= 0 || v[3] <= 0) e->Fail("an ellipse has two radii");
    take(EllipseContour({v[0], v[1]}, v[2], v[3]));
  } else if (auto p = n.Find("polygon")) {
    Contour poly;
    for (Node& pt : p->Items()) poly.points.push_back(Vec2(pt));
    if (poly.points.size() < 3) p->Fail("a polygon has three points or more");
    take(std::move(poly));
  } else if (auto st = n.Find("star")) {
    const auto v = Numbers(*st, 5, "[cx, cy, outer radius, inner radius, points]");
    if (v[4] < 3 || v[4] > 64 || v[4] != std::floor(v[4]) || v[2] <= 0 || v[3] <= 0)
      st->Fail("a star has 3 to 64 points and two radii");
    take(StarContour({v[0], v[1]}, v[2], v[3], static_cast<int>(v[4]), n.Number("turn", -90.0, -360.0, 360.0)));
  } else if (auto path = n.Find("path")) {
    std::vector<Contour> contours;
    std::string error;
    if (!PathContours(path->String(), contours, error)) path->Fail(error);
    for (auto& contour : contours) take(std::move(contour));
  } else if (auto line = n.Find("line")) {
    Contour open;
    for (Node& pt : line->Items()) open.points.push_back(Vec2(pt));
    if (open.points.size() < 2) line->Fail("a line has two points or more");
    open.closed = n.Bool("closed", false);
    take(std::move(open));
    // Even a closed line is refused a fill, which is why a stroke is required here; it was read
    // above, before the kind of shape was known.
    filled = false;
    if (!s.stroke) n.Fail("a line needs a \"stroke\" colour");
  } else if (auto text = n.Find("text")) {
    s.kind = Shape::Kind::Text;
    s.text = text->String();
    if (s.text.empty()) text->Fail("an empty text");
    for (unsigned char ch : s.text)
      if (ch < 32 || ch > 126) text->Fail("frame texts hold printable ASCII only");
    s.at = Apply(m, Vec2(n.Get("at")));
    // Just the anchor and a mean scale come from the map: a rotation moves the text to a new place
    // without turning the letters, and uneven scaling does not stretch them.
    s.textSize = n.Get("size").Number(2.0, 512.0) * linear;
    s.bold = n.Bool("bold", true);
    s.outlineWidth = n.Number("outline", 0.0, 0.0, 32.0) * linear;
    if (s.outlineWidth > 0 && !s.stroke) n.Fail("an outline needs a \"stroke\" colour");
  } else if (auto image = n.Find("image")) {
    s.kind = Shape::Kind::Image;
    s.image = image->String();
    const auto v = Numbers(n.Get("box"), 4, "[x, y, width, height]");
    // This refuses the shape's own rotate and scale. An enclosing use may still scale: a 10 by 20
    // box in a use scaled by 2 becomes 20 by 40.
    if (std::abs(rotate) > 0.0 || scale != glm::dvec2(1.0)) n.Fail("pictures are placed by their box only");
    const glm::dvec2 at = Apply(m, {v[0], v[1]});
    s.box = {at.x, at.y, v[2] * linear, v[3] * linear};
    if (v[2] <= 0 || v[3] <= 0) n.Get("box").Fail("a box has a width and a height");
    filled = false;
  } else {
    n.Fail("a shape is one of rect, circle, ellipse, polygon, star, path, line, text, image, use");
  }
  if (auto f = n.Find("fill")) {
    if (s.kind == Shape::Kind::Image || !filled) f->Fail("this shape takes no fill");
    // The inverse takes frame points back to the coordinates the paint was written in, undoing the
    // enclosing uses as well.
    s.fill = ReadPaint(std::move(*f), scope, glm::inverse(m));
  } else if (s.kind == Shape::Kind::Text) {
    s.fill = Paint{};
    s.fill->color = {1, 1, 1, 1};
  }
  if (s.kind == Shape::Kind::Outline && !s.fill && !s.stroke) n.Fail("a shape needs a \"fill\" or a \"stroke\"");
  n.Done();
  out.push_back(std::move(s));
}

void ReadShapes(Node&& list, const Scope& scope, const Affine& outer, Context& ctx, std::vector<Shape>& out) {
  for (Node& shape : list.Items()) ReadShape(std::move(shape), scope, outer, ctx, out);
}

}  // namespace

AtlasDescription ParseDescription(const std::string& text, const std::string& file, const std::string& name) {
  // The symbols map keeps pointers into this document, so it has to stay alive until the last
  // frame is read.
  const nlohmann::json json = content::ParseSource(text, file);
  Node root(json, file);
  if (!root.IsObject()) root.Fail("expected an object with \"frames\"");
  AtlasDescription atlas;
  atlas.name = name;
  atlas.padding = root.Int("padding", atlas.padding, 1, 16);
  atlas.autoLoad = root.Bool("auto", true);
  atlas.hd = root.Bool("hd", true);

  Scope base;
  std::map<std::string, Color> colors;
  if (auto c = root.Find("colors")) colors = ReadColors(std::move(*c), base);
  base.maps.push_back(&colors);

  // A symbol's shapes are read afresh at each use, since their colours and transform depend on the
  // user; here just the outer form is checked.
  std::map<std::string, const nlohmann::json*> symbols;
  if (auto s = root.Find("symbols")) {
    if (!s->IsObject()) s->Fail("expected an object of symbols by name");
    for (const std::string& key : s->Keys()) {
      Node sym = s->Get(key);
      if (!sym.IsObject() || !sym.Has("shapes")) sym.Fail("a symbol is {\"shapes\": [...]}");
      symbols[key] = &sym.value();
    }
  }
  Context ctx{&symbols, file};

  std::set<std::string> names;
  // One set covers frame names, their "_Pressed" and "_Disabled" variants and the names in "also",
  // so a frame called Ok_Pressed clashes with a frame Ok that has looks.
  auto claim = [&](const Node& at, const std::string& n) {
    if (n.empty()) at.Fail("a frame needs a name");
    if (!names.insert(n).second) at.Fail("the frame name '" + n + "' is used twice");
  };
  for (Node& f : root.Get("frames").Items()) {
    // The name is first taken without complaint so that errors can mention the frame; a missing or
    // non-string name is left empty here and met again by the proper read below.
    const std::string frameName =
        f.Has("name") && f.value()["name"].is_string() ? f.value()["name"].get<std::string>() : "";
    Node n(f.value(), file + ": frame '" + frameName + "'");
    ctx.frame = n.path();
    Frame frame;
    frame.name = n.Get("name").String();
    claim(n, frame.name);
    Node size = n.Get("size");
    const glm::dvec2 wh = Vec2(size, 1.0, 1024.0);
    if (wh.x != std::floor(wh.x) || wh.y != std::floor(wh.y)) size.Fail("a frame's size is in whole units");
    frame.width = static_cast<int>(wh.x), frame.height = static_cast<int>(wh.y);
    frame.looks = n.Bool("looks", false);
    if (frame.looks) {
      claim(n, frame.name + "_Pressed");
      claim(n, frame.name + "_Disabled");
    }
    if (auto also = n.Find("also"))
      for (Node& a : also->Items()) {
        frame.also.push_back(a.String());
        claim(a, frame.also.back());
      }
    std::map<std::string, Color> local;
    // A copy of the atlas's scope, so this frame's colours hide atlas colours of the same name
    // without reaching the next frame.
    Scope scope = base;
    if (auto c = n.Find("colors")) local = ReadColors(std::move(*c), base);
    scope.maps.insert(scope.maps.begin(), &local);
    ReadShapes(n.Get("shapes"), scope, Affine(1.0), ctx, frame.shapes);
    if (frame.shapes.empty()) n.Fail("a frame needs shapes");
    if (auto sh = n.Find("shadow")) {
      // true: a soft dark shadow one unit below; an object sets offset, blur and colour.
      Shadow shadow;
      if (sh->IsObject()) {
        if (sh->Has("offset")) shadow.offset = Vec2(sh->Get("offset"), -64.0, 64.0);
        shadow.blur = sh->Number("blur", shadow.blur, 0.0, 16.0);
        if (auto c = sh->Find("color")) shadow.color = ReadColor(*c, scope);
        sh->Done();
        frame.shadow = shadow;
      } else if (sh->Bool()) {
        // Reached for true; false leaves the optional empty, the same as giving no "shadow".
        frame.shadow = shadow;
      }
    }
    n.Done();
    atlas.frames.push_back(std::move(frame));
  }
  if (atlas.frames.empty()) root.Get("frames").Fail("an atlas needs frames");
  root.Done();
  return atlas;
}

}  // namespace atlasgen
