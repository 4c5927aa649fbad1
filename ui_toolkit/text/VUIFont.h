#pragma once
// A bitmap font on a font object: the glyph table read from a BMFont text file, turned
// into glyph quads, word-wrapped and measured for the labels. Metrics are font pixels; a
// print scale makes UI units of them (1 for an SD font, 0.5 for an HD font).
#include <cstdint>
#include <glm/glm.hpp>
#include <memory>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/render/Material.h"
#include "engine/render/Texture2D.h"
#include "ui_toolkit/text/BMFont.h"

class VUIFont : public engine::Component {
 public:
  enum class Alignment : int32_t { Left = 0, Center = 1, Right = 2 };

  std::shared_ptr<engine::TextAsset> fontTxt;
  std::shared_ptr<engine::Material> material;
  int32_t mSpacingX = 0;
  int32_t mSpacingY = 0;
  bool m_reload = false;
  engine::Rect mUVRect{0, 0, 1, 1};
  BMFont mFont;
  std::vector<engine::Color> mColors;
  bool test = false;

  void Awake() override;
  void Update() override;

  const BMFont& bmFont() const { return mFont; }
  int texWidth() const { return mFont.texWidth(); }
  int texHeight() const { return mFont.texHeight(); }
  int size() const { return mFont.charSize(); }
  // The glyph atlas: the material's main texture when that is a 2D texture.
  std::shared_ptr<engine::Texture2D> texture() const;
  int horizontalSpacing() const { return mSpacingX; }
  void SetHorizontalSpacing(int v) {
    if (v != mSpacingX) mSpacingX = v;
  }
  int verticalSpacing() const { return mSpacingY; }
  void SetVerticalSpacing(int v) {
    if (v != mSpacingY) mSpacingY = v;
  }

  // Appends the glyph quads of `text`: two triangles, four vertices, texture coordinates
  // and colours per glyph, lines going downwards from y = 0.
  void Print(const std::string& text, const engine::Color& color, std::vector<glm::vec3>& verts, std::vector<int>& tris,
             std::vector<glm::vec2>& uvs, std::vector<engine::Color>& cols, float scale, bool encoding,
             Alignment alignment, int lineWidth);
  void Print(const std::string& text, const engine::Color& color, std::vector<glm::vec3>& verts, std::vector<int>& tris,
             std::vector<glm::vec2>& uvs, std::vector<engine::Color>& cols, bool encoding, Alignment alignment,
             int lineWidth) {
    Print(text, color, verts, tris, uvs, cols, 1.0f, encoding, alignment, lineWidth);
  }
  // Inserts line breaks so that no line is wider than maxWidth font pixels; markup tags
  // are kept and take no width. Without multiline the text is cut where it stops fitting.
  std::string WrapText(const std::string& text, float maxWidth, bool multiline, bool encoding) const;
  // Width and height of the printed text in UI units.
  glm::vec2 CalculatePrintedSize(const std::string& text, float scale, bool encoding) const;
  // Moves the vertices from `from` on right so a line `x` units wide sits within a width
  // of `width` units; a line wider than that stays.
  void Align(std::vector<glm::vec3>& verts, size_t from, Alignment alignment, int x, int width) const;
  static void EndLine(std::string& out);
  void LoadBMFont();

  static void Reflect(engine::TypeInfo<VUIFont>& t);
};
