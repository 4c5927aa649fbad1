// The placement walks of the mission composer: each steps a running x along the level's
// stretch in random strides and puts a random template at each step.
#include <optional>
#include <string>

#include "data/DataCenter.h"
#include "data/tables/MissionEnemyData.h"
#include "effects/feeders/SetMatrix.h"
#include "enemies/ai/AIEnemy.h"
#include "enemies/ai/AIInitial.h"
#include "enemies/ai/AISystem.h"
#include "enemies/encounters/EnemyStats.h"
#include "enemies/encounters/MissileMiddleScript.h"
#include "engine/core/Layers.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "levels/mission/LevelSystem.h"

namespace {

// Each walk places at most this many objects (enemy groups), however long the stretch.
constexpr int kMaxSteps = 100;
// The integer Random::Range leaves out its upper bound, as the template draw from 0 to size()
// shows, so CreateEnemy passes kMaxGroup + 1 and gets groups of 1 to 4.
constexpr int kMaxGroup = 4;
// Kind 20 is never placed along the stretch.
constexpr int kUnplacedKind = 20;
// Obstacles and scenery are turned by 3.14 radians, not quite a half turn.
constexpr float kSceneryTurnRadians = 3.14f;

// The gun an enemy placed along the stretch carries; none keeps the template's.
std::optional<AIScript::AIEnemyWeapon> StretchWeapon(int kind) {
  using W = AIScript::AIEnemyWeapon;
  switch (kind) {
    case 1:
    case 5:
      return W::WEAPON2;
    case 2:
    case 3:
    case 4:
    case 6:
      return W::WEAPON1;
    case 7:
    case 9:
      return W::WEAPON3;
    default:
      return std::nullopt;
  }
}

// With a range of (0, 0) the running x would stand still; the walks then end only through
// kMaxSteps.
float Stride(glm::vec2 range) { return engine::Random::Range(range.x, range.y); }

// The AI scripts the AI table allows for an enemy kind; null, logged, when it has none.
const std::vector<std::string>* ScriptsOf(const AISystem* ai, int kind) {
  // The result points into the AI table itself, so it is good only while that row stays unchanged.
  // A null `ai`, a missing row and a row with an empty list all end in the same logged null.
  if (ai) {
    auto row = ai->EnemtAIHashtable.find(std::to_string(kind));
    if (row != ai->EnemtAIHashtable.end() && !row->second.AI.empty()) return &row->second.AI;
  }
  engine::Log::Error("LevelSystem: the AI table has no scripts for enemy kind " + std::to_string(kind));
  return nullptr;
}

}  // namespace

// What sets one walk apart from another; WalkStretch does the rest. `templates` is dereferenced
// unchecked, so it must be set, and the list must outlive the walk because only its address is
// kept.
struct LevelSystem::Walk {
  enum class Colliders { Untouched, ToGround, Removed };

  const std::vector<std::shared_ptr<engine::Prefab>>* templates = nullptr;
  glm::vec2 spacing{0.0f};
  glm::vec3 offset{0.0f};
  bool randomDepth = false;  // smoke: a depth from 7 to 200 units behind, drawn per object
  bool turned = false;
  Colliders colliders = Colliders::Untouched;
  std::optional<engine::Color> tint;
  int textureType = -1;  // for GetBarrierTexture; -1 leaves textures alone
};

// Steps x from LevelRange.x and places one template per stride, at the player's height and depth
// plus the offset. The stride comes before the placement, so nothing stands exactly at the start.
// The end is tested after placing, so the last object may stand past it: with a stretch of 0 to 10
// and strides of 4, objects go to 4, 8 and 12, and then the walk stops.
void LevelSystem::WalkStretch(const Walk& walk) {
  const std::vector<std::shared_ptr<engine::Prefab>>& templates = *walk.templates;
  float x = LevelRange.x;
  if (templates.empty() || !(x < LevelRange.y)) return;
  const glm::vec3 player = PlayerPosition();
  const glm::quat turn = walk.turned
                             ? engine::Quaternion::Euler(0.0f, engine::Mathf::Rad2Deg * kSceneryTurnRadians, 0.0f)
                             : glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
  for (int step = 0; step < kMaxSteps; ++step) {
    // An empty slot is drawn again; the draw still counts.
    const std::shared_ptr<engine::Prefab>& prefab =
        templates[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(templates.size())))];
    // x has not moved yet, so an empty slot leaves no gap in the row. A list made only of empty
    // slots ends after kMaxSteps draws with nothing placed.
    if (!prefab) continue;
    x += Stride(walk.spacing);
    glm::vec3 offset = walk.offset;
    // The drawn depth replaces offset.z rather than adding to it.
    if (walk.randomDepth) offset.z = engine::Random::Range(7.0f, 200.0f);
    engine::GameObject* placed = engine::Instantiate(prefab, glm::vec3(x, player.y, player.z) + offset, turn);
    if (placed) {
      for (engine::BoxCollider* box : placed->GetComponentsInChildren<engine::BoxCollider>(true)) {
        if (walk.colliders == Walk::Colliders::ToGround) {
          box->gameObject().SetLayer(engine::LayerMask::Ground);
          // A soldier's run presses him on against a platform's side: with friction there he
          // would hang on it in mid-air, where no jump can start, instead of sliding to its foot.
          box->SetFriction(0.0f);
        } else if (walk.colliders == Walk::Colliders::Removed)
          engine::DestroyImmediate(box);
      }
      if (walk.tint || walk.textureType >= 0) {
        for (engine::MeshRenderer* renderer : placed->GetComponentsInChildren<engine::MeshRenderer>(true)) {
          std::vector<engine::Material*> materials = renderer->materials();
          if (walk.tint)
            for (engine::Material* material : materials) material->SetColor(*walk.tint);
          // GetBarrierTexture does the swapping as a side effect, so it must stand before the test
          // for type 1; the other way round, type 0 walks would never change a texture. SetMatrix
          // is added only for type 1, and only when a material shows a texture from the map.
          if (walk.textureType >= 0 && GetBarrierTexture(materials, walk.textureType) && walk.textureType == 1)
            renderer->gameObject().AddComponent<SetMatrix>();
        }
      }
    }
    if (!(x < LevelRange.y)) break;
  }
}

// Swaps main textures between a plain name and the same name with a final W: type 1 turns "rock"
// into "rockW", type 0 turns "rockW" into "rock". It relies on W standing only at the end of a
// name, since it looks for the letter anywhere but cuts the last character. The result tells
// whether a texture was found in the map, even if it needed no swap or its variant is absent.
bool LevelSystem::GetBarrierTexture(const std::vector<engine::Material*>& materials, int type) {
  bool known = false;
  for (engine::Material* material : materials) {
    const std::shared_ptr<engine::Texture> texture = material ? material->mainTexture() : nullptr;
    if (!texture || !TextrueMapByName.contains(texture->name())) continue;
    known = true;
    const std::string& name = texture->name();
    std::string variant;
    if (name.find('W') != std::string::npos) {
      if (type == 0) variant = name.substr(0, name.size() - 1);
    } else if (type == 1) {
      variant = name + "W";
    }
    // The variant stays empty when the texture already has the wanted form, so there is nothing to
    // set.
    if (variant.empty()) continue;
    if (auto it = TextrueMapByName.find(variant); it != TextrueMapByName.end())
      material->SetTexture("_MainTex", it->second);
    else
      engine::Log::Error("LevelSystem: the scenery textures have \"" + name + "\" but not \"" + variant + "\"");
  }
  return known;
}

// Must run before CreateEnemy, whose downward rays look for the Ground layer given to these
// colliders. In Survive2 it also shortens the shared LevelRange, say from 300 to 260, so walks
// made afterwards end earlier too, and a second call would take off another 40.
void LevelSystem::CreateBarrier() {
  if (BarrierList.empty()) return;
  if (DataCenter::State().GetLevelInfo()->mode == LevelMode::Survive2) LevelRange.y -= 40.0f;
  Walk walk;
  walk.templates = &BarrierList;
  walk.spacing = RandomRange;
  walk.offset = glm::vec3(0.0f, 0.08f, 0.0f);
  walk.turned = true;
  walk.colliders = Walk::Colliders::ToGround;
  walk.tint = MidColor;
  walk.textureType = 1;
  WalkStretch(walk);
}

// Foreground and background scenery: turned like the platforms, without colliders, showing
// the plain texture variant.
LevelSystem::Walk LevelSystem::SceneryWalk(const std::vector<std::shared_ptr<engine::Prefab>>& templates,
                                           glm::vec2 spacing, float high, float depth, const engine::Color& tint) {
  // The walk keeps only the address of `templates`; the callers pass member lists, which outlast
  // the walk.
  Walk walk;
  walk.templates = &templates;
  walk.spacing = spacing;
  walk.offset = glm::vec3(0.0f, high, depth);
  walk.turned = true;
  walk.colliders = Walk::Colliders::Removed;
  walk.tint = tint;
  walk.textureType = 0;
  return walk;
}

void LevelSystem::CreateNearView() {
  WalkStretch(SceneryWalk(NearBarrierList, RandomRangeNear, NearBarrierHigh, NearBarrierOffset, NearColor));
}

void LevelSystem::CreateFarView() {
  WalkStretch(SceneryWalk(FarBarrierList, RandomRangeFar, FarBarrierHigh, FarBarrierOffset, FarColor));
}

// Strides are half those of the platforms: a RandomRange of (4, 8) gives 2 to 4 here, and 8 to 16
// in CreateDust. The zero depth in the offset is overwritten for each object by the random one.
void LevelSystem::CreateSmoke() {
  Walk walk;
  walk.templates = &SmokeList;
  walk.spacing = RandomRange * 0.5f;
  walk.offset = glm::vec3(0.0f, 0.01f, 0.0f);
  walk.randomDepth = true;
  WalkStretch(walk);
}

void LevelSystem::CreateDust() {
  Walk walk;
  walk.templates = &DustList;
  walk.spacing = RandomRange * 2.0f;
  walk.offset = glm::vec3(0.0f, 0.2f, -1.0f);
  WalkStretch(walk);
}

void LevelSystem::CreateHelicopter() {
  Walk walk;
  walk.templates = &HelicopterList;
  walk.spacing = RandomRangeHelicoper;
  walk.offset = glm::vec3(0.0f, 0.0f, HelicoperOffset);
  WalkStretch(walk);
}

// Places groups rather than single objects, drawing a kind from the scene's table row for each
// member. It needs the Ground colliders in place first, as members are set down by raycast. A
// missing row or an empty kind list is logged and leaves the stretch without enemies.
void LevelSystem::CreateEnemy() {
  if (EnemyList.empty()) return;
  const glm::vec3 player = PlayerPosition();
  const std::optional<std::vector<MissionEnemyData>> table = MissionEnemyDataReader::Read();
  if (!(LevelRange.x < LevelRange.y)) return;
  // ScenceID counts from 1 while the rows count from 0, so scene 1 reads row 0 and an ID equal to
  // the table's size is still valid.
  if (!table || ScenceID < 1 || static_cast<size_t>(ScenceID) > table->size()) {
    engine::Log::Error("LevelSystem: the scene enemy table has no row " + std::to_string(ScenceID) +
                       "; no enemies are placed along the stretch");
    return;
  }
  const std::vector<std::string>& kinds = (*table)[static_cast<size_t>(ScenceID - 1)].EnemyIDs;
  if (kinds.empty()) {
    engine::Log::Error("LevelSystem: scene " + std::to_string(ScenceID) + " allows no enemy kinds");
    return;
  }
  AISystem* ai = AISystem::Instance();
  const int groundMask = engine::LayerMask::GetMask({"Ground"});
  // The ground obstacles placed a moment ago are seen by the ground rays only once synced.
  engine::Physics::SyncTransforms();
  float x = LevelRange.x;
  for (int group = 0; group < kMaxSteps; ++group) {
    x += Stride(RandomRangeEnemy);
    const int members = engine::Random::Range(1, kMaxGroup + 1);
    // Members stand one unit apart from the group's x. The next stride starts from that x and not
    // from the last member, so strides shorter than a group's width let groups overlap.
    for (int i = 0; i < members; ++i) {
      const int kind = enemy_stats::ParseKind(MissileMiddleScript::GetRandom(kinds), "LevelSystem");
      // A member left out here or below keeps its place empty, because positions follow i; the
      // others do not close up.
      if (kind == kUnplacedKind || kind == 0) continue;
      // Kinds count from 1 as well: kind 3 uses EnemyList[2].
      if (kind < 1 || static_cast<size_t>(kind) > EnemyList.size() || !EnemyList[static_cast<size_t>(kind - 1)]) {
        engine::Log::Error("LevelSystem: enemy kind " + std::to_string(kind) + " has no template; it is left out");
        continue;
      }
      const float ex = x + static_cast<float>(i);
      engine::RaycastHit hit;
      // The ray starts 10 units above the player and reaches 30 down, so it finds ground as far as
      // 20 below him; a miss counts as 0.1.
      const float ground = engine::Physics::Raycast(glm::vec3(ex, player.y + 10.0f, player.z),
                                                    glm::vec3(0.0f, -1.0f, 0.0f), hit, 30.0f, groundMask)
                               ? hit.point.y
                               : 0.1f;
      engine::GameObject* enemy =
          engine::Instantiate(EnemyList[static_cast<size_t>(kind - 1)], glm::vec3(ex, ground + player.y, player.z),
                              glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
      if (!enemy) continue;
      auto* initial = enemy->GetComponent<AIInitial>();
      // An object without AIInitial stays where it was placed but gets no script, weapon or stats
      // from here.
      if (!initial) continue;
      // Without scripts for the kind, AIName keeps the value it came with.
      if (const std::vector<std::string>* scripts = ScriptsOf(ai, kind))
        initial->AIName = MissileMiddleScript::GetRandom(*scripts);
      if (auto* brain = enemy->GetComponent<AIEnemy>()) {
        brain->Level = Level;
        if (std::optional<AIScript::AIEnemyWeapon> weapon = StretchWeapon(kind)) brain->weapon = *weapon;
      }
      enemy_stats::Apply(*enemy, kind, Level);
    }
    // Tested after the whole group, so the last one may stand past the end, as in WalkStretch.
    if (!(x < LevelRange.y)) break;
  }
}
