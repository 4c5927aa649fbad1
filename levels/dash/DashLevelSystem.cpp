/*
 * Drives the endless run as one scene component: each frame steps the current state, then offers
 * the building stream its next stage. Start must come first, because it builds the stream and the
 * states and records the positions and the speed that later restarts go back to. Entering the menu
 * or run state hands its group list to the stream, so the list is registered before the state is
 * set. Restarts put player and stream back before a new run begins, and UpdateItem turns the saved
 * slots into gun, magazine and hit points.
 */
#include "levels/dash/DashLevelSystem.h"

#include <string>

#include "data/DataCenter.h"
#include "data/GameMain.h"
#include "data/MissionMgr.h"
#include "enemies/aircraft/NewHelicopterContral.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Renderer.h"
#include "engine/resources/Resources.h"
#include "engine/scene/SceneSingleton.h"
#include "engine/scene/World.h"
#include "levels/dash/DashBack.h"
#include "levels/dash/RunItems.h"
#include "soldier/camera/CameraContral.h"
#include "soldier/controller/PlayerContral.h"
#include "soldier/controller/PlayerProperty.h"
#include "soldier/weapons/BulletEmitter.h"

namespace {

constexpr int32_t kMenuState = 0;
constexpr int32_t kRunState = 2;
constexpr int32_t kP90 = 1002;
constexpr int32_t kAK47 = 1007;
constexpr int32_t kSmallMagazine = 1003;
constexpr int32_t kSmallHealth = 1004;
constexpr int32_t kBigHealth = 1005;
constexpr int32_t kBigMagazine = 1006;

// The defaults double as the result for an id that is no known gun: no name, damage 1, one shot a
// second and a magazine of 1.
struct RunGun {
  std::string name;
  int32_t damage = 1;
  float shotsPerSecond = 1.0f;
  int32_t magazine = 1;
  float reload = 1.0f;
  float effectOffset = 0.0f;
};

RunGun GunOfSlot(int32_t id, const ItemData& d) {
  switch (id) {
    case kP90:
      return {"P90", d.p2damage, d.p2speed, d.p2volume, d.p2reloadTime, d.p2effectXOffset};
    case kAK47:
      return {"AK47", d.akdamage, d.akspeed, d.akvolume, d.akreloadTime, d.akeffectXOffset};
    case RunItems::kStandardGun:
      return {"MP5", d.sdamage, d.sspeed, d.svolume, d.reloadTime, d.effectXOffset};
    default:
      return {};
  }
}

void ShowRenderers(engine::GameObject& root, bool shown) {
  for (auto* renderer : root.GetComponentsInChildren<engine::SkinnedMeshRenderer>(true)) renderer->SetEnabled(shown);
}

// The holder shows the gun of that name: its own child of the name, else a new one from
// "Prefabs/Weapon/" + name. A holder that already bears the name is left as it is.
void ShowGun(engine::GameObject& holder, const RunGun& gun) {
  if (holder.name() == gun.name) return;
  // The holder's skinned meshes are hidden first, so the previous gun disappears but stays as a
  // child and can be shown again without loading.
  ShowRenderers(holder, false);
  engine::Transform* own = gun.name.empty() ? nullptr : holder.transform().Find(gun.name);
  if (own) ShowRenderers(own->gameObject(), true);
  holder.SetName(gun.name);
  // Done before the early return below, so the muzzle fire moves both for a reused child and for a
  // newly loaded gun; only its local x changes.
  if (engine::Transform* fire = holder.transform().Find("effect_M16_fire")) {
    glm::vec3 at = fire->localPosition();
    at.x = gun.effectOffset;
    fire->SetLocalPosition(at);
  }
  if (own || gun.name.empty()) return;
  auto model = engine::Resources::Load<engine::Prefab>("Prefabs/Weapon/" + gun.name);
  if (!model) return;
  engine::GameObject* made = engine::Instantiate(model, holder.transform().position(), holder.transform().rotation());
  if (!made) return;
  // The copy takes the plain gun name because the next Find for this gun looks it up by that name.
  made->SetName(gun.name);
  made->transform().SetParent(&holder.transform(), true);
  holder.SetName(gun.name);
}

// Gives one answer for both slots, so an item held twice still counts a single time.
bool HoldsItem(const DataSave& save, int32_t id) { return save.GetWeapon02ID() == id || save.GetWeapon03ID() == id; }

PlayerContral* CurrentContral() {
  return GameMain::CurrentPlayer ? GameMain::CurrentPlayer->GetComponent<PlayerContral>() : nullptr;
}

}  // namespace

void BuildingGroupLevelData::Reflect(engine::StructInfo<BuildingGroupLevelData>& s) {
  s.Field("Speed", &BuildingGroupLevelData::Speed, "the run speed of the stage")
      .Field("nextLevel", &BuildingGroupLevelData::nextLevel, "base level of the stage's building groups");
}

void ItemData::Reflect(engine::StructInfo<ItemData>& s) {
  s.Field("sdamage", &ItemData::sdamage, "MP5: damage")
      .Field("sspeed", &ItemData::sspeed, "MP5: shots per second")
      .Field("svolume", &ItemData::svolume, "MP5: magazine")
      .Field("reloadTime", &ItemData::reloadTime, "MP5: reload seconds and reload clip speed")
      .Field("effectXOffset", &ItemData::effectXOffset, "MP5: local x of the muzzle fire")
      .Field("p2damage", &ItemData::p2damage, "P90: damage")
      .Field("p2speed", &ItemData::p2speed, "P90: shots per second")
      .Field("p2volume", &ItemData::p2volume, "P90: magazine")
      .Field("p2reloadTime", &ItemData::p2reloadTime, "P90: reload")
      .Field("p2effectXOffset", &ItemData::p2effectXOffset, "P90: local x of the muzzle fire")
      .Field("volumeSmallBounds", &ItemData::volumeSmallBounds, "item 1003: magazine multiplier")
      .Field("hpSmall", &ItemData::hpSmall, "item 1004: hit points added")
      .Field("hpBig", &ItemData::hpBig, "item 1005: hit points added")
      .Field("volumeBigBounds", &ItemData::volumeBigBounds, "item 1006: magazine multiplier")
      .Field("akdamage", &ItemData::akdamage, "AK47: damage")
      .Field("akspeed", &ItemData::akspeed, "AK47: shots per second")
      .Field("akvolume", &ItemData::akvolume, "AK47: magazine")
      .Field("akreloadTime", &ItemData::akreloadTime, "AK47: reload")
      .Field("akeffectXOffset", &ItemData::akeffectXOffset, "AK47: local x of the muzzle fire");
}

DashLevelSystem* DashLevelSystem::Instance() {
  return engine::FindOrAddSceneSingleton(dashLevelSystem, "LevelSystem", "No DashLevelSystem  Sceneling!");
}

void DashLevelSystem::Start() {
  // The run's state machine shares its states process-wide: none of an earlier scene may
  // be exited or returned to from this one.
  DashLevelFSM::ClearStates();
  // The maker comes first because the states of DashLevel keep pointers to it; the member order in
  // the class also destroys the states before it.
  buildingMaker = std::make_unique<BuildingMaker>();
  dashLevel = std::make_unique<DashLevel>(*buildingMaker);
  dashLevel->menuState.RegisterGroupList(BuildingGroupIDs);
  dashLevel->SetState(kMenuState);

  if (GameMain::CurrentPlayer) OrgPlayPosition = GameMain::CurrentPlayer->transform().position();
  if (auto* helicopter = engine::FindObjectOfType<NewHelicopterContral>())
    OrgHelicopterPosition = helicopter->transform().position();
  if (PlayerContral* contral = CurrentContral()) velocityX = contral->Velocity.x;
  UpdateItem();
}

void DashLevelSystem::Update() {
  if (!dashLevel) return;
  // The state goes first, so when the stream takes over a staged list in this step, the next stage
  // can be staged in the same frame.
  dashLevel->Update(engine::Time::deltaTime());
  if (!isOneLoop) StageStep();
}

// One stage entry is staged each time the stream has taken the last one over.
void DashLevelSystem::StageStep() {
  // Staging stops after the last entry: with three stages the index runs 0, 1, 2 and rests at 3. A
  // list still waiting in the maker also blocks it, otherwise that stage would be overwritten
  // before it was used.
  if (buildingGroupLevelIndex >= static_cast<int32_t>(buildingGroupLevelDatas.size()) ||
      buildingMaker->NextStateGroupList)
    return;
  const BuildingGroupLevelData& stage = buildingGroupLevelDatas[static_cast<size_t>(buildingGroupLevelIndex)];
  DashLevel::LevelDashState& run = dashLevel->levelDashState;
  run.SetNextLevelGroupList(stage.nextLevel);
  // The level is read back after the call because the state may have chosen three above the base:
  // a nextLevel of 4 gives 4 or 7, and the stream must be told the one really chosen.
  buildingMaker->NextStateDataLevel = run.level;
  buildingMaker->NextStateDataSpeed = static_cast<float>(stage.Speed);
  ++buildingGroupLevelIndex;
}

void DashLevelSystem::StartLevel() {
  // The origin is put a million ahead: a player at x 20 gets 1000020 and so stays far behind it
  // until the origin is set anew.
  if (MissionMgr* record = MissionMgr::Instance())
    if (GameMain::CurrentPlayer) record->soureX = GameMain::CurrentPlayer->transform().position().x + kUncountedOrigin;
  buildingGroupLevelIndex = 0;
  if (dashLevel) {
    // Registered before the state is set, since entering the run state hands over whatever list it
    // holds at that moment.
    dashLevel->levelDashState.RegisterGroupList(BuildingGroupIDs);
    dashLevel->SetState(kRunState);
  }
  // The marker counts from this run's origin, not from where a menu left it.
  if (buildingMaker) buildingMaker->ArmBestDistanceMarker();
  isOneLoop = false;
}

// The order matters: StartLevel measures from the player's position, so the player must be back at
// the start by then, and UpdateItem comes last so that hit points and ammunition are full after
// the revival.
void DashLevelSystem::Reset() {
  PlayAgain();
  StartLevel();
  UpdateItem();
}

void DashLevelSystem::PlayAgain() {
  if (engine::GameObject* player = GameMain::CurrentPlayer.get()) {
    player->SendMessage("Relive");
    player->transform().SetPosition(OrgPlayPosition);
    // A body that fell into a gap would keep its fall into the new run.
    if (auto* body = player->GetComponent<engine::Rigidbody>()) body->SetVelocity(glm::vec3(0.0f));
    if (PlayerContral* contral = player->GetComponent<PlayerContral>()) {
      // The speed-up state changes the run speed during play, so the value taken in Start is
      // restored.
      contral->Velocity.x = velocityX;
      contral->SetFireOrient(ContralBase::ORIENT::NOTHING);
    }
  }
  if (GameMain::cameraContral) GameMain::cameraContral->IsFroze = false;
  if (buildingMaker) buildingMaker->Reset();
  if (auto* back = engine::FindObjectOfType<DashBack>()) back->Reset();
}

void DashLevelSystem::GotoMenu() {
  PlayAgain();
  if (auto* helicopter = engine::FindObjectOfType<NewHelicopterContral>()) {
    helicopter->transform().SetPosition(OrgHelicopterPosition);
    helicopter->state = NewHelicopterContral::STATE_CONTRAL::LOAD;
  }
  if (dashLevel) {
    dashLevel->menuState.RegisterGroupList(BuildingGroupIDs);
    dashLevel->SetState(kMenuState);
  }
  // Stays set until StartLevel clears it, so in the menu StageStep is not called and no stage is
  // added.
  isOneLoop = true;
}

// Ammunition and hit points are set from their base values before the item bonuses are applied, so
// calling this again, as Reset and ConsumeItem do, does not pile the bonuses up. Each call also
// refills both.
void DashLevelSystem::UpdateItem() {
  engine::GameObject* player = GameMain::CurrentPlayer.get();
  PlayerContral* contral = CurrentContral();
  if (!player || !contral) {
    engine::Log::Error("DashLevelSystem: no current player to fit the run goods to");
    return;
  }
  const DataSave& save = DataCenter::Save();
  const RunGun gun = GunOfSlot(save.GetWeapon01ID(), itemData);
  engine::GameObject* holder = contral->GUNObject.empty() ? nullptr : contral->GUNObject[0].get();
  if (holder) {
    ShowGun(*holder, gun);
    if (auto* emitter = holder->GetComponentInChildren<BulletEmitter>(true)) {
      emitter->frequency = gun.shotsPerSecond;
      emitter->DamageUp = emitter->DamageDown = gun.damage;
      emitter->maxAmmo = emitter->currentAmmo = gun.magazine;
      emitter->reloadTime = gun.reload;
      // Both magazine items multiply in turn, and each product is cut to a whole number: 30 rounds
      // at 1.25 give 37, and a further 2.0 gives 74.
      if (HoldsItem(save, kSmallMagazine))
        emitter->maxAmmo = emitter->currentAmmo = static_cast<int32_t>(itemData.volumeSmallBounds * emitter->maxAmmo);
      if (HoldsItem(save, kBigMagazine))
        emitter->maxAmmo = emitter->currentAmmo = static_cast<int32_t>(itemData.volumeBigBounds * emitter->maxAmmo);
    }
  } else {
    engine::Log::Error(player->name() + ": no run gun holder (the controller's first gun)");
  }
  if (contral->animationPlayer) contral->animationPlayer->SetReloadSpeed(gun.reload);

  if (auto* property = player->GetComponent<PlayerProperty>()) {
    // Starts from the uniform maximum: 100 with 20 and 50 from the two health items gives 170, and
    // the current value is filled to match.
    property->MaxHP = property->UniformMaxHp;
    if (HoldsItem(save, kSmallHealth)) property->MaxHP += itemData.hpSmall;
    if (HoldsItem(save, kBigHealth)) property->MaxHP += itemData.hpBig;
    property->CurrentHP = property->MaxHP;
  }
}

void DashLevelSystem::ConsumeItem() {
  // A true result leads to a refit from the slots as they now stand; a false one leaves ammunition
  // and hit points as they are.
  if (RunItems::ConsumeItem(DataCenter::Save())) UpdateItem();
}

void DashLevelSystem::Reflect(engine::TypeInfo<DashLevelSystem>& t) {
  t.Field("BuildingGroupIDs", &DashLevelSystem::BuildingGroupIDs,
          "building groups streamed in the menu and at the start of each run")
      .Field("buildingGroupLevelDatas", &DashLevelSystem::buildingGroupLevelDatas, "the stages of a run, in order")
      .Field("buildingGroupLevelIndex", &DashLevelSystem::buildingGroupLevelIndex, "the next stage to stage")
      .Field("isOneLoop", &DashLevelSystem::isOneLoop, "no stage is staged while set (the menu)")
      .Field("OrgPlayPosition", &DashLevelSystem::OrgPlayPosition, "the player's position at start")
      .Field("OrgHelicopterPosition", &DashLevelSystem::OrgHelicopterPosition,
             "the intro helicopter's position at start")
      .Field("velocityX", &DashLevelSystem::velocityX, "the player's run speed, taken at start")
      .Field("itemData", &DashLevelSystem::itemData, "gun and item values of the run goods");
}
