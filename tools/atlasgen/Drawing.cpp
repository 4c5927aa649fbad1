/*
 * Supplies the geometry and colour arithmetic behind the shapes: affine maps, outlines flattened
 * into polylines, and the colour of a paint at a given point. The curved outlines take their
 * number of straight pieces from Segments, which aims at steps of about 1.5 pixels at the finest
 * scale within fixed limits. Paint::At first carries the point into the shape's own units, then
 * projects, measures or tiles it there. PathContours is a small parser whose pen, start point and
 * last control point carry over from one command to the next.
 */
#include "tools/atlasgen/Drawing.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <numbers>

namespace atlasgen {

Affine Translate(glm::dvec2 d) {
  Affine m(1.0);
  m[2][0] = d.x;
  m[2][1] = d.y;
  return m;
}

Affine Scale(glm::dvec2 s) {
  Affine m(1.0);
  m[0][0] = s.x;
  m[1][1] = s.y;
  return m;
}

// With y pointing down, positive degrees turn clockwise on screen: 90 takes (1, 0) to (0, 1).
Affine Rotate(double degrees) {
  const double r = degrees * std::numbers::pi / 180.0;
  Affine m(1.0);
  m[0][0] = std::cos(r);
  m[0][1] = std::sin(r);
  m[1][0] = -std::sin(r);
  m[1][1] = std::cos(r);
  return m;
}

namespace {

Color Mix(const Color& a, const Color& b, double k) {
  const float t = static_cast<float>(std::clamp(k, 0.0, 1.0));
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

// Expects stops sorted by position. A t outside them takes the nearest end's colour; with stops at
// 0.2 and 0.6, t = 0.3 mixes a quarter of the way.
Color Ramp(const std::vector<std::pair<double, Color>>& stops, double t) {
  if (stops.empty()) return {};
  if (t <= stops.front().first) return stops.front().second;
  for (size_t i = 1; i < stops.size(); ++i) {
    if (t <= stops[i].first) {
      const double span = stops[i].first - stops[i - 1].first;
      return Mix(stops[i - 1].second, stops[i].second, span > 0.0 ? (t - stops[i - 1].first) / span : 1.0);
    }
  }
  return stops.back().second;
}

// Segments for a curve of about `length` units: fine enough at the HD scale.
int Segments(double length) { return std::clamp(static_cast<int>(std::ceil(length * kFinestScale / 1.5)), 4, 256); }

}  // namespace

Color Paint::At(glm::dvec2 frameUnits) const {
  const glm::dvec2 p = Apply(toLocal, frameUnits);
  switch (kind) {
    case Kind::Solid:
      return color;
    case Kind::Linear: {
      const glm::dvec2 d = to - from;
      const double len2 = glm::dot(d, d);
      // Projects the point onto the line between the ends: for (0, 0) to (10, 0), the point (2.5,
      // 7) gives 25 / 100 = 0.25. Ends that coincide give 0, the first stop.
      return Ramp(stops, len2 > 0.0 ? glm::dot(p - from, d) / len2 : 0.0);
    }
    case Kind::Radial:
      return Ramp(stops, to.x > 0.0 ? glm::length(p - from) / to.x : 0.0);
    case Kind::Stripes: {
      const double r = angle * std::numbers::pi / 180.0;
      const double u = p.x * std::cos(r) + p.y * std::sin(r);
      // The second fmod brings negative positions into the period: with size 6, u = -2 gives 4,
      // which lies in the second half and so takes b.
      return std::fmod(std::fmod(u, size) + size, size) < size / 2.0 ? a : b;
    }
    case Kind::Checker: {
      const long cx = static_cast<long>(std::floor(p.x / size)), cy = static_cast<long>(std::floor(p.y / size));
      return ((cx + cy) & 1) ? b : a;
    }
    case Kind::Dots: {
      // The offset from the centre of the point's own cell; that centre is also the nearest dot,
      // so one distance is enough.
      const glm::dvec2 cell = p - size * glm::floor(p / size) - glm::dvec2(size / 2.0);
      // A soft edge a tenth of a unit wide keeps the dots round when sampled.
      const double k = std::clamp((radius - glm::length(cell)) * 10.0 + 0.5, 0.0, 1.0);
      return Mix(a, b, k);
    }
  }
  return color;
}

Contour RectContour(double x, double y, double w, double h, double radius) {
  Contour c;
  const double r = std::clamp(radius, 0.0, std::min(w, h) / 2.0);
  if (r <= 0.0) {
    c.points = {{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}};
    return c;
  }
  // A radius of 6 gives an arc of about 9.42 units, hence 13 segments and 14 points a corner. The
  // straight sides are the joins between one corner's last point and the next one's first.
  const int n = Segments(r * std::numbers::pi / 2.0);
  const glm::dvec2 centres[4] = {{x + w - r, y + r}, {x + w - r, y + h - r}, {x + r, y + h - r}, {x + r, y + r}};
  for (int corner = 0; corner < 4; ++corner) {
    const double start = -90.0 + 90.0 * corner;
    for (int i = 0; i <= n; ++i) {
      const double a = (start + 90.0 * i / n) * std::numbers::pi / 180.0;
      c.points.push_back(centres[corner] + r * glm::dvec2(std::cos(a), std::sin(a)));
    }
  }
  return c;
}

Contour EllipseContour(glm::dvec2 centre, double rx, double ry, bool clockwise) {
  Contour c;
  // pi * (rx + ry) is exact for a circle and an estimate for other ellipses. The loop stops before
  // n because a closed contour needs no repeat of its first point.
  const int n = std::max(Segments(std::numbers::pi * (rx + ry)), 12);
  for (int i = 0; i < n; ++i) {
    const double a = (clockwise ? 1.0 : -1.0) * 2.0 * std::numbers::pi * i / n;
    c.points.push_back(centre + glm::dvec2(rx * std::cos(a), ry * std::sin(a)));
  }
  return c;
}

Contour StarContour(glm::dvec2 centre, double outer, double inner, int points, double rotateDegrees) {
  Contour c;
  for (int i = 0; i < points * 2; ++i) {
    const double a = (rotateDegrees + 180.0 * i / points) * std::numbers::pi / 180.0;
    const double r = (i % 2 == 0) ? outer : inner;
    c.points.push_back(centre + r * glm::dvec2(std::cos(a), std::sin(a)));
  }
  return c;
}

// out should come in empty: contours are appended, and the final check for a path that draws
// nothing looks at the whole vector. On failure it may already hold earlier subpaths.
bool PathContours(const std::string& path, std::vector<Contour>& out, std::string& error) {
  size_t i = 0;
  auto skip = [&] {
    while (i < path.size() && (std::isspace(static_cast<unsigned char>(path[i])) || path[i] == ',')) ++i;
  };
  auto number = [&](double& v) {
    skip();
    if (i >= path.size()) return false;
    const char* start = path.c_str() + i;
    char* end = nullptr;
    v = std::strtod(start, &end);
    if (end == start) return false;
    // Moving on to exactly where strtod stopped lets "1-2" read as 1 and then -2 without a
    // separator.
    i += static_cast<size_t>(end - start);
    return true;
  };
  auto point = [&](glm::dvec2& p) { return number(p.x) && number(p.y); };
  glm::dvec2 pen{0.0}, start{0.0}, lastControl{0.0};
  char last = 0;
  Contour current;
  auto finish = [&](bool closed) {
    if (current.points.size() >= 2) {
      current.closed = closed;
      out.push_back(current);
    }
    current = Contour{};
  };
  auto curve = [&](glm::dvec2 c1, glm::dvec2 c2, glm::dvec2 end, bool cubic) {
    const double length = glm::length(c1 - pen) + glm::length(c2 - c1) + glm::length(end - c2);
    const int n = Segments(length);
    const glm::dvec2 p0 = pen;
    for (int k = 1; k <= n; ++k) {
      const double t = static_cast<double>(k) / n, u = 1.0 - t;
      current.points.push_back(cubic ? u * u * u * p0 + 3.0 * u * u * t * c1 + 3.0 * u * t * t * c2 + t * t * t * end
                                     : u * u * p0 + 2.0 * u * t * c1 + t * t * end);
    }
    pen = end;
  };
  char command = 0;
  while (true) {
    skip();
    if (i >= path.size()) break;
    const char c = path[i];
    if (std::isalpha(static_cast<unsigned char>(c))) {
      command = c;
      ++i;
    } else if (command == 0) {
      error = "a path starts with a command (M)";
      return false;
    } else if (command == 'M') {
      command = 'L';  // numbers after a move are lines
    } else if (command == 'm') {
      command = 'l';
    }
    const bool rel = std::islower(static_cast<unsigned char>(command));
    // Taken before the pen moves, so the control points and the end of one relative curve share
    // the same origin.
    const glm::dvec2 base = rel ? pen : glm::dvec2(0.0);
    glm::dvec2 a, b, e;
    switch (std::toupper(static_cast<unsigned char>(command))) {
      case 'M':
        // Here break leaves the switch for the error about lacking numbers below it, while
        // continue goes on to the next command.
        if (!point(a)) break;
        finish(false);
        pen = start = base + a;
        current.points.push_back(pen);
        last = 'M';
        continue;
      case 'L':
        if (!point(a)) break;
        pen = base + a;
        current.points.push_back(pen);
        last = 'L';
        continue;
      case 'H':
        if (!number(a.x)) break;
        pen.x = rel ? pen.x + a.x : a.x;
        current.points.push_back(pen);
        last = 'L';
        continue;
      case 'V':
        if (!number(a.y)) break;
        pen.y = rel ? pen.y + a.y : a.y;
        current.points.push_back(pen);
        last = 'L';
        continue;
      case 'C':
        if (!point(a) || !point(b) || !point(e)) break;
        curve(base + a, base + b, base + e, true);
        lastControl = base + b;
        last = 'C';
        continue;
      case 'S':
        if (!point(b) || !point(e)) break;
        // Mirrors the previous control point about the pen: pen (10, 0) and control (8, 3) give
        // (12, -3). After anything but a cubic the pen itself serves.
        a = last == 'C' ? 2.0 * pen - lastControl : pen;
        curve(a, base + b, base + e, true);
        lastControl = base + b;
        last = 'C';
        continue;
      case 'Q':
        if (!point(a) || !point(e)) break;
        curve(base + a, base + a, base + e, false);
        lastControl = base + a;
        last = 'Q';
        continue;
      case 'T':
        if (!point(e)) break;
        a = last == 'Q' ? 2.0 * pen - lastControl : pen;
        curve(a, a, base + e, false);
        lastControl = a;
        last = 'Q';
        continue;
      case 'Z':
        finish(true);
        pen = start;
        // Drawing may go on from the start point without a new move; if a move or the end follows,
        // this lone point is dropped. Clearing command makes numbers straight after a Z an error.
        current.points.push_back(pen);
        command = 0;
        last = 'Z';
        continue;
      default:
        error = std::string("unknown path command '") + command + "'";
        return false;
    }
    error = std::string("command '") + command + "' lacks its numbers";
    return false;
  }
  if (current.points.size() >= 2) finish(false);
  if (out.empty()) {
    error = "the path draws nothing";
    return false;
  }
  return true;
}

}  // namespace atlasgen
