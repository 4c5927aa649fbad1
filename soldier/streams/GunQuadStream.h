#pragma once
// What the casings and the gun's particle stream have in common: a fixed set of quads that
// leave the gun along its up direction one after another over the first cycle, fall under
// amplified gravity and fade over one cycle before they start over. One mesh of world-space
// quads, rebuilt in every late pass. The muzzle ends and restarts a stream through `_circle`
// and `_enabled`. How a quad starts out and how a cycle runs are each stream's own.
#include <glm/glm.hpp>
#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/Registry.h"
#include "engine/scene/Transform.h"
#include "soldier/streams/QuadStream.h"

class GunQuadStream : public engine::Component {
 public:
  using Bullet = quad_stream::Particle;

  void Awake() override;
  void LateUpdate() override;

  // A true value also restarts the clocks; the quads are rebuilt in the next frame.
  void enable(bool bEnabled);
  // Restarts an ended stream in the next frame; a running one is left alone.
  void Begin();
  // Quads in flight stop fading and never start over.
  void End();

  static void Reflect(engine::TypeInfo<GunQuadStream>& t);

  std::shared_ptr<engine::Material> _Material;
  float _pps = 0.1f;  // quad count, truncated
  glm::vec2 _size{4.0f, 1.0f};
  bool _enabled = true;
  float _time = 0.0f;
  float _timeLastCreate = 0.0f;
  float _timecast = 0.0f;
  float Circle = 0.0f;
  float _circle = 0.0f;
  float InitalSpeed = 4.0f;
  float GravityMultiple = 3.5f;
  engine::Ref<engine::Transform> gunTrans;
  engine::Ref<engine::MeshFilter> _MeshFilter;
  engine::Ref<engine::MeshRenderer> _MeshRenderer;
  std::shared_ptr<engine::Mesh> _Mesh;
  std::vector<glm::vec3> vbPoints;
  std::vector<glm::vec2> vbUVs;
  std::vector<engine::Color> vbColors;
  std::vector<Bullet> _Bullets;

 protected:
  // The start of each frame's update: the stream clock, the report of a missing gun and a
  // requested rebuild. False when there is nothing to fly this frame.
  bool BeginFrame(float dt);
  // Sends the quad off from the gun again, along `up` (the gun's normalised up direction).
  void Relaunch(Bullet& b, glm::vec3 up) const;
  // The cycle's fade of an age; a cycle of no length leaves nothing to see.
  float Fade(float aliveTime) const { return _circle > 0.0f ? 1.0f - aliveTime / _circle : 0.0f; }

  // The stream's name in its error messages.
  virtual const char* StreamName() const = 0;
  // What differs in a freshly built quad; its position, launch speed and launch time are set.
  virtual void Prepare(Bullet& b) const = 0;

 private:
  void Rebuild();
  bool reportedNoGun_ = false;
};
