/*
 * Layers motion, mounting and collision shapes over the base quad. The local position and rotation
 * are the source of truth; Update advances them, combines them with the parent's and writes the
 * world result into the base class, whose corners are then rebuilt on demand. Setters that affect
 * placement go through the same Update with zero time. The world collision shape is a second
 * cache, marked stale by each Update and by changes to the local shape, and computed when it is
 * read.
 */
#include "legacy_ui/sprites/Sprite2D.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "engine/core/Log.h"

void Sprite2D::SetSize(glm::vec2 size) {
  // The base setter has to be named: an unqualified call would come back to this method without
  // end.
  Sprite::SetSize(size);
  Refresh();
}

void Sprite2D::SetPosition(glm::vec2 position) {
  m_LocalPosition = position;
  Refresh();
}

void Sprite2D::SetRotation(float radians) {
  m_LocalRotation = radians;
  Refresh();
}

glm::vec2 Sprite2D::WorldPosition() const {
  const std::shared_ptr<Sprite2D> parent = m_Parent.lock();
  // Climbs the chain of parents on each call, so nothing here can be stale. Local (10, 0) on a
  // parent at (100, 50) gives (110, 50) when mounted, and plain (10, 0) when not.
  return parent && m_MountPosition ? parent->WorldPosition() + m_LocalPosition : m_LocalPosition;
}

float Sprite2D::WorldRotation() const {
  const std::shared_ptr<Sprite2D> parent = m_Parent.lock();
  return parent && m_MountRotation ? parent->WorldRotation() + m_LocalRotation : m_LocalRotation;
}

void Sprite2D::SetParent(const std::shared_ptr<Sprite2D>& parent) {
  // Walks up from the new parent looking for this sprite. A loop would make WorldPosition and
  // WorldRotation recurse forever. A null parent skips the walk and detaches; a refused one leaves
  // the old parent in place.
  for (std::shared_ptr<Sprite2D> p = parent; p; p = p->Parent())
    if (p.get() == this) {
      engine::Log::Error("Sprite2D: a sprite cannot be mounted on itself or on a sprite mounted on it");
      return;
    }
  m_Parent = parent;
  Refresh();
}

void Sprite2D::SetMountPosition(bool mount) {
  m_MountPosition = mount;
  Refresh();
}

void Sprite2D::SetMountRotation(bool mount) {
  m_MountRotation = mount;
  Refresh();
}

// The kind and its values may be set in either order, since their match is checked only when the
// world shape is computed. A change also lets a new shape error be logged.
void Sprite2D::SetLocalCollideType(CollideType type) {
  m_LocalCollideType = type;
  m_UpdateCollideInfo = true;
  m_ShapeErrorLogged = false;
}

void Sprite2D::SetLocalCollidePointers(std::vector<float> values) {
  m_LocalCollidePointers = std::move(values);
  m_UpdateCollideInfo = true;
  m_ShapeErrorLogged = false;
}

Sprite2D::CollideType Sprite2D::GlobalCollideType() {
  if (m_UpdateCollideInfo) CalculateCollideInfo();
  return m_GlobalCollideType;
}

const std::vector<float>& Sprite2D::GlobalCollidePointers() {
  if (m_UpdateCollideInfo) CalculateCollideInfo();
  return m_GlobalCollidePointers;
}

void Sprite2D::Update(float delta_time) {
  m_LocalPosition += m_Velocity * delta_time;
  m_LocalRotation += m_AngularVelocity * delta_time;
  // Goes to the base setters because this class's own would overwrite the local values and call
  // Update again. The parent is read as it stands now, so update parents before their children to
  // avoid trailing by a frame.
  Sprite::SetPosition(WorldPosition());
  Sprite::SetRotation(WorldRotation());
  m_UpdateCollideInfo = true;
}

bool Sprite2D::Pick(glm::vec2 position) const {
  if (m_LocalRotation == 0.0f) return PickNoRotation(position);
  const glm::vec2 p = WorldPosition();
  const glm::vec2 half = m_Size * 0.5f;
  // A turned box reaches at most about 1.42 times its larger half side, so 1.5 never rejects a
  // point inside it. For 100 by 40 the reach is 75, the half diagonal about 54.
  const float reach = std::max(half.x, half.y) * 1.5f;
  if (position.y > p.y + reach || position.y < p.y - reach || position.x < p.x - reach || position.x > p.x + reach)
    return false;
  const glm::vec2 d = position - p;
  const float c = std::cos(m_LocalRotation);
  const float s = std::sin(m_LocalRotation);
  // Turns the point back by the rotation, so it can be tested against the upright box.
  const glm::vec2 back(c * d.x + s * d.y, -s * d.x + c * d.y);
  return -half.x <= back.x && back.x <= half.x && -half.y <= back.y && back.y <= half.y;
}

bool Sprite2D::PickNoRotation(glm::vec2 position) const {
  const glm::vec2 p = WorldPosition();
  const glm::vec2 half = m_Size * 0.5f;
  return p.x - half.x <= position.x && position.x <= p.x + half.x && p.y - half.y <= position.y &&
         position.y <= p.y + half.y;
}

void Sprite2D::CalculateCollideInfo() {
  // Lowered before the checks, so a bad shape is not tried again on every read, only once
  // something marks it stale.
  m_UpdateCollideInfo = false;
  m_GlobalCollidePointers.clear();
  const std::vector<float>& local = m_LocalCollidePointers;
  // A polygon takes whole pairs of what it is given, so only circles and rectangles can be short.
  const size_t needed = m_LocalCollideType == CollideType::Circle      ? 3
                        : m_LocalCollideType == CollideType::Rectangle ? 4
                                                                       : 0;
  if (local.size() < needed) {
    // A caller error; without a shape the sprite is simply never hit.
    if (!m_ShapeErrorLogged)
      engine::Log::Error("Sprite2D: collision shape of kind " + std::to_string(static_cast<int>(m_LocalCollideType)) +
                         " needs " + std::to_string(needed) + " values, got " + std::to_string(local.size()));
    m_ShapeErrorLogged = true;
    m_GlobalCollideType = CollideType::Null;
    return;
  }
  m_GlobalCollideType = m_LocalCollideType;
  if (m_LocalCollideType == CollideType::Null) return;

  const float a = m_Size.x * 0.5f;
  const float b = m_Size.y * 0.5f;
  const glm::vec2 centre = WorldPosition();
  const float angle = WorldRotation();
  const float s = angle == 0.0f ? 0.0f : std::sin(angle);
  const float k = angle == 0.0f ? 1.0f : std::cos(angle);
  // Turned in local units first, then scaled per axis by the half size.
  auto put = [&](float x, float y) {
    // With size 100 by 40 and centre (200, 100), an unturned local point (1, 0.5) lands at (250,
    // 110).
    m_GlobalCollidePointers.push_back(centre.x + a * (k * x - s * y));
    m_GlobalCollidePointers.push_back(centre.y + b * (s * x + k * y));
  };
  switch (m_LocalCollideType) {
    case CollideType::Circle:
      put(local[0], local[1]);
      // The radius follows the shorter side, so the circle stays round: radius 1 on a 100 by 40
      // sprite becomes 20.
      m_GlobalCollidePointers.push_back(local[2] * std::min(a, b));
      break;
    case CollideType::Rectangle:
      // An upright rectangle gives two opposite corners, 4 numbers; a turned one gives all four in
      // order around it, 8 numbers. The kind is Rectangle in both cases, so readers must go by the
      // count.
      if (angle == 0.0f) {
        put(local[0], local[1]);
        put(local[2], local[3]);
      } else {
        put(local[0], local[1]);
        put(local[2], local[1]);
        put(local[2], local[3]);
        put(local[0], local[3]);
      }
      break;
    case CollideType::Polygon:
      // An odd last value is dropped: 7 values make 3 points.
      for (size_t i = 0; i + 1 < local.size(); i += 2) put(local[i], local[i + 1]);
      break;
    case CollideType::Null:
      break;
  }
}
