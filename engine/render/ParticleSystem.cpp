#include "engine/render/ParticleSystem.h"

#include "engine/core/Time.h"
#include "engine/render/Camera.h"

namespace engine {

void ParticleSystem::Awake() {
  // Its own random stream: effects must not shift the game's seeded sequence.
  rng_.seed(static_cast<unsigned>(GetInstanceID() * 2654435761u + 1u));
}

void ParticleSystem::OnEnable() {
  if (!playOnAwake) return;
  Clear();
  Play();
}

void ParticleSystem::Play() {
  playing_ = true;
  time_ = 0.0f;
  emitDebt_ = 0.0f;
}

void ParticleSystem::Stop() { playing_ = false; }

void ParticleSystem::Emit(int count) {
  std::uniform_real_distribution<float> u(-1.0f, 1.0f);
  glm::vec3 origin = transform().position();
  for (int i = 0; i < count && particleCount() < maxParticles; ++i) {
    glm::vec3 d(u(rng_) * spread, 1.0f, u(rng_) * spread);
    d = transform().TransformDirection(glm::normalize(d));
    particles_.push_back({origin, d * startSpeed, 0.0f, startLifetime, startSize, startColor});
  }
}

void ParticleSystem::Simulate(float dt) {
  const glm::vec3 gravity(0.0f, -9.81f * gravityModifier, 0.0f);
  for (auto& p : particles_) {
    p.age += dt;
    p.velocity += gravity * dt;
    p.position += p.velocity * dt;
  }
  std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
  if (!playing_) return;
  time_ += dt;
  emitDebt_ += emissionRate * dt;
  int n = static_cast<int>(emitDebt_);
  emitDebt_ -= static_cast<float>(n);
  Emit(n);
  if (time_ >= duration) {
    if (loop)
      time_ -= duration;
    else
      playing_ = false;
  }
}

void ParticleSystem::Update() { Simulate(Time::deltaTime()); }

void ParticleSystem::PrepareForCamera(const Camera& camera) {
  if (particles_.empty()) return;
  // Every corner is its particle's centre in local space plus the camera's axes, taken into
  // local space once: one matrix product a particle instead of one a corner. A level's smoke
  // and fire are thousands of particles, rebuilt for each camera that sees them.
  const glm::mat4 toLocal = transform().worldToLocalMatrix();
  const glm::mat3 axes(toLocal);
  const glm::vec3 right = axes * camera.transform().right(), up = axes * camera.transform().up();
  const size_t n = particles_.size();
  std::vector<glm::vec3> v;
  std::vector<Color> c;
  v.reserve(n * 4);
  c.reserve(n * 4);
  for (const Particle& p : particles_) {
    const glm::vec3 centre(toLocal * glm::vec4(p.position, 1.0f));
    const float half = p.size * 0.5f;
    const glm::vec3 r = right * half, u = up * half;
    v.push_back(centre - r - u);
    v.push_back(centre - r + u);
    v.push_back(centre + r + u);
    v.push_back(centre + r - u);
    // Particles fade out over their life.
    Color col = p.color;
    col.a *= 1.0f - p.age / std::max(p.lifetime, 1e-4f);
    c.insert(c.end(), 4, col);
  }
  mesh_.SetVertices(std::move(v));
  mesh_.SetColors(std::move(c));
  // The corners' uv and the triangles depend on the count alone.
  if (mesh_.uv().size() == n * 4 && mesh_.GetTriangles(0).size() == n * 6) return;
  std::vector<glm::vec2> uv;
  std::vector<int> tri;
  uv.reserve(n * 4);
  tri.reserve(n * 6);
  for (int base = 0; base < static_cast<int>(n * 4); base += 4) {
    uv.insert(uv.end(), {{0, 0}, {0, 1}, {1, 1}, {1, 0}});
    tri.insert(tri.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
  }
  mesh_.SetUV(std::move(uv));
  mesh_.SetTriangles(std::move(tri));
}

void ParticleSystem::Reflect(TypeInfo<ParticleSystem>& t) {
  t.Base<Renderer>()
      .Field("duration", &ParticleSystem::duration, "seconds of one emission cycle")
      .Field("loop", &ParticleSystem::loop)
      .Field("playOnAwake", &ParticleSystem::playOnAwake)
      .Field("startLifetime", &ParticleSystem::startLifetime, "seconds")
      .Field("startSpeed", &ParticleSystem::startSpeed, "units per second")
      .Field("startSize", &ParticleSystem::startSize, "world units")
      .Field("startColor", &ParticleSystem::startColor)
      .Field("emissionRate", &ParticleSystem::emissionRate, "particles per second")
      .Field("gravityModifier", &ParticleSystem::gravityModifier)
      .Field("maxParticles", &ParticleSystem::maxParticles)
      .Field("spread", &ParticleSystem::spread, "0: along the object's up axis, 1: all around");
}

}  // namespace engine
