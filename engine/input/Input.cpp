/*
 * Turns raw pointer, key and mouse events into one stable snapshot per frame. Window calls fill
 * queue_ and parsed scripts fill scripted_; neither shows in the getters until BeginFrame passes
 * the events through Apply and rebuilds the touches, edge lists and deltas. Held state lasts
 * across frames, while down and up edges live for one frame. The static Input functions read the
 * snapshot of the current world, so BeginFrame has to run before the frame's code asks for input.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/scene/World.h"

namespace engine {

// Single letters and digits match in either case, but the longer names in the table must match
// exactly. "F" alone is the letter key, because one-character names are settled first; function
// keys need at least two characters.
KeyCode KeyCodeFromName(const std::string& name) {
  if (name.size() == 1) {
    char c = static_cast<char>(std::tolower(static_cast<unsigned char>(name[0])));
    if (c >= 'a' && c <= 'z') return static_cast<KeyCode>(c);
    if (c >= '0' && c <= '9') return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (c - '0'));
  }
  static const std::pair<const char*, KeyCode> kNames[] = {
      {"Backspace", KeyCode::Backspace},
      {"Tab", KeyCode::Tab},
      {"Return", KeyCode::Return},
      {"Enter", KeyCode::Return},
      {"Escape", KeyCode::Escape},
      {"Space", KeyCode::Space},
      {"Delete", KeyCode::Delete},
      {"UpArrow", KeyCode::UpArrow},
      {"DownArrow", KeyCode::DownArrow},
      {"RightArrow", KeyCode::RightArrow},
      {"LeftArrow", KeyCode::LeftArrow},
      {"Up", KeyCode::UpArrow},
      {"Down", KeyCode::DownArrow},
      {"Right", KeyCode::RightArrow},
      {"Left", KeyCode::LeftArrow},
      {"LeftShift", KeyCode::LeftShift},
      {"RightShift", KeyCode::RightShift},
      {"LeftControl", KeyCode::LeftControl},
      {"RightControl", KeyCode::RightControl},
      {"LeftAlt", KeyCode::LeftAlt},
      {"RightAlt", KeyCode::RightAlt},
      {"Menu", KeyCode::Menu},
  };
  for (auto& [n, k] : kNames)
    if (name == n) return k;
  if (name.size() >= 2 && (name[0] == 'F' || name[0] == 'f')) {
    int n = std::atoi(name.c_str() + 1);
    // F1 to F12 are consecutive codes, so "F11" becomes 282 + 11 - 1 = 292.
    if (n >= 1 && n <= 12) return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + n - 1);
  }
  return KeyCode::None;
}

// ---- raw events ----

void InputState::PointerDown(int id, glm::vec2 p) { queue_.push_back({RawEvent::Down, id, p}); }
void InputState::PointerMove(int id, glm::vec2 p) { queue_.push_back({RawEvent::Move, id, p}); }
void InputState::PointerUp(int id, glm::vec2 p) { queue_.push_back({RawEvent::Up, id, p}); }
void InputState::PointerCancel(int id) { queue_.push_back({RawEvent::Cancel, id}); }
void InputState::KeyDown(KeyCode k) { queue_.push_back({RawEvent::Key, static_cast<int>(k), {}, true}); }
void InputState::KeyUp(KeyCode k) { queue_.push_back({RawEvent::Key, static_cast<int>(k), {}, false}); }
void InputState::MouseMove(glm::vec2 p) { queue_.push_back({RawEvent::MousePos, 0, p}); }
void InputState::MouseButton(int b, bool down) { queue_.push_back({RawEvent::MouseBtn, b, {}, down}); }
void InputState::MouseScroll(float d) { queue_.push_back({RawEvent::Scroll, 0, {}, false, d}); }

void InputState::Apply(const RawEvent& e) {
  switch (e.kind) {
    case RawEvent::Down: {
      Pointer& p = pointers_[e.id];
      // Starting from a fresh Pointer keeps flags of an earlier touch with the same finger id from
      // leaking into this one.
      p = Pointer{};
      p.position = p.lastReported = e.pos;
      p.began = true;
      break;
    }
    case RawEvent::Move: {
      auto it = pointers_.find(e.id);
      // Moves for a finger that is not down, or has already lifted, are dropped, so a move alone
      // cannot create a touch.
      if (it == pointers_.end() || it->second.ended) break;
      if (it->second.position != e.pos) it->second.moved = true;
      it->second.position = e.pos;
      break;
    }
    case RawEvent::Up: {
      auto it = pointers_.find(e.id);
      if (it == pointers_.end()) break;
      if (it->second.position != e.pos) it->second.moved = true;
      it->second.position = e.pos;
      // The pointer is only flagged here and stays in the map, because BeginFrame still has to
      // report its last phase before erasing it.
      it->second.ended = true;
      break;
    }
    case RawEvent::Cancel: {
      auto it = pointers_.find(e.id);
      if (it != pointers_.end()) it->second.canceled = true;
      break;
    }
    case RawEvent::Key:
      if (e.down) {
        // The edge is recorded only when the held state changes, so repeated downs from key
        // auto-repeat give one GetKeyDown. Indexing the map creates a missing key as not held.
        if (!keysHeld_[e.id]) keysDown_.push_back(e.id);
        keysHeld_[e.id] = true;
      } else {
        if (keysHeld_[e.id]) keysUp_.push_back(e.id);
        keysHeld_[e.id] = false;
      }
      break;
    case RawEvent::MousePos:
      mouse_ = e.pos;
      break;
    case RawEvent::MouseBtn:
      // The three button arrays have fixed size, so other button numbers are ignored.
      if (e.id >= 0 && e.id < 3) {
        size_t b = static_cast<size_t>(e.id);
        // Down and up edges are kept apart from the held flag: a press and release within one
        // frame leaves the button not held, yet both edges read true.
        if (e.down && !mouseHeld_[b]) mouseDown_[b] = true;
        if (!e.down && mouseHeld_[b]) mouseUp_[b] = true;
        mouseHeld_[b] = e.down;
      }
      break;
    case RawEvent::Scroll:
      // Several scroll events in one frame add up.
      pendingScroll_ += e.value;
      break;
  }
}

// The order matters: finished touches are dropped and last frame's edges cleared first, then
// events are applied, then the snapshot is built from the result. Clearing after Apply would lose
// this frame's key and button edges.
void InputState::BeginFrame(int frame, float deltaTime) {
  // Touches reported as ended or cancelled last frame are gone now.
  for (auto it = pointers_.begin(); it != pointers_.end();) {
    Pointer& p = it->second;
    if (p.reportedEnd)
      it = pointers_.erase(it);
    else
      ++it;
  }
  for (auto& [id, p] : pointers_) {
    p.moved = false;
    // Dropping began once it has been reported lets the next frame reach the later phases. A tap
    // inside frame 10 thus reads Began in 10, Ended in 11, and is gone in 12.
    if (p.reportedBegin) p.began = false;
  }
  keysDown_.clear();
  keysUp_.clear();
  mouseDown_ = {};
  mouseUp_ = {};

  // Only script events with exactly this frame number are taken. A multimap keeps equal keys in
  // insertion order, so the lines for one frame apply in file order, ahead of the live queue. The
  // entries are not removed, so passing the same frame number again replays them.
  auto range = scripted_.equal_range(frame);
  std::vector<RawEvent> events;
  for (auto it = range.first; it != range.second; ++it) events.push_back(it->second);
  events.insert(events.end(), queue_.begin(), queue_.end());
  queue_.clear();
  for (auto& e : events) Apply(e);

  touches_.clear();
  // The map is ordered by finger id, so touches are listed by id and not by the time they began.
  for (auto& [id, p] : pointers_) {
    Touch t;
    t.fingerId = id;
    t.position = p.position;
    // Measured from the last reported position, so all moves in a frame merge: x going 10, 14, 20
    // gives one delta of 10.
    t.deltaPosition = p.position - p.lastReported;
    t.deltaTime = deltaTime;
    // The branches go from strongest to weakest: Began first, then Canceled over Ended, and Moved
    // only for a finger still down.
    if (p.began && !p.reportedBegin) {
      // A touch that began and ended within one frame still shows Began first, then Ended.
      t.phase = TouchPhase::Began;
      // A move in the same frame as the down has already shifted position, so the delta is forced
      // to zero for Began.
      t.deltaPosition = glm::vec2(0.0f);
      p.reportedBegin = true;
    } else if (p.canceled) {
      t.phase = TouchPhase::Canceled;
      p.reportedEnd = true;
    } else if (p.ended) {
      t.phase = TouchPhase::Ended;
      p.reportedEnd = true;
    } else if (p.moved) {
      // The flag records that some move changed the position, so a finger that returns to its
      // starting point within the frame is Moved with a zero delta.
      t.phase = TouchPhase::Moved;
    } else {
      t.phase = TouchPhase::Stationary;
    }
    p.lastReported = p.position;
    touches_.push_back(t);
  }

  // The delta has to be taken before mousePrev_ catches up with mouse_, or it would be zero every
  // frame.
  mouseDelta_ = mouse_ - mousePrev_;
  mousePrev_ = mouse_;
  scroll_ = pendingScroll_;
  pendingScroll_ = 0.0f;
}

bool InputState::GetKey(KeyCode k) const {
  // Uses find because indexing would insert the key, which a const method cannot do.
  auto it = keysHeld_.find(static_cast<int>(k));
  return it != keysHeld_.end() && it->second;
}
bool InputState::GetKeyDown(KeyCode k) const {
  return std::find(keysDown_.begin(), keysDown_.end(), static_cast<int>(k)) != keysDown_.end();
}
bool InputState::GetKeyUp(KeyCode k) const {
  return std::find(keysUp_.begin(), keysUp_.end(), static_cast<int>(k)) != keysUp_.end();
}
// Held mouse buttons count as keys here, and so do their down edges in anyKeyDown.
bool InputState::anyKey() const {
  return std::any_of(keysHeld_.begin(), keysHeld_.end(), [](auto& p) { return p.second; }) || mouseHeld_[0] ||
         mouseHeld_[1] || mouseHeld_[2];
}
bool InputState::anyKeyDown() const { return !keysDown_.empty() || mouseDown_[0] || mouseDown_[1] || mouseDown_[2]; }
bool InputState::GetMouseButton(int b) const { return b >= 0 && b < 3 && mouseHeld_[static_cast<size_t>(b)]; }
bool InputState::GetMouseButtonDown(int b) const { return b >= 0 && b < 3 && mouseDown_[static_cast<size_t>(b)]; }
bool InputState::GetMouseButtonUp(int b) const { return b >= 0 && b < 3 && mouseUp_[static_cast<size_t>(b)]; }

// ---- scripts ----
// One event a line: "<frame> down|move|up <finger> <x> <y>", "<frame> cancel <finger>",
// "<frame> click <x> <y>" (finger 0 down, up the next frame), "<frame> key <name> down|up",
// "<frame> mouse <x> <y>". '#' starts a comment. Finger 0 also drives the mouse.

bool InputState::ParseScript(const std::string& text, const std::string& sourceName) {
  std::istringstream lines(text);
  std::string line;
  int number = 0;
  bool ok = true;
  auto add = [this](int frame, RawEvent e) { scripted_.emplace(frame, e); };
  while (std::getline(lines, line)) {
    ++number;
    if (auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
    std::istringstream in(line);
    int frame;
    std::string verb;
    if (!(in >> frame)) {
      // Blank and comment-only lines pass silently. The carriage return is in the set because
      // getline leaves it at the end of lines from Windows text files.
      if (line.find_first_not_of(" \t\r") != std::string::npos) {
        Log::Error(sourceName + ":" + std::to_string(number) + ": expected a frame number (line skipped)");
        ok = false;
      }
      continue;
    }
    in >> verb;
    bool good = true;
    if (verb == "down" || verb == "move" || verb == "up") {
      int id;
      float x, y;
      good = static_cast<bool>(in >> id >> x >> y);
      if (good) {
        auto kind = verb == "down" ? RawEvent::Down : verb == "move" ? RawEvent::Move : RawEvent::Up;
        add(frame, {kind, id, {x, y}});
        if (id == 0) {
          add(frame, {RawEvent::MousePos, 0, {x, y}});
          // A move changes only the mouse position; the button follows down and up.
          if (verb != "move") add(frame, {RawEvent::MouseBtn, 0, {}, verb == "down"});
        }
      }
    } else if (verb == "cancel") {
      int id;
      good = static_cast<bool>(in >> id);
      if (good) add(frame, {RawEvent::Cancel, id});
    } else if (verb == "click") {
      float x, y;
      good = static_cast<bool>(in >> x >> y);
      if (good) {
        add(frame, {RawEvent::Down, 0, {x, y}});
        add(frame, {RawEvent::MousePos, 0, {x, y}});
        add(frame, {RawEvent::MouseBtn, 0, {}, true});
        // Releasing one frame later keeps the button held for a whole snapshot: "5 click 100 200"
        // presses in frame 5 and releases in frame 6.
        add(frame + 1, {RawEvent::Up, 0, {x, y}});
        add(frame + 1, {RawEvent::MouseBtn, 0, {}, false});
      }
    } else if (verb == "key") {
      std::string name, state;
      good = static_cast<bool>(in >> name >> state) && (state == "down" || state == "up");
      // If the name could not be read it is empty and maps to None, which the next check rejects
      // as well.
      KeyCode k = KeyCodeFromName(name);
      good = good && k != KeyCode::None;
      if (good) add(frame, {RawEvent::Key, static_cast<int>(k), {}, state == "down"});
    } else if (verb == "mouse") {
      float x, y;
      good = static_cast<bool>(in >> x >> y);
      if (good) add(frame, {RawEvent::MousePos, 0, {x, y}});
    } else {
      good = false;
    }
    if (!good) {
      Log::Error(sourceName + ":" + std::to_string(number) + ": cannot read '" + line + "' (line skipped)");
      ok = false;
    }
  }
  return ok;
}

bool InputState::LoadScript(const std::filesystem::path& file) {
  std::ifstream in(file);
  if (!in) {
    Log::Error("cannot open input script '" + file.string() + "'");
    return false;
  }
  std::stringstream ss;
  ss << in.rdbuf();
  // The path is passed as the source name, so logged errors point to the file and line.
  return ParseScript(ss.str(), file.string());
}

// ---- facade ----

static InputState& I() { return World::Current().input(); }

int Input::touchCount() { return static_cast<int>(I().touches().size()); }
// The reference points into the snapshot's vector, which BeginFrame rebuilds, so copy the Touch to
// keep it past the frame. A bad index yields a static default Touch, which reads as finger 0 in
// phase Began.
const Touch& Input::GetTouch(int index) {
  static const Touch kNone{};
  auto& t = I().touches();
  if (index < 0 || index >= static_cast<int>(t.size())) {
    Log::Error("Input.GetTouch: index " + std::to_string(index) + " out of range");
    return kNone;
  }
  return t[static_cast<size_t>(index)];
}
const std::vector<Touch>& Input::touches() { return I().touches(); }
bool Input::GetKey(KeyCode k) { return I().GetKey(k); }
bool Input::GetKeyDown(KeyCode k) { return I().GetKeyDown(k); }
bool Input::GetKeyUp(KeyCode k) { return I().GetKeyUp(k); }
bool Input::anyKey() { return I().anyKey(); }
bool Input::anyKeyDown() { return I().anyKeyDown(); }
bool Input::GetMouseButton(int b) { return I().GetMouseButton(b); }
bool Input::GetMouseButtonDown(int b) { return I().GetMouseButtonDown(b); }
bool Input::GetMouseButtonUp(int b) { return I().GetMouseButtonUp(b); }
glm::vec3 Input::mousePosition() {
  auto p = I().mousePosition();
  return {p.x, p.y, 0.0f};
}
float Input::GetAxis(const std::string& name) {
  InputState& s = I();
  if (name == "Mouse X") return s.mouseDelta().x;
  if (name == "Mouse Y") return s.mouseDelta().y;
  if (name == "Mouse ScrollWheel") return s.mouseScroll();
  // Opposite directions cancel, so D with A gives 0. The result is -1, 0 or 1 with no smoothing,
  // and two keys for the same direction count once.
  if (name == "Horizontal")
    return (s.GetKey(KeyCode::D) || s.GetKey(KeyCode::RightArrow) ? 1.0f : 0.0f) -
           (s.GetKey(KeyCode::A) || s.GetKey(KeyCode::LeftArrow) ? 1.0f : 0.0f);
  if (name == "Vertical")
    return (s.GetKey(KeyCode::W) || s.GetKey(KeyCode::UpArrow) ? 1.0f : 0.0f) -
           (s.GetKey(KeyCode::S) || s.GetKey(KeyCode::DownArrow) ? 1.0f : 0.0f);
  return 0.0f;
}
bool Input::touchSupported() { return true; }
bool Input::multiTouchEnabled() { return true; }

}  // namespace engine
