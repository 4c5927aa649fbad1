#pragma once
// A text of the 2D UI: keeps its raw text (colour markup included), wraps and prints it
// with a bitmap font into its own geometry, places the chosen pivot of the printed box on
// its origin and snaps itself to whole units. All of that happens only in an update in
// which something about the label changed.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "ui_toolkit/text/VUIDrawSprite.h"
#include "ui_toolkit/text/VUIFont.h"
#include "ui_toolkit/util/VUIGeometry.h"

class VUILabel : public engine::Component {
 public:
  // The point of the printed text's box that lies on the label's origin.
  enum class VUIPivot : int32_t {
    TopLeft = 0,
    Top = 1,
    TopRight = 2,
    Left = 3,
    Center = 4,
    Right = 5,
    BottomLeft = 6,
    Bottom = 7,
    BottomRight = 8,
  };

  engine::Ref<VUIFont> font;
  engine::Ref<VUIFont> fontHD;
  VUIFont::Alignment alignment = VUIFont::Alignment::Left;
  VUIPivot pivot = VUIPivot::TopLeft;
  std::string textID;
  std::string text;
  int32_t maxLineWidth = 0;
  bool encoding = true;
  bool multiline = true;
  bool password = false;
  bool showLastChar = false;
  int32_t lineWidth = 0;
  engine::Color color = engine::Color::White();
  bool shouldBeProcessed = true;
  std::string processedText;
  std::string lastTextID;
  std::string lastText;
  int32_t lastWidth = 0;
  bool lastEncoding = true;
  bool lastMulti = true;
  bool lastPass = false;
  bool lastShow = false;
  VUIPivot lastPivot = VUIPivot::TopLeft;
  VUIFont::Alignment lastAlignment = VUIFont::Alignment::Left;
  engine::Color lastColor = engine::Color::White();
  engine::Ref<VUIDrawSprite> drawSprite;
  VUIGeometry geometry;

  void Start() override;
  void Update() override;

  const std::string& Text() const { return text; }
  void SetText(const std::string& value);
  const std::string& TextID() const { return textID; }
  // Stores the key and takes the text from the string tables.
  void SetTextID(const std::string& value);
  void SetFormatText(const std::string& textId, const std::vector<engine::Value>& parms);
  VUIPivot Pivot() const { return pivot; }
  void SetPivot(VUIPivot value);
  bool SupportEncoding() const { return encoding; }
  void SetSupportEncoding(bool value);
  bool MultiLine() const { return multiline; }
  void SetMultiLine(bool value);
  bool Password() const { return password; }
  // Any change switches markup and multiline off.
  void SetPassword(bool value);
  bool ShowLastPasswordChar() const { return showLastChar; }
  void SetShowLastPasswordChar(bool value);
  // The wrap width (maxLineWidth), not the alignment width.
  int32_t LineWidth() const { return maxLineWidth; }
  void SetLineWidth(int32_t value);
  // The wrapped text, recomputed when the label was marked for processing.
  const std::string& ProcessedText();
  // The printed box of the last layout, in the label's local space.
  const engine::Bounds& Bounds() const { return geometry.bounds; }

  // True when any watched value differs from what was last drawn.
  bool HasChanged() const;
  // True marks the label for processing; false records the current values as drawn.
  void SetHasChanged(bool value);

  // Recolours the current glyphs without a new layout; the next redraw undoes it.
  void ChangeColor(const engine::Color& c);
  void Layout();
  void MakePositionPerfect();
  void Draw();

  static void Reflect(engine::TypeInfo<VUILabel>& t);

 private:
  // The HD font on retina screens and the SD font elsewhere, each the other's fallback;
  // `hd` tells that the font came from `fontHD` (half scale, double wrap width).
  VUIFont* ChooseFont(bool& hd) const;
};
