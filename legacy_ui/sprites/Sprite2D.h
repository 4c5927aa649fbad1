#pragma once
// A 2D sprite of the sprite layer: a quad placed by a local position and rotation that may
// ride on a parent sprite, moved by its own linear and angular velocity, with a collision
// shape given in units of its half size and a point test. The owner advances it each frame.
#include <glm/glm.hpp>
#include <memory>
#include <vector>

#include "legacy_ui/sprites/Sprite.h"

class Sprite2D : public Sprite {
 public:
  enum class CollideType { Null = 0, Circle = 1, Rectangle = 2, Polygon = 3 };

  // Setters that change where the quad goes re-place it at once through Update(0), which also
  // re-applies an animated sprite's frame. They hide the quad's own setters on purpose.
  void SetSize(glm::vec2 size);
  const glm::vec2& Position() const { return m_LocalPosition; }
  void SetPosition(glm::vec2 position);
  // The parent's world position plus the local one when mounted by position; the offset is
  // not turned by the parent's rotation.
  glm::vec2 WorldPosition() const;
  float Rotation() const { return m_LocalRotation; }
  void SetRotation(float radians);
  float WorldRotation() const;

  // Units and radians per second, applied by Update.
  glm::vec2 Velocity() const { return m_Velocity; }
  void SetVelocity(glm::vec2 velocity) { m_Velocity = velocity; }
  float AngularVelocity() const { return m_AngularVelocity; }
  void SetAngularVelocity(float radians_per_second) { m_AngularVelocity = radians_per_second; }

  // Held weakly: a parent its owner dropped reads as none. A parent that would mount the
  // sprite on itself, directly or through others, is refused with an error.
  std::shared_ptr<Sprite2D> Parent() const { return m_Parent.lock(); }
  void SetParent(const std::shared_ptr<Sprite2D>& parent);
  bool MountPosition() const { return m_MountPosition; }
  void SetMountPosition(bool mount);
  bool MountRotation() const { return m_MountRotation; }
  void SetMountRotation(bool mount);

  // The shape in the sprite's own terms: x counts half widths and y half heights from the
  // centre. Circle x, y, r; Rectangle x0, y0, x1, y1; Polygon pairs.
  CollideType LocalCollideType() const { return m_LocalCollideType; }
  void SetLocalCollideType(CollideType type);
  const std::vector<float>& LocalCollidePointers() const { return m_LocalCollidePointers; }
  void SetLocalCollidePointers(std::vector<float> values);
  // The shape in world terms, recomputed first when stale.
  CollideType GlobalCollideType();
  const std::vector<float>& GlobalCollidePointers();
  void SetGlobalCollideType(CollideType type) { m_GlobalCollideType = type; }
  void SetGlobalCollidePointers(std::vector<float> values) { m_GlobalCollidePointers = std::move(values); }
  bool CollideInfoStale() const { return m_UpdateCollideInfo; }

  // Moves by the velocities, places the quad at the world position and rotation and marks
  // the world shape stale. A mounted child follows only when its own Update runs.
  virtual void Update(float delta_time);

  // Whether a point lies on the sprite: its box turned by the local rotation, or the upright
  // box when that rotation is 0 (edges inside).
  bool Pick(glm::vec2 position) const;
  bool PickNoRotation(glm::vec2 position) const;

  // Brings the world shape up to date; a local shape with too few values becomes no shape.
  void CalculateCollideInfo();

 protected:
  void Refresh() { Update(0.0f); }

  glm::vec2 m_LocalPosition{0.0f, 0.0f};
  float m_LocalRotation = 0.0f;
  glm::vec2 m_Velocity{0.0f, 0.0f};
  float m_AngularVelocity = 0.0f;
  std::weak_ptr<Sprite2D> m_Parent;
  bool m_MountPosition = false;
  bool m_MountRotation = false;
  CollideType m_LocalCollideType = CollideType::Null;
  std::vector<float> m_LocalCollidePointers;
  CollideType m_GlobalCollideType = CollideType::Null;
  std::vector<float> m_GlobalCollidePointers;
  bool m_UpdateCollideInfo = true;

 private:
  bool m_ShapeErrorLogged = false;
};
