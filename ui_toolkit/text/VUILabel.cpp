/*
 * Turns a label's settings into glyph quads on its draw sprite. Setters store a value and mark the
 * label; Update also compares the watched fields with copies from the last draw, so direct writes
 * to them are noticed too. A redraw runs in a fixed order: choose the font, refresh and wrap the
 * text, print it into the geometry, shift the pivot to the origin, snap the position and hand the
 * lists to the sprite. Recording the drawn values then ends the cycle.
 */
#include "ui_toolkit/text/VUILabel.h"

#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

#include "ui_toolkit/input/VUI.h"
#include "ui_toolkit/text/VUITextManager.h"
#include "ui_toolkit/util/VUITool.h"

namespace {

// Compares by squared distance over the four channels: a difference below about 0.00001 counts as
// equal, while one 8-bit step (1/255, squared about 0.000015) counts as a change.
bool SameColor(const engine::Color& a, const engine::Color& b) {
  glm::vec4 d = a.ToVec4() - b.ToVec4();
  return glm::dot(d, d) < 1e-10f;
}

float RoundToEven(float v) { return std::nearbyint(v); }

}  // namespace

void VUILabel::Start() { drawSprite = gameObject().GetComponent<VUIDrawSprite>(); }

void VUILabel::Update() {
  if (HasChanged()) {
    // A direct field write is found by comparison and leaves the flag unset; without this line
    // ProcessedText would return the old wrap.
    shouldBeProcessed = true;
    Draw();
    // Comes after Draw because Draw can replace the text with the table entry for textID, and the
    // recorded copy has to hold that text.
    SetHasChanged(false);
  }
}

void VUILabel::SetText(const std::string& value) {
  if (value != text) {
    text = value;
    shouldBeProcessed = true;
  }
}

void VUILabel::SetTextID(const std::string& value) {
  textID = value;
  SetText(VUITextManager::Instance().GetString(value));
}

// The key is not stored. textID must be empty for the formatted text to show, since ProcessedText
// reloads the text from a non-empty textID.
void VUILabel::SetFormatText(const std::string& textId, const std::vector<engine::Value>& parms) {
  SetText(VUITool::StringFormat(VUITextManager::Instance().GetString(textId), parms));
}

void VUILabel::SetPivot(VUIPivot value) {
  pivot = value;
  shouldBeProcessed = true;
}

void VUILabel::SetSupportEncoding(bool value) {
  if (value == encoding) return;
  encoding = value;
  shouldBeProcessed = true;
  if (value) password = false;
}

void VUILabel::SetMultiLine(bool value) {
  if (value == multiline) return;
  multiline = value;
  shouldBeProcessed = true;
  if (value) password = false;
}

void VUILabel::SetPassword(bool value) {
  if (value == password) return;
  // The earlier settings are not remembered, so both stay off when password is turned off again.
  encoding = false;
  multiline = false;
  password = value;
  shouldBeProcessed = true;
}

void VUILabel::SetShowLastPasswordChar(bool value) {
  if (value == showLastChar) return;
  showLastChar = value;
  shouldBeProcessed = true;
}

void VUILabel::SetLineWidth(int32_t value) {
  if (value == maxLineWidth) return;
  maxLineWidth = value;
  shouldBeProcessed = true;
}

const std::string& VUILabel::ProcessedText() {
  if (!shouldBeProcessed) return processedText;
  // Looks the key up again at each processing, so a change of table since the last one is picked
  // up. The flag that SetTextID may raise is cleared below.
  if (!textID.empty()) SetTextID(textID);
  bool hd = false;
  if (VUIFont* f = ChooseFont(hd)) {
    // The HD font measures in HD pixels, twice the UI units of the wrap width.
    float width = static_cast<float>(hd ? 2 * maxLineWidth : maxLineWidth);
    processedText = f->WrapText(text, width, multiline, encoding);
  } else {
    processedText = text;
  }
  shouldBeProcessed = false;
  return processedText;
}

bool VUILabel::HasChanged() const {
  // With a textID set, the text is a copy of a table entry, so a difference in the text alone does
  // not count as a change.
  return shouldBeProcessed || (text != lastText && textID.empty()) || maxLineWidth != lastWidth ||
         encoding != lastEncoding || multiline != lastMulti || password != lastPass || showLastChar != lastShow ||
         pivot != lastPivot || alignment != lastAlignment || !SameColor(color, lastColor) || textID != lastTextID;
}

void VUILabel::SetHasChanged(bool value) {
  if (value) {
    shouldBeProcessed = true;
    return;
  }
  shouldBeProcessed = false;
  lastWidth = maxLineWidth;
  lastTextID = textID;
  lastText = text;
  lastPivot = pivot;
  lastAlignment = alignment;
  lastEncoding = encoding;
  lastMulti = multiline;
  lastPass = password;
  lastShow = showLastChar;
  lastColor = color;
}

void VUILabel::ChangeColor(const engine::Color& c) {
  // Overwrites the colour of every vertex, including any that markup gave. The color field keeps
  // its value, so HasChanged does not react.
  for (engine::Color& col : geometry.colors) col = c;
  if (drawSprite) drawSprite->Draw(geometry.vertices, geometry.triangles, geometry.uv, geometry.colors);
}

void VUILabel::Layout() {
  // Needed before reading the box: Clear leaves the old bounds in place, and TRS skips its own
  // recalculation for an identity matrix.
  geometry.RecalculateBounds();
  const glm::vec3 mn = geometry.bounds.min(), mx = geometry.bounds.max(), centre = geometry.bounds.center;
  glm::vec2 p(0.0f);
  switch (pivot) {
    case VUIPivot::TopLeft:
      p = {mn.x, mx.y};
      break;
    case VUIPivot::Top:
      p = {centre.x, mx.y};
      break;
    case VUIPivot::TopRight:
      p = {mx.x, mx.y};
      break;
    case VUIPivot::Left:
      p = {mn.x, centre.y};
      break;
    case VUIPivot::Center:
      p = {centre.x, centre.y};
      break;
    case VUIPivot::Right:
      p = {mx.x, centre.y};
      break;
    case VUIPivot::BottomLeft:
      p = {mn.x, mn.y};
      break;
    case VUIPivot::Bottom:
      p = {centre.x, mn.y};
      break;
    case VUIPivot::BottomRight:
      p = {mx.x, mn.y};
      break;
  }
  // Moving by -p puts the pivot on the origin. A box of x 0..40 and y -20..0 with BottomRight has
  // p = (40, -20) and ends as x -40..0, y 0..20.
  geometry.TRS(glm::translate(glm::mat4(1.0f), glm::vec3(-p, 0.0f)));
}

void VUILabel::MakePositionPerfect() {
  engine::Transform& t = transform();
  const glm::vec3 pos = t.position();
  float x = RoundToEven(pos.x), y = RoundToEven(pos.y);
  // Uses the bounds that Layout has just set. With pivot Center, width 15 and x 10.2, x becomes
  // 10.5 and the edges fall on 3 and 18.
  const glm::vec3 size = geometry.bounds.size();
  const bool oddWidth = static_cast<long long>(RoundToEven(size.x)) % 2 != 0;
  const bool oddHeight = static_cast<long long>(RoundToEven(size.y)) % 2 != 0;
  // A centred odd size would put the glyph edges on half units: move by half a unit.
  if (oddWidth && (pivot == VUIPivot::Top || pivot == VUIPivot::Center || pivot == VUIPivot::Bottom)) x += 0.5f;
  if (oddHeight && (pivot == VUIPivot::Left || pivot == VUIPivot::Center || pivot == VUIPivot::Right)) y -= 0.5f;
  t.SetPosition({x, y, pos.z});
}

void VUILabel::Draw() {
  geometry.Clear();
  bool hd = false;
  VUIFont* f = ChooseFont(hd);
  if (!f) return;
  if (drawSprite) drawSprite->material = f->material;
  const std::string& wrapped = ProcessedText();
  // Half scale matches the doubled wrap width: a maxLineWidth of 200 wraps at 400 HD pixels, which
  // print 200 units wide.
  f->Print(wrapped, color, geometry.vertices, geometry.triangles, geometry.uv, geometry.colors, hd ? 0.5f : 1.0f,
           encoding, alignment, lineWidth);
  Layout();
  MakePositionPerfect();
  if (drawSprite) drawSprite->Draw(geometry.vertices, geometry.triangles, geometry.uv, geometry.colors);
}

VUIFont* VUILabel::ChooseFont(bool& hd) const {
  VUIFont* sd = font.get();
  VUIFont* big = fontHD.get();
  // The field the font came from decides its scale, not the font itself: one font may sit
  // in both fields.
  hd = VUI::IsRetina() ? big != nullptr : sd == nullptr && big != nullptr;
  // With neither font set, hd is false and the result is null; ProcessedText and Draw both test
  // for that.
  return hd ? big : sd;
}

void VUILabel::Reflect(engine::TypeInfo<VUILabel>& t) {
  // Registers the settings only. The flag, the cached text, the last-drawn copies and the geometry
  // are left out, as drawing rebuilds them.
  t.Field("font", &VUILabel::font, "the SD font")
      .Field("fontHD", &VUILabel::fontHD, "the HD font, glyphs twice the SD size, printed at half scale")
      .Field("alignment", &VUILabel::alignment, "horizontal alignment of each line")
      .Field("pivot", &VUILabel::pivot, "the point of the printed box placed on the origin")
      .Field("textID", &VUILabel::textID, "string-table key; when set, the text comes from the tables")
      .Field("text", &VUILabel::text, "the raw text, markup included")
      .Field("maxLineWidth", &VUILabel::maxLineWidth, "wrap width in UI units; 0 or less does not wrap")
      .Field("encoding", &VUILabel::encoding, "colour markup is interpreted")
      .Field("multiline", &VUILabel::multiline, "keep line breaks and wrap; off cuts a single line")
      .Field("password", &VUILabel::password)
      .Field("showLastChar", &VUILabel::showLastChar)
      .Field("lineWidth", &VUILabel::lineWidth, "alignment width in UI units; 0 or less: the widest line")
      .Field("color", &VUILabel::color, "the base colour of the text");
}
