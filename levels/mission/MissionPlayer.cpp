// The mission player set-up: the chosen character's hit points, dodge cost and speeds, the
// two equipped guns with their upgrade levels and models, and the equipped timed skill.
#include <optional>
#include <string>
#include <vector>

#include "data/DataCenter.h"
#include "data/GameMain.h"
#include "engine/core/Log.h"
#include "engine/render/Renderer.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "levels/mission/LevelSystem.h"
#include "soldier/controller/PlayerContral.h"
#include "soldier/controller/PlayerProperty.h"
#include "soldier/skills/AttackBuf.h"
#include "soldier/skills/DoubleBulletBuf.h"
#include "soldier/skills/GetHPBuf.h"
#include "soldier/skills/InfiniteBulletBuf.h"
#include "soldier/skills/MoveSpeedBuf.h"
#include "soldier/skills/ProtectBallBuf.h"
#include "soldier/skills/ProtectClothBuf.h"
#include "soldier/skills/ShootSpeedBuf.h"
#include "soldier/weapons/BulletEmitter.h"

namespace {

// The element `index` of a table array; none, logged with what it was for, when the array
// is shorter.
template <class T>
std::optional<T> At(const std::vector<T>& values, int index, const std::string& what) {
  // The sign is tested before the cast, since a negative index turned into size_t would become a
  // huge number. Index -1, which a character level of 0 produces, is therefore logged and answered
  // with nothing.
  if (index >= 0 && static_cast<size_t>(index) < values.size()) return values[static_cast<size_t>(index)];
  engine::Log::Error("LevelSystem: " + what + " has no entry " + std::to_string(index) + "; it is left as it is");
  return std::nullopt;
}

// Writes the field only when the entry exists, so a short table leaves the earlier value standing.
// The value is converted to the field's own type, so a fraction is lost if that type is whole.
template <class T, class Field>
void SetFrom(const std::vector<T>& values, int index, const std::string& what, Field& field) {
  if (std::optional<T> value = At(values, index, what)) field = static_cast<Field>(*value);
}

// The gun's stats at its four upgrade levels (attack, fire rate, magazine, reload).
void EquipGun(BulletEmitter& emitter, const NumericalData::Weapon& row, const glm::vec4& levels,
              const std::string& name) {
  // The four levels arrive as floats and are cut to whole indexes, each into its own column.
  // Levels (2, 0, 1, 3) read AttackUp[2] and AttackDown[2], Speed[0], Capacity[1] and
  // ReloadTime[3]. A Speed of 600 then becomes a frequency of 10.
  const int a = static_cast<int>(levels.x), s = static_cast<int>(levels.y), c = static_cast<int>(levels.z),
            r = static_cast<int>(levels.w);
  SetFrom(row.AttackUp, a, name + " AttackUp", emitter.DamageUp);
  SetFrom(row.AttackDown, a, name + " AttackDown", emitter.DamageDown);
  if (std::optional<int32_t> capacity = At(row.Capacity, c, name + " Capacity")) {
    emitter.maxAmmo = *capacity;
    emitter.currentAmmo = *capacity;  // the magazine starts full
  }
  // The table gives shots a minute; the emitter fires `frequency` shots a second.
  if (std::optional<float> perMinute = At(row.Speed, s, name + " Speed")) emitter.frequency = *perMinute / 60.0f;
  SetFrom(row.ReloadTime, r, name + " ReloadTime", emitter.reloadTime);
}

// The gun's model under its holder, in place of the holder's own skinned look.
void ShowGunModel(engine::GameObject& holder, const std::string& model) {
  // Done before the model is placed under the holder; afterwards the same search would also find
  // the model's own skinned renderers and switch them off.
  for (engine::SkinnedMeshRenderer* look : holder.GetComponentsInChildren<engine::SkinnedMeshRenderer>(true))
    look->SetEnabled(false);
  std::string name = model;
  // Removes each "Weapon" in the name, searching again from the start after every cut:
  // "WeaponShotgun01" loads "Prefabs/Weapon/Shotgun01".
  for (size_t at = name.find("Weapon"); at != std::string::npos; at = name.find("Weapon")) name.erase(at, 6);
  const std::string path = "Prefabs/Weapon/" + name;
  auto prefab = engine::Resources::Load<engine::Prefab>(path);
  if (!prefab) {
    engine::Log::Error("LevelSystem: no gun model \"" + path + "\"");
    return;
  }
  engine::Instantiate(prefab, holder.transform().position(), holder.transform().rotation(), &holder.transform());
}

// The timed skill a skill id attaches, with its level; none for ids the game has no skill for.
struct SkillKind {
  enum class Type {
    Attack,
    ShootSpeed,
    ProtectCloth,
    MoveSpeed,
    GetHP,
    AttackDefaults,
    InfiniteBullet,
    DoubleBullet,
    ProtectBall,
    ProtectClothPercent
  };
  Type type;
  int level;
};

// Finds the row whose three ids include the number and counts the level from its first id: "3005"
// falls in the row of 3004, so it is ShootSpeed at level 3005 - 3004 + 1 = 2. Ids in the gaps,
// such as 3016 to 3018 or 3022 to 3024, match no row and give nothing.
std::optional<SkillKind> KindOfSkill(const std::string& id) {
  using T = SkillKind::Type;
  struct Row {
    // The lowest id of the kind, which is its level 1.
    int first;
    T type;
  };
  // Three ids a kind, levels 1 to 3 in id order.
  static constexpr Row kRows[] = {
      {3001, T::Attack},      {3004, T::ShootSpeed},         {3007, T::ProtectCloth},   {3010, T::MoveSpeed},
      {3013, T::GetHP},       {3019, T::AttackDefaults},     {3025, T::InfiniteBullet}, {3028, T::DoubleBullet},
      {3034, T::ProtectBall}, {3037, T::ProtectClothPercent}};
  // Exactly four characters, all digits, are accepted, so the number stays at or below 9999 and
  // cannot overflow.
  if (id.size() != 4) return std::nullopt;
  int number = 0;
  for (char ch : id) {
    if (ch < '0' || ch > '9') return std::nullopt;
    number = number * 10 + (ch - '0');
  }
  for (const Row& row : kRows)
    if (number >= row.first && number < row.first + 3) return SkillKind{row.type, number - row.first + 1};
  return std::nullopt;
}

// Adds the skill's component to the player and fills it from the skill's table row. An empty or
// unknown id, or one without a kind, adds nothing and logs nothing here.
void AttachSkill(engine::GameObject& player, const std::string& id) {
  const SkillInfo_KRV* info = DataCenter::Conf().GetSkillInfoByName(id);
  if (!info || id.empty()) return;
  const std::optional<SkillKind> kind = KindOfSkill(id);
  if (!kind) return;
  const NumericalData::Active_Skill& row = info->NASkill;
  const int owned = DataCenter::Save().GetSkillNums(id);
  using T = SkillKind::Type;
  if (kind->type == T::AttackDefaults) {
    // These ids attach a skill that keeps every default and so never starts.
    player.AddComponent<AttackBuf>();
    return;
  }
  // Read once for all kinds, also those that do not use it, so an empty Bonus column is logged for
  // them too. A kind that does use it keeps its component's default when the value is missing.
  const std::optional<float> bonus = At(row.Bonus, 0, "skill " + id + " Bonus");
  BufBase* skill = nullptr;
  switch (kind->type) {
    case T::Attack: {
      auto* buf = player.AddComponent<AttackBuf>();
      if (bonus) buf->AttackBounds = *bonus;
      skill = buf;
      break;
    }
    case T::ShootSpeed: {
      auto* buf = player.AddComponent<ShootSpeedBuf>();
      if (bonus) buf->bulletSpeedRate = *bonus;
      skill = buf;
      break;
    }
    case T::ProtectCloth:
    case T::ProtectClothPercent: {
      auto* buf = player.AddComponent<ProtectClothBuf>();
      if (bonus) {
        // The two kinds share one component but differ in unit: a percent Bonus of 25 becomes
        // 0.25, while the plain kind takes the number as it is. Both ends of the range get the
        // same value.
        const float range = kind->type == T::ProtectClothPercent ? *bonus / 100.0f : *bonus;
        buf->ProtectRange = glm::vec2(range, range);
      }
      skill = buf;
      break;
    }
    case T::MoveSpeed: {
      auto* buf = player.AddComponent<MoveSpeedBuf>();
      if (bonus) buf->MoveSpeedRate = *bonus;
      skill = buf;
      break;
    }
    case T::GetHP:
      skill = player.AddComponent<GetHPBuf>();
      break;
    case T::InfiniteBullet:
      skill = player.AddComponent<InfiniteBulletBuf>();
      break;
    case T::DoubleBullet:
      skill = player.AddComponent<DoubleBulletBuf>();
      break;
    case T::ProtectBall:
      skill = player.AddComponent<ProtectBallBuf>();
      break;
    // Already handled before the switch; the case is here so that the switch covers each kind.
    // Past this point `skill` has been assigned.
    case T::AttackDefaults:
      return;
  }
  // These fields belong to the common base, so they are set once for all kinds. Only entry 0 of
  // each time column is read, whatever the skill's level.
  SetFrom(row.LastTime, 0, "skill " + id + " LastTime", skill->LastTime);
  SetFrom(row.ColdDownTime, 0, "skill " + id + " ColdDownTime", skill->CordDownTime);
  skill->Level = kind->level;
  skill->nums = owned;
}

}  // namespace

// Needs Level to be set, which Start does just before the call. A missing player, table entry or
// save entry ends it early; after that, each missing part is logged or skipped by itself and the
// rest is still applied.
void LevelSystem::InitialPlayer() {
  engine::GameObject* player = GameMain::CurrentPlayer.get();
  if (!player) {
    engine::Log::Error("LevelSystem: no current player to equip");
    return;
  }
  const int character = DataCenter::State().GetCurrentCharactor();
  const CharacterInfo_KRV* info = DataCenter::Conf().FindCharacterInfo(character);
  CharacterEquipInfo* equip = DataCenter::Save().GetCharacterEquipInfo(character);
  if (!info || !equip) {
    engine::Log::Error("LevelSystem: character " + std::to_string(character) +
                       " is not in the tables or the save; the player keeps the scene's set-up");
    return;
  }
  auto* property = player->GetComponent<PlayerProperty>();
  auto* contral = player->GetComponent<PlayerContral>();
  // Levels count from 1 and table entries from 0, so level 1 reads entry 0.
  const int row = Level - 1;
  if (info->NData) {
    if (property) {
      // Both values are set so that the player starts with full hit points; without an entry both
      // keep what the scene gave them.
      if (std::optional<int32_t> hp = At(info->NData->Hp, row, "character Hp")) {
        property->MaxHP = *hp;
        property->CurrentHP = *hp;
      }
    }
    if (contral) SetFrom(info->NData->DodgeCost, row, "character DodgeCost", contral->DodgeVigour);
  } else {
    engine::Log::Error("LevelSystem: character " + std::to_string(character) + " has no numerical row");
  }
  if (!contral) {
    engine::Log::Error("LevelSystem: the player has no PlayerContral; no speeds or guns are set");
  } else {
    // Only these components are replaced; the others keep their scene values.
    contral->Velocity.x = info->DData.MoveSpeed;
    contral->Velocity.y = info->DData.JumpSpeed;
    contral->DodgeVelocity.x = info->DData.DodgeSpeed;

    engine::Log::Info("GetCharacterEquipInfo");
    // The order matters: weapon01 goes to GUNObject[0] and weapon02 to GUNObject[1].
    const std::string guns[2] = {equip->weapon01, equip->weapon02};
    for (size_t i = 0; i < 2; ++i) {
      // The size is tested first, so a shorter list is not read past its end. A missing holder
      // skips this gun only.
      if (i >= contral->GUNObject.size() || !contral->GUNObject[i]) {
        engine::Log::Error("LevelSystem: the player has no gun object " + std::to_string(i));
        continue;
      }
      engine::GameObject& holder = *contral->GUNObject[i];
      // An empty slot is not looked up at all and takes the same path as an unknown gun.
      const WeaponInfo_KRV* weapon = guns[i].empty() ? nullptr : DataCenter::Conf().GetWeaponInfoByName(guns[i]);
      if (!weapon || !weapon->NWeapon) {
        engine::Log::Error("LevelSystem: gun \"" + guns[i] + "\" is not in the tables; gun " + std::to_string(i) +
                           " keeps its scene stats");
        continue;
      }
      // A character's starting gun was never bought and has no upgrades recorded: level 0.
      const glm::vec4 levels =
          DataCenter::Save().IsWeaponUnlock(guns[i]) ? DataCenter::Save().GetWeaponDur(guns[i]) : glm::vec4(0.0f);
      engine::Log::Info(holder.name());
      // Looked up before ShowGunModel puts the model under the holder, so the stats go to an
      // emitter the holder already had, not to one inside the new model.
      auto* emitter = holder.GetComponentInChildren<BulletEmitter>(true);
      // The text tells whether the emitter is missing: "False" means one was found.
      engine::Log::Info(emitter ? "False" : "True");
      if (emitter) EquipGun(*emitter, *weapon->NWeapon, levels, guns[i]);
      if (weapon->DWeapons) ShowGunModel(holder, weapon->DWeapons->Model);
    }
  }
  // Stands outside the branch above, so the skill is attached even when the player has no
  // PlayerContral and gets no guns.
  AttachSkill(*player, equip->skill);
}
