#pragma once
// What a frame is drawn from: outlines (closed or open polylines in frame units, y down),
// text, and pictures, each with a paint. Curves are flattened finely enough for the HD
// atlas, so SD and HD come from the same outlines.
#include <glm/glm.hpp>
#include <optional>
#include <string>
#include <vector>

namespace atlasgen {

// Straight (not premultiplied) RGBA, 0..1.
struct Color {
  float r = 0, g = 0, b = 0, a = 1;
};

// A 2D affine map: p' = m * (x, y, 1).
using Affine = glm::dmat3;
inline glm::dvec2 Apply(const Affine& m, glm::dvec2 p) {
  const glm::dvec3 q = m * glm::dvec3(p, 1.0);
  return {q.x, q.y};
}
Affine Translate(glm::dvec2 d);
Affine Scale(glm::dvec2 s);
Affine Rotate(double degrees);

// How a shape is filled. Coordinates are those of the shape before its transform, so a
// gradient moves with the shape it belongs to.
struct Paint {
  enum class Kind { Solid, Linear, Radial, Stripes, Checker, Dots } kind = Kind::Solid;
  Color color;                                  // Solid
  std::vector<std::pair<double, Color>> stops;  // Linear, Radial: position 0..1 and colour
  glm::dvec2 from{0.0}, to{0.0};                // Linear: the 0 and 1 ends; Radial: centre, (radius, 0)
  Color a, b;                                   // Stripes, Checker, Dots: the two colours (b: dots)
  double size = 4.0;                            // stripe period, checker cell, dot spacing
  double angle = 45.0;                          // stripes
  double radius = 1.0;                          // dots
  Affine toLocal{1.0};                          // frame units -> the shape's own units
  Color At(glm::dvec2 frameUnits) const;
};

struct Contour {
  std::vector<glm::dvec2> points;
  bool closed = true;
};

struct Shape {
  enum class Kind { Outline, Text, Image } kind = Kind::Outline;
  std::vector<Contour> contours;  // frame units
  bool evenOdd = false;           // fill rule: even-odd instead of non-zero
  std::optional<Paint> fill;
  std::optional<Color> stroke;
  double strokeWidth = 1.0;
  double opacity = 1.0;

  // Text: centred on `at` by its ink.
  std::string text;
  double textSize = 12.0;  // pixels at SD
  bool bold = true;
  glm::dvec2 at{0.0};
  double outlineWidth = 0.0;  // a ring of `stroke` colour around the letters
  // Image: a PNG of the generated content fitted into `box` (x, y, w, h), aspect kept.
  std::string image;
  glm::dvec4 box{0.0};
};

struct Shadow {
  glm::dvec2 offset{0.0, 1.0};
  double blur = 1.0;
  Color color{0.0f, 0.0f, 0.0f, 0.5f};
};

struct Frame {
  std::string name;
  int width = 0, height = 0;  // UI units (SD pixels)
  std::vector<Shape> shapes;
  std::optional<Shadow> shadow;
  bool looks = false;             // also "<name>_Pressed" and "<name>_Disabled"
  std::vector<std::string> also;  // more names for the same picture
};

struct AtlasDescription {
  std::string name;
  int padding = 2;  // units between frames
  bool autoLoad = true;
  bool hd = true;
  std::vector<Frame> frames;
};

// Outlines of the basic shapes, flattened for drawing at up to `kFinestScale` pixels a unit.
constexpr double kFinestScale = 2.0;
Contour RectContour(double x, double y, double w, double h, double radius);
Contour EllipseContour(glm::dvec2 c, double rx, double ry, bool clockwise = true);
Contour StarContour(glm::dvec2 c, double outer, double inner, int points, double rotateDegrees);
// An SVG path ("M 0 0 L 10 0 C ... Z", absolute and relative M L H V C S Q T Z); a bad path
// returns false with `error` set.
bool PathContours(const std::string& path, std::vector<Contour>& out, std::string& error);

}  // namespace atlasgen
