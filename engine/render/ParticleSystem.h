#pragma once
// A simple emitter of camera-facing quads (sparks, smoke, dust): particles leave the
// object's position in random directions, move at a start speed under optional gravity,
// and live a fixed time. Drawn with the renderer's material.
#include <random>
#include <vector>

#include "engine/render/Renderer.h"

namespace engine {

class ParticleSystem : public Renderer {
 public:
  float duration = 5.0f;
  bool loop = true;
  bool playOnAwake = true;  // plays whenever the object is switched on
  float startLifetime = 1.0f;
  float startSpeed = 5.0f;
  float startSize = 1.0f;
  Color startColor = Color::White();
  float emissionRate = 10.0f;  // particles per second while playing
  float gravityModifier = 0.0f;
  int maxParticles = 1000;
  float spread = 1.0f;  // 0: straight up the object's y axis, 1: any direction

  struct Particle {
    glm::vec3 position;
    glm::vec3 velocity;
    float age;
    float lifetime;
    float size;
    Color color;
  };

  void Play();
  // Stops emitting; particles already out live on.
  void Stop();
  void Clear() { particles_.clear(); }
  void Emit(int count);
  bool isPlaying() const { return playing_; }
  bool IsAlive() const { return playing_ || !particles_.empty(); }
  int particleCount() const { return static_cast<int>(particles_.size()); }
  const std::vector<Particle>& particles() const { return particles_; }
  // Advances by dt seconds (the frame's scaled time in Update).
  void Simulate(float dt);

  void Awake() override;
  // A pooled effect switched on again plays again from the start.
  void OnEnable() override;
  void Update() override;
  const Mesh* drawMesh() const override { return particles_.empty() ? nullptr : &mesh_; }
  void PrepareForCamera(const Camera& camera) override;

  static void Reflect(TypeInfo<ParticleSystem>& t);

 private:
  std::vector<Particle> particles_;
  Mesh mesh_;
  bool playing_ = false;
  float time_ = 0.0f;
  float emitDebt_ = 0.0f;
  std::minstd_rand rng_;
};

}  // namespace engine
