#include "ui_toolkit/VUITool.h"

#include <cmath>
#include <cstdint>
#include <cstdio>

namespace {

// Anything that is not a hexadecimal digit reads as 15, so a mistyped colour still parses.
int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return 15;
}

// Each channel times 255, rounded half to even, packed R high to A low (channels not clamped).
uint32_t PackColor(const engine::Color& c) {
  auto channel = [](float v) { return static_cast<uint32_t>(static_cast<int32_t>(std::nearbyint(v * 255.0f))); };
  return (channel(c.r) << 24) | (channel(c.g) << 16) | (channel(c.b) << 8) | channel(c.a);
}

// The text form of a format argument: numbers as the shortest decimal, booleans as the
// game's "True"/"False", vectors as "(x, y, z)".
std::string ValueText(const engine::Value& v) {
  auto number = [](float f) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%g", static_cast<double>(f));
    return std::string(buf);
  };
  if (v.IsBool()) return v.AsBool() ? "True" : "False";
  if (v.IsInt()) return std::to_string(v.AsInt());
  if (v.IsFloat()) return number(v.AsFloat());
  if (v.IsVec3()) {
    glm::vec3 p = v.AsVec3();
    return "(" + number(p.x) + ", " + number(p.y) + ", " + number(p.z) + ")";
  }
  return v.AsString();
}

}  // namespace

int VUITool::ParseSymbol(std::string_view text, size_t index, std::vector<engine::Color>* colors) {
  if (index + 6 >= text.size()) return 0;
  if (text.substr(index, 7) == colorEndFlag) {
    if (colors && colors->size() > 1) colors->pop_back();
    return 7;
  }
  if (index + 15 >= text.size() || text.substr(index, 7) != colorBeginFlag || text[index + 15] != '}') return 0;
  if (colors) {
    engine::Color c = ParseColor(text, index + 7);
    // The tag's own alpha is ignored: fading a label fades its coloured spans with it.
    c.a = colors->empty() ? 1.0f : colors->back().a;
    colors->push_back(c);
  }
  return 16;
}

std::string VUITool::StripSymbols(std::string_view text) {
  std::string s;
  s.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == 'n') {
      s += '\n';
      ++i;
    } else {
      s += text[i];
    }
  }
  for (size_t i = 0; i < s.size();) {
    int n = s[i] == '{' ? ParseSymbol(s, i, nullptr) : 0;
    if (n > 0)
      s.erase(i, static_cast<size_t>(n));
    else
      ++i;
  }
  return s;
}

engine::Color VUITool::ParseColor(std::string_view text, size_t offset) {
  float ch[4] = {0, 0, 0, 0};
  for (int k = 0; k < 4; ++k) {
    size_t at = offset + static_cast<size_t>(k) * 2;
    char hi = at < text.size() ? text[at] : 'F';
    char lo = at + 1 < text.size() ? text[at + 1] : 'F';
    ch[k] = static_cast<float>(HexDigit(hi) * 16 + HexDigit(lo)) * 0.003921569f;
  }
  return {ch[0], ch[1], ch[2], ch[3]};
}

std::string VUITool::EncodeColor(const engine::Color& c) {
  char buf[9];
  std::snprintf(buf, sizeof buf, "%08X", static_cast<unsigned>(PackColor(c)));
  return buf;
}

std::string VUITool::ColorToStringBeginFlag(const engine::Color& c) {
  return std::string(colorBeginFlag) + EncodeColor(c) + "}";
}

std::string VUITool::ColorString(std::string_view text, const engine::Color& c) {
  return ColorToStringBeginFlag(c) + std::string(text) + std::string(colorEndFlag);
}

std::string VUITool::StringFormat(std::string format, const std::vector<engine::Value>& args) {
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string key = "{" + std::to_string(i) + "}";
    const std::string value = ValueText(args[i]);
    for (size_t at = format.find(key); at != std::string::npos; at = format.find(key, at + value.size()))
      format.replace(at, key.size(), value);
  }
  return format;
}
