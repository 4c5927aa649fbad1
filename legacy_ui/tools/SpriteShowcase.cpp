/*
 * Start fills m_Sprites with the demonstration sprites and then hands them all to the manager,
 * which draws them. Update moves the same objects through the shared pointers kept here. Their
 * order in the list matters, because it is also the order of updating. If the manager or material
 * is missing, Start leaves the list empty and Update has nothing to do.
 */
#include "legacy_ui/tools/SpriteShowcase.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/resources/Application.h"

namespace {
constexpr float kCell = 64.0f;
constexpr int kCells = 4;
}  // namespace

Sprite2DStatic::Frame SpriteShowcase::Cell(int index) const {
  // The index wraps after four cells, so any count of drifters can be served: Cell(5) is column 1,
  // the rectangle (64, 0, 64, 64).
  return {m_Material, engine::Rect(kCell * static_cast<float>(index % kCells), 0, kCell, kCell)};
}

void SpriteShowcase::Start() {
  if (!m_Manager || !m_Material) {
    engine::Log::Error("SpriteShowcase: m_Manager and m_Material must be set");
    return;
  }
  const glm::vec2 screen(static_cast<float>(engine::Screen::width()), static_cast<float>(engine::Screen::height()));
  // The viewport is given by its centre, so half the screen size with the full size covers the
  // whole screen.
  m_Manager->SetViewport(screen * 0.5f, screen);
  if (SpriteCamera* camera = m_Manager->GetSpriteCamera(); camera && camera->m_Camera)
    camera->m_Camera->backgroundColor = m_Background;

  for (int i = 0; i < m_Drifters; ++i) {
    auto s = std::make_shared<Sprite2DStatic>();
    s->SetImageFrame(Cell(i));
    // Drifters share layers 0 to 2, which puts them behind the hub on 5, the riders on 6 and the
    // blinker on 7.
    s->SetLayer(i % 3);
    s->SetSize(glm::vec2(engine::Random::Range(24.0f, 56.0f)));
    // The largest drifter is 56 wide, and its corner lies about 39.6 from its centre, so a margin
    // of 40 starts it inside the screen at any rotation.
    s->SetPosition({engine::Random::Range(40.0f, screen.x - 40.0f), engine::Random::Range(40.0f, screen.y - 40.0f)});
    s->SetVelocity({engine::Random::Range(-120.0f, 120.0f), engine::Random::Range(-90.0f, 90.0f)});
    s->SetAngularVelocity(engine::Random::Range(-2.0f, 2.0f));
    m_Sprites.push_back(s);
  }

  auto hub = std::make_shared<Sprite2DStatic>();
  hub->SetImageFrame(Cell(0));
  hub->SetLayer(5);
  hub->SetSize({140, 140});
  hub->SetPosition(screen * 0.5f);
  hub->SetAngularVelocity(0.8f);
  // The hub goes into the list ahead of its riders, as the update order requires.
  m_Sprites.push_back(hub);
  for (int side : {-1, 1}) {
    auto rider = std::make_shared<Sprite2DStatic>();
    rider->SetImageFrame(Cell(side < 0 ? 1 : 2));
    rider->SetLayer(6);
    rider->SetSize({64, 64});
    rider->SetParent(hub);
    rider->SetMountPosition(true);
    rider->SetMountRotation(true);
    // Mounted, this is an offset from the hub: half the hub and half a rider make 70 + 32 = 102,
    // so 110 leaves a gap of 8 pixels.
    rider->SetPosition({110.0f * static_cast<float>(side), 0});
    m_Sprites.push_back(rider);
  }

  auto blinker = std::make_shared<Sprite2DAnimated>();
  Sprite2DAnimated::Animation cycle;
  for (int i = 0; i < kCells; ++i) cycle.Frames.push_back(Cell(i));
  cycle.FrameRate = 4;
  cycle.Loop = true;
  blinker->AddAnimation("cycle", cycle);
  blinker->SetLayer(7);
  blinker->SetSize({96, 96});
  blinker->SetPosition({screen.x * 0.5f, screen.y * 0.5f + 170.0f});
  // The name has to match the one given to AddAnimation above.
  blinker->PlayAnimation("cycle");
  m_Sprites.push_back(blinker);

  for (const auto& s : m_Sprites) m_Manager->Add(s);
}

void SpriteShowcase::Update() {
  const float dt = engine::Time::deltaTime();
  // Read anew each frame, so the edges follow a change of screen size.
  const glm::vec2 screen(static_cast<float>(engine::Screen::width()), static_cast<float>(engine::Screen::height()));
  for (const auto& s : m_Sprites) {
    // A parent moves first, so its riders follow it in the same frame.
    s->Update(dt);
    glm::vec2 v = s->Velocity();
    const glm::vec2 p = s->Position();
    const glm::vec2 half = s->Size() * 0.5f;
    // Turns a sprite only while it is still heading outwards. With a half width of 20, one at x =
    // 18 moving at -60 turns to 60; if it is still short of 20 in the next frame it keeps going
    // inwards instead of flipping back and sticking to the edge.
    if ((p.x < half.x && v.x < 0) || (p.x > screen.x - half.x && v.x > 0)) v.x = -v.x;
    if ((p.y < half.y && v.y < 0) || (p.y > screen.y - half.y && v.y > 0)) v.y = -v.y;
    s->SetVelocity(v);
  }
}

void SpriteShowcase::Reflect(engine::TypeInfo<SpriteShowcase>& t) {
  t.Field("m_Manager", &SpriteShowcase::m_Manager, "the scene's sprite layer")
      .Field("m_Material", &SpriteShowcase::m_Material, "sprite material; 64 x 64 frames side by side")
      .Field("m_Drifters", &SpriteShowcase::m_Drifters, "how many drifting sprites")
      .Field("m_Background", &SpriteShowcase::m_Background, "what the sprite camera clears to");
}
