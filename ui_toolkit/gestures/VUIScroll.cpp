/*
 * Drags a content object with one finger and lets it settle after the release. HandleInput moves
 * position by the finger's steps and keeps it inside the borders, while Update samples the
 * finger's speed once per frame. Release hands over to the settle phase, marked by scroll, in
 * which each axis heads for a page or glides and then returns to its rest range. A new touch-down
 * inside stops the settle at once. The range is where content may rest; the border is the hard
 * limit it can be pulled to.
 */
#include "ui_toolkit/gestures/VUIScroll.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/scene/Transform.h"
#include "ui_toolkit/input/VUITouchCancel.h"

namespace {
constexpr float kRubberBand = 0.25f;     // share of the finger's movement past the rest range
constexpr float kPageFlick = 50.0f;      // finger speed that turns a page, units per second
constexpr float kApproach = 1.5f;        // settle speed toward a page or the rest range, per second
constexpr float kSnap = 0.5f;            // distance at which a settle jumps onto its target
constexpr float kGlideStop = 0.5f;       // inertia speed below which gliding is over
constexpr float kGlideFloor = 5.0f;      // inertia speed that is dropped to zero
constexpr float kReportStep = 0.4f;      // smallest change reported while settling
constexpr float kFrozenFrame = 0.0001f;  // frames shorter than this (a paused game) do nothing
}  // namespace

// Stops a settle and clears the speed; position, the captured finger and the move flag keep their
// values.
void VUIScroll::Reset() {
  scroll = false;
  moveSpeed = eventPosition = lastPosition = fingerPosition = glm::vec2(0.0f);
}

void VUIScroll::ContentBegin() {
  if (scrollObject) scrollObject->SendMessage("OnScrollBegin");
}

void VUIScroll::ContentMove() {
  if (!scrollObject) return;
  engine::Transform& t = scrollObject->transform();
  t.SetLocalPosition({position.x, position.y, t.localPosition().z});
  scrollObject->SendMessage("OnScrollMove");
}

void VUIScroll::ContentEnd() {
  if (!scrollObject) return;
  engine::Transform& t = scrollObject->transform();
  const glm::vec3 p = t.localPosition();
  // Puts the object on whole units by cutting toward zero, so -12.7 becomes -12. The position
  // field keeps its fraction.
  t.SetLocalPosition({std::trunc(p.x), std::trunc(p.y), p.z});
  scrollObject->SendMessage("OnScrollEnd");
}

float VUIScroll::RubberBand(float delta, float pos, float rangeMin, float rangeMax) {
  // Slows movement that leads further out, not the way back: with rangeMax 100 and pos 110, a
  // delta of 8 becomes 2 while -8 stays -8. pos is the place before the step, so the step that
  // crosses the edge counts in full.
  if (pos > rangeMax && delta > 0.0f) return delta * kRubberBand;
  if (delta < 0.0f && pos < rangeMin) return delta * kRubberBand;
  return delta;
}

bool VUIScroll::HandleInput(VUIInput input) {
  if (input.inputType == VUIInputType::Began) {
    if (!PtInControl(input.position)) return false;
    fingerId = input.fingerId;
    fingerPosition = lastPosition = input.position;
    move = false;
    scroll = false;
    touch = true;
    moveSpeed = glm::vec2(0.0f);
    return false;
  }
  if (input.fingerId != fingerId) return false;
  if (input.inputType == VUIInputType::Ended) {
    // Runs for a plain tap as well, so a settle that the touch-down stopped starts again. Release
    // does not touch move, which therefore still tells below whether a drag ran.
    Release();
    if (!move) return false;
    move = false;
    return true;
  }
  if (input.inputType != VUIInputType::Moved || !PtInControl(input.position)) return false;
  const glm::vec2 d = input.position - fingerPosition;
  // fingerPosition is still the touch-down point here, so the first step applies the whole
  // distance covered so far.
  if (!move && (std::abs(d.x) > thresholdX || std::abs(d.y) > thresholdY)) {
    move = true;
    Post(CommandBegin);
    ContentBegin();
  }
  if (!move) return false;
  position.x += RubberBand(d.x, position.x, rangeXMin, rangeXMax);
  position.y += RubberBand(d.y, position.y, rangeYMin, rangeYMax);
  // The max keeps the upper bound from falling below the lower one, for which std::clamp is
  // undefined; such borders pin the axis to its minimum.
  position.x = std::clamp(position.x, borderXMin, std::max(borderXMin, borderXMax));
  position.y = std::clamp(position.y, borderYMin, std::max(borderYMin, borderYMax));
  fingerPosition = input.position;
  Post(CommandMove, position.x, position.y);
  ContentMove();
  // Drag moves are reported but not consumed; of this gesture's events, just the release of a drag
  // is.
  return false;
}

void VUIScroll::Release() {
  fingerId = -1;
  fingerPosition = glm::vec2(0.0f);
  touch = false;
  StartRelease();
}

// Picks the nearest page, then goes one further on a flick. With pages 0, 100, 200 and pos 120,
// the nearest is 100; speed 60 gives 200, -60 gives 0, and 30 stays at 100. Pages must not be
// empty, and should ascend for a flick to follow the finger. On a tie the lower index wins.
float VUIScroll::ChoosePage(const std::vector<float>& pages, float pos, float speed) {
  size_t i = 0;
  for (size_t k = 1; k < pages.size(); ++k)
    if (std::abs(pages[k] - pos) < std::abs(pages[i] - pos)) i = k;
  if (speed > kPageFlick && i + 1 < pages.size())
    ++i;
  else if (speed < -kPageFlick && i >= 1)
    --i;
  return pages[i];
}

void VUIScroll::StartRelease() {
  scroll = true;
  if (!pageX.empty()) pagePositionX = ChoosePage(pageX, position.x, moveSpeed.x);
  if (!pageY.empty()) pagePositionY = ChoosePage(pageY, position.y, moveSpeed.y);
  // Settle reports are measured from the release point.
  eventPosition = position;
}

// Bundles one axis so that StepAxis serves both. Position and speed are bound by reference, which
// is how the step writes back into the scroll.
VUIScroll::Axis VUIScroll::AxisX() {
  return {position.x, moveSpeed.x, pagePositionX, pageX, rangeXMin, rangeXMax, borderXMin, borderXMax};
}

VUIScroll::Axis VUIScroll::AxisY() {
  return {position.y, moveSpeed.y, pagePositionY, pageY, rangeYMin, rangeYMax, borderYMin, borderYMax};
}

// Advances one axis by a frame and returns whether it is still moving. An axis with pages ignores
// speed, range and border here; its speed already counted when the page was chosen.
bool VUIScroll::StepAxis(const Axis& a, float dt) {
  if (!a.pages.empty()) {
    const float e = a.pageTarget - a.position;
    if (std::abs(e) <= kSnap) {
      a.position = a.pageTarget;
      return false;
    }
    a.position += e * kApproach * dt;
    // A frame longer than about 0.67 s makes the step larger than the distance left; the sign
    // change reveals that, and the axis lands on the page.
    if (e * (a.pageTarget - a.position) <= 0.0f) a.position = a.pageTarget;
    return true;
  }
  if (std::abs(a.speed) > kGlideStop) {
    // Friction as a share of the speed: at dt 0.02 it is 0.06, so a speed of 200 drops to 188 and
    // the position moves 3.76.
    const float k = std::clamp(3.0f * dt, 0.01f, 0.9f);
    a.speed -= k * a.speed;
    a.position += a.speed * dt;
    if (a.position <= a.borderMin) {
      a.position = a.borderMin;
      a.speed = 0.0f;
    }
    if (a.position >= a.borderMax) {
      a.position = a.borderMax;
      a.speed = 0.0f;
    }
    if (std::abs(a.speed) < kGlideFloor) a.speed = 0.0f;
    // Still true when the speed has just become zero, so the next frame gets to check the rest
    // range.
    return true;
  }
  const bool below = a.position < a.rangeMin;
  if (!below && !(a.position > a.rangeMax)) return false;
  const float target = below ? a.rangeMin : a.rangeMax;
  // Covers a share of the remaining way: at 120 with rangeMax 100 and dt 0.02, the step is -0.6.
  a.position += (target - a.position) * kApproach * dt;
  a.position = std::clamp(a.position, a.borderMin, std::max(a.borderMin, a.borderMax));
  if (std::abs(a.position - target) > kSnap) return true;
  a.position = target;
  return false;
}

void VUIScroll::StepRelease(float dt) {
  const bool movingX = StepAxis(AxisX(), dt);
  // Stepped on its own line rather than inside the condition, where short-circuiting would hold Y
  // back while X moves.
  const bool movingY = StepAxis(AxisY(), dt);
  if (!movingX && !movingY) {
    scroll = false;
    // Sent whatever the distance, since the last changes may have been below the report step. The
    // end follows the move, so the whole-unit rounding in ContentEnd is not overwritten.
    Post(CommandMove, position.x, position.y);
    ContentMove();
    Post(CommandEnd);
    ContentEnd();
    return;
  }
  // eventPosition advances on a report, so small steps add up: at 0.3 per frame, every second
  // frame reports.
  if (std::abs(eventPosition.x - position.x) >= kReportStep || std::abs(eventPosition.y - position.y) >= kReportStep) {
    eventPosition = position;
    Post(CommandMove, position.x, position.y);
    ContentMove();
  }
}

void VUIScroll::Update() {
  // A finger the device took away is let go as a release, so the content settles.
  if (touch && VUITouchCancel::Canceled(fingerId)) {
    move = false;
    Release();
  }
  const float dt = engine::Time::deltaTime();
  // Also keeps the division below away from a zero dt.
  if (dt < kFrozenFrame) return;
  if (touch) {
    const glm::vec2 v = (fingerPosition - lastPosition) / dt;
    lastPosition = fingerPosition;
    const float k = std::clamp(2.0f * dt, 0.0f, 1.0f);
    // Blends in a small share of the current speed: at dt 0.02 a finger at 500 adds 20 in the
    // first frame. A finger that rests before lifting feeds in zeros, so the speed fades and the
    // release turns no page.
    moveSpeed = moveSpeed * (1.0f - k) + v * k;
  }
  if (scroll) StepRelease(dt);
}

void VUIScroll::Reflect(engine::TypeInfo<VUIScroll>& t) {
  t.Base<VUIControlImpl>()
      .Field("scrollObject", &VUIScroll::scrollObject)
      .Field("rangeXMin", &VUIScroll::rangeXMin)
      .Field("rangeXMax", &VUIScroll::rangeXMax)
      .Field("rangeYMin", &VUIScroll::rangeYMin)
      .Field("rangeYMax", &VUIScroll::rangeYMax)
      .Field("borderXMin", &VUIScroll::borderXMin)
      .Field("borderXMax", &VUIScroll::borderXMax)
      .Field("borderYMin", &VUIScroll::borderYMin)
      .Field("borderYMax", &VUIScroll::borderYMax)
      .Field("pageX", &VUIScroll::pageX)
      .Field("pageY", &VUIScroll::pageY)
      .Field("thresholdX", &VUIScroll::thresholdX)
      .Field("thresholdY", &VUIScroll::thresholdY)
      .Field("position", &VUIScroll::position)
      .Field("fingerId", &VUIScroll::fingerId);
}
